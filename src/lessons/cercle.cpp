// The circle and disc lesson pair: Cercle (the circle, its diameter, radius
// and circumference) and Disque (the disc, a chord and its arc, the areas of
// the disc and of a circular sector). Both draw the circle in its own colours.
#include "lessons/contents.h"
#include "lessons/figures/circle.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// A lesson screen whose window, panel and button row come from the LessonScreen constructor. That
// constructor looks the name up in the lesson frame table and throws std::logic_error when no row
// matches, so this class only adds the lesson's drawing. It uses the shared circle from
// figures::circle, while Disque below draws its own circle at other coordinates.
class Cercle : public LessonScreen {
public:
    // The base constructor runs first and builds the panel that addContent appends to. Both calls
    // therefore land in that panel after its picture and buttons, in call order: the formula
    // labels of the first call come before every control of the circle figure.
    Cercle(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // The labels drawn in the symbol fonts carry the letter p, which the comment below reads
        // as π. Both formulas sit on the rows y 4440 and y 4800, inside the red frame passed
        // below. The two Label13 entries share a name and differ only in their at() value.
        addContent({
            panelLabel("Label19", {4680, 4800, 3375, 255}).colour(yellow).text("Procédé mnésique : 2 Pierres ou dépit."),
            panelLabel("Label18", {6720, 2880, 2415, 495}).centred().text("Remarque 3 : le «cercle» représente 360°."),
            // π = 3,1415927, then C = 2π r ou  D π in large type, label by label.
            panelLabel("Label17", {2760, 4800, 1455, 255}).font(fonts::sansBold12).text("3,1415927"),
            panelLabel("Label13", {2280, 4800, 615, 255}).at(1).font(fonts::symbolBold12).text("p ="),
            panelLabel("Label13", {6840, 4440, 375, 255}).at(0).font(fonts::symbolBold12).text("p"),
            panelLabel("Label12", {5880, 4440, 255, 375}).font(fonts::sansBold12).text("r"),
            panelLabel("Label11", {6120, 4440, 735, 255}).font(fonts::sansBold12).text("ou  D"),
            panelLabel("Label10", {5280, 4440, 615, 255}).centred().font(fonts::symbolBold12).text(" = 2p "),
            panelLabel("Label9", {5040, 4440, 255, 255}).font(fonts::sansBold12).text("C"),
        });
        // The red rounded frame spans x 1560 to 8175 and y 3960 to 5175. It therefore encloses the
        // formula rows of the first call, the lowest of which ends at 4800 + 255 = 5055, as well
        // as Label16 and Label15. figures::circle puts the frame after the radius and these six
        // texts after the r label, in the order listed here.
        addContent(figures::circle(
            shape("Shape6", {1560, 3960, 6615, 1215})
                .kindOf(ShapeKind::RoundedRectangle).colour(red).style(BorderStyle::InsideSolid).width(2),
            {
                panelLabel("Label16", {1800, 4440, 2655, 255}).colour(white).bordered().centred()
                    .text("C = 2 × Pi × r ou  D × Pi"),
                panelLabel("Label15", {2640, 4080, 4335, 255}).at(0).colour(cyan)
                    .text("1) La «circonférence» du «disque» est égale à :"),
                panelLabel("Label8", {7080, 1680, 2175, 735}).colour(black).centred()
                    .text("Remarque 2 : la demi-droite OC est le «rayon» r."),
                panelLabel("Label7", {6840, 480, 2295, 855}).colour(black).centred()
                    .text("Remarque 1 : le «segment» AB est le «diamètre» D. Il coupe le disque symétriquement."),
                panelLabel("Label6", {240, 2280, 2775, 855}).colour(green).centred()
                    .text("Le «cercle» est la «circonférence» du «disque» de «centre» O et de «rayon» r."),
                panelLabel("Label5", {240, 960, 3015, 495}).colour(blue).bordered().centred()
                    .text("Définition : le cercle est la «circonférence» du «disque»."),
            }));
    }
};

