// The square's lesson pair: carre (definition, sides, angles, area and
// perimeter) and carre1 (diagonals and perpendicular bisectors).
#include "lessons/contents.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// The square ABCD both screens draw, A at the top left, and its vertex letters.
Control square() { return shape("Shape1", {3600, 480, 2655, 2655}).colour(red).width(2); }
// The letters sit just off the square's corners. Shape1's box starts at (3600, 480) and is 2655
// across, so its edges lie near x 3600 and 6240 and y 480 and 3120. The 255-wide labels at x 3480
// or 6240 and y 240 or 3120 put A top left, B top right, C bottom right and D bottom left.
// Carre1's diagonals join these same corners, so moving the square means moving its letters and
// lines with it.
Control vertexD() { return panelLabel("Label4", {3480, 3120, 255, 255}).text("D"); }
Control vertexC() { return panelLabel("Label3", {6240, 3120, 255, 255}).text("C"); }
Control vertexB() { return panelLabel("Label2", {6240, 240, 255, 255}).text("B"); }
Control vertexA() { return panelLabel("Label1", {3480, 240, 255, 255}).text("A"); }

// Every control of the screen is added in the constructor and the class keeps no state of its own,
// so what the screen shows is fixed once it is built.
class Carre : public LessonScreen {
public:
    // The angle letters match the corners by position. â at (3720, 600) sits inside A, ê at (5880,
    // 600) inside B, î inside C and ô inside D. Each is beside one of the 135-wide right-angle
    // marks set in those corners: Shape3, Shape4, Shape5 and Shape2.
    Carre(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // Order in this list sets what covers what. As the note on the angle marks says, entries
        // placed before the grey-filled square lie in front of it, so moving square() higher would
        // put them behind its fill. The side ticks are 240 long and centred on each side's
        // midpoint, 1320 from a corner: Line2 runs from y 360 to 600 across the top edge at y 480,
        // at x 4920 = 3600 + 1320.
        addContent({
            panelLabel("Label21", {6960, 1320, 2295, 255}).colour(black).centred().text("AB // DC et AD // BC"),
            // One tick across the middle of each side: the four sides are equal.
            line("Line4", {4920, 3240}, {4920, 3000}).colour(red),
            line("Line3", {6360, 1800}, {6120, 1800}).colour(red),
            line("Line2", {4920, 360}, {4920, 600}).colour(red),
            line("Line1", {3480, 1800}, {3720, 1800}).colour(red),
            shape("Shape6", {1560, 3480, 6615, 2055})
                .kindOf(ShapeKind::RoundedRectangle).colour(magenta).style(BorderStyle::InsideSolid).width(2),
            panelLabel("Label20", {3120, 1680, 255, 255}).colour(red).rightAligned().text("a"),
            panelLabel("Label19", {4680, 3120, 255, 255}).colour(red).centred().transparent().text("a"),
            panelLabel("Label18", {6480, 1680, 255, 255}).colour(red).text("a"),
            panelLabel("Label17", {4680, 240, 255, 255}).colour(red).centred().transparent().text("a"),
            panelLabel("Label16", {3480, 5040, 2535, 255}).colour(red).bordered().centred()
                .text("P = a + a + a + a = a × 4"),
            panelLabel("Label15", {2760, 4680, 4575, 255}).colour(red)
                .text("2) Le «Périmètre» est égal à la somme des «côtés»."),
            panelLabel("Label14", {3720, 4080, 2055, 255}).colour(green).bordered().centred().text("A = a × a = a²"),
            panelLabel("Label13", {2760, 3720, 4455, 255}).colour(green)
                .text("1) L'«Aire» du carré est égale au «carré» d'un côté."),
            // The angle letters and the right-angle marks lie in front of the grey square.
            panelLabel("Label12", {5880, 2760, 255, 255}).colour(blue).rightAligned().text("î"),
            panelLabel("Label11", {5880, 600, 255, 255}).colour(blue).rightAligned().text("ê"),
            panelLabel("Label10", {3720, 600, 255, 255}).colour(blue).text("â"),
            panelLabel("Label9", {3720, 2760, 255, 255}).colour(blue).text("ô"),
            shape("Shape5", {6120, 3000, 135, 135}).colour(blue),
            shape("Shape4", {6120, 480, 135, 135}).colour(blue),
            shape("Shape3", {3600, 480, 135, 135}).colour(blue),
            shape("Shape2", {3600, 3000, 135, 135}).colour(blue),
            square().opaque(lightGrey).filled(lightGrey),
            panelLabel("Label8", {720, 2400, 1815, 495}).colour(blue).centred()
                .text("â = ê = î = ô = 90° ; somme 360°"),
            panelLabel("Label7", {6840, 600, 2415, 495}).colour(black).centred()
                .text("Remarque 1 : les côtés sont «parallèles» deux à deux."),
            panelLabel("Label6", {720, 1800, 1935, 255}).colour(cyan).centred().text("AB = BC = CD = DA"),
            panelLabel("Label5", {240, 720, 3135, 855}).colour(cyan).bordered().centred()
                .text("Définition : Le carré est un «quadrilatère plan» dont les quatre «côtés» sont égaux "
                      "et dont les quatre «angles» sont «droits»."),
            vertexD(),
            vertexC(),
            vertexB(),
            vertexA(),
        });
    }
};

