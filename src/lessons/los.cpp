// The rhombus's lesson pair: los (definition, sides, angles, perimeter) and
// los1 (diagonals, perpendicular bisector, height, area).
#include "lessons/contents.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// The rounded frame around the property statements, the same on both screens.
Control formulaFrame() {
    // Spans x 840 to 8775 and y 3480 to 5775, the lower part of the panel under the drawing, where
    // both screens put their numbered statements and boxed formulas. Each call returns a new
    // control under the same name Shape3, one for each screen. In both lists it comes after the
    // four sides and before the statement labels, so the sides lie in front of it and the
    // statements it encloses lie behind it.
    return shape("Shape3", {840, 3480, 7935, 2295}).kindOf(ShapeKind::RoundedRectangle).colour(olive).width(2);
}

// The rhombus A (4800,360), B (3120,1680), C (4800,3000), D (6480,1680),
// without its diagonals.
class Los : public LessonScreen {
public:
    // The name goes on to LessonScreen, which builds the frame from that name's row and wires its
    // buttons. As a base class it is fully built before this body runs, so the addContent call
    // below appends the content after the topic icon and the button row. A name with no frame row
    // throws std::logic_error here, before any content is added.
    Los(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // The first control given lies in front of the rest, so this list is also the stacking
        // order. The remarks, ticks and definition come first and lie in front, the four sides
        // Line1 to Line4 lie in front of the rounded frame, and the vertex letters A to D come
        // last, behind everything. Each side runs 1680 across and 1320 up or down, for example B
        // (3120,1680) to A (4800,360). All four therefore measure about 2137 units, which the four
        // single ticks and AB = BC = CD = DA express.
        addContent({
            panelLabel("Label15", {360, 2760, 3375, 615}).at(1).centred()
                .text("Remarque 1 : les «angles» â et î sont «obtus», les «angles» ê et ô sont «aigus»."),
            panelLabel("Label19", {600, 2400, 1695, 255}).colour(cyan).centred().text("â = î et ê = ô"),
            panelLabel("Label18", {360, 1800, 2295, 495}).colour(yellow).bordered().centred()
                .text("Les «angles» opposés sont égaux."),
            panelLabel("Label17", {3720, 840, 135, 255}).colour(red).rightAligned().text("a"),
            panelLabel("Label15", {6840, 1440, 2415, 615}).at(0).centred()
                .text("Remarque 3 : la somme des «angles» du losange est de 360°."),
            panelLabel("Label14", {6720, 360, 2295, 615}).centred()
                .text("Remarque 2 : les «côtés» sont «parallèles» deux à deux."),
            // One tick across the middle of each side: the four sides are equal.
            line("Line8", {5520, 2280}, {5640, 2400}).colour(red),  // CD
            line("Line7", {5640, 1080}, {5760, 960}).colour(red),   // DA
            line("Line6", {3840, 960}, {3960, 1080}).colour(red),   // AB
            line("Line5", {3960, 2400}, {4080, 2280}).colour(red),  // BC
            panelLabel("Label13", {1080, 120, 2295, 1215}).colour(darkRed).bordered().centred()
                .text("Définition : le losange est un «quadrilatère plan» dont les quatre «côtés» sont égaux et "
                      "les «diagonales» «perpendiculaires»."),
            panelLabel("Label12", {5880, 1560, 255, 255}).colour(yellow).rightAligned().text("ô"),
            panelLabel("Label11", {4680, 2520, 255, 255}).colour(yellow).centred().text("î"),
            panelLabel("Label10", {3480, 1560, 255, 255}).colour(yellow).text("ê"),
            panelLabel("Label4", {4680, 600, 255, 255}).colour(yellow).centred().text("â"),
            line("Line4", {3120, 1680}, {4800, 360}).colour(red).width(2),   // BA
            line("Line3", {4800, 3000}, {6480, 1680}).colour(red).width(2),  // CD
            line("Line2", {3120, 1680}, {4800, 3000}).colour(red).width(2),  // BC
            line("Line1", {6480, 1680}, {4800, 360}).colour(red).width(2),   // DA
            formulaFrame(),
            panelLabel("Label16", {6480, 2400, 2655, 615}).colour(black).centred()
                .text("Remarque 4 : le losange est un carré dont deux «sommets» sont rapprochés."),
            panelLabel("Label9", {6480, 1560, 255, 255}).colour(black).rightAligned().transparent().text("D"),
            panelLabel("Label8", {3600, 5160, 2415, 255}).colour(white).bordered().centred()
                .text("P = a + a + a + a = a × 4"),
            panelLabel("Label7", {3000, 4680, 3735, 255}).colour(green).centred()
                .text("2) Le «Périmètre» est somme des côtés."),
            panelLabel("Label6", {3840, 4080, 1935, 255}).colour(blue).bordered().centred()
                .text("AB = BC = CD = DA "),
            panelLabel("Label5", {1320, 3720, 7095, 375}).colour(red).centred()
                .text("1) Les quatre «côtés» sont égaux."),
            panelLabel("Label3", {4680, 3120, 255, 255}).colour(black).centred().text("C"),
            panelLabel("Label2", {2880, 1560, 255, 255}).colour(black).text("B"),
            panelLabel("Label1", {4680, 120, 255, 255}).colour(black).centred().text("A"),
        });
    }
};

