// The rectangle's lesson pair: rect (definition, sides, angles, area and
// perimeter) and rect1 (diagonals, perpendicular bisectors, the triangles they
// form and the Pythagoras remark).
#include "lessons/contents.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// The rectangle ABCD, A at the top left, filled with the panel's grey.
class Rect : public LessonScreen {
public:
    // LessonScreen has built this name's frame and wired its buttons before the body runs, so the
    // content below goes after the topic icon and the button row. The drawing is Shape1, spanning
    // x 3000 to 7095 and y 480 to 3135, so L = 4095 and l = 2655. The formulas work out as A =
    // 4095 × 2655 = 10 872 225 and P = (4095 + 2655) × 2 = 13 500. Each 135-unit corner mark sits
    // flush inside a corner: Shape5 ends at 6960 + 135 = 7095 and 3000 + 135 = 3135, the right and
    // bottom edges.
    Rect(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // Controls listed earlier lie in front of later ones. The ticks and the two equality
        // labels come before the rounded frame Shape6, which spans y 3480 to 5535. The side
        // letters and the two numbered statements with their formulas come after Shape6, so they
        // lie behind it. The labels after Shape1 are placed off the rectangle, except the corner
        // letters A to D. These overlap its corners by 15 units each way: Label1 spans x 2760 to
        // 3015 and y 240 to 495, against the rectangle's 3000 and 480.
        addContent({
            // Ticks: one across AB and DC, two across AD and BC.
            line("Line6", {6960, 1800}, {7200, 1800}).colour(red),
            line("Line5", {6960, 1680}, {7200, 1680}).colour(red),
            line("Line4", {5040, 3000}, {5040, 3240}).colour(red),
            line("Line3", {5040, 360}, {5040, 600}).colour(red),
            line("Line2", {2880, 1800}, {3120, 1800}).colour(red),
            line("Line1", {2880, 1680}, {3120, 1680}).colour(red),
            panelLabel("Label22", {480, 3000, 1215, 255}).colour(green).centred().text("L, L'  > l, l'"),
            panelLabel("Label21", {600, 2640, 1455, 255}).colour(cyan).centred().text("L = L' et l = l'"),
            shape("Shape6", {1560, 3480, 6615, 2055})
                .kindOf(ShapeKind::RoundedRectangle).colour(blue).style(BorderStyle::InsideSolid).width(2),
            panelLabel("Label20", {2640, 2040, 255, 255}).colour(red).rightAligned().text("l"),
            panelLabel("Label19", {4800, 3120, 255, 255}).colour(red).transparent().text("L'"),
            panelLabel("Label18", {7200, 1680, 135, 255}).colour(red).rightAligned().text("l'"),
            panelLabel("Label17", {4800, 240, 255, 255}).colour(red).centred().transparent().text("L"),
            // The brackets make the formula give the perimeter: (L + l) × 2.
            panelLabel("Label16", {3360, 5040, 3135, 255}).colour(red).bordered().centred()
                .text("P = L + l + L' + l' = (L + l) × 2"),
            panelLabel("Label15", {2760, 4680, 4455, 255}).colour(red)
                .text("2) Le «Périmètre» est égal à la somme des «côtés»."),
            panelLabel("Label14", {4200, 4080, 1335, 255}).colour(cyan).bordered().centred().text("A = L × l "),
            panelLabel("Label13", {2160, 3720, 5415, 255}).colour(cyan)
                .text("1) L'«Aire» du rectangle est égale à la longueur par la largeur."),
            // The angle letters and the right-angle marks lie in front of the grey rectangle.
            panelLabel("Label12", {6600, 2760, 255, 255}).colour(blue).rightAligned().text("î"),
            panelLabel("Label11", {6600, 600, 255, 255}).colour(blue).rightAligned().text("ê"),
            panelLabel("Label10", {3120, 600, 255, 255}).colour(blue).text("â"),
            panelLabel("Label9", {3120, 2760, 255, 255}).colour(blue).text("ô"),
            shape("Shape5", {6960, 3000, 135, 135}).colour(blue),
            shape("Shape4", {6960, 480, 135, 135}).colour(blue),
            shape("Shape3", {3000, 480, 135, 135}).colour(blue),
            shape("Shape2", {3000, 3000, 135, 135}).colour(blue),
            // Its own back colour lies under the grey fill and never shows.
            shape("Shape1", {3000, 480, 4095, 2655}).colour(red).width(2)
                .opaque(Colour{0x00FFFF80}).filled(lightGrey),
            panelLabel("Label8", {7440, 2520, 1815, 255}).colour(magenta).centred().text("â = ê = î = ô = 90°"),
            panelLabel("Label7", {7320, 840, 2055, 615}).colour(magenta).centred()
                .text("La somme des «angles» du rectangle est de 360°."),
            panelLabel("Label6", {480, 2160, 1935, 255}).colour(yellow).centred().text("AB = DC et AD = BC"),
            panelLabel("Label5", {240, 720, 2535, 1215}).colour(yellow).bordered().centred()
                .text("Définition : le rectangle est un «quadrilatère plan» dont les «côtés» opposés sont "
                      "égaux et «parallèles» et dont les quatre «angles» sont «droits»."),
            panelLabel("Label4", {2760, 3120, 255, 255}).rightAligned().text("D"),
            panelLabel("Label3", {7080, 3120, 255, 255}).text("C"),
            panelLabel("Label2", {7080, 240, 255, 255}).text("B"),
            panelLabel("Label1", {2760, 240, 255, 255}).rightAligned().text("A"),
        });
    }
};

