// The parallelogram's lesson pair: paral (definition, sides, angles and
// perimeter) and paral1 (diagonals, perpendicular bisector, height and area).
#include "lessons/contents.h"
#include "lessons/lesson_frame.h"

namespace ondivar::lessons {

using namespace ui;
using namespace ui::colours;

namespace {

// ABCD with AB and DC the long sides L and L', AD and BC the short ones l and l'.
class Paral : public LessonScreen {
public:
    // LessonScreen has built this name's frame and wired its buttons before the body runs; a name
    // without a frame row throws std::logic_error, and no content is added. The drawing is A
    // (3600,720), B (7560,720), C (6480,2880), D (2520,2880). AB and DC both run 3960 across, and
    // AD and BC both run 1080 left and 2160 down, so opposite sides match, as their ticks show.
    Paral(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // Earlier controls lie in front of later ones. The remark, the four sides, their ticks and
        // the two equality labels lie in front of the rounded frame Shape6, which spans y 3840 to
        // 5175. Everything listed after Shape6 lies behind it, from the side letters through the
        // perimeter formula to the corner letters A to D. The perimeter follows from the sides:
        // with L = 3960 and l = √(1080² + 2160²) ≈ 2415, L + l + L' + l' = 3960 + 2415 + 3960 +
        // 2415 = 12 750, the same as (3960 + 2415) × 2.
        addContent({
            panelLabel("Label15", {6960, 2640, 2415, 855}).at(1).centred()
                .text("Remarque : les «angles» â et î sont «obtus», les «angles» ê et ô sont «aigus»."),
            line("Line10", {7560, 720}, {6480, 2880}).colour(red).width(2),  // BC
            line("Line9", {3600, 720}, {2520, 2880}).colour(red).width(2),   // AD
            line("Line8", {2520, 2880}, {6480, 2880}).colour(red).width(2),  // DC
            line("Line7", {3600, 720}, {7560, 720}).colour(red).width(2),    // AB
            // One tick across each long side, two across each short one.
            line("Line6", {6960, 1680}, {7200, 1680}).colour(red),
            line("Line5", {6840, 1800}, {7200, 1800}).colour(red),
            line("Line4", {4680, 2760}, {4680, 3000}).colour(red),
            line("Line3", {5520, 600}, {5520, 840}).colour(red),
            line("Line2", {2880, 1800}, {3240, 1800}).colour(red),
            line("Line1", {3000, 1680}, {3240, 1680}).colour(red),
            panelLabel("Label22", {600, 2640, 1215, 255}).colour(green).centred().text("L, L'  >  l, l'"),
            panelLabel("Label21", {600, 2160, 1455, 255}).colour(cyan).centred().text("L = L'  et  l = l'"),
            shape("Shape6", {1560, 3840, 6615, 1335})
                .kindOf(ShapeKind::RoundedRectangle).colour(maroon).style(BorderStyle::InsideSolid).width(2),
            panelLabel("Label20", {2640, 1680, 255, 255}).colour(red).centred().text("l"),
            panelLabel("Label19", {4560, 3000, 255, 255}).colour(red).centred().transparent().text("L'"),
            panelLabel("Label18", {7320, 1560, 135, 255}).colour(red).rightAligned().text("l'"),
            panelLabel("Label17", {5400, 360, 255, 255}).colour(red).centred().transparent().text("L"),
            // The sum of the sides, written with its brackets.
            panelLabel("Label16", {3480, 4560, 3135, 255}).colour(blue).bordered().centred()
                .text("P = L + l + L' + l' = (L + l) × 2"),
            panelLabel("Label15", {2760, 4080, 4455, 255}).at(0).colour(white)
                .text("1) Le «Périmètre» est égal à la somme des «côtés»."),
            panelLabel("Label12", {6120, 2520, 255, 255}).colour(blue).rightAligned().text("î"),
            panelLabel("Label11", {7080, 720, 255, 255}).colour(blue).rightAligned().text("ê"),
            panelLabel("Label10", {3600, 720, 255, 255}).colour(blue).text("â"),
            panelLabel("Label9", {2880, 2520, 255, 255}).colour(blue).text("ô"),
            panelLabel("Label8", {7440, 1920, 1815, 495}).colour(purple).centred()
                .text("â = î  et  ê = ô ; somme 360°."),
            panelLabel("Label7", {7440, 1080, 1935, 495}).colour(green).bordered().centred()
                .text("Les «angles» opposés sont égaux."),
            panelLabel("Label6", {480, 1680, 1935, 255}).colour(yellow).centred().text("AB = DC  et  AD = BC"),
            panelLabel("Label5", {120, 720, 3015, 855}).colour(cyan).bordered().centred().transparent()
                .text("Définition : le parallélogramme est un «quadrilatère plan» dont les «côtés» opposés "
                      "sont égaux et «parallèles»."),
            panelLabel("Label4", {2280, 2880, 255, 255}).rightAligned().text("D"),
            panelLabel("Label3", {6600, 2880, 255, 255}).text("C"),
            panelLabel("Label2", {7560, 480, 255, 255}).text("B"),
            panelLabel("Label1", {3480, 480, 255, 255}).rightAligned().text("A"),
        });
    }
};

// The same parallelogram 120 higher, with its diagonals crossing at their
// middle (5040,1680), its height h and its perpendicular bisector m.
class Paral1 : public LessonScreen {
public:
    // Same frame mechanism as Paral. Every point sits 120 higher, at A (3600,600), B (7560,600), C
    // (6480,2760) and D (2520,2760), so the side lengths stay 3960 and about 2415.
    Paral1(Desktop& d, std::string name) : LessonScreen(d, std::move(name)) {
        // The list sets the stacking: the ticks on the diagonals come before AC and DB, which come
        // before the four sides, and the white right-angle mark comes before the bisector Line11
        // it sits on. AC from (3600,600) to (6480,2760) and DB from (2520,2760) to (7560,600)
        // share the middle (5040,1680). The height Line16 runs at x 6000 from y 600 to 2760, so h
        // = 2160. With the base L' = 3960, the formula gives A = 3960 × 2160 = 8 553 600 square
        // units.
        addContent({
            panelLabel("Label16", {7080, 1920, 2295, 615}).at(1).colour(green).centred()
                .text("La distance entre deux «côtés» opposés est la «hauteur»."),
            panelLabel("Label9", {1920, 3240, 2295, 855}).at(1).colour(white).centred()
                .text("Les «droites» «perpendiculaires» aux milieux des «côtés» sont des «médiatrices»."),
            // Two ticks on each half of AC, one on each half of DB: each
            // diagonal is cut in equal halves, and the two differ.
            line("Line22", {5640, 2280}, {5880, 2040}).colour(blue),
            line("Line21", {5760, 2280}, {5880, 2160}).colour(blue),
            line("Line20", {4080, 1200}, {4320, 960}).colour(blue),
            line("Line19", {4080, 1080}, {4200, 960}).colour(blue),
            line("Line18", {6120, 1080}, {6240, 1320}).colour(blue),
            line("Line17", {3840, 2040}, {3960, 2280}).colour(blue),
            panelLabel("Label7", {6120, 1920, 255, 255}).colour(green).text("h"),
            panelLabel("Label18", {120, 720, 2895, 735}).at(1).colour(blue).centred()
                .text("Les «segments» de «droites» qui relient les «sommets» opposés sont des «diagonales»."),
            panelLabel("Label6", {5760, 3120, 2055, 975}).centred()
                .text("Remarque 2 : le parallélogramme est un rectangle si un seul de ses «angles» est «droit»."),
            panelLabel("Label5", {240, 1560, 2415, 1215}).colour(black).centred().transparent()
                .text("Remarque 1 : les «diagonales» sont inégales, elles se croisent en leur milieu en formant "
                      "des «triangles» égaux deux à deux."),
            line("Line16", {6000, 2760}, {6000, 600}).colour(green),   // the height, no right-angle mark
            line("Line15", {3600, 600}, {6480, 2760}).colour(blue),    // AC
            line("Line14", {2520, 2760}, {7560, 600}).colour(blue),    // DB
            panelLabel("Label13", {4680, 2160, 255, 255}).colour(white).text("m"),
            // The right-angle mark at the foot of the bisector, to its right.
            line("Line13", {4800, 2760}, {4800, 2520}).colour(white),
            line("Line12", {4560, 2520}, {4800, 2520}).colour(white),
            line("Line11", {4560, 240}, {4560, 2760}).colour(white),   // the bisector m
            line("Line10", {7560, 600}, {6480, 2760}).colour(red).width(2),  // BC
            line("Line9", {3600, 600}, {2520, 2760}).colour(red).width(2),   // AD
            line("Line8", {2520, 2760}, {6480, 2760}).colour(red).width(2),  // DC
            line("Line7", {3600, 600}, {7560, 600}).colour(red).width(2),    // AB
            line("Line6", {6960, 1560}, {7200, 1560}).colour(red),
            line("Line5", {6960, 1440}, {7320, 1440}).colour(red),
            line("Line4", {4680, 2640}, {4680, 2880}).colour(red),
            line("Line3", {5520, 480}, {5520, 720}).colour(red),
            line("Line2", {3000, 1440}, {3360, 1440}).colour(red),
            line("Line1", {3000, 1560}, {3240, 1560}).colour(red),
            shape("Shape6", {1560, 4560, 6615, 1095})
                .kindOf(ShapeKind::RoundedRectangle).colour(teal).style(BorderStyle::InsideSolid).width(2),
            panelLabel("Label20", {2640, 1440, 255, 255}).colour(red).rightAligned().text("l"),
            panelLabel("Label19", {4560, 2880, 255, 255}).colour(red).centred().transparent().text("L'"),
            panelLabel("Label18", {7320, 1440, 135, 255}).at(0).colour(red).rightAligned().text("l'"),
            panelLabel("Label17", {5400, 240, 255, 255}).colour(red).centred().transparent().text("L"),
            panelLabel("Label16", {4200, 5280, 1335, 255}).at(0).colour(blue).bordered().centred()
                .text("A = L' × h"),
            panelLabel("Label15", {2280, 4680, 5175, 375}).colour(white).centred()
                .text("2) Le l'«Aire» est égale au «produit» d'un «côté» («base») par la «hauteur» "
                      "correspondante."),
            panelLabel("Label4", {2280, 2760, 255, 255}).rightAligned().text("D"),
            panelLabel("Label3", {6600, 2760, 255, 255}).text("C"),
            panelLabel("Label2", {7680, 480, 255, 255}).text("B"),
            panelLabel("Label1", {3600, 360, 255, 255}).rightAligned().text("A"),
        });
    }
};

}  // namespace

// Registers paral and paral1 under the names their frame rows use. The two classes live in an
// unnamed namespace, so other files reach them only through these registrations.
void registerParallelogramLessons(Registry& registry) {
    registry.add<Paral>("paral");
    registry.add<Paral1>("paral1");
}

}  // namespace ondivar::lessons
