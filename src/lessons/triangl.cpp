// The triangles' lesson pair: triangl (definition, median, perpendicular
// bisector, the angles' sum and the perimeter) and triangl1 (the height and
// the area).
#include "lessons/contents.h"
#include "lessons/figures/triangle.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// The coordinates below place A at (5280,360) and the base BC on y=3000, with its midpoint at
// x=4680, where both the median from A and the perpendicular bisector of BC end. Both lines are
// labelled m: the white m at (4320,480) goes with the white bisector, and the cyan m at
// (4920,2280) with the cyan median.
class Triangl : public LessonScreen {
public:
    // Content goes in through five addContent calls, with the shared ticks, sides and vertex
    // figures slotted between the screen's own groups. Triangl1 calls the same three figure
    // functions at the same points, so both screens draw the shared figures in the same order.
    Triangl(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // Label15 is used twice in this group, kept apart by .at(1) on the remark and .at(0) on
        // the cyan m. The bisector's right-angle mark lies on its left and is 120 wide by 240
        // tall.
        addContent({
            panelLabel("Label15", {6840, 2280, 2415, 495}).at(1).centred()
                .text("Remarque  : tous les «angles» sont «aigus»."),
            panelLabel("Label17", {4320, 480, 255, 255}).colour(white).rightAligned().text("m"),
            panelLabel("Label15", {4920, 2280, 255, 255}).at(0).colour(cyan).text("m"),
            panelLabel("Label14", {6120, 1440, 255, 255}).colour(green).text("c"),
            panelLabel("Label12", {480, 840, 2775, 615}).colour(blue).centred().bordered()
                .text("Définition : un triangle quelconque est un «polygone» à trois «côtés»."),
            panelLabel("Label9", {6360, 360, 2295, 855}).colour(white).centred()
                .text("Les «droites» «perpendiculaires» aux milieux des «côtés» sont des «médiatrices»."),
            // The right-angle mark at the foot of the perpendicular bisector, on its left.
            line("Line13", {4560, 2760}, {4560, 3000}).colour(white),
            line("Line12", {4560, 2760}, {4680, 2760}).colour(white),
            line("Line11", {4680, 360}, {4680, 3000}).colour(white),  // perpendicular bisector of BC
            line("Line10", {5280, 360}, {4680, 3000}).colour(cyan),   // median from A
        });
        addContent(figures::triangleTicks());
        // The angle letters sit at the three corners: â under A, ê by B at x=3240 and î by C at
        // x=6000.
        addContent({
            panelLabel("Label13", {360, 1800, 2295, 855}).colour(cyan).centred()
                .text("Les «segments» joignant les «sommets» aux milieux des «côtés» opposés sont des «médianes»."),
            panelLabel("Label11", {6000, 2640, 255, 255}).colour(yellow).centred().text("î"),
            panelLabel("Label10", {3240, 2640, 255, 255}).colour(yellow).text("ê"),
            panelLabel("Label4", {5160, 720, 255, 255}).colour(yellow).centred().text("â"),
        });
        addContent(figures::triangleSides());
        // The olive box spans y 3840 to 5295 and frames rule 1 at y=4080 and its formula at
        // y=4680. For example a=3, b=4 and c=5 give P=12.
        addContent({
            shape("Shape3", {840, 3840, 7935, 1455}).kindOf(ShapeKind::RoundedRectangle).colour(olive).width(2),
            panelLabel("Label16", {6720, 1440, 2655, 615}).colour(yellow).centred()
                .text("la somme des «angles» d'un triangle est de 180°."),
            panelLabel("Label8", {4440, 3120, 255, 255}).colour(green).centred().text("b"),
            panelLabel("Label7", {3480, 1440, 255, 255}).colour(green).centred().text("a"),
            panelLabel("Label6", {3840, 4680, 1935, 255}).colour(green).centred().bordered().text("P = a + b + c "),
            panelLabel("Label5", {1320, 4080, 7095, 375}).colour(red).centred()
                .text("1) Le «Périmètre» est somme des «côtés»."),
        });
        // The vertex figure is added last, as in Triangl1.
        addContent(figures::triangleVertices());
    }
};

class Triangl1 : public LessonScreen {
public:
    // The height from A drops straight down x=5280 to (5280,3000) on BC, with its 240-unit
    // right-angle mark on the right. It splits ABC into the two right triangles the remark speaks
    // of.
    Triangl1(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        addContent({
            panelLabel("Label14", {6120, 1440, 255, 255}).colour(white).text("c"),
            panelLabel("Label9", {720, 840, 2295, 855}).colour(green).centred()
                .text("Les «perpendiculaires» des «sommets» aux «côtés» opposés sont les «hauteurs»."),
            // The right-angle mark at the foot of the height, on its right.
            line("Line13", {5520, 2760}, {5520, 3000}).colour(green),
            line("Line12", {5280, 2760}, {5520, 2760}).colour(green),
            line("Line10", {5280, 360}, {5280, 3000}).colour(green),  // height from A
        });
        addContent(figures::triangleTicks());
        // h sits at x=4920, just left of the height at x=5280.
        addContent({
            panelLabel("Label13", {4920, 1920, 255, 255}).colour(green).centred().text("h"),
        });
        addContent(figures::triangleSides());
        // For the area, b=6 and h=4 give 6×4=24, halved to 12. The labels a, b and c are white
        // here, where Triangl colours them green.
        addContent({
            shape("Shape3", {840, 3840, 7935, 1455}).kindOf(ShapeKind::RoundedRectangle).colour(yellow).width(2),
            panelLabel("Label16", {6720, 1920, 2655, 615}).colour(black).centred()
                .text("Remarque : les «triangles» ainsi formés sont rectangles."),
            panelLabel("Label8", {4440, 3120, 255, 255}).colour(white).centred().text("b"),
            panelLabel("Label7", {3480, 1440, 255, 255}).colour(white).centred().text("a"),
            panelLabel("Label6", {3840, 4680, 1935, 255}).colour(white).centred().bordered().text("A = (b × h) ÷ 2 "),
            panelLabel("Label5", {1800, 4080, 6015, 495}).colour(blue).centred()
                .text("2) L'«Aire« d'un «triangle» est égale au «demi-produit» de la «base» par la «hauteur»."),
        });
        addContent(figures::triangleVertices());
    }
};

}  // namespace

// Both classes have internal linkage, so this function is how the two triangle screens reach the
// registry.
void registerTrianglesLessons(Registry& registry) {
    registry.add<Triangl>("triangl");
    registry.add<Triangl1>("triangl1");
}

}  // namespace ondivar::lessons
