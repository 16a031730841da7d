// The right, isosceles and equilateral triangles' questions, each the one
// screen of its chain: the hypotenuse from the two other sides, an equal side
// from the base and the height, the height from the side.
#include "pictures/pictures.h"
#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

// A question of a chain of one: the help-first row, no number in the caption,
// and the question frame, question label and unit label all three place alike.
class OnlyQuestion : public QuestionScreen {
protected:
    OnlyQuestion(Desktop& d, std::string name)
        : QuestionScreen(d, std::move(name), RowLayout::HelpFirst, Caption::Unnumbered) {}

    static Control frame(Colour border) {
        return questionFrame("Shape3", {720, 3480, 8175, 735}).colour(border).width(2);
    }
    static Control question(std::string text) {
        return panelLabel("Label10", {840, 3600, 7935, 375}).colour(yellow).centred().text(std::move(text));
    }
    // Drawn in front of the question label's lowest 135 twips.
    static Control unit(std::string text) {
        return unitLabel("Label11", {3600, 3840, 2175, 255}).colour(cyan).text(std::move(text));
    }
};

// A (3000,600) straight above B (3000,3000), C (6840,3000); AC the hypotenuse.
class QTrRct : public OnlyQuestion {
public:
    QTrRct(Desktop& d, std::string name) : OnlyQuestion(d, std::move(name)) {
        place = {1095, 1485, 9555, 6915};
        icon = pictures::topicIcon("tri_rect");
        controls = {panel(9645, 7005,
            {
                forwardButton("Command8", 7800, 975),
                calculatorButton("Command7", 4800, 975),
                unitsButton("Command6", 3360, 1095),
                helpButton("Command5", 960),
            },
            answerRow(4560, {
                {"Command2", "30, 463 dm", 3240, 1335},
                {"Command4", "3,046 3 dm", 6840, 1335},
                {"Command3", "0,304 63 dm", 5040, 1335},
                {"Command1", "0,030 463 dm", 1440, 1335},
            }),
            {
                unit("Résultat en dm."),
                question("Le côté a mesure 12 cm et le côté b mesure 28 cm, quel est la longueur de l'hypoténuse ?"),
                panelLabel("Label14", {5040, 1560, 255, 255}).colour(white).text("c"),
                // The right-angle mark inside the corner B.
                line("Line13", {3240, 2760}, {3240, 3000}).colour(blue),
                line("Line12", {3000, 2760}, {3240, 2760}).colour(blue),
                line("Line10", {4920, 1800}, {3000, 3000}).colour(cyan),  // median from B
                // One tick across AB, two across BC, three across AC.
                line("Line9", {4680, 1800}, {4920, 1680}).colour(red),
                line("Line5", {5160, 1920}, {4920, 2040}).colour(red),
                line("Line4", {4800, 3120}, {4800, 2880}).colour(red),
                line("Line8", {2880, 1800}, {3120, 1800}).colour(red),
                line("Line7", {4800, 1920}, {5040, 1800}).colour(red),
                line("Line6", {4920, 2880}, {4920, 3120}).colour(red),
                panelLabel("Label13", {3720, 2160, 255, 255}).colour(cyan).centred().text("m"),
                line("Line3", {3000, 3000}, {6840, 3000}).colour(red).width(2),  // BC, b
                line("Line2", {3000, 3000}, {3000, 600}).colour(red).width(2),   // AB, a
                line("Line1", {6840, 3000}, {3000, 600}).colour(red).width(2),   // AC, c
                frame(darkGreen),
                panelLabel("Label8", {4440, 3120, 255, 255}).colour(white).centred().text("b"),
                panelLabel("Label7", {2640, 1440, 255, 255}).colour(white).centred().text("a"),
                panelLabel("Label3", {6960, 2880, 255, 255}).colour(black).centred().text("C"),
                panelLabel("Label2", {2760, 2880, 255, 255}).colour(black).text("B"),
                panelLabel("Label1", {2880, 240, 255, 255}).colour(black).centred().text("A"),
            })};
        ask(4, "Je vois, tu ne fais aucun effort !", "T'es le meilleur, c'est le top niveau !",
            {
                "Pour t'aider, l'hypoténuse est égale à la racine carrée de la somme des carrés des deux autres "
                "côtés.",
                "Les unité métriques sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// The triangle that the isosceles and the equilateral questions both draw, A
// (4800,480) above the base BC, B (3000,3000), C (6840,3000), with its height
// and ticks, around the question's labels and frame, in layout order. Only the
// side letters of AC and BC differ.
std::vector<Control> standingTriangle(Control unitLabel, Control questionLabel, Control frame, const char* acLetter,
                                      const char* bcLetter) {
    return {
        panelLabel("Label4", {4920, 2280, 135, 255}).colour(green).text("h"),
        // The right-angle mark at the foot of the height, on its right.
        line("Line10", {5040, 3000}, {5040, 2760}).colour(green),
        line("Line9", {4800, 2760}, {5040, 2760}).colour(green),
        line("Line5", {4800, 480}, {4800, 3000}).colour(green),  // height from A
        std::move(unitLabel),
        std::move(questionLabel),
        panelLabel("Label14", {6000, 1560, 255, 255}).colour(white).text(acLetter),
        // One tick across AB and one across AC, one across BC on each side of the height's foot.
        line("Line4", {4680, 3120}, {4680, 2880}).colour(red),
        line("Line8", {3720, 1800}, {3960, 1800}).colour(red),
        line("Line7", {5760, 1800}, {6000, 1800}).colour(red),
        line("Line6", {4920, 2880}, {4920, 3120}).colour(red),
        line("Line3", {3000, 3000}, {6840, 3000}).colour(red).width(2),  // BC
        line("Line2", {3000, 3000}, {4800, 480}).colour(red).width(2),   // AB
        line("Line1", {6840, 3000}, {4800, 480}).colour(red).width(2),   // AC
        std::move(frame),
        panelLabel("Label8", {4560, 3120, 255, 255}).colour(white).centred().text(bcLetter),
        panelLabel("Label7", {3600, 1440, 255, 255}).colour(white).centred().text("a"),
        panelLabel("Label3", {6960, 2880, 255, 255}).colour(black).centred().text("C"),
        panelLabel("Label2", {2760, 2880, 255, 255}).colour(black).text("B"),
        panelLabel("Label1", {4680, 240, 255, 255}).colour(black).centred().text("A"),
    };
}

class QTriIso : public OnlyQuestion {
public:
    QTriIso(Desktop& d, std::string name) : OnlyQuestion(d, std::move(name)) {
        place = {1095, 1485, 9735, 6750};
        controls = {panel(10005, 6765,
            {
                forwardButton("Command8", 7920, 975),
                calculatorButton("Command7", 4920, 975),
                unitsButton("Command6", 3360, 1095),
                helpButton("Command5", 840),
            },
            answerRow(4560, {
                {"Command2", "1 264,9 mm", 3240, 1335},
                {"Command4", "126,49 mm", 6840, 1335},
                {"Command3", "12,649 mm", 5040, 1335},
                {"Command1", "0,126 49 mm", 1440, 1335},
            }),
            standingTriangle(
                unit("Résultat en mm."),
                question("Le côté b mesure 8 cm et la hauteur h mesure 12 cm, quel est la longueur du côté a ?"),
                frame(blue), "c", "b"))};
        ask(4, "Allons, secoues-toi, c'est ramollo.", "Verygood, soda, tu as tout saisis !",
            {
                "Pour t'aider, le triangle est rectangle donc, qu'est-ce que tu cherches ?",
                "Un des côtés est à diviser par deux !",
                "Les unité métriques sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

class QTriEqu : public OnlyQuestion {
public:
    QTriEqu(Desktop& d, std::string name) : OnlyQuestion(d, std::move(name)) {
        place = {1095, 1485, 9570, 6825};
        controls = {panel(9645, 6885,
            {
                forwardButton("Command8", 7800, 975),
                calculatorButton("Command7", 4920, 975),
                unitsButton("Command6", 3360, 1095),
                helpButton("Command5", 720),
            },
            answerRow(4560, {
                {"Command2", "10,392 dm", 3240, 1335},
                {"Command4", "0,103 92 dm", 6840, 1335},
                {"Command3", "1,039 2 dm", 5040, 1335},
                {"Command1", "103,92 dm", 1440, 1335},
            }),
            standingTriangle(
                unit("Résultat en dm."),
                question("Le côté a mesure 12 cm, quel est la longueur de la hauteur ?"),
                frame(brown), "a", "a"))};
        ask(3, "T'en veux pas, coriace la question.", "Tu peux te réjouir, c'était difficile.",
            {
                "Pour t'aider, le triangle est rectangle donc, tu calcules un côté.",
                "Un côté est à diviser par deux !",
                "Les unité métriques sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

}  // namespace

void registerSingleTriangleChains(Registry& registry) {
    registry.add<QTrRct>("Qtr_rct");
    registry.add<QTriIso>("Qtri_iso");
    registry.add<QTriEqu>("Qtri_equ");
}

}  // namespace ondivar::quizzes
