// Every question chain, screen by screen: each one walked through its wrong
// answers, its hint, its right answer and its forward button; each chain from
// its first question to "Menu"; the right answers of the questions that give
// lengths, worked out from their data; the access keys of the first square
// question.
//
// One row per question screen, the chains one after the other, each in its
// order; a chain's last row has no next screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "quiz_fixtures.h"

using namespace ondivar::ui;
using quiztest::enabledStates;

namespace {

// One question screen's expected texts and wiring; the walk test builds each box title as
// titlePrefix, then the answer's number, then ".", and compares every other field as it stands.
struct QuestionRow {
    const char* screen;
    const char* caption;
    const char* titlePrefix;  // of the feedback boxes, before the answer's number
    // The number, 1 to 4, of the right answer; its button is "Command" followed by this number,
    // and every other answer button is treated as wrong.
    int answerKey;
    const char* rightCaption;
    const char* reproach;
    const char* praise;
    const char* closing;
    const char* hintTitle;
    // The hint box's lines in order, compared whole to lines(), so leading blanks and padding
    // count.
    std::vector<std::string> hints;
    // The names of the help and forward buttons differ between chains: Command8 with Command6 or
    // Command7 for the first four topics, Command5 with Command8 from the trapezium on.
    const char* help;
    const char* forward;
    const char* forwardCaption;
    // The screen the forward button opens; an empty string marks the last row of a chain, where
    // the tests expect only the main window to stay open.
    const char* next;
    // These defaults hold for every row that does not list them; only the first square question
    // and the right triangle give their own.
    Border border = Border::FixedSingle;
    bool inTaskbar = true;
    const char* icon = "quiz";  // the window icon
};

// Row order matters: the chain-run test requires the row after one with a non-empty next to be
// that next screen.
const QuestionRow kChains[] = {
    // The square.
    {"qcarre", " Le carré (question 1)", "QCM 1/4. Le carré - réponse ", 2, "1,500 6 dm²",
     "Erreur, c'est totalement faux, réfléchis un peu !", "Bravo, c'est totalement vrai, c'est très bien.",
     "Tu peux passer à la question 2.", "Aide QCM. Le carré - question 1.",
     {"Pour t'aider, l'aire du carré est égale au carré d'un côté : A = c².",
      "Les unités de surface sont exprimées en centaine (00).", "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "&Question 2", "qcarre1", Border::FixedDialog, false},
    {"qcarre1", " Le carré (question 2)", "QCM 2/4. Le carré - réponse ", 3, "2,728 m",
     "Mais non, réponse fausse, c'est nul !", "Ta réponse est juste, c'est super !", "Tu peux passer à la question 3.",
     "Aide QCM. Le carré - question 2.",
     {"Pour t'aider, le périmètre du carré est égale à un côté multiplié par 4 : P = c × 4.",
      "Les unités de longueurs sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Question 3", "qcarre2"},
    {"qcarre2", " Le carré (question 3)", "QCM 3/4. Le carré - réponse ", 4, "360°",
     "N'importe quoi, tu ne réfléchis pas !", "Ta réponse est vraie, c'est extra !", "Tu peux passer à la question 4.",
     "Aide QCM. Le carré - question 3.",
     {"Pour t'aider, les angles formés à l'intersection des diagonales ou des médiatrices d'un carré sont tous "
      "droits. Ils mesurent tous 90°. Comme il y en a quatre !",
      "Simple, non ?"},
     "Command8", "Command7", "Question 4", "qcarre3"},
    {"qcarre3", " Le carré (question 4)", "QCM 4/4. Le carré - réponse ", 1, "45°",
     "Non, c'est pas ça, tu es piégé !", "Réponse correcte, c'est très bien !", "Tu peux revenir aux cours.",
     "Aide QCM. Le carré - question 4.",
     {"Pour t'aider, les angles formés par les côtés d'un carré sont tous droits. Ils mesurent tous 90°.",
      "Comme la diagonale coupe l'angle en deux !", "Plus facile, y'a pas !"},
     "Command8", "Command7", "Menu", ""},
    // The rectangle.
    {"qrect", " Le rectangle (question 1)", "QCM 1/4. Le rectangle - réponse ", 3, "0,186 2 m²",
     "Mais oui, c'est tout a fait... raté !", "Ta réponse est juste, c'est chouette !",
     "Tu peux passer à la question 2.", "Aide QCM. Le rectangle - question 1.",
     {"Pour t'aider, l'aire du rectangle est égale au grand côté multiplié par le petit côté : A = L × l.",
      "Les unités de surface sont exprimées en centaine (00).", "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Question 2", "qrect1"},
    // The hint's formula carries the brackets that give the perimeter.
    {"qrect1", " Le rectangle (question 2)", "QCM 2/4. Le rectangle - réponse ", 1, "11,8 cm",
     "Y'a un os, c'est dans sa grosse tête !", "Réponse exacte, c'est bien compris !",
     "Tu peux passer à la question 3.", "Aide QCM. Le rectangle - question 2.",
     {"Pour t'aider, le périmètre du rectangle est égal au grand côté plus le petit côté multiplié par 2 : "
      "P = (L + l) × 2.",
      "Les unités de longueur sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Question 3", "qrect2"},
    {"qrect2", " Le rectangle (question 3)", "QCM 3/4. Le rectangle - réponse ", 2, "90°",
     "Réponse stupide, c'est si facile !", "Facile, mais, ta réponse est lucide.", "Tu peux passer à la question 4.",
     "Aide QCM. Le rectangle - question 3.",
     {"Pour t'aider...", "Il n'y aura pas d'aide !", "Ça m'épuise.", "Révise, garnement."},
     "Command8", "Command7", "Question 4", "qrect3"},
    {"qrect3", " Le rectangle (question 4)", "QCM 4/4. Le rectangle - réponse ", 2, "42,6 cm",
     "Tu le fais exprès, c'est trop bête !", "Réponse intelligente, c'est clair !", "Tu peux revenir aux cours.",
     "Aide QCM. Le rectangle - question 4.",
     {"Pour t'aider, la longueur est AB.", "La demie-droite Ae appartient à AB.", "C'est pas plus dur que ça !"},
     "Command8", "Command7", "Menu", ""},
    // The rhombus.
    {"qlos", " Le losange (question 1)", "QCM 1/4. Le losange - réponse ", 4, "0,359 625 m²",
     "Réponse fausse, Cromagnon, c'est nul !", "Y'a pas de lézard, c'est bien ça !", "Tu peux passer à la question 2.",
     "Aide QCM. Le losange - question 1.",
     {"Pour t'aider, l'aire du losange est égale à un côté (base) multiplié par la hauteur : A = b × h.",
      "Les unités de surface sont exprimées en centaine (00).", " Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Question 2", "qlos1"},
    {"qlos1", " Le losange (question 2)", "QCM 2/4. Le losange - réponse ", 2, "1 798,125 cm²",
     "Alors là, je suis déçu, c'est bidon !", "Fantastique, ta réponse, c'est cool !", "Tu peux passer à la question 3.",
     "Aide QCM. Le losange - question 2.",
     {"Pour t'aider, l'aire du losange est égale à la grande diagonale multiplié par la petite diagonale et divisé "
      "par 2 : D × d ÷ 2.",
      "Les unités de surface sont exprimées en centaine (00).", "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Question 3", "qlos2"},
    // The right answer keeps the blank after its comma: 0,32 dam.
    {"qlos2", " Le losange (question 3)", "QCM 3/4. Le losange - réponse ", 1, "0, 32 dam",
     "Y'a encore à se faire... des cheveux blancs !", "Réponse judicieuse, c'est supérieur !",
     "Tu peux passer à la question 4.", "Aide QCM. Le losange - question 3.",
     {"Pour t'aider, le périmètre de toutes surfaces est égal à la somme de tous les côtés, dans le cas du "
      "losange : b × 4.",
      "Les unités métriques sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Question 4", "qlos3"},
    {"qlos3", " Le losange (question 4)", "QCM 4/4. Le losange - réponse ", 1, "4,472 136 cm",
     "C'est trop dur, je sais, tu fatigues !", "Youpi ! C'était dur, ça mérite 20/20.", "Tu peux revenir aux cours.",
     "Aide QCM. Le losange - question 4.",
     {" Pour t'aider, les demi-diagonales du losange forment avec le côté un triangle rectangle donc, tu cherches "
      "l'hypothénuse.",
      "Somme des carrés des côtés = carré de l'hypothénuse.", "Racine du carré de l'hypothénuse = longueur du côté.",
      "Refais le calcul. Revois le rectangle, cours 2."},
     "Command8", "Command6", "Menu", ""},
    // The parallelogram.
    {"qparal", " Le parallélogramme (question 1)", "QCM 1/2. Le parallélogramme - réponse ", 4, "27,20 m",
     "T'as pas aut'chose à faire, m'ennuie !", "Pas de problème, c'est vite réglé !",
     "Tu peux passer à la question 2.", "Aide QCM. Le parallélogramme - question 1.",
     {"Pour t'aider...", "Il n'y aura pas d'aide, crâne d'oeuf.",
      "J'en ai marre de rabacher la même chose." + std::string(33, ' '), "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Question 2", "qparal1"},
    {"qparal1", " Le parallélogramme (question 2)", "QCM 2/2. Le parallélogramme - réponse ", 3, "0,36 dam²",
     "Tu peux mieux faire, c'est minable !", "J'te reconnais bien là, écolier assidu !", "Tu peux revenir aux cours.",
     "Aide QCM. Le parallélogramme - question 2.",
     {"Pour t'aider...", "Ce sera pour une prochaine fois, analphabébête !", "Privé de dessert, na !",
      "Refais le calcul, regarde les unités."},
     "Command8", "Command6", "Menu", ""},
    // The trapezium.
    {"qtrap", " Le trapèze (question 1)", "QCM 1/2. Le trapèze - réponse ", 2, "195 mm",
     "Encore, c'est la panique, ma parole !", "Voilà une réponse qu'elle est bonne !",
     "Tu peux passer à la question 2.", "Aide QCM. Le trapèze - question 1.",
     {"Pour t'aider, again and again, crâne de piaf.", "Le périmètre est somme des côtés.",
      "Les unité métriques sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités."},
     "Command5", "Command8", "Question 2", "qtrap1"},
    {"qtrap1", " Le trapèze (question 2)", "QCM 2/2. Le trapèze - réponse ", 4, "19,20 cm²",
     "Vas à la case départ, tu n'touches rien !", "C'est quand Mat Sup, petit génie !", "Tu peux revenir aux cours.",
     "Aide QCM. Le trapèze - question 2.",
     {"Pour t'aider, l'aire du trapèze est égale à la demi-somme des bases", "par la hauteur. (b + B) ÷ 2 × h.",
      "Tu trouves des cm², n'est-il pas ?", "Refais le calcul, regarde les unités."},
     "Command5", "Command8", "Menu", ""},
    // The triangles.
    {"Qtriangl", " Les triangles (question 1)", "QCM 1/2. Les triangles - réponse ", 1, "6,75 dm",
     "J'te comprends pas, c'est fou, non ?", "Ok, trop facile pour un champion !", "Tu peux passer à la question 2.",
     "Aide QCM. Les triangles - question 1.",
     {"Pour t'aider, même pour un polygone : le périmètre est somme des côtés.",
      " Les unité métriques sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités."},
     "Command5", "Command8", "Question 2", "Qtriang1"},
    {"Qtriang1", " Les triangles (question 2)", "QCM 2/2. Les triangles - réponse ", 3, "0,09 hm²",
     "T'es placé en Maternelle Supérieure !", "Bien joué, tu deviens bon, c'est sûr !", "Tu peux revenir aux cours.",
     "Aide QCM. Les triangles - question 2.",
     {"Pour t'aider, c'est vrai, c'est tout frais !", "L'aire d'un triangle est égale à base × hauteur ÷ 2.",
      "Les unité de surface sont exprimées en centaine (00).", "Refais le calcul, regarde les unités."},
     "Command5", "Command8", "Menu", ""},
    // The right, isosceles and equilateral triangles: chains of one, no number in the caption.
    {"Qtr_rct", " Le triangle rectangle (question)", "QCM 1/1. Le triangle rectangle - réponse ", 4, "3,046 3 dm",
     "Je vois, tu ne fais aucun effort !", "T'es le meilleur, c'est le top niveau !", "Tu peux revenir aux cours.",
     "Aide QCM. Le triangle rectangle - question.",
     {"Pour t'aider, l'hypoténuse est égale à la racine carrée de la somme des carrés des deux autres côtés.",
      "Les unité métriques sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités."},
     "Command5", "Command8", "Menu", "", Border::FixedSingle, true, "topic.tri_rect"},
    {"Qtri_iso", " Le triangle isocèle (question)", "QCM 1/1. Le triangle isocèle - réponse ", 4, "126,49 mm",
     "Allons, secoues-toi, c'est ramollo.", "Verygood, soda, tu as tout saisis !", "Tu peux revenir aux cours.",
     "Aide QCM. Le triangle isocèle - question.",
     {"Pour t'aider, le triangle est rectangle donc, qu'est-ce que tu cherches ?",
      "Un des côtés est à diviser par deux !", "Les unité métriques sont exprimées en dizaine (0).",
      "Refais le calcul, regarde les unités."},
     "Command5", "Command8", "Menu", ""},
    {"Qtri_equ", " Le triangle équilatéral (question)", "QCM 1/1. Le triangle équilatéral - réponse ", 3,
     "1,039 2 dm", "T'en veux pas, coriace la question.", "Tu peux te réjouir, c'était difficile.",
     "Tu peux revenir aux cours.", "Aide QCM. Le triangle équilatéral - question.",
     {"Pour t'aider, le triangle est rectangle donc, tu calcules un côté.", "Un côté est à diviser par deux !",
      "Les unité métriques sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités."},
     "Command5", "Command8", "Menu", ""},
    // The circle and the disc: one chain, two topic titles, no number in the captions.
    {"Qcercle", " Le cercle (question)", "QCM 1/2. Le cercle - réponse ", 1, "10,367 256 dm",
     "Tu me fends le coeur, cervelle d'oiseau !", "Il me sembles que tu fais des progrès !",
     "Tu peux passer à la question 2.", "Aide QCM. Le cercle - question 1.",
     {"Pour t'aider, la circonférence d'un cercle se calcule en multipliant Pi par le diamètre.", "Pi × D.",
      "Les unités de longueurs sont exprimées en dizaine (0).", "Refais le calcul, regarde les unités.",
      "C'est pas plus compliqué !"},
     "Command5", "Command8", "Question 2", "Qdisque"},
    {"Qdisque", " Le disque (question)", "QCM 2/2. Le disque - réponse ", 4, "3 848,451 cm²",
     "Tu peux t'en vouloir, cancre !", "Quel savoir sous ce crâne, Galvorde !", "Tu peux revenir aux cours.",
     "Aide QCM. Le disque - question 2.",
     {"Pour t'aider, l'aire d'un disque se calcule en multipliant Pi par le carré du rayon. Pi × r².",
      "Les unités d'aires sont exprimées en centaine (00).", "Refais le calcul, regarde les unités.",
      "C'est pas plus difficile que ça !"},
     "Command5", "Command8", "Menu", ""},
};

// The main window stays open behind the questions, as in the program.
struct ChainTest : ::testing::Test {
    // Google Test builds a new fixture for each test, so every test starts with its own registry,
    // host and desktop.
    Registry registry = quiztest::quizRegistry();
    // Records the boxes shown, the host events and the calculator launches; tests clear it right
    // before the clicks they check.
    RecordingHost host;
    // Declared after registry and host because members are initialised in declaration order and
    // the desktop is given both.
    Desktop desktop{registry, host};
    // Opening the main window first makes it the first entry of openScreens(), which every check
    // of the open screens expects.
    void SetUp() override { desktop.open("Ondivar"); }
};

// Walks every row in kChains on its own: checks the screen's design, each wrong answer with the
// hint after it, the right answer, then the forward button.
TEST_F(ChainTest, EachScreenWalkedThroughItsBoxesAndOnward) {
    for (const QuestionRow& row : kChains) {
        SCOPED_TRACE(row.screen);
        desktop.open(row.screen);
        // Clearing after the open leaves in the host only the boxes shown by this screen's clicks.
        host.clear();
        const Screen& s = *desktop.screen(row.screen);
        EXPECT_EQ(s.caption, row.caption);
        EXPECT_EQ(s.border, row.border);
        EXPECT_EQ(s.inTaskbar, row.inTaskbar);
        ASSERT_TRUE(s.icon.has_value());
        EXPECT_EQ(s.icon->id, row.icon);
        EXPECT_EQ(s.find(row.forward)->caption, row.forwardCaption);
        // The right answer's button must show the caption the row expects, so a wrong answerKey
        // fails here before any click.
        EXPECT_EQ(s.find("Command" + std::to_string(row.answerKey))->caption, row.rightCaption);

        // Help is clicked after each wrong answer because a wrong answer turns the help button on
        // again after a hint has turned it off; without the wrong click the help click would be
        // refused.
        for (int i = 1; i <= 4; ++i) {
            if (i == row.answerKey) continue;
            SCOPED_TRACE(i);
            ASSERT_TRUE(desktop.click(row.screen, "Command" + std::to_string(i)));
            const MessageBox& wrong = host.boxes.back();
            EXPECT_EQ(wrong.title, row.titlePrefix + std::to_string(i) + ".");
            EXPECT_EQ(wrong.style, BoxStyle::critical);
            // One star per answer number: answer 3 gives "***".
            const std::string stars(static_cast<std::size_t>(i), '*');
            // A wrong box always ends with the same line, whatever the screen; only the reproach
            // and the stars vary.
            EXPECT_EQ(wrong.lines(),
                      (std::vector<std::string>{row.reproach, stars, "Refais le calcul, regarde les unités."}));
            ASSERT_TRUE(desktop.click(row.screen, row.help));
            const MessageBox& hint = host.boxes.back();
            EXPECT_EQ(hint.title, row.hintTitle);
            EXPECT_EQ(hint.style, BoxStyle::question);
            EXPECT_EQ(hint.lines(), row.hints);
        }

        const std::string key = std::to_string(row.answerKey);
        ASSERT_TRUE(desktop.click(row.screen, "Command" + key));
        const MessageBox& right = host.boxes.back();
        EXPECT_EQ(right.title, row.titlePrefix + key + ".");
        EXPECT_EQ(right.style, BoxStyle::exclamation);
        std::string marks;
        // "¤" takes more than one byte in UTF-8, so the marks are appended in a loop; answerKey 2
        // gives "¤¤".
        for (int m = 0; m < row.answerKey; ++m) marks += "¤";
        EXPECT_EQ(right.lines(), (std::vector<std::string>{row.praise, marks, row.closing}));

        // Forward is accepted here only because the right answer has just been clicked.
        ASSERT_TRUE(desktop.click(row.screen, row.forward));
        EXPECT_FALSE(desktop.isOpen(row.screen));
        // An empty next marks the end of a chain: forward only closes, leaving the main window.
        if (*row.next == '\0') {
            EXPECT_EQ(desktop.openScreens(), std::vector<std::string>{"Ondivar"});
        } else {
            EXPECT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", row.next}));
            // Closing the next screen lets the following row open it afresh in its design state
            // and keeps the open-screen lists exact.
            desktop.close(row.next);
        }
    }
}

// Each chain opened at its first question and run by its forward buttons
// alone: only the next screen opens, and "Menu" leaves the main window.
TEST_F(ChainTest, EachChainRunsFromItsFirstQuestionToMenu) {
    // Empty at the start and again after each chain's last row.
    std::string expected;  // the screen the last forward button opened
    for (const QuestionRow& row : kChains) {
        SCOPED_TRACE(row.screen);
        // An empty expected means a new chain starts here, so its first screen is opened by hand;
        // later rows must already be open from the previous forward click.
        if (expected.empty()) desktop.open(row.screen);  // the first question of a chain
        else ASSERT_EQ(expected, row.screen) << "the rows of a chain follow its order";
        // Exactly one question is open at a time: forward closes the screen it leaves.
        ASSERT_EQ(desktop.openScreens(), (std::vector<std::string>{"Ondivar", row.screen}));
        // The forward button is disabled in the design state, so the click is refused and returns
        // false.
        EXPECT_FALSE(desktop.click(row.screen, row.forward)) << "forward before the right answer";
        // The result is not checked; this click only serves to enable the forward button.
        desktop.click(row.screen, "Command" + std::to_string(row.answerKey));
        EXPECT_TRUE(desktop.click(row.screen, row.forward));
        // The next row must be this screen's next, checked at the top of the loop.
        expected = row.next;
        if (expected.empty()) {
            EXPECT_EQ(desktop.openScreens(), std::vector<std::string>{"Ondivar"});
            // A chain's last forward click ends by dismissing its own screen, with nothing opened
            // after it.
            EXPECT_EQ(host.events.back(), "dismiss " + std::string(row.screen));
        }
    }
    // If the table's last row named a next screen, that screen would never be checked, so the
    // table must end on a chain's last row.
    EXPECT_TRUE(expected.empty()) << "the last row ends its chain";
}

// A length or an area as written on a screen: "3,2 cm", "19 200 cm²".
struct Measure {
    // A caption with only a unit, such as the text after "Résultat en", gives 0 here.
    double value;   // in the unit
    // "19 200 cm²" gives value 19200, metres 0.01 and power 2, so 19200 × 0.01² = 1.92 square
    // metres.
    double metres;  // one unit, in metres
    int power;      // 1 for a length, 2 for an area
};

// Looks the unit up in a table of metric prefixes; map::at throws std::out_of_range for any other
// unit, which fails the test that called it.
double metresIn(const std::string& unit) {
    const std::map<std::string, double> units = {{"mm", 0.001}, {"cm", 0.01}, {"dm", 0.1}, {"m", 1},
                                                 {"dam", 10},   {"hm", 100},  {"km", 1000}};
    return units.at(unit);
}

// A number with the decimal comma and blanks between groups of three digits.
double frenchNumber(std::string digits) {
    // Blanks between groups are removed and the comma becomes a point: "1 798,125" becomes
    // "1798.125", so 1798.125; std::stod throws std::invalid_argument when no digits are left.
    std::erase(digits, ' ');
    std::replace(digits.begin(), digits.end(), ',', '.');
    return std::stod(digits);
}

// Every "<letter> mesure <number> <unit>" of a question, by letter, in metres:
// "le côté c mesure 9 m" gives c = 9.
using Lengths = std::map<std::string, double>;
// Returns each length the question gives, keyed by the word before "mesure"; a word given twice
// keeps its last value.
Lengths givenLengths(const std::string& question) {
    // Group 1 takes any run of non-blanks, so "côté" and "c'" work as letters; group 2 is the
    // number, with its optional decimal part as group 3; group 4 is the unit, and \b stops "m"
    // from matching the start of a longer word.
    static const std::regex given("([^ ]+) mesure ([0-9][0-9 ]*(,[0-9][0-9 ]*)?) (mm|cm|dm|dam|hm|km|m)\\b");
    Lengths lengths;
    for (auto it = std::sregex_iterator(question.begin(), question.end(), given); it != std::sregex_iterator(); ++it) {
        // "d mesure 3,2 cm" gives d = 3.2 × 0.01 = 0.032.
        lengths[(*it)[1]] = frenchNumber((*it)[2]) * metresIn((*it)[4]);
    }
    return lengths;
}

// An answer's caption, "0,36 dam²" ("0, 32 dam" with a blank after its comma);
// or the unit alone after "Résultat en".
std::optional<Measure> measureOf(const std::string& text) {
    // The number is optional so that a bare unit also matches; the match must reach the end of the
    // text, allowing a final period, and the "²" group is empty for a length.
    static const std::regex written("([0-9][0-9 ]*(, ?[0-9][0-9 ]*)?)? ?(mm|cm|dm|dam|hm|km|m)((?:²)?)\\.?$");
    std::smatch m;
    // No unit at the end gives no value; the test asserts on that rather than reading a default.
    if (!std::regex_search(text, m, written)) return std::nullopt;
    // "0, 32 dam" gives group 1 "0, 32", which becomes 0.32 once the blank is removed; power is 2
    // only when "²" was matched.
    return Measure{m[1].matched ? frenchNumber(m[1]) : 0.0, metresIn(m[3]), m[4].length() == 0 ? 1 : 2};
}

// A question that gives lengths and asks for a perimeter or an area, and the
// lesson's rule over the lengths it names.
struct Computed {
    // A screen whose right answer can be worked out from the lengths its question gives.
    const char* screen;
    const char* question;  // the question label
    const char* unit;      // the unit label
    // Must list the letters in std::map key order, where capitals sort before small letters: {"B",
    // "b", "c", "c'"}, {"D", "d"}.
    std::vector<std::string> given;             // the letters of the lengths the question gives
    std::function<double(const Lengths&)> rule;  // in metres or square metres
};

// The trapezium screens keep their question and unit in Label15 and Label16; the other screens use
// Label13 and Label5.
const Computed kComputed[] = {
    {"qrect", "Label13", "Label5", {"c", "d"}, [](const Lengths& l) { return l.at("c") * l.at("d"); }},
    {"qrect1", "Label13", "Label5", {"b", "c"}, [](const Lengths& l) { return (l.at("c") + l.at("b")) * 2; }},
    {"qlos", "Label13", "Label5", {"b", "h"}, [](const Lengths& l) { return l.at("b") * l.at("h"); }},
    {"qlos1", "Label13", "Label5", {"D", "d"}, [](const Lengths& l) { return l.at("D") * l.at("d") / 2; }},
    {"qlos2", "Label13", "Label5", {"côté"}, [](const Lengths& l) { return l.at("côté") * 4; }},
    {"qparal", "Label13", "Label5", {"a", "d"}, [](const Lengths& l) { return (l.at("a") + l.at("d")) * 2; }},
    {"qparal1", "Label13", "Label5", {"c", "h"}, [](const Lengths& l) { return l.at("c") * l.at("h"); }},
    {"qtrap", "Label15", "Label16", {"B", "b", "c", "c'"},
     [](const Lengths& l) { return l.at("b") + l.at("B") + l.at("c") + l.at("c'"); }},
    {"qtrap1", "Label15", "Label16", {"B", "b", "h"},
     [](const Lengths& l) { return (l.at("b") + l.at("B")) / 2 * l.at("h"); }},
};

// The data a question shows give, by its lesson's rule, the right answer, in
// the unit the screen asks for; no other answer shows that value.
TEST_F(ChainTest, TheRightAnswerIsWhatTheQuestionsDataGiveByTheLessonsRule) {
    // For each computed screen, reads the lengths and the asked unit from its labels, applies the
    // rule and finds which answers show the result.
    for (const Computed& c : kComputed) {
        SCOPED_TRACE(c.screen);
        desktop.open(c.screen);
        const Screen& s = *desktop.screen(c.screen);
        const Lengths lengths = givenLengths(s.find(c.question)->caption);
        std::vector<std::string> letters;
        for (const auto& [letter, length] : lengths) letters.push_back(letter);
        // The letters found must equal the given list exactly, so a length the rule does not use,
        // or one it needs but the question lacks, fails here.
        ASSERT_EQ(letters, c.given) << s.find(c.question)->caption;
        const auto unit = measureOf(s.find(c.unit)->caption);
        ASSERT_TRUE(unit);
        // The rule gives metres or square metres; dividing by metres raised to power converts to
        // the asked unit: 0.18 m² asked in dm² is 0.18 ÷ 0.1² = 18.
        const double expected = c.rule(lengths) / std::pow(unit->metres, unit->power);

        std::vector<int> right;
        for (int i = 1; i <= 4; ++i) {
            const std::string caption = s.find("Command" + std::to_string(i))->caption;
            SCOPED_TRACE(caption);
            const auto answer = measureOf(caption);
            ASSERT_TRUE(answer);
            // Each answer must be written in the unit and power the screen asks for, so every
            // comparison is made in that unit.
            EXPECT_EQ(answer->metres, unit->metres);
            EXPECT_EQ(answer->power, unit->power);
            // Relative tolerance, since the conversion adds rounding; an expected value of 0 would
            // give a tolerance of 0 and match no answer.
            if (std::abs(answer->value - expected) < 1e-9 * expected) right.push_back(i);
        }
        const int key = std::find_if(std::begin(kChains), std::end(kChains), [&](const QuestionRow& row) {
                            return std::string(row.screen) == c.screen;
                        })->answerKey;
        // Exactly one answer matches, and it is the one the walk test treats as right.
        EXPECT_EQ(right, std::vector<int>{key}) << "the answers that show " << expected;
        // Closed so that no computed screen stays open while the next one is checked.
        desktop.close(c.screen);
    }
}

// On the first square question, access keys follow each button's enabled state; the second
// question answers to none of these letters.
TEST_F(ChainTest, AccessKeysWorkOnTheFirstQuestionOnly) {
    desktop.open("qcarre");
    // Help and forward are disabled in the design state, so their keys are refused.
    EXPECT_FALSE(desktop.pressAccessKey("qcarre", 'A')) << "help is disabled at first";
    EXPECT_FALSE(desktop.pressAccessKey("qcarre", 'Q')) << "forward is disabled at first";
    // The calculator and units buttons are enabled from the start, so their keys act at once.
    EXPECT_TRUE(desktop.pressAccessKey("qcarre", 'C'));
    EXPECT_EQ(host.calculatorLaunches, 1);
    EXPECT_TRUE(desktop.pressAccessKey("qcarre", 'U'));
    EXPECT_TRUE(desktop.isOpen("Unites"));

    // A wrong answer enables help; the host is cleared so that only the hint box is counted.
    desktop.click("qcarre", "Command3");
    host.clear();
    // The lower-case letter also triggers the help button.
    EXPECT_TRUE(desktop.pressAccessKey("qcarre", 'a'));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Aide QCM. Le carré - question 1.");
    // Showing the hint turns help off again.
    EXPECT_EQ(enabledStates(*desktop.screen("qcarre"), {"Command8"}), "0");

    // The right answer enables forward, so 'Q' now leads to the next question and closes this one.
    desktop.click("qcarre", "Command2");
    EXPECT_TRUE(desktop.pressAccessKey("qcarre", 'Q'));
    EXPECT_TRUE(desktop.isOpen("qcarre1"));
    EXPECT_FALSE(desktop.isOpen("qcarre"));
    // Even the letters of the buttons still enabled there do nothing on the second question.
    for (char key : {'A', 'U', 'C', 'Q'}) EXPECT_FALSE(desktop.pressAccessKey("qcarre1", key)) << key;
}

}  // namespace
