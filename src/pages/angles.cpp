// The angles page: five angles drawn in colours of their own, an angle of any
// size with its bisector, a straight, a right, an acute and an obtuse angle,
// with the labels that name and explain them and the page's glossary.
#include "lessons/glossary.h"
#include "pages/pages.h"
#include "pictures/pictures.h"

namespace ondivar::pages {

using namespace ui;
using namespace ui::colours;

namespace {

class Angles : public Screen {
public:
    Angles(Desktop& d, std::string screenName) : Screen(d, std::move(screenName)) {
        caption = " Ondivar 96 - Les angles.";
        place = {1770, 1425, 8445, 5925};
        border = Border::FixedDialog;
        minButton = false;
        maxButton = false;
        inTaskbar = false;
        icon = pictures::pagesIcon();
        controls = {pictureBox("Frame3D1", {0, 0, 8445, 5925}).back(lightGrey).holding({
            pictureBox("Picture1", {7800, 120, 495, 495}).back(windowBackground).showing(pictures::skierIcon()),
            button("Command2", "Dico", {240, 5280, 615, 375}).back(windowBackground),
            button("Command1", "&Fermer", {7080, 5280, 1095, 375}).back(windowBackground).font(fonts::sans),
            panelLabel("Label12", {5040, 4800, 1335, 255}).colour(white).text("«Angle obtu»"),
            panelLabel("Label11", {2160, 4920, 1215, 255}).colour(cyan).text("«Angle aigu»"),
            // The obtuse angle, opening upwards from its vertex at the bottom.
            line("Line14", {5640, 5640}, {7320, 4800}).colour(white),
            line("Line13", {4080, 4800}, {5640, 5640}).colour(white),
            // The acute angle, at the bottom left.
            line("Line12", {840, 5040}, {3000, 5640}).colour(cyan),
            line("Line11", {840, 5040}, {3000, 4560}).colour(cyan),
            panelLabel("Label10", {1680, 3600, 5295, 855})
                .text("On mesure les «angles» en «degrés», en «minutes» et en «secondes» d'«angle» : «symbole» de "
                      "la «minute» ('), «symbole» de la «seconde» (''). un «degré» égal 60' et une «minute» "
                      "égale 60'' d'«angle»."),
            panelLabel("Label9", {6240, 2160, 2055, 1215}).at(1).colour(green).centred()
                .text("L'«angle» xOy a ses «côtés» Ox et Oy, issus du «sommet» O, «perpendiculaires». C'est un "
                      "«angle droit», il mesure 90°. "),
            panelLabel("Label9", {3360, 2160, 2655, 1095}).at(0).colour(blue).centred()
                .text("L'«angle» xOy a ses «côtés» Ox et Oy, issus du «sommet» O, dans le même prolongement. "
                      "C'est un «angle plat», il mesure 180°. "),
            panelLabel("Label8", {120, 2160, 3015, 1455}).colour(red).centred()
                .text("L'«angle» yOx est déterminé par deux demi-droites, les «côtés» Oy et Ox issus du point O, "
                      "le «sommet». La demi-droite Oz est la «bissectrice», elle partage l'«angle» en deux ainsi "
                      "les «angles» yOz et zOx sont égaux."),
            panelLabel("Label7", {6600, 1680, 1215, 255}).colour(green).text("Angle droit"),
            panelLabel("Label6", {3960, 1680, 975, 255}).colour(blue).text("Angle plat"),
            panelLabel("Label5", {480, 1680, 1575, 255}).colour(red).text("Angle quelconque"),
            // The straight angle's vertex: a circle and a white stroke across the line.
            shape("Shape1", {4320, 960, 255, 255}).kindOf(ShapeKind::Circle),
            // The right angle's mark.
            line("Line10", {7200, 1080}, {7200, 960}).colour(magenta),
            line("Line9", {7080, 960}, {7200, 960}).colour(magenta),
            // The letters: x, y and O of the right (2), the straight (1) and the
            // any-size angle (0), and z at the end of the bisector.
            panelLabel("Label4", {7800, 1200, 255, 255}).at(2).text("x"),
            panelLabel("Label4", {3360, 1200, 255, 255}).at(1).text("x"),
            panelLabel("Label1", {6720, 240, 255, 255}).at(2).rightAligned().text("y"),
            panelLabel("Label1", {5400, 1200, 255, 255}).at(1).text("y"),
            panelLabel("Label3", {6960, 1200, 255, 255}).at(2).centred().text("O"),
            panelLabel("Label3", {4320, 1200, 255, 255}).at(1).centred().text("O"),
            panelLabel("Label4", {2400, 1440, 255, 255}).at(0).text("x"),
            panelLabel("Label3", {240, 960, 255, 255}).at(0).text("O"),
            panelLabel("Label2", {2640, 960, 255, 255}).text("z"),
            panelLabel("Label1", {2400, 480, 255, 255}).at(0).text("y"),
            // The right angle: Ox, Oy, and Ox prolonged to the left of O.
            line("Line8", {7080, 1080}, {7920, 1080}).colour(green),
            line("Line7", {7080, 360}, {7080, 1080}).colour(green),
            line("Line6", {6120, 1080}, {7080, 1080}).colour(green).style(BorderStyle::Dot),
            // The any-size angle's bisector Oz.
            line("Line5", {480, 1080}, {2640, 1080}).colour(yellow),
            line("Line4", {4440, 960}, {4440, 1200}).colour(white),
            // The straight angle's two sides, on one line.
            line("Line3", {3360, 1080}, {5520, 1080}).colour(blue),
            // The any-size angle's sides Ox and Oy.
            line("Line2", {480, 1080}, {2400, 1560}).colour(red),
            line("Line1", {480, 1080}, {2400, 600}).colour(red),
        })};

        on("Command2", [this] { lessons::showGlossaryBox(desktop(), name); });
        on("Command1", [this] { desktop().close(name); });
    }
};

}  // namespace

void registerAnglesPage(Registry& registry) {
    registry.add<Angles>("Angles");
}

}  // namespace ondivar::pages