// Centre c at (4920,1800); the bisectors eg (vertical) and hf (horizontal).
class Carre1 : public LessonScreen {
public:
    // The centre c is half a side from A: 3600 + 1320 = 4920 and 480 + 1320 = 1800. There hf (y
    // 1800) and eg (x 4920) cross, and so do the diagonals Line1 and Line2, which join the corner
    // points (3600, 480) to (6240, 3120) and (3600, 3120) to (6240, 480). The white box Shape2,
    // 495 wide from (4680, 1560), surrounds the letter c there.
    Carre1(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // Carre1 uses square() without Carre's grey fill. Two labels share the name Label9 and
        // carry indexes 1 and 0 through at(). The blue ticks cross each half of a diagonal at
        // right angles: Line13 steps (240, −240) against AC's direction (1, 1). Line5 to Line8
        // join four points 480 from c on eg and hf: (4920, 1320), (5400, 1800), (4920, 2280) and
        // (4440, 1800).
        addContent({
            panelLabel("Label18", {240, 720, 2895, 735}).colour(blue).centred()
                .text("Les «segments» de «droites» qui relient les «sommets» opposés sont des «diagonales»."),
            panelLabel("Label9", {360, 2400, 2295, 855}).at(1).colour(white).centred()
                .text("Les «droites» «perpendiculaires» aux milieux des «côtés» sont des «médiatrices»."),
            panelLabel("Label17", {6840, 2280, 2535, 855}).centred()
                .text("Remarque 4 : le «carré» de l'«hypoténuse» est égal à la somme des «carrés» "
                      "des deux autres «côtés»."),
            shape("Shape7", {3600, 480, 255, 255}).colour(blue),
            // Ticks across the halves of the diagonals, then of the bisectors.
            line("Line16", {5520, 2640}, {5760, 2400}).colour(blue),
            line("Line15", {4080, 2400}, {4320, 2640}).colour(blue),
            line("Line14", {5520, 960}, {5760, 1200}).colour(blue),
            line("Line13", {4080, 1200}, {4320, 960}).colour(blue),
            line("Line12", {4800, 2520}, {5040, 2520}).colour(white),
            line("Line11", {5640, 1680}, {5640, 1920}).colour(white),
            line("Line10", {4200, 1680}, {4200, 1920}).colour(white),
            line("Line9", {4800, 960}, {5040, 960}).colour(white),
            shape("Shape3", {840, 3480, 7935, 2295}).kindOf(ShapeKind::RoundedRectangle).colour(magenta).width(2),
            panelLabel("Label16", {6600, 360, 2655, 615}).colour(black).centred()
                .text("Remarque 2 : les «médiatrices» forment 4 carrés égaux."),
            panelLabel("Label15", {4800, 1680, 255, 255}).colour(black).transparent().text("c"),
            panelLabel("Label14", {6840, 1200, 2535, 855}).centred()
                .text("Remarque 3 : Les «côtés» des «triangles» sont égaux, chaque «angle» de la «base» est de 45°."),
            panelLabel("Label13", {240, 1560, 2775, 615}).colour(black).centred()
                .text("Remarque 1 : les «triangles» ainsi formés sont «rectangles» et égaux."),
            // The square turned by 45° about c: the right angles between the diagonals.
            line("Line8", {4920, 2280}, {5400, 1800}).colour(blue),
            line("Line7", {4920, 1320}, {5400, 1800}).colour(blue),
            line("Line6", {4440, 1800}, {4920, 1320}).colour(blue),
            line("Line5", {4920, 2280}, {4440, 1800}).colour(blue),
            shape("Shape6", {3600, 2880, 255, 255}).colour(blue),
            shape("Shape5", {6120, 1800, 135, 135}).colour(white),
            shape("Shape2", {4680, 1560, 495, 495}).colour(white),
            shape("Shape4", {4800, 3000, 135, 135}).colour(white),
            panelLabel("Label12", {4800, 3120, 255, 255}).colour(white).centred().transparent().text("g"),
            panelLabel("Label11", {3360, 1440, 135, 255}).colour(white).text("h"),
            panelLabel("Label10", {6360, 1680, 135, 255}).colour(white).text("f"),
            panelLabel("Label9", {4920, 240, 255, 255}).at(0).colour(white).centred().transparent().text("e"),
            square(),
            panelLabel("Label8", {4320, 5280, 1095, 255}).colour(white).bordered().centred().text("eg = hf"),
            panelLabel("Label7", {1320, 4680, 7215, 495}).colour(white).centred()
                .text("4) Les «médiatices» sont égales et se croisent en leur milieu (c), tout comme les "
                      "«diagonales», ce point est appelé : «centre» de «symétrie»."),
            panelLabel("Label6", {4320, 4320, 1215, 255}).colour(blue).bordered().centred().text("AC = BD"),
            panelLabel("Label5", {1440, 3720, 6735, 495}).colour(blue).centred()
                .text("3) Les «diagonales» («hypoténuses») sont égales et se croisent en leur milieu (c) "
                      "en formant des «angles droits»."),
            line("Line4", {3240, 1800}, {6240, 1800}).colour(white),  // hf
            line("Line3", {4920, 240}, {4920, 3120}).colour(white),   // eg
            line("Line1", {3600, 480}, {6240, 3120}).colour(blue),    // AC
            vertexD(),
            vertexC(),
            vertexB(),
            line("Line2", {3600, 3120}, {6240, 480}).colour(blue),    // BD
            vertexA(),
        });
    }
};

}  // namespace

// Adds the two classes under the names "carre" and "carre1", the names a registry's has() and
// build() take to find a screen, so renaming either changes how it is looked up.
void registerSquareLessons(Registry& registry) {
    registry.add<Carre>("carre");
    registry.add<Carre1>("carre1");
}

}  // namespace ondivar::lessons
