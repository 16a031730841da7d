// The rhombus's four questions, on one rhombus: the area from a base and its
// height, the area from the diagonals, the perimeter from a side, and a side
// from the diagonals.
#include <optional>

#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

// The rhombus A (4680,360), B (3240,1800), C (4680,3240), D (6120,1800), the
// same on all four screens, after the screen's own figure, with the question
// frame, the unit label (if any) and the question label, in layout order.
std::vector<Control> rhombus(std::vector<Control> figure, const Control& frame,
                             const std::optional<Control>& unitLabel, const Control& questionLabel) {
    // The screen's own figure is moved in first, so it comes before the sides in layout order. An
    // empty figure, as on the perimeter screen, leaves just the rhombus.
    std::vector<Control> out = std::move(figure);
    // Adds the four red sides, each joining two of the vertices listed above. The letter b sits at
    // (5520,2640), next to side DC, whose midpoint is (5400,2520). The frame follows, styled by
    // the caller.
    out.insert(out.end(), {
        panelLabel("Label6", {5520, 2640, 255, 255}).colour(red).text("b"),
        line("Line4", {6120, 1800}, {4680, 3240}).colour(red).width(2),  // DC
        line("Line3", {3240, 1800}, {4680, 3240}).colour(red).width(2),  // BC
        line("Line2", {4680, 360}, {3240, 1800}).colour(red).width(2),   // AB
        line("Line1", {6120, 1800}, {4680, 360}).colour(red).width(2),   // DA
        frame,
    });
    // The unit label is optional. The side-length screen passes std::nullopt, so its layout goes
    // straight from the frame to the question label.
    if (unitLabel) out.push_back(*unitLabel);
    // The question label comes next, then the vertex letters, each in a 255-square box just
    // outside its vertex. A and C are centred above and below, B is right-aligned to the left of
    // B, and D sits to the right of D.
    out.insert(out.end(), {
        questionLabel,
        panelLabel("Label4", {6240, 1680, 255, 255}).text("D"),
        panelLabel("Label3", {4560, 3240, 255, 255}).centred().text("C"),
        panelLabel("Label2", {2880, 1680, 255, 255}).rightAligned().text("B"),
        panelLabel("Label1", {4560, 120, 255, 255}).centred().text("A"),
    });
    return out;
}

// The two diagonals of questions 2 and 4, green D and yellow d.
std::vector<Control> diagonals() {
    // Both diagonals cross at (4680,1800): CA is the vertical through A and C, and DB the
    // horizontal through D and B. On the drawing both are 2880 long, so the figure is not to the
    // scale of the questions. The names Line5, Line6, Label7 and Label8 do not clash with those
    // rhombus() adds.
    return {
        panelLabel("Label8", {4800, 2160, 255, 255}).colour(green).text("D"),
        line("Line6", {4680, 3240}, {4680, 360}).colour(green),   // CA
        panelLabel("Label7", {3840, 1440, 255, 255}).colour(yellow).text("d"),
        line("Line5", {6120, 1800}, {3240, 1800}).colour(yellow),  // DB
    };
}

// QLos asks for the area from the side b = 6,85 dm and the height h = 5,25 dm, with the answer in
// m². Its figure adds the white height, which ends on DC at (5160,2760), and the small right-angle
// mark there.
class QLos : public QuestionScreen {
public:
    QLos(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1095, 1500, 9480, 6735};
        // Worked answer: 6,85 × 5,25 = 35,962 5 dm², and 1 m² = 100 dm², so 0,359 625 m², the text
        // of Command4. Command1 shows the dm² number written in m².
        controls = {panel(9525, 6765,
            {
                helpButton("Command8", 720),
                unitsButton("Command7", 3360, 1095),
                forwardButton("Command6", 7320, 1215),
                calculatorButton("Command5", 4920, 1095),
            },
            answerRow(4680, {
                {"Command4", "0,359 625 m²", 6600, 1335},
                {"Command3", "3 596,25 m²", 5040, 1215},
                {"Command2", "3,596 25 m²", 3360, 1215},
                {"Command1", "35,962 5 m²", 1800, 1215},
            }),
            rhombus(
                {
                    // The height h from CD, white, and its right angle at its foot (5160,2760).
                    line("Line7", {5160, 2520}, {5280, 2640}).colour(white),
                    line("Line6", {5040, 2640}, {5160, 2520}).colour(white),
                    panelLabel("Label7", {4800, 2040, 255, 255}).colour(white).text("h"),
                    line("Line5", {5160, 2760}, {3600, 1320}).colour(white),
                },
                questionFrame("Shape6", {1560, 3600, 6495, 855}).colour(green),
                unitLabel("Label5", {4200, 4200, 1455, 255}).colour(blue).text("Résultat en m²."),
                panelLabel("Label13", {1680, 3720, 6135, 375}).colour(magenta).centred()
                    .text("Le côté ou la base b mesure 6,85 dm et la hauteur h mesure 5,25 dm, quel est l'aire "
                          "de ce losange ?")))};
        // The leading 4 is the number of Command4, the worked answer.
        ask(4, "Réponse fausse, Cromagnon, c'est nul !", "Y'a pas de lézard, c'est bien ça !",
            {
                "Pour t'aider, l'aire du losange est égale à un côté (base) multiplié par la hauteur : A = b × h.",
                "Les unités de surface sont exprimées en centaine (00).",
                " Refais le calcul, regarde les unités.",
            });
    }
};

