// The parallelogram's two questions, on one figure: the perimeter from two
// sides, then the area from a side and its height.
#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

// The parallelogram ABCD with its side, angle and vertex letters, around the
// question frame and its labels, in layout order.
std::vector<Control> parallelogram(Control frame, Control unitLabel, Control questionLabel) {
    // The vertices are A (3240,480), B (6480,480), C (5760,2760) and D (2520,2760). AB and DC are
    // horizontal and 3240 long, while AD and BC both slant 720 to the left going down, so opposite
    // sides are equal and parallel. The cyan side letters a to d sit by their sides, the blue
    // angle letters â, ê, î, ô sit inside corners A, B, C, D, and the vertex letters sit outside.
    // The three arguments are moved into place between the sides and the letters.
    return {
        line("Line4", {6480, 480}, {5760, 2760}).colour(red).width(2),  // BC, b
        line("Line3", {3240, 480}, {2520, 2760}).colour(red).width(2),  // AD, d
        line("Line2", {2520, 2760}, {5760, 2760}).colour(red).width(2),  // DC, c
        line("Line1", {3240, 480}, {6480, 480}).colour(red).width(2),   // AB, a
        std::move(frame),
        std::move(unitLabel),
        panelLabel("Label20", {2520, 1440, 255, 255}).colour(cyan).rightAligned().text("d"),
        panelLabel("Label19", {4080, 2760, 255, 255}).colour(cyan).centred().transparent().text("c"),
        panelLabel("Label18", {6240, 1440, 255, 255}).colour(cyan).text("b"),
        panelLabel("Label17", {4680, 240, 255, 255}).colour(cyan).centred().transparent().text("a"),
        std::move(questionLabel),
        panelLabel("Label12", {5400, 2400, 255, 255}).colour(blue).rightAligned().text("î"),
        panelLabel("Label11", {6000, 600, 255, 255}).colour(blue).rightAligned().text("ê"),
        panelLabel("Label10", {3240, 600, 255, 255}).colour(blue).text("â"),
        panelLabel("Label9", {2760, 2400, 255, 255}).colour(blue).text("ô"),
        panelLabel("Label4", {2400, 2760, 255, 255}).text("D"),
        panelLabel("Label3", {5760, 2760, 255, 255}).text("C"),
        panelLabel("Label2", {6480, 240, 255, 255}).text("B"),
        panelLabel("Label1", {3000, 240, 255, 255}).text("A"),
    };
}

// QParal asks for the perimeter from a = 820 cm and d = 540 cm, which are adjacent sides, with the
// answer in m.
class QParal : public QuestionScreen {
public:
    QParal(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1095, 1500, 9495, 6810};
        // Worked answer: opposite sides are equal, so P = (820 + 540) × 2 = 2 720 cm = 27,20 m,
        // the text of Command4. Command1 shows 272 with the unit changed but the comma lost, and
        // the other two move the comma further left.
        controls = {panel(9525, 7005,
            {
                helpButton("Command8", 600),
                unitsButton("Command7", 3480, 1095),
                forwardButton("Command6", 7440, 1215),
                calculatorButton("Command5", 4920, 1095),
            },
            answerRow(4680, {
                {"Command4", "27,20 m", 6600, 1215},
                {"Command3", "2,720 m", 5040, 1215},
                {"Command2", "0,272 m", 3360, 1215},
                {"Command1", "272 m", 1800, 1215},
            }),
            parallelogram(
                questionFrame("Shape6", {1560, 3360, 6495, 975}).colour(white),
                unitLabel("Label5", {4200, 4080, 1455, 255}).colour(yellow).text("Résultat en m."),
                panelLabel("Label13", {2040, 3480, 5775, 375}).colour(cyan).centred()
                    .text("Le côté a mesure 820 cm et le côté d mesure 540 cm, quel est le  périmètre de ce "
                          "parallélogramme ?")))};
        // The leading 4 is the number of Command4, the worked answer. None of these hints gives
        // the formula.
        ask(4, "T'as pas aut'chose à faire, m'ennuie !", "Pas de problème, c'est vite réglé !",
            {
                "Pour t'aider...",
                "Il n'y aura pas d'aide, crâne d'oeuf.",
                "J'en ai marre de rabacher la même chose.                                 ",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// The figure draws no height: the question gives the one that goes with the
// base c, so that the area is c × h.
class QParal1 : public QuestionScreen {
public:
    // QParal1 asks for the area from c = 9 m and h = 4 m, with the answer in dam². Its frame and
    // question label are 7455 wide, wider than QParal's, to fit the longer sentence on one
    // 255-high line.
    QParal1(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1095, 1500, 9540, 6780};
        // Worked answer: 9 × 4 = 36 m², and 1 dam² = 100 m², so 0,36 dam², the text of Command3.
        // The other buttons move the comma by one place either way, or by two.
        controls = {panel(9555, 7005,
            {
                helpButton("Command8", 720),
                unitsButton("Command7", 3480, 1095),
                forwardButton("Command6", 7440, 1215),
                calculatorButton("Command5", 4920, 1095),
            },
            answerRow(4680, {
                {"Command4", "0,036 dam²", 6600, 1215},
                {"Command3", "0,36 dam²", 5040, 1215},
                {"Command2", "3,6 dam²", 3360, 1215},
                {"Command1", "0,003 6 dam²", 1680, 1335},
            }),
            parallelogram(
                questionFrame("Shape6", {1080, 3360, 7455, 975}).colour(green),
                unitLabel("Label5", {3960, 3840, 1695, 255}).colour(magenta).text("Résultat en dam²."),
                panelLabel("Label13", {1080, 3480, 7455, 255}).colour(yellow).centred()
                    .text("Le côté c mesure 9 m et la hauteur h mesure 4 m, quel est l'aire de ce "
                          "parallélogramme ?")))};
        // The leading 3 is the number of Command3, the worked answer. Like QParal, these hints
        // give no method.
        ask(3, "Tu peux mieux faire, c'est minable !", "J'te reconnais bien là, écolier assidu !",
            {
                "Pour t'aider...",
                "Ce sera pour une prochaine fois, analphabébête !",
                "Privé de dessert, na !",
                "Refais le calcul, regarde les unités.",
            });
    }
};

}  // namespace

// Registers the two parallelogram screens under qparal and qparal1.
void registerParallelogramChain(Registry& registry) {
    registry.add<QParal>("qparal");
    registry.add<QParal1>("qparal1");
}

}  // namespace ondivar::quizzes
