// Three pages of fixed content that close themselves: the volumes chart, the
// worked problem with its figure and reasoning, and the author page.
#include "pages/pages.h"
#include "pictures/pictures.h"

namespace ondivar::pages {

using namespace ui;
using namespace ui::colours;

namespace {

// What the three pages share: the pages' icon, a close box, no minimise or
// maximise button; the usual font and the taskbar button are the defaults.
class ReferencePage : public Screen {
protected:
    // Being protected, this constructor is reached only through the three pages below. It runs
    // before their bodies, which set caption, place, border and controls but leave these three
    // fields as set here.
    ReferencePage(Desktop& d, std::string screenName) : Screen(d, std::move(screenName)) {
        minButton = false;
        maxButton = false;
        icon = pictures::pagesIcon();
    }
};

// The volumes chart: one bordered image filling the page, with a single close button beneath it.
class Volumes : public ReferencePage {
public:
    // The border is FixedDialog here and on the author page, FixedSingle on the problem page;
    // apart from caption and place, the three frames differ in nothing else.
    Volumes(Desktop& d, std::string screenName) : ReferencePage(d, std::move(screenName)) {
        caption = " Ondivar 96 - Les volumes.";
        place = {870, 1005, 10350, 5850};
        border = Border::FixedDialog;
        // The image runs from 120 down to 5400 (120 + 5280), so the close button at 5520 sits just
        // under it.
        controls = {pictureBox("Panel3D1", {0, 0, 10365, 7365}).back(lightGrey).holding({
            button("Command1", "Fermer", {4680, 5520, 855, 255}).back(windowBackground),
            image("Image1", {360, 120, 9630, 5280}).bordered().showing(pictures::volumesChart()),
        })};
        // Closing asks the desktop to close the screen by this page's name.
        on("Command1", [this] { desktop().close(name); });
    }
};

// The worked problem: a lower band holding the written reasoning and an upper teal frame holding
// the figure ABCD.
class Parodie : public ReferencePage {
public:
    // The figure letters â, ê and î sit around O at the bottom edge; they are the three angles the
    // data label says are equal.
    Parodie(Desktop& d, std::string screenName) : ReferencePage(d, std::move(screenName)) {
        caption = " Ondivar 96 - Parodie.";
        place = {1680, 1530, 9150, 5550};
        border = Border::FixedSingle;
        // BC runs at height 720 from 3120 to 6480, and DA runs at 3480 from 1560 to 8040. Both are
        // horizontal, so the short side (3360) is drawn parallel to the long side (6480), the
        // trapezium the reasoning ends on.
        controls = {
            // The lower band: the reasoning.
            pictureBox("Frame3D1", {0, 3600, 9165, 1965}).back(lightGrey).holding({
                button("Command1", "&Fermer", {8160, 240, 735, 255}).back(windowBackground).font(fonts::sans),
                panelLabel("Label9", {120, 360, 8775, 1455})
                    .text("L'angle AOD est plat et comme â = ê = î chaque angle vaut 60° (180° ÷ 3). Considérons le "
                          "parallélogramme ABCO, ses diagonales forment des angles droits c'est donc un losange ; le "
                          "triangle issu ABO a deux côtés égaux AO = AB, c'est un triangle isocèle mais, comme "
                          "l'angle â fait 60° c'est donc un triangle équilatéral. On en déduit que ABO = BOC = OCD, "
                          "tous équilatéraux ; ainsi, l'angle OCD vaut  60°. Les angles â et ê font 120° et l'angle "
                          "CAO fait 30° donc AOC est isocèle. L'angle ACO mesure 30° ajouté à OCD on a 90° ainsi le "
                          "triangle ACD est rectangle. Le quadrilatère ABCD a un petit côté parallèle au grand côté "
                          "c'est donc un trapèze parfait puisque BA = CD. Fin"),
            }),
            // The figure: the trapezium ABCD in the half circle through its corners.
            frame("Frame1", {0, 0, 9135, 3615}, "Figure").back(teal).colour(white).holding({
                pictureBox("Picture1", {120, 240, 495, 495}).back(windowBackground).showing(pictures::grinningFace()),
                label("Label11", {7440, 240, 1575, 1215}).opaque(windowBackground).bordered().centred()
                    .text("D'après un sujet du brevet des collèges, tiré d'un manuel de troisième."),
                label("Label10", {360, 1080, 975, 375}).opaque(teal).text("Donnée :  â = ê = î"),
                label("Label8", {4920, 3240, 255, 255}).transparent().text("î"),
                label("Label7", {4560, 3000, 255, 255}).opaque(teal).centred().text("ê"),
                label("Label6", {4200, 3240, 255, 255}).rightAligned().transparent().text("â"),
                label("Label5", {1200, 3240, 255, 255}).opaque(teal).rightAligned().text("A"),
                label("Label4", {8160, 3240, 255, 255}).opaque(teal).text("D"),
                label("Label3", {6600, 480, 255, 255}).opaque(teal).text("C"),
                label("Label2", {4560, 3360, 255, 255}).colour(white).centred().transparent().text("O"),
                label("Label1", {2760, 480, 255, 255}).opaque(teal).rightAligned().text("B"),
                line("Line7", {6480, 720}, {1560, 3480}).colour(cyan),    // CA
                line("Line6", {6480, 720}, {4680, 3480}).colour(yellow),  // CO
                line("Line5", {3120, 720}, {4680, 3480}).colour(yellow),  // BO
                line("Line4", {6480, 720}, {8040, 3480}).colour(red),     // CD
                line("Line3", {3120, 720}, {1560, 3480}).colour(red),     // BA
                line("Line2", {3120, 720}, {6480, 720}).colour(red),      // BC
                line("Line1", {8040, 3480}, {1560, 3480}).colour(red),    // DA
                // Cut by the frame's lower edge: only its upper half shows.
                shape("Shape1", {360, 240, 8895, 6495}).kindOf(ShapeKind::Circle).colour(white),
            }),
        };
        // The only button, in the lower band, closes the page.
        on("Command1", [this] { desktop().close(name); });
    }
};

// The author page: a portrait on the left and, on the right, an emblem, a contact label and a
// yellow speech bubble above the close button.
class Auteur : public ReferencePage {
public:
    Auteur(Desktop& d, std::string screenName) : ReferencePage(d, std::move(screenName)) {
        caption = " L' auteur de Ondivar 96.";
        place = {2115, 1515, 7365, 4020};
        border = Border::FixedDialog;
        // The greeting label spans 4680 to 6255 across and 2160 to 3015 down. It lies wholly
        // inside the yellow oval Shape1 (4320 to 6615, 2040 to 3135) and shares its fill colour,
        // so the two read as one bubble.
        controls = {
            button("Command1", "&Fermer", {4680, 3360, 1575, 495}).back(windowBackground).font(fonts::sans),
            image("Image2", {3840, 360, 480, 480}).showing(pictures::emblemIcon()),
            label("Label2", {4680, 2160, 1575, 855}).opaque(yellow).centred()
                .text("Bonjour et bienvenue ! Bon travail, et à bientôt."),
            shape("Shape1", {4320, 2040, 2295, 1095}).kindOf(ShapeKind::Oval).colour(white).filled(yellow),
            label("Label1", {3720, 120, 3255, 1695}).opaque(Colour{0x00FFFF80}).bordered().centred()
                .text("«Brelune»\r\n\r\nAlain Térieur\r\n12, rue des Géomètres\r\n00000 Villefictive\r\n\r\n"
                      "Tél. : 00 00 00 00"),
            image("Image1", {480, 120, 2790, 3660}).bordered().showing(pictures::authorPortrait()),
        };
        // As on the other two pages, closing is the page's only action.
        on("Command1", [this] { desktop().close(name); });
    }
};

}  // namespace

// These are three independent registrations; nothing in this file depends on their order.
void registerReferencePages(Registry& registry) {
    registry.add<Volumes>("Volumes");
    registry.add<Parodie>("Parodie");
    registry.add<Auteur>("Auteur");
}

}  // namespace ondivar::pages
