// The trapezium's two questions, on one figure: the perimeter from the four
// sides, then the area from the two bases and the height.
#include "lessons/figures/trapezium.h"
#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

// Moves each control of more onto the end of to, in order; more is taken by value so that its
// controls can be moved out of it.
void append(std::vector<Control>& to, std::vector<Control> more) {
    for (Control& c : more) to.push_back(std::move(c));
}

// The trapezium of the lessons with its letters, around the question frame
// and its labels, in layout order; the height, where a screen draws one, lies
// in front of it all.
std::vector<Control> trapezium(std::vector<Control> height, Control frame, Control unitLabel, Control questionLabel) {
    // The height controls, if any, become the first controls of the figure; QTrap passes none, so
    // its figure starts at the base letters.
    std::vector<Control> figure = std::move(height);
    append(figure, {
        panelLabel("Label14", {4920, 2880, 255, 255}).colour(green).text("B"),
        panelLabel("Label13", {4920, 240, 255, 255}).colour(green).text("b"),
    });
    // The short red stroke Line4, from (5160,2640) down to (5160,2880), is handed to the lessons'
    // trapeziumLines, and the list that comes back is appended between the base letters and the
    // frame.
    append(figure, lessons::figures::trapeziumLines(line("Line4", {5160, 2640}, {5160, 2880}).colour(red)));
    // The caller's frame, unit label and question label are moved into their places here, so the
    // caller must not use those controls afterwards.
    append(figure, {
        std::move(frame),
        panelLabel("Label20", {2760, 1440, 255, 255}).colour(red).rightAligned().text("c"),
        panelLabel("Label18", {6960, 1320, 255, 255}).colour(red).rightAligned().text("c'"),
        std::move(unitLabel),
        std::move(questionLabel),
        panelLabel("Label12", {6600, 2400, 255, 255}).colour(blue).rightAligned().text("î"),
        panelLabel("Label11", {5640, 720, 255, 255}).colour(blue).rightAligned().text("ê"),
        panelLabel("Label10", {3960, 720, 255, 255}).colour(blue).text("â"),
        panelLabel("Label9", {2880, 2400, 255, 255}).colour(blue).text("ô"),
    });
    // The vertex letters of the lessons' trapezium close the list.
    append(figure, lessons::figures::trapeziumVertices());
    return figure;
}

// The perimeter question: 4 + 8 + 4 + 3,5 = 19,5 cm, that is 195 mm.
class QTrap : public QuestionScreen {
public:
    // With RowLayout::HelpFirst, rowButton expects help on Command5, units on Command6, calculator
    // on Command7 and forward on Command8, and throws on any other pairing.
    QTrap(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::HelpFirst) {
        place = {1095, 1485, 9570, 6825};
        // panel joins the row buttons, the answer buttons and the figure into one picture box, in
        // that order.
        controls = {panel(9645, 6885,
            {
                forwardButton("Command8", 7680, 1215),
                calculatorButton("Command7", 5040, 1095),
                unitsButton("Command6", 3480, 1095),
                helpButton("Command5", 600),
            },
            answerRow(4680, {
                {"Command4", "19,5 mm", 6720, 1215},
                {"Command3", "1,95 mm", 5040, 1215},
                {"Command2", "195 mm", 3360, 1215},
                {"Command1", "1 950 mm", 1680, 1215},
            }),
            trapezium({},
                questionFrame("Shape6", {1440, 3240, 6615, 1215})
                    .colour(green).style(BorderStyle::InsideSolid).width(2),
                unitLabel("Label16", {3840, 4080, 2175, 255}).colour(maroon).text("Résultat en mm"),
                panelLabel("Label15", {1560, 3360, 6375, 615}).colour(blue).centred()
                    .text("La petite base b mesure 4 cm, la grande base B mesure 8 cm, le côté c mesure 4 cm "
                          "et le côté c' mesure 3,5 cm, quel est le périmètre de ce trapèze ?")))};
        // Answer key 2 makes Command2, captioned 195 mm, the right answer; the hints are shown in
        // this order in the help box.
        ask(2, "Encore, c'est la panique, ma parole !", "Voilà une réponse qu'elle est bonne !",
            {
                "Pour t'aider, again and again, crâne de piaf.",
                "Le périmètre est somme des côtés.",
                "Les unité métriques sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// The answers are (b + B) ÷ 2 × h = 19,2 cm² at four powers of ten.
class QTrap1 : public QuestionScreen {
public:
    // Same layout checks as QTrap; only the frame, the labels and the answers differ, and a height
    // is drawn.
    QTrap1(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::HelpFirst) {
        place = {1110, 1515, 9525, 6765};
        // The white height lines go first into trapezium, so they come before every other control
        // of the figure.
        controls = {panel(9645, 6765,
            {
                forwardButton("Command8", 7560, 1215),
                calculatorButton("Command7", 5040, 1095),
                unitsButton("Command6", 3480, 1095),
                helpButton("Command5", 600),
            },
            answerRow(4680, {
                {"Command4", "19,20 cm²", 6720, 1215},
                {"Command3", "1,920 cm²", 5040, 1215},
                {"Command2", "192 cm²", 3360, 1215},
                {"Command1", "19 200 cm²", 1680, 1215},
            }),
            trapezium(
                {
                    // The height between the bases, white, with its right-angle mark to its right.
                    line("Line17", {5760, 2520}, {5760, 2760}).colour(white),
                    line("Line16", {5520, 2520}, {5760, 2520}).colour(white),
                    line("Line15", {5520, 600}, {5520, 2760}).colour(white),
                },
                questionFrame("Shape6", {1440, 3240, 6615, 1095})
                    .colour(yellow).style(BorderStyle::InsideSolid).width(2),
                unitLabel("Label16", {3840, 3960, 2175, 255}).colour(green).text("Résultat en cm²"),
                panelLabel("Label15", {1560, 3360, 6375, 615}).colour(magenta).centred()
                    .text("La petite base b mesure 4 cm, la grande base B mesure 8 cm et la hauteur h mesure "
                          "3,2 cm, quel est l'aire de ce trapèze ?")))};
        // Answer key 4 points at Command4, the 19,20 cm² button, which is the rightmost answer at
        // left 6720.
        ask(4, "Vas à la case départ, tu n'touches rien !", "C'est quand Mat Sup, petit génie !",
            {
                "Pour t'aider, l'aire du trapèze est égale à la demi-somme des bases",
                "par la hauteur. (b + B) ÷ 2 × h.",
                "Tu trouves des cm², n'est-il pas ?",
                "Refais le calcul, regarde les unités.",
            });
    }
};

}  // namespace

// Each name must be found by topics::chainPosition, or building that screen throws
// std::logic_error in the QuestionScreen constructor; the two names here are the registry keys of
// the two screens.
void registerTrapeziumChain(Registry& registry) {
    registry.add<QTrap>("qtrap");
    registry.add<QTrap1>("qtrap1");
}

}  // namespace ondivar::quizzes
