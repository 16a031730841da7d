// The trapezium's lesson pair: trap (definition, parallel bases, angles and
// perimeter) and trap1 (names of the bases, diagonals, perpendicular
// bisector, height and area).
#include "lessons/contents.h"
#include "lessons/figures/trapezium.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// Builds the first trapezium screen entirely in its constructor, through four addContent calls
// made in order: labels, the shared outline, more labels, then the shared vertex figure. From the
// coordinates Trap1 draws its diagonals to, the short base lies at y=600 and the long one at
// y=2760. Here b is labelled above at y=240 and B below at y=2880.
class Trap : public LessonScreen {
public:
    Trap(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // Label15 appears twice in this screen, here and in the third group, and the two entries
        // are kept apart by .at(1) and .at(0). The angle letters named in Remark 1 are placed
        // later: â and ê at y=720 by the short base, ô and î at y=2400 by the long one.
        addContent({
            panelLabel("Label15", {120, 2160, 2175, 855}).at(1).centred()
                .text("Remarque 1 : les «angles» â et ê sont «obtus», les «angles» ô et î sont «aigus»."),
            panelLabel("Label14", {4920, 2880, 255, 255}).colour(red).text("B"),
            panelLabel("Label13", {4920, 240, 255, 255}).colour(red).text("b"),
        });
        // The shared trapezium outline takes one line chosen by the screen: a red tick from y=2640
        // to 2880 that crosses the long base at y=2760. Here it stands at x=5160.
        addContent(figures::trapeziumLines(line("Line4", {5160, 2640}, {5160, 2880}).colour(red)));
        // The blue rounded box spans y 3840 to 5175 and frames rule 1 at y=4080 and its formula at
        // y=4560, so moving either label means resizing the box. The perimeter adds the two bases
        // and the legs c and c'; for example b=3, c=2, B=5 and c'=2 give P=12.
        addContent({
            shape("Shape6", {1560, 3840, 6615, 1335})
                .kindOf(ShapeKind::RoundedRectangle).colour(blue).style(BorderStyle::InsideSolid).width(2),
            panelLabel("Label20", {2640, 1560, 255, 255}).colour(red).rightAligned().transparent().text("c"),
            panelLabel("Label18", {6960, 1320, 255, 255}).colour(red).rightAligned().text("c'"),
            panelLabel("Label16", {3840, 4560, 2175, 255}).colour(maroon).bordered().centred()
                .text("P = b + c + B + c'"),
            panelLabel("Label15", {2880, 4080, 4575, 255}).at(0).colour(green)
                .text("1) Le «Périmètre» est égal à la somme des «côtés»."),
            panelLabel("Label12", {7200, 2400, 255, 255}).colour(blue).rightAligned().text("î"),
            panelLabel("Label11", {5640, 720, 255, 255}).colour(blue).rightAligned().text("ê"),
            panelLabel("Label10", {3960, 720, 255, 255}).colour(blue).text("â"),
            panelLabel("Label9", {2880, 2400, 255, 255}).colour(blue).text("ô"),
            panelLabel("Label8", {7560, 1560, 1815, 735}).colour(teal).centred()
                .text("La somme des «angles» du trapèze est de 360°."),
            panelLabel("Label7", {6960, 360, 2295, 855}).colour(black).centred()
                .text("Remarque 2 : tous les «angles» sont inégaux sauf si AD = BC, dans ce cas : â = ê et î = ô."),
            panelLabel("Label6", {240, 1680, 1935, 255}).colour(green).centred().text("AB //  DC"),
            panelLabel("Label5", {120, 720, 3015, 855}).colour(purple).bordered().centred()
                .text("Définition : le trapèze est un «quadrilatère plan» dont deux de ces «côtés» opposés "
                      "sont «parallèles»."),
        });
        // The vertex figure is added last, after every label and line of the screen.
        addContent(figures::trapeziumVertices());
    }
};