// QLos1 asks for the area from the diagonals D = 6,85 dm and d = 5,25 dm, with the answer in cm².
// Its figure is the pair of diagonals from diagonals().
class QLos1 : public QuestionScreen {
public:
    QLos1(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1095, 1530, 9465, 6720};
        // Worked answer: 6,85 × 5,25 ÷ 2 = 17,981 25 dm², and × 100 gives 1 798,125 cm², the text
        // of Command2. Command3 shows the dm² number written in cm².
        controls = {panel(9525, 6885,
            {
                helpButton("Command8", 600),
                unitsButton("Command7", 3360, 1095),
                forwardButton("Command6", 7440, 1215),
                calculatorButton("Command5", 4920, 1095),
            },
            answerRow(4680, {
                {"Command4", "0,179 812 5 cm²", 6720, 1575},
                {"Command3", "17,981 25 cm²", 5040, 1455},
                {"Command2", "1 798,125 cm²", 3120, 1455},
                {"Command1", "179 812, 5 cm²", 1440, 1455},
            }),
            rhombus(diagonals(),
                questionFrame("Shape6", {1560, 3600, 6495, 855}).colour(blue),
                unitLabel("Label5", {4200, 4200, 1455, 255}).colour(blue).text("Résultat en cm²."),
                panelLabel("Label13", {1680, 3720, 6135, 375}).colour(cyan).centred()
                    .text("La grande diagonale D mesure 6,85 dm et la petite diagonale d mesure 5,25 dm, quel est "
                          "l'aire de ce losange ?")))};
        // The leading 2 is the number of Command2, the worked answer.
        ask(2, "Alors là, je suis déçu, c'est bidon !", "Fantastique, ta réponse, c'est cool !",
            {
                "Pour t'aider, l'aire du losange est égale à la grande diagonale multiplié par la petite diagonale "
                "et divisé par 2 : D × d ÷ 2.",
                "Les unités de surface sont exprimées en centaine (00).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// QLos2 asks for the perimeter from a side of 8 dm, with the answer in dam. It passes an empty
// figure, so only the sides and the letters are drawn.
class QLos2 : public QuestionScreen {
public:
    QLos2(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1110, 1500, 9405, 6780};
        // Worked value: 8 dm × 4 = 32 dm, and 1 dam = 100 dm, so 3,2 dam, which is the text of
        // Command2.
        controls = {panel(9645, 7005,
            {
                helpButton("Command8", 600),
                unitsButton("Command7", 3360, 1095),
                forwardButton("Command6", 7440, 1215),
                calculatorButton("Command5", 4920, 1095),
            },
            answerRow(4680, {
                {"Command4", "32 dam", 6840, 1335},
                {"Command3", "0,032 dam", 5160, 1335},
                {"Command2", "3,2  dam", 3240, 1335},
                {"Command1", "0, 32 dam", 1560, 1335},
            }),
            rhombus({},
                questionFrame("Shape6", {1560, 3600, 6495, 855}).colour(yellow),
                unitLabel("Label5", {3960, 4080, 1695, 255}).colour(magenta).text("Résultat en dam."),
                panelLabel("Label13", {1680, 3720, 6135, 375}).colour(darkGreen).centred()
                    .text("Un côté mesure 8 dm, quel est le périmètre de ce losange ?")))};
        ask(1, "Y'a encore à se faire... des cheveux blancs !", "Réponse judicieuse, c'est supérieur !",
            {
                "Pour t'aider, le périmètre de toutes surfaces est égal à la somme de tous les côtés, dans le cas "
                "du losange : b × 4.",
                "Les unités métriques sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// QLos3 asks for a side from the diagonals D = 8 cm and d = 4 cm. It has no unit label, since each
// answer carries its unit, and its frame is 735 high rather than 855.
class QLos3 : public QuestionScreen {
public:
    QLos3(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1095, 1500, 9450, 6765};
        // Worked answer: the half-diagonals are 4 cm and 2 cm and meet at a right angle, so the
        // side is √(4² + 2²) = √20 ≈ 4,472 136 cm, the text of Command1. The other buttons move
        // the comma.
        controls = {panel(9765, 7125,
            {
                helpButton("Command8", 720),
                unitsButton("Command7", 3360, 1095),
                forwardButton("Command6", 7320, 1215),
                calculatorButton("Command5", 4920, 1095),
            },
            answerRow(4680, {
                {"Command4", "4 472,136 cm", 6720, 1455},
                {"Command3", "44,721 36 cm", 5040, 1335},
                {"Command2", "447,213 6 cm", 3240, 1335},
                {"Command1", "4,472 136 cm", 1560, 1335},
            }),
            rhombus(diagonals(),
                questionFrame("Shape6", {1560, 3600, 6495, 735}).colour(blue),
                std::nullopt,
                panelLabel("Label13", {1680, 3720, 6135, 375}).colour(brown).centred()
                    .text("La grande diagonale D mesure 8 cm et la petite diagonale d mesure 4 cm, quel est la "
                          "longueur d'un côté ?")))};
        // The leading 1 is the number of Command1, the worked answer. The hints build the
        // Pythagorean step in three lines, and the last one points back to "cours 2".
        ask(1, "C'est trop dur, je sais, tu fatigues !", "Youpi ! C'était dur, ça mérite 20/20.",
            {
                " Pour t'aider, les demi-diagonales du losange forment avec le côté un triangle rectangle donc, tu "
                "cherches l'hypothénuse.",
                "Somme des carrés des côtés = carré de l'hypothénuse.",
                "Racine du carré de l'hypothénuse = longueur du côté.",
                "Refais le calcul. Revois le rectangle, cours 2.",
            });
    }
};

}  // namespace

// Registers the four rhombus screens under the lower-case names qlos, qlos1, qlos2 and qlos3.
void registerRhombusChain(Registry& registry) {
    registry.add<QLos>("qlos");
    registry.add<QLos1>("qlos1");
    registry.add<QLos2>("qlos2");
    registry.add<QLos3>("qlos3");
}

}  // namespace ondivar::quizzes
