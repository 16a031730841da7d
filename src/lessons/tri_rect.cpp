// The right triangle's single lesson, tri_rect: the right angle at B, the
// hypotenuse, Pythagoras' theorem and the median to the hypotenuse.
#include "lessons/contents.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// A (3000,600) straight above B (3000,3000), C (6840,3000); AC the hypotenuse.
class TriRect : public LessonScreen {
public:
    // All the drawing is fixed at construction, with every line and label given in absolute
    // coordinates. With A=(3000,600), B=(3000,3000) and C=(6840,3000), the legs are a=AB=2400 and
    // b=BC=3840. Then a²+b² = 5,760,000+14,745,600 = 20,505,600 = c², so AC≈4528, which is rule 1
    // in figures.
    TriRect(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // The median from B ends at (4920,1800), the midpoint of AC. Its length
        // √(1920²+1200²)≈2264 equals c/2, which is rule 2. Since MA, MB and MC are all 2264, the
        // two triangles it forms are isosceles, as Remark 2 states. The right-angle mark at B is a
        // 240-unit corner, and the olive box, spanning y 3840 to 5295, frames both numbered rules.
        addContent({
            panelLabel("Label6", {6480, 600, 2775, 615}).centred()
                .text("Remarque 1 : les «côtés» a et b sont confondus avec les «hauteurs» respectives."),
            line("Line14", {3840, 3480}, {5280, 1200}).colour(white),  // perpendicular bisector of AC
            line("Line11", {3000, 3000}, {4080, 1320}).colour(green),  // height from B
            panelLabel("Label5", {6720, 1920, 2655, 615}).centred()
                .text("Remarque 2 : les «triangles» ainsi formés par la «médiane» m sont «isocèles»."),
            panelLabel("Label11", {2280, 4560, 5415, 495}).colour(cyan).centred()
                .text("2) La longueur de la «médiane» m est égale à la demi-longueur de l'«hypothénuse»."),
            panelLabel("Label10", {1200, 3960, 7095, 495}).colour(yellow).centred()
                .text("1) Théorème de Pythagore : le «carré» de l'«hypothénuse» est égal à la somme des "
                      "«carrés» des deux autres «côtés»."),
            panelLabel("Label4", {120, 2760, 2535, 495}).colour(magenta).centred()
                .text("Le «côté» opposé à l'«angle droit» est l'«hypoténuse»."),
            panelLabel("Label14", {5400, 1800, 255, 255}).colour(white).text("c"),
            panelLabel("Label9", {240, 840, 2295, 1095}).colour(red).centred().bordered()
                .text("Définition : Le «triangle» «rectangle» est un «polygone» à trois «côtés» qui possède un "
                      "«angle droit»."),
            // The right-angle mark inside the corner B.
            line("Line13", {3240, 2760}, {3240, 3000}).colour(blue),
            line("Line12", {3000, 2760}, {3240, 2760}).colour(blue),
            line("Line10", {4920, 1800}, {3000, 3000}).colour(cyan),  // median from B
            // One tick across AB, two across BC, three across AC.
            line("Line9", {4680, 1800}, {4920, 1680}).colour(red),
            line("Line5", {5160, 1920}, {4920, 2040}).colour(red),
            line("Line4", {4800, 3120}, {4800, 2880}).colour(red),
            line("Line8", {2880, 1680}, {3120, 1920}).colour(red),
            line("Line7", {4800, 1920}, {5040, 1800}).colour(red),
            line("Line6", {4920, 2880}, {4920, 3120}).colour(red),
            panelLabel("Label13", {3720, 2160, 255, 255}).colour(cyan).centred().text("m"),
            line("Line3", {3000, 3000}, {6840, 3000}).colour(red).width(2),  // BC, b
            line("Line2", {3000, 3000}, {3000, 600}).colour(red).width(2),   // AB, a
            line("Line1", {6840, 3000}, {3000, 600}).colour(red).width(2),   // AC, c
            shape("Shape3", {840, 3840, 7935, 1455}).kindOf(ShapeKind::RoundedRectangle).colour(olive).width(2),
            panelLabel("Label16", {240, 2160, 2295, 495}).colour(green).centred()
                .text("Le «triangle» ABC est «rectangle» en B."),
            panelLabel("Label8", {4440, 3120, 255, 255}).colour(white).centred().text("b"),
            panelLabel("Label7", {2640, 1440, 255, 255}).colour(white).centred().text("a"),
            panelLabel("Label3", {6960, 2880, 255, 255}).colour(black).centred().text("C"),
            panelLabel("Label2", {2760, 2880, 255, 255}).colour(black).text("B"),
            panelLabel("Label1", {2880, 240, 255, 255}).colour(black).centred().text("A"),
        });
    }
};

}  // namespace

// TriRect has internal linkage, so this function is how it reaches the registry. The name is spelt
// in lower case, unlike "Tri_equi" and "Tri_iso" in the other triangle files.
void registerRightTriangleLesson(Registry& registry) { registry.add<TriRect>("tri_rect"); }

}  // namespace ondivar::lessons
