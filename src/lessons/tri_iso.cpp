// The isosceles triangle's single lesson, Tri_iso: the equal base angles and
// the height as an axis of symmetry.
#include "lessons/contents.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// A (4680,360) straight above the middle of the base BC, B (2760,3000), C (6600,3000).
class TriIso : public LessonScreen {
public:
    TriIso(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        addContent({
            panelLabel("Label4", {6480, 480, 2655, 735}).centred()
                .text("Remarque 1 : la «hauteur» h se confond avec la «médiatrice» et la «médiane». "),
            line("Line7", {3240, 1320}, {6360, 3480}).colour(white),  // perpendicular bisector of AB
            line("Line5", {2760, 3000}, {5640, 1680}).colour(cyan),   // median from B
            panelLabel("Label14", {5880, 1560, 255, 255}).colour(white).text("a"),
            panelLabel("Label9", {2760, 4440, 3975, 375}).colour(green).centred()
                .text("2) La «hauteur» est axe de «symétrie»."),
            // The right-angle mark at the foot of the height, on its right.
            line("Line13", {4920, 2760}, {4920, 3000}).colour(green),
            line("Line12", {4680, 2760}, {4920, 2760}).colour(green),
            line("Line10", {4680, 360}, {4680, 3000}).colour(green),  // height from A
            // One tick across each equal side, one across each half of the base.
            line("Line9", {5640, 1920}, {5640, 1440}).colour(red),
            line("Line4", {4560, 3120}, {4560, 2880}).colour(red),
            line("Line8", {3720, 1440}, {3720, 1920}).colour(red),
            line("Line6", {4800, 2880}, {4800, 3120}).colour(red),
            panelLabel("Label13", {4680, 1440, 255, 255}).colour(green).centred().text("h"),
            line("Line3", {2760, 3000}, {6600, 3000}).colour(red).width(2),  // BC, the base b
            line("Line2", {2760, 3000}, {4680, 360}).colour(red).width(2),   // AB, a
            line("Line1", {6600, 3000}, {4680, 360}).colour(red).width(2),   // AC, a
            shape("Shape3", {840, 3720, 7935, 1215}).kindOf(ShapeKind::RoundedRectangle).colour(magenta).width(2),
            panelLabel("Label16", {6720, 1920, 2655, 615}).colour(black).centred()
                .text("Remarque 2 : les «triangles» ainsi formés par la «hauteur» sont «rectangles»."),
            panelLabel("Label8", {4440, 3120, 255, 255}).colour(white).centred().text("b"),
            panelLabel("Label7", {3240, 1560, 255, 255}).colour(white).centred().text("a"),
            panelLabel("Label6", {2760, 3960, 4095, 255}).colour(white).centred()
                .text("1) Les «angles» de la «base» sont égaux. "),
            panelLabel("Label5", {360, 840, 2535, 975}).colour(blue).centred().bordered()
                .text("Définition : Le «triangle» «isocèle» est un «polygone» à trois «côtés» dont deux sont égaux."),
            panelLabel("Label3", {6720, 2880, 255, 255}).colour(black).centred().text("C"),
            panelLabel("Label2", {2520, 2880, 255, 255}).colour(black).text("B"),
            panelLabel("Label1", {4560, 120, 255, 255}).colour(black).centred().text("A"),
        });
    }
};

}  // namespace

void registerIsoscelesTriangleLesson(Registry& registry) { registry.add<TriIso>("Tri_iso"); }

}  // namespace ondivar::lessons