// The circle with its diameter AC, its radius OB, the chord AB and the sector
// between OA and OB marked α.
class Disque : public LessonScreen {
public:
    // Everything goes in one addContent call, so the panel order is exactly this list's order. The
    // circle's box {3600, 360, 3375, 3135} is centred near (5287, 1927), where the diameter and
    // the radius meet at O (5280, 1920). The diameter runs from the box's top at y 360 down to y
    // 3480.
    Disque(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // The sector formula is a fraction built by hand. π, r² and α sit on the row y 3000 at x
        // 1080, 1320 and 1560, Line2 at y 3360 spans x 1080 to 1680 under them, and 360 sits below
        // at y 3480, with "A =" (y 3240 to 3615) level with the bar. Six names (Label6, Label8,
        // Label9, Label11, Label13, Label15) each appear twice, and every pair differs in its at()
        // value.
        addContent({
            panelLabel("Label18", {5040, 5040, 3015, 255}).colour(yellow).text("Procédé mnésique : Pierre carrée."),
            // The sector's area: A = π r² α over 360.
            panelLabel("Label12", {1200, 3480, 375, 255}).colour(white).text("360"),
            line("Line2", {1080, 3360}, {1680, 3360}).colour(white),
            panelLabel("Label11", {1560, 3000, 255, 255}).at(1).colour(white).font(fonts::symbolBold975).text("a"),
            panelLabel("Label9", {1320, 3000, 255, 255}).at(1).colour(white).font(fonts::sansBold12).text("r²"),
            panelLabel("Label6", {1080, 3000, 135, 255}).at(1).colour(white).font(fonts::symbolBold12).text("p"),
            panelLabel("Label8", {600, 3240, 495, 375}).at(1).colour(white).font(fonts::sansBold12).text("A ="),
            panelLabel("Label11", {5400, 1560, 255, 255}).at(0).colour(white).font(fonts::symbolBold975).text("a"),
            panelLabel("Label10", {480, 2160, 2895, 855}).colour(green)
                .text("L'aire du «secteur circulaire» est égale à «Pi» par le «carré» du «rayon» et la mesure en "
                      "«degrés» du «secteur» divisés par 360°."),
            panelLabel("Label13", {2400, 5040, 615, 255}).at(1).transparent().font(fonts::symbolBold12).text("p ="),
            panelLabel("Label17", {2880, 5040, 1335, 255}).font(fonts::sansBold12).text("3,1415927"),
            // A = π r² in large red type.
            panelLabel("Label9", {6840, 4560, 615, 255}).at(0).colour(red).font(fonts::sansBold12).text("r²"),
            panelLabel("Label8", {6120, 4560, 495, 375}).at(0).colour(red).font(fonts::sansBold12).text("A ="),
            panelLabel("Label6", {6600, 4560, 135, 375}).at(0).colour(red).font(fonts::symbolBold12).text("p"),
            line("Line1", {6840, 1920}, {5280, 360}).colour(blue),                  // the chord AB
            line("Line7", {5280, 1920}, {6840, 1920}).colour(yellow).width(2),      // the radius OB
            line("Line10", {5280, 360}, {5280, 3480}).colour(magenta).width(2),     // the diameter AC
            shape("Shape1", {3600, 360, 3375, 3135}).kindOf(ShapeKind::Circle).colour(teal).width(2),
            panelLabel("Label15", {7080, 840, 2175, 615}).at(1).centred()
                .text("Remarque 1 : le «segment» AB s'appele une «corde»."),
            panelLabel("Label14", {4920, 1800, 255, 255}).colour(red).text("O"),
            panelLabel("Label13", {5880, 1680, 255, 255}).at(0).colour(yellow).text("r"),
            shape("Shape6", {1560, 3840, 6615, 1575})
                .kindOf(ShapeKind::RoundedRectangle).colour(blue).style(BorderStyle::InsideSolid).width(2),
            panelLabel("Label16", {1920, 4560, 2175, 255}).colour(green).bordered().centred().text("A = Pi × r × r"),
            panelLabel("Label15", {1680, 4080, 6375, 495}).at(0).colour(red).centred()
                .text("1) L'«aire» du «disque» est égale au «produit» de «Pi» par le «carré» du «rayon»."),
            panelLabel("Label7", {7080, 2160, 2295, 615}).colour(black).centred()
                .text("Remarque 2 : la courbe délimitée par la corde AB s'appele l'«arc»."),
            panelLabel("Label5", {240, 840, 3015, 855}).colour(yellow).bordered().centred()
                .text("Définition : le disque est un ensembles de points dans le plan dont la distance du «centre» "
                      "au «cercle» est fonction du «rayon»."),
            panelLabel("Label4", {4920, 960, 255, 255}).colour(magenta).rightAligned().text("D"),
            panelLabel("Label3", {5160, 3480, 255, 255}).centred().text("C"),
            panelLabel("Label2", {6960, 1800, 255, 255}).text("B"),
            panelLabel("Label1", {5160, 120, 255, 255}).centred().text("A"),
        });
    }
};

}  // namespace

// The names are the screens' keys in the lesson frame table and in the glossary box table; in
// both, a name with no row throws std::logic_error.
void registerCircleLessons(Registry& registry) {
    registry.add<Cercle>("Cercle");
    registry.add<Disque>("Disque");
}

}  // namespace ondivar::lessons
