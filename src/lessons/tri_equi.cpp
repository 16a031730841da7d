// The equilateral triangle's single lesson, Tri_equi: three equal angles of
// 60° and the height as an axis of symmetry.
#include "lessons/contents.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// A (4800,240) above the base BC, B (3000,3240), C (6600,3240).
class TriEqui : public LessonScreen {
public:
    TriEqui(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        addContent({
            panelLabel("Label10", {3120, 4200, 3255, 255}).colour(red).centred().text("Chaque angle mesure 60°."),
            panelLabel("Label4", {6480, 360, 2535, 1095}).centred()
                .text("Remarque 1 : les «médiatrices», les «médianes» et les «hauteurs» se confondent et sont "
                      "égales."),
            line("Line7", {3240, 1320}, {6840, 3360}).colour(white),  // perpendicular bisector of AB
            line("Line5", {3000, 3240}, {5640, 1680}).colour(cyan),   // median from B
            panelLabel("Label14", {5880, 1560, 255, 255}).colour(white).text("a"),
            panelLabel("Label9", {2760, 4560, 3975, 255}).colour(cyan).centred()
                .text("2) La «hauteur» est axe de «symétrie»."),
            // The right-angle mark at the foot of the height, on its right.
            line("Line13", {5040, 3000}, {5040, 3240}).colour(green),
            line("Line12", {4800, 3000}, {5040, 3000}).colour(green),
            line("Line10", {4800, 240}, {4800, 3240}).colour(green),  // height from A
            // One tick across each side: the three sides are equal.
            line("Line9", {5640, 1920}, {5760, 1440}).colour(red),
            line("Line4", {4920, 3480}, {4680, 3000}).colour(red),
            line("Line8", {3840, 1440}, {3960, 1920}).colour(red),
            panelLabel("Label13", {4800, 2520, 255, 255}).colour(green).centred().text("h"),
            line("Line3", {3000, 3240}, {6600, 3240}).colour(red).width(2),  // BC
            line("Line2", {3000, 3240}, {4800, 240}).colour(red).width(2),   // AB
            line("Line1", {6600, 3240}, {4800, 240}).colour(red).width(2),   // AC
            shape("Shape3", {840, 3720, 7935, 1215}).kindOf(ShapeKind::RoundedRectangle).colour(maroon).width(2),
            panelLabel("Label16", {6720, 1920, 2655, 615}).colour(black).centred()
                .text("Remarque 2 : les «triangles» ainsi formés sont «rectangles» et égaux."),
            panelLabel("Label8", {4440, 3360, 255, 255}).colour(white).centred().text("a"),
            panelLabel("Label7", {3240, 1560, 255, 255}).colour(white).centred().text("a"),
            panelLabel("Label6", {2160, 3960, 5415, 255}).colour(blue).centred()
                .text("1) Les trois «angles» du «triangle» «équilatéral» sont égaux. "),
            panelLabel("Label5", {360, 1320, 2535, 975}).colour(white).centred().bordered()
                .text("Définition : Le «triangle» «équilatéral» est un «polygone» à trois «côtés» égaux."),
            panelLabel("Label3", {6720, 3000, 255, 255}).colour(black).centred().text("C"),
            panelLabel("Label2", {2760, 3000, 255, 255}).colour(black).text("B"),
            panelLabel("Label1", {4440, 120, 255, 255}).colour(black).centred().text("A"),
        });
    }
};

}  // namespace

void registerEquilateralTriangleLesson(Registry& registry) { registry.add<TriEqui>("Tri_equi"); }

}  // namespace ondivar::lessons
