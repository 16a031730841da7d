// The triangles' two questions: the perimeter of a triangle whose sides are
// given by one length and two ratios, then the area from a base and a height.
#include "lessons/figures/triangle.h"
#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

// Appends the controls of each part, in order.
std::vector<Control> joined(std::initializer_list<std::vector<Control>> parts) {
    // Copies every control of each part into one list; the elements of an initializer_list are
    // const, so they cannot be moved from, and an empty part adds nothing.
    std::vector<Control> all;
    // Inserting at the end keeps the order of the parts and the order inside each part, and that
    // is the layout order of the figure.
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The perimeter question: a = 18 cm; c is a quarter more, 18 + 4,5 = 22,5 cm; b is half again, 18
// + 9 = 27 cm; the sum is 67,5 cm, that is 6,75 dm.
class QTriangl : public QuestionScreen {
public:
    // HelpFirst, so the row below must use Command5 for help through Command8 for forward, as
    // rowButton checks.
    QTriangl(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::HelpFirst) {
        place = {1095, 1485, 9405, 6870};
        // The figure interleaves the screen's own labels and lines with the lessons' triangle
        // ticks, sides and vertices, and joined keeps that order: the median and the bisector come
        // first and the vertex letters last.
        controls = {panel(9405, 6885,
            {
                forwardButton("Command8", 7320, 1095),
                calculatorButton("Command7", 4800, 975),
                unitsButton("Command6", 3360, 975),
                helpButton("Command5", 840),
            },
            answerRow(4560, {
                {"Command4", "675 dm", 6360, 1095},
                {"Command3", "0,675 dm", 4920, 1095},
                {"Command2", "67,5 dm", 3360, 1095},
                {"Command1", "6,75 dm", 1920, 1095},
            }),
            joined({
                {
                    panelLabel("Label17", {4320, 480, 255, 255}).colour(white).rightAligned().text("m"),
                    panelLabel("Label15", {4920, 2280, 255, 255}).colour(cyan).text("m"),
                    panelLabel("Label14", {6120, 1440, 255, 255}).colour(green).text("c"),
                    // The right-angle mark at the foot of the perpendicular bisector, on its left.
                    line("Line13", {4560, 2760}, {4560, 3000}).colour(white),
                    line("Line12", {4560, 2760}, {4680, 2760}).colour(white),
                    line("Line11", {4680, 360}, {4680, 3000}).colour(white),  // perpendicular bisector of BC
                    line("Line10", {5280, 360}, {4680, 3000}).colour(cyan),   // median from A
                },
                lessons::figures::triangleTicks(),
                {
                    panelLabel("Label11", {6000, 2640, 255, 255}).colour(yellow).centred().text("î"),
                    panelLabel("Label10", {3240, 2640, 255, 255}).colour(yellow).text("ê"),
                    panelLabel("Label4", {5160, 720, 255, 255}).colour(yellow).centred().text("â"),
                },
                lessons::figures::triangleSides(),
                {
                    questionFrame("Shape3", {1560, 3480, 6375, 735}).colour(blue).width(2),
                    panelLabel("Label8", {4440, 3120, 255, 255}).colour(green).centred().text("b"),
                    panelLabel("Label7", {3480, 1440, 255, 255}).colour(green).centred().text("a"),
                    panelLabel("Label5", {1800, 3600, 5775, 495}).colour(red).centred()
                        .text("Le côté a mesure 18 cm, le côté c mesure ¼ de plus et la base b mesure ½ fois plus, "
                              "quel est le périmètre de ce triangle en dm ?  "),
                },
                lessons::figures::triangleVertices(),
            }))};
        // Key 1 makes Command1, 6,75 dm, the right answer; the other three answers are the same
        // digits at other powers of ten.
        ask(1, "J'te comprends pas, c'est fou, non ?", "Ok, trop facile pour un champion !",
            {
                "Pour t'aider, même pour un polygone : le périmètre est somme des côtés.",
                " Les unité métriques sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// The area question: 3 dam × 6 dam ÷ 2 = 9 dam², and since 1 hm² is 100 dam², the answer is 0,09
// hm².
class QTriang1 : public QuestionScreen {
public:
    // Same layout checks as QTriangl; its figure replaces the bisector and the median with the
    // height from A and its letter h.
    QTriang1(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::HelpFirst) {
        place = {1095, 1485, 9465, 6870};
        // As in QTriangl, the answer controls are named Command1 to Command4 because
        // applyQuizRules attaches the answer handlers by those names; the order in which they are
        // listed does not matter.
        controls = {panel(9645, 7005,
            {
                forwardButton("Command8", 7320, 1095),
                calculatorButton("Command7", 4800, 975),
                unitsButton("Command6", 3360, 975).text("Unites"),
                helpButton("Command5", 840),
            },
            answerRow(4560, {
                {"Command4", "0,009 hm²", 6480, 1095},
                {"Command3", "0,09 hm²", 5040, 975},
                {"Command2", "9 hm²", 3360, 1095},
                {"Command1", "0,9 hm²", 1800, 1095},
            }),
            joined({
                {
                    panelLabel("Label14", {6120, 1440, 255, 255}).colour(white).text("c"),
                    // The right-angle mark at the foot of the height, on its right.
                    line("Line13", {5520, 2760}, {5520, 3000}).colour(green),
                    line("Line12", {5280, 2760}, {5520, 2760}).colour(green),
                    line("Line10", {5280, 360}, {5280, 3000}).colour(green),  // height from A
                },
                lessons::figures::triangleTicks(),
                {
                    panelLabel("Label13", {4920, 1920, 255, 255}).colour(green).centred().text("h"),
                },
                lessons::figures::triangleSides(),
                {
                    questionFrame("Shape3", {1800, 3480, 6015, 615}).colour(yellow).width(2),
                    panelLabel("Label8", {4440, 3120, 255, 255}).colour(white).centred().text("b"),
                    panelLabel("Label7", {3480, 1440, 255, 255}).colour(white).centred().text("a"),
                    panelLabel("Label5", {2280, 3600, 4935, 495}).colour(blue).centred()
                        .text("La base mesure 3 dam et la hauteur mesure 6 dam, quel est l'aire en hm² de ce triangle ?"),
                },
                lessons::figures::triangleVertices(),
            }))};
        // Key 3 points at Command3, the 0,09 hm² button, which is narrower than the other three
        // answers.
        ask(3, "T'es placé en Maternelle Supérieure !", "Bien joué, tu deviens bon, c'est sûr !",
            {
                "Pour t'aider, c'est vrai, c'est tout frais !",
                "L'aire d'un triangle est égale à base × hauteur ÷ 2.",
                "Les unité de surface sont exprimées en centaine (00).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

}  // namespace

// Registers both screens under the names Qtriangl and Qtriang1; each name must have a chain
// position, or the QuestionScreen constructor throws std::logic_error.
void registerTrianglesChain(Registry& registry) {
    registry.add<QTriangl>("Qtriangl");
    registry.add<QTriang1>("Qtriang1");
}

}  // namespace ondivar::quizzes