// The diagonals, the perpendicular bisector m and the height h from A.
class Trap1 : public LessonScreen {
public:
    // Uses the same skeleton as Trap and adds the diagonals, the bisector and the height. From the
    // lines below, A=(3840,600), B=(6000,600), D=(2520,2760) and C=(7920,2760): AC runs from A to
    // C, DB from D to B, and the height drops from A straight down x=3840 to the long base.
    Trap1(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // Label16 and Label18 each appear again in the third group with .at(0), and these take
        // .at(1). The three remarks share the row y=3240, from left to right: diagonals at x=480,
        // bisectors at x=3960 and height at x=6720.
        addContent({
            panelLabel("Label16", {6720, 3240, 2295, 615}).at(1).colour(green).centred()
                .text("La distance entre deux «côtés» opposés est la «hauteur»."),
            panelLabel("Label18", {480, 3240, 2895, 735}).at(1).colour(blue).centred()
                .text("Les «segments» de «droites» qui relient les «sommets» opposés sont des «diagonales»."),
            panelLabel("Label9", {3960, 3240, 2295, 855}).at(1).colour(white).centred()
                .text("Les «droites» «perpendiculaires» aux milieux des «côtés» sont des «médiatrices»."),
            panelLabel("Label8", {3960, 2160, 255, 255}).colour(green).text("h"),
            line("Line20", {3840, 600}, {3840, 2760}).colour(green),  // the height, no right-angle mark
            panelLabel("Label7", {6840, 240, 2295, 855}).centred()
                .text("Remarque : le trapèze est rectangle lorsque l'un de ses «angles» est «droit». "),
            line("Line19", {3840, 600}, {7920, 2760}).colour(blue),   // AC
            line("Line18", {2520, 2760}, {6000, 600}).colour(blue),   // DB
            panelLabel("Label6", {5280, 2160, 135, 255}).colour(white).text("m"),
            // The right-angle mark at the foot of the bisector, to its right.
            line("Line17", {5400, 2520}, {5400, 2760}).colour(white),
            line("Line16", {5160, 2520}, {5400, 2520}).colour(white),
            line("Line15", {5160, 360}, {5160, 2760}).colour(white),  // the bisector m
            panelLabel("Label14", {4920, 2880, 255, 255}).colour(red).text("B"),
            panelLabel("Label13", {4920, 240, 255, 255}).colour(red).text("b"),
        });
        // The outline is the same as Trap's, but the tick sits at x=4800, because x=5160 is taken
        // by Line15, the bisector m, which runs from y=360 to 2760.
        addContent(figures::trapeziumLines(line("Line4", {4800, 2640}, {4800, 2880}).colour(red)));
        // The green box spans y 4320 to 5655 and frames rule 2 at y=4560 and the area formula at
        // y=5160. For example b=2, B=4 and h=3 give (2+4)÷2=3, then 3×3=9.
        addContent({
            shape("Shape6", {1560, 4320, 6615, 1335})
                .kindOf(ShapeKind::RoundedRectangle).colour(green).style(BorderStyle::InsideSolid).width(2),
            panelLabel("Label20", {2760, 1560, 255, 255}).colour(red).rightAligned().text("c"),
            panelLabel("Label18", {6960, 1320, 255, 255}).at(0).colour(red).rightAligned().text("c'"),
            panelLabel("Label16", {3960, 5160, 2175, 255}).at(0).colour(cyan).bordered().centred()
                .text("A = (b + B) ÷ 2 × h"),
            panelLabel("Label15", {2160, 4560, 5775, 375}).colour(yellow).centred()
                .text("2) L' «Aire» est égale au «produit» de la demi-somme des «bases» par la «hauteur»."),
            panelLabel("Label5", {120, 720, 3015, 735}).colour(darkGreen).bordered().centred()
                .text("Le côté AB s'appele la petite «base» (b) et le côté DC s'appele la grande «base» (B)."),
        });
        addContent(figures::trapeziumVertices());
    }
};

}  // namespace

// Both screen classes sit in the anonymous namespace and so have internal linkage; this function
// is how code outside the file reaches them.
void registerTrapeziumLessons(Registry& registry) {
    registry.add<Trap>("trap");
    registry.add<Trap1>("trap1");
}

}  // namespace ondivar::lessons
