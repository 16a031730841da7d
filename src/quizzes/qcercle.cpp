// The circle and disc questions: the circumference of a circle from its
// diameter, then the area of a disc from its radius, both on the circle of
// the first circle lesson.
#include "lessons/figures/circle.h"
#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

class QCercle : public QuestionScreen {
public:
    QCercle(Desktop& d, std::string name)
        : QuestionScreen(d, std::move(name), RowLayout::HelpFirst, Caption::Unnumbered) {
        place = {1095, 1485, 9900, 6885};
        // Worked answer: π × 33 cm ≈ 103,672 56 cm, and 10 cm make 1 dm, so 10,367 256 dm, the
        // text of Command1. The other three buttons carry nearly the same digits with the comma
        // moved, so only the unit change tells them apart.
        controls = {panel(9915, 7125,
            {
                forwardButton("Command8", 7800, 1215),
                calculatorButton("Command7", 5160, 1095).font(fonts::sans),
                unitsButton("Command6", 3600, 1095).font(fonts::sans),
                helpButton("Command5", 480),
            },
            answerRow(5040, {
                {"Command4", "0,103 672 dm", 6840, 1455},
                {"Command3", "1,036 725 dm", 5040, 1455},
                {"Command2", "103,672 56 dm", 3240, 1455},
                {"Command1", "10,367 256 dm", 1440, 1455},
            }),
            lessons::figures::circle(
                questionFrame("Shape6", {1560, 3960, 6615, 855}).colour(red).style(BorderStyle::InsideSolid).width(2),
                {
                    unitLabel("Label16", {3600, 4440, 2655, 255}).colour(white).text("Résultat en dm"),
                    panelLabel("Label15", {1920, 4080, 5895, 255}).at(0).colour(green)
                        .text("Le diamètre de ce disque est de 33 cm, quel est sa circonférence ?"),
                }))};
        // The leading 1 is the number of Command1, the button with the worked answer. Then come a
        // scolding remark, a praising one, and the hint lines in the order listed.
        ask(1, "Tu me fends le coeur, cervelle d'oiseau !", "Il me sembles que tu fais des progrès !",
            {
                "Pour t'aider, la circonférence d'un cercle se calcule en multipliant Pi par le diamètre.",
                "Pi × D.",
                "Les unités de longueurs sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
                "C'est pas plus compliqué !",
            });
    }
};

// QDisque asks for the area of a disc of radius 3,5 dm, with the answer in cm². It uses the same
// circle figure, with a green frame and yellow and cyan labels.
class QDisque : public QuestionScreen {
public:
    QDisque(Desktop& d, std::string name)
        : QuestionScreen(d, std::move(name), RowLayout::HelpFirst, Caption::Unnumbered) {
        place = {1095, 1485, 9360, 6990};
        // Worked answer: 3,5 dm = 35 cm, and π × 35² = π × 1 225 ≈ 3 848,451 cm², the text of
        // Command4. The other buttons move the comma one, two and four places to the left.
        controls = {panel(9405, 7005,
            {
                forwardButton("Command8", 7440, 1215),
                calculatorButton("Command7", 5160, 1095).font(fonts::sans),
                unitsButton("Command6", 3720, 1095).font(fonts::sans),
                helpButton("Command5", 480),
            },
            answerRow(5040, {
                {"Command4", "3 848,451 cm²", 6840, 1455},
                {"Command3", "384,845 1 cm²", 5040, 1455},
                {"Command2", "38,484 51 cm²", 3240, 1455},
                {"Command1", "0,384 845 cm²", 1440, 1455},
            }),
            lessons::figures::circle(
                questionFrame("Shape6", {1560, 3960, 6615, 855}).colour(green).style(BorderStyle::InsideSolid).width(2),
                {
                    unitLabel("Label16", {3600, 4440, 2655, 255}).colour(yellow).text("Résultat en cm²"),
                    panelLabel("Label15", {2400, 4080, 5175, 255}).at(0).colour(cyan)
                        .text("Le rayon de ce disque est de 3,5 dm, quel est son aire ?"),
                }))};
        // The leading 4 is the number of Command4, the worked answer. The hint on area units goes
        // with the cm² unit label, since 1 dm² = 100 cm².
        ask(4, "Tu peux t'en vouloir, cancre !", "Quel savoir sous ce crâne, Galvorde !",
            {
                "Pour t'aider, l'aire d'un disque se calcule en multipliant Pi par le carré du rayon. Pi × r².",
                "Les unités d'aires sont exprimées en centaine (00).",
                "Refais le calcul, regarde les unités.",
                "C'est pas plus difficile que ça !",
            });
    }
};

}  // namespace

// Registers QCercle under "Qcercle" and QDisque under "Qdisque". These two names are capitalised,
// unlike the lower-case names the other chains register.
void registerCircleChain(Registry& registry) {
    registry.add<QCercle>("Qcercle");
    registry.add<QDisque>("Qdisque");
}

}  // namespace ondivar::quizzes