// The rhombus A (4800,360), B (3000,1680), C (4800,3000), D (6600,1680), with
// its diagonals D (CA) and d (BD) crossing at (4800,1680), the perpendicular
// bisector m of BC and the height h from CD to AB.
class Los1 : public LessonScreen {
public:
    // Built like Los: the frame comes from the name's row before the body runs, and formulaFrame
    // encloses the numbered statements. B and D sit 120 further out than on Los, at x 3000 and
    // 6600.
    Los1(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // The order again sets the stacking. The diagonal ticks come before the diagonals, and the
        // right-angle strokes come before m, so each mark lies in front of the line it sits on.
        // The diagonals Line6 and Line5 come before the sides, so they lie in front of them. CA
        // runs from y 360 to 3000, middle 1680, and BD from x 3000 to 6600, middle 4800, so both
        // cross at (4800,1680), where Shape1 sits. With CA 2640 and BD 3600, the half-product of
        // the diagonals is 2640 × 3600 ÷ 2 = 4 752 000 square units.
        addContent({
            panelLabel("Label16", {7080, 1560, 2295, 615}).colour(green).centred()
                .text("La distance entre deux «côtés» opposés est la «hauteur»."),
            // Ticks: one across each half of CA, two across each half of BD.
            line("Line16", {5520, 1560}, {5520, 1800}).colour(blue),
            line("Line15", {4080, 1560}, {4080, 1800}).colour(blue),
            panelLabel("Label18", {240, 960, 2895, 735}).colour(blue).centred().transparent()
                .text("Les «segments» de «droites» qui relient les «sommets» opposés sont des «diagonales»."),
            panelLabel("Label9", {6840, 480, 2295, 855}).at(1).colour(white).centred()
                .text("Les «droites» «perpendiculaires» aux milieux des «côtés» sont des «médiatrices»."),
            panelLabel("Label14", {3720, 1800, 255, 255}).colour(white).rightAligned().text("m"),
            line("Line14", {5760, 2280}, {3960, 960}).colour(green),  // h
            line("Line13", {4680, 2280}, {4920, 2280}).colour(blue),
            line("Line12", {4680, 1080}, {4920, 1080}).colour(blue),
            line("Line11", {5400, 1560}, {5400, 1800}).colour(blue),
            line("Line10", {4200, 1560}, {4200, 1800}).colour(blue),
            panelLabel("Label13", {360, 2280, 2895, 855}).centred()
                .text("Remarque : les «triangles» ainsi formés sont «rectangles» et égaux ou «isocèles» et égaux "
                      "deux à deux."),
            panelLabel("Label12", {4440, 840, 255, 255}).colour(blue).rightAligned().text("D"),
            panelLabel("Label11", {4080, 1320, 255, 255}).colour(blue).text("d"),
            panelLabel("Label10", {5880, 2280, 135, 255}).colour(red).text("b"),
            shape("Shape1", {4680, 1560, 255, 255}).colour(blue),
            panelLabel("Label4", {5520, 1920, 135, 255}).colour(green).text("h"),
            // The right angle of m on BC: two strokes meeting at (4080,2280).
            line("Line9", {3960, 2400}, {4080, 2280}).colour(white),
            line("Line8", {3960, 2160}, {4080, 2280}).colour(white),
            line("Line7", {3720, 2400}, {5280, 480}).colour(white),   // m
            line("Line6", {4800, 3000}, {4800, 360}).colour(blue),    // CA, D
            line("Line5", {3000, 1680}, {6600, 1680}).colour(blue),   // BD, d
            line("Line4", {3000, 1680}, {4800, 360}).colour(red).width(2),   // BA
            line("Line3", {4800, 3000}, {6600, 1680}).colour(red).width(2),  // CD
            line("Line2", {3000, 1680}, {4800, 3000}).colour(red).width(2),  // BC
            line("Line1", {6600, 1680}, {4800, 360}).colour(red).width(2),   // DA
            formulaFrame(),
            panelLabel("Label9", {6720, 1560, 255, 255}).at(0).colour(black).transparent().text("D"),
            panelLabel("Label8", {3600, 5280, 2415, 255}).colour(white).bordered().centred()
                .text("A = b × h ou D × d ÷ 2"),
            panelLabel("Label7", {1920, 4680, 6015, 495}).colour(green).centred()
                .text("4) L'«aire» est égale soit au «produit» d'une «base» par la «hauteur» soit au "
                      "demi-produit des «diagonales»."),
            panelLabel("Label6", {3840, 4200, 1935, 255}).colour(blue).bordered().centred().text(" D > d"),
            panelLabel("Label5", {2040, 3720, 5775, 375}).colour(red).centred()
                .text("3) Les «diagonales» sont inégales et «perpendiculaires». Elles se coupent en leur milieu."),
            panelLabel("Label3", {4680, 3120, 255, 255}).colour(black).centred().text("C"),
            panelLabel("Label2", {2640, 1560, 255, 255}).colour(black).rightAligned().text("B"),
            panelLabel("Label1", {4680, 120, 255, 255}).colour(black).centred().text("A"),
        });
    }
};

}  // namespace

// Registers both rhombus screens, each under the name that selects its frame row. Los and Los1 sit
// in an unnamed namespace, so other files reach them only through these two entries.
void registerRhombusLessons(Registry& registry) {
    registry.add<Los>("los");
    registry.add<Los1>("los1");
}

}  // namespace ondivar::lessons