// The rectangle with its diagonals and perpendicular bisectors, crossing at
// the centre c (4920,1800); e, f, g, h the midpoints of AB, BC, DC, AD; the
// right triangle c, f, B has the sides i (cB), j (Bf) and k (cf).
class Rect1 : public LessonScreen {
public:
    // Frame built as on Rect. Shape1 spans x 3000 to 6855 and y 480 to 3135, so its middle is
    // about (4928,1808), near c, where Shape2, 495 wide from (4680,1560), is centred. The
    // bisectors pass through c: hf runs from x 2880 to 6840 and eg from y 240 to 3120. So hf
    // measures 3960 and eg 2880, which the boxed hf > eg states.
    Rect1(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // The triangle c, f, B gives the numbers for remark 4, taking f at the end of hf
        // (6840,1800) and B at (6840,480). Then k = cf = 6840 − 4920 = 1920 and j = Bf = 1800 −
        // 480 = 1320. So k² + j² = 3 686 400 + 1 742 400 = 5 428 800 = i², and i ≈ 2330. That is
        // half of AC, which runs 3840 across and 2640 down, about 4660. The letters, ticks and
        // marks are listed before the bisectors and diagonals, so they lie in front of them.
        addContent({
            panelLabel("Label9", {240, 2640, 2295, 855}).at(1).colour(white).centred().transparent()
                .text("Les «droites» «perpendiculaires» aux milieux des «côtés» sont des «médiatrices»."),
            panelLabel("Label18", {240, 720, 2535, 855}).at(1).colour(blue).centred()
                .text("Les «segments» de «droites» qui relient les «sommets» opposés sont des «diagonales»."),
            panelLabel("Label20", {6480, 1080, 255, 255}).colour(red).rightAligned().text("j"),
            panelLabel("Label19", {6120, 1440, 255, 255}).at(0).colour(white).centred().text("k"),
            panelLabel("Label18", {5640, 840, 255, 255}).at(0).colour(blue).rightAligned().text("i"),
            // The root sign over the last "i ²" of remark 4: the example ends
            // on a line of its own, under the sign's bar and with it.
            line("Line17", {8760, 3120}, {8760, 3240}),
            line("Line16", {8880, 3000}, {9120, 3000}),
            line("Line15", {8880, 3000}, {8760, 3240}),
            panelLabel("Label17", {7080, 2040, 2295, 1215})
                .text("Remarque 4 : le «carré» de l'«hypoténuse» est égal à la somme des «carrés» des deux "
                      "autres «côtés».  Exemple                         k ² + j ²  = i ² et i =    i ²")
                .lastLineEndingAt({9120, 3000}),
            shape("Shape7", {3000, 480, 255, 255}).colour(blue),
            // Ticks: one across each half diagonal and each half of eg, two across each half of hf.
            line("Line14", {6000, 1680}, {6000, 1920}).colour(white),
            line("Line13", {5880, 1680}, {5880, 1920}).colour(white),
            line("Line12", {3840, 1680}, {3840, 1920}).colour(white),
            line("Line11", {3960, 1680}, {3960, 1920}).colour(white),
            line("Line10", {4800, 2520}, {5040, 2520}).colour(white),
            line("Line9", {4800, 960}, {5040, 960}).colour(white),
            line("Line8", {3960, 2280}, {4200, 2520}).colour(blue),
            line("Line7", {5640, 2520}, {5880, 2280}).colour(blue),
            line("Line6", {5640, 1080}, {5880, 1320}).colour(blue),
            line("Line5", {3960, 1320}, {4200, 1080}).colour(blue),
            shape("Shape3", {840, 3480, 7935, 2295}).kindOf(ShapeKind::RoundedRectangle).colour(yellow).width(2),
            panelLabel("Label16", {6960, 240, 2535, 615}).colour(black).centred()
                .text("Remarque 2 : les «médiatrices» forment 4 rectangles égaux."),
            panelLabel("Label15", {4800, 1680, 255, 255}).colour(black).transparent().text("c"),
            panelLabel("Label14", {7080, 960, 2415, 1095}).centred()
                .text("Remarque 3 : Les «triangles» formés par les «médiatrices» et les «diagonales» sont "
                      "«rectangles»."),
            panelLabel("Label13", {240, 1560, 2295, 975}).colour(black).centred()
                .text("Remarque 1 : les «triangles» formés par les «diagonales» sont «isocèles» et égaux "
                      "deux à deux."),
            shape("Shape6", {3000, 2880, 255, 255}).colour(blue),
            shape("Shape5", {6720, 1800, 135, 135}).colour(white),
            shape("Shape2", {4680, 1560, 495, 495}).colour(white),
            shape("Shape4", {4800, 3000, 135, 135}).colour(white),
            panelLabel("Label12", {4800, 3120, 255, 255}).colour(white).centred().transparent().text("g"),
            panelLabel("Label11", {2760, 1560, 135, 255}).colour(white).text("h"),
            panelLabel("Label10", {6960, 1680, 135, 255}).colour(white).text("f"),
            panelLabel("Label9", {5040, 240, 255, 255}).at(0).colour(white).centred().transparent().text("e"),
            shape("Shape1", {3000, 480, 3855, 2655}).colour(red).width(2),
            panelLabel("Label8", {4320, 5280, 1095, 255}).colour(white).bordered().centred().text("hf  > eg"),
            panelLabel("Label7", {1320, 4560, 7215, 495}).colour(white).centred()
                .text("4) Les «médiatices» sont inégales et se croisent en leur milieu (c) en formant des "
                      "«angles droits», ce point est appelé : «centre» de «symétrie»."),
            panelLabel("Label6", {4320, 4080, 1215, 255}).colour(blue).bordered().centred().text("AC = BD"),
            panelLabel("Label5", {1320, 3720, 7095, 375}).colour(blue).centred()
                .text("3) Les «diagonales» («hypoténuses») sont égales et se croisent en leur milieu (c)."),
            line("Line4", {2880, 1800}, {6840, 1800}).colour(white),  // hf
            line("Line3", {4920, 240}, {4920, 3120}).colour(white),   // eg
            line("Line1", {3000, 480}, {6840, 3120}).colour(blue),    // AC
            panelLabel("Label4", {2880, 3120, 255, 255}).text("D"),
            panelLabel("Label3", {6840, 3120, 255, 255}).text("C"),
            panelLabel("Label2", {6720, 240, 255, 255}).text("B"),
            line("Line2", {3000, 3120}, {6840, 480}).colour(blue),    // DB
            panelLabel("Label1", {2880, 240, 255, 255}).text("A"),
        });
    }
};

}  // namespace

// Registers both rectangle screens, each name needing its own frame row. Rect and Rect1 sit in an
// unnamed namespace, so other files reach them only through these two entries.
void registerRectangleLessons(Registry& registry) {
    registry.add<Rect>("rect");
    registry.add<Rect1>("rect1");
}

}  // namespace ondivar::lessons
