// The rectangle's four questions: the area and the perimeter on the plain
// rectangle, then the angle ABC and the half side Ae on the rectangle drawn
// with its diagonals and perpendicular bisectors.
#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

// QRect asks for the area of the rectangle from c = 4,75 dm and d = 3,92 dm, with the answer in
// m². Its figure is listed inline, not built by a helper.
class QRect : public QuestionScreen {
public:
    QRect(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1095, 1500, 9645, 6840};
        // Worked answer: 4,75 × 3,92 = 18,62 dm², and 1 m² = 100 dm², so 0,186 2 m², the text of
        // Command3. Command2 shows the dm² number. Shape1 is the grey-filled rectangle from
        // (2880,480), 3855 by 2655. Shape2 to Shape5 are 135-wide blue shapes, each just inside
        // one of its corners, with the blue angle letters beside them and the vertex letters
        // outside.
        controls = {panel(9885, 7005,
            {
                helpButton("Command8", 720),
                unitsButton("Command7", 3480, 1095),
                forwardButton("Command6", 7440, 1215),
                calculatorButton("Command5", 5040, 1095),
            },
            answerRow(4800, {
                {"Command4", "0,018 62 m²", 6600, 1215},
                {"Command3", "0,186 2 m²", 5040, 1215},
                {"Command2", "18,62 m²", 3360, 1215},
                {"Command1", "1,862 m²", 1800, 1215},
            }),
            {
                questionFrame("Shape6", {1560, 3600, 6495, 855}).colour(blue),
                unitLabel("Label5", {4200, 4200, 1455, 255}).colour(yellow).text("Résultat en m²."),
                panelLabel("Label20", {2520, 1680, 255, 255}).colour(cyan).rightAligned().text("d"),
                panelLabel("Label19", {4680, 3120, 255, 255}).colour(cyan).centred().transparent().text("c"),
                panelLabel("Label18", {6840, 1680, 255, 255}).colour(cyan).text("b"),
                panelLabel("Label17", {4680, 240, 255, 255}).colour(cyan).centred().transparent().text("a"),
                panelLabel("Label13", {2040, 3720, 5775, 375}).colour(green).centred()
                    .text("Le côté c mesure 4,75 dm et le côté d mesure 3,92 dm, quel est l'aire de ce rectangle ?"),
                panelLabel("Label12", {6360, 2760, 255, 255}).colour(blue).rightAligned().text("î"),
                panelLabel("Label11", {6360, 600, 255, 255}).colour(blue).rightAligned().text("ê"),
                panelLabel("Label10", {3000, 600, 255, 255}).colour(blue).text("â"),
                panelLabel("Label9", {3000, 2760, 255, 255}).colour(blue).text("ô"),
                shape("Shape5", {6600, 3000, 135, 135}).colour(blue),
                shape("Shape4", {6600, 480, 135, 135}).colour(blue),
                shape("Shape3", {2880, 480, 135, 135}).colour(blue),
                shape("Shape2", {2880, 3000, 135, 135}).colour(blue),
                shape("Shape1", {2880, 480, 3855, 2655}).colour(red).width(2).opaque(lightGrey).filled(lightGrey),
                panelLabel("Label4", {2760, 3120, 255, 255}).text("D"),
                panelLabel("Label3", {6720, 3120, 255, 255}).text("C"),
                panelLabel("Label2", {6720, 240, 255, 255}).text("B"),
                panelLabel("Label1", {2760, 240, 255, 255}).text("A"),
            })};
        // The leading 3 is the number of Command3, the worked answer.
        ask(3, "Mais oui, c'est tout a fait... raté !", "Ta réponse est juste, c'est chouette !",
            {
                "Pour t'aider, l'aire du rectangle est égale au grand côté multiplié par le petit côté : A = L × l.",
                "Les unités de surface sont exprimées en centaine (00).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// QRect1 asks for the perimeter from c = 32 mm and b = 27 mm, with the answer in cm. It has the
// same figure as QRect, but the rectangle is 120 wider (3975), and every right-hand mark and
// letter, and the centred a and c, moves to follow it: 120 right, or 120 for the centred letters.
class QRect1 : public QuestionScreen {
public:
    QRect1(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1095, 1500, 9615, 6840};
        // Worked answer: c and b are adjacent sides, so they are the length and the width. (32 +
        // 27) × 2 = 118 mm, and 10 mm = 1 cm, so 11,8 cm, the text of Command1.
        controls = {panel(9645, 7125,
            {
                helpButton("Command8", 480),
                unitsButton("Command7", 3600, 1095),
                forwardButton("Command6", 7680, 1215),
                calculatorButton("Command5", 5040, 1095),
            },
            answerRow(4800, {
                {"Command4", "1,118 cm", 6600, 1215},
                {"Command3", "0,011 8 cm", 5040, 1215},
                {"Command2", "0,118 cm", 3360, 1215},
                {"Command1", "11,8 cm", 1800, 1215},
            }),
            {
                questionFrame("Shape6", {1440, 3600, 6735, 855}).colour(yellow),
                unitLabel("Label5", {4200, 4200, 1455, 255}).colour(magenta).text("Résultat en cm."),
                panelLabel("Label20", {2520, 1680, 255, 255}).colour(cyan).rightAligned().text("d"),
                panelLabel("Label19", {4800, 3120, 255, 255}).colour(cyan).centred().transparent().text("c"),
                panelLabel("Label18", {6960, 1680, 255, 255}).colour(cyan).text("b"),
                panelLabel("Label17", {4800, 240, 255, 255}).colour(cyan).centred().transparent().text("a"),
                panelLabel("Label13", {1680, 3720, 6375, 495}).colour(teal).centred()
                    .text("Le côté c mesure 32 mm et le côté b mesure 27 mm, quel est le périmètre de ce "
                          "rectangle ?"),
                panelLabel("Label12", {6480, 2760, 255, 255}).colour(blue).rightAligned().text("î"),
                panelLabel("Label11", {6480, 600, 255, 255}).colour(blue).rightAligned().text("ê"),
                panelLabel("Label10", {3000, 600, 255, 255}).colour(blue).text("â"),
                panelLabel("Label9", {3000, 2760, 255, 255}).colour(blue).text("ô"),
                shape("Shape5", {6720, 3000, 135, 135}).colour(blue),
                shape("Shape4", {6720, 480, 135, 135}).colour(blue),
                shape("Shape3", {2880, 480, 135, 135}).colour(blue),
                shape("Shape2", {2880, 3000, 135, 135}).colour(blue),
                shape("Shape1", {2880, 480, 3975, 2655}).colour(red).width(2).opaque(lightGrey).filled(lightGrey),
                panelLabel("Label4", {2760, 3120, 255, 255}).text("D"),
                panelLabel("Label3", {6840, 3120, 255, 255}).text("C"),
                panelLabel("Label2", {6840, 240, 255, 255}).text("B"),
                panelLabel("Label1", {2760, 240, 255, 255}).text("A"),
            })};
        // The brackets make the formula give the perimeter: (L + l) × 2.
        ask(1, "Y'a un os, c'est dans sa grosse tête !", "Réponse exacte, c'est bien compris !",
            {
                "Pour t'aider, le périmètre du rectangle est égal au grand côté plus le petit côté multiplié par "
                "2 : P = (L + l) × 2.",
                "Les unités de longueur sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// The rectangle with its diagonals and perpendicular bisectors crossing at
// the centre c (4800,1800); e, f, g, h the midpoints of AB, BC, DC, AD.
class QRect2 : public QuestionScreen {
public:
    // QRect2 asks for the angle ABC. It builds its base with the units-first row layout, and its
    // calculator and units buttons are 975 wide rather than 1095.
    QRect2(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::UnitsFirst) {
        place = {1095, 1500, 9600, 6855};
        // No calculation is needed: every angle of a rectangle is right, so ABC = 90°, the text of
        // Command2, and the 5 m by 3 m in Label6 plays no part. Shape1 spans x 2760 to 6855 and y
        // 480 to 3135. The line hf is at y 1800 and eg at x 4800, and the diagonals AC and DB
        // cross at (4800,1800). Shape2, 495 wide from (4560,1560), is centred there, beside the
        // letter c. Small white shapes sit on f and g, and blue Shape6 sits in corner D.
        controls = {panel(9645, 6885,
            {
                helpButton("Command8", 600),
                forwardButton("Command7", 7440, 1215),
                calculatorButton("Command6", 5040, 975),
                unitsButton("Command5", 3600, 975),
            },
            answerRow(4680, {
                {"Command4", "45°", 6600, 1095},
                {"Command3", "60°", 5040, 1215},
                {"Command2", "90°", 3480, 1215},
                {"Command1", "120°", 1920, 1215},
            }),
            {
                panelLabel("Label6", {3000, 3600, 3735, 255}).centred()
                    .text("La longueur mesure 5 m et le largeur 3 m."),
                questionFrame("Shape3", {1920, 3480, 5895, 735}).colour(green).width(2),
                panelLabel("Label15", {4800, 1680, 255, 255}).colour(black).transparent().text("c"),
                shape("Shape6", {2760, 2880, 255, 255}).colour(blue),
                shape("Shape5", {6720, 1800, 135, 135}).colour(white),
                shape("Shape2", {4560, 1560, 495, 495}).colour(white),
                shape("Shape4", {4800, 3000, 135, 135}).colour(white),
                panelLabel("Label12", {4680, 3120, 255, 255}).colour(white).centred().transparent().text("g"),
                panelLabel("Label11", {2520, 1680, 135, 255}).colour(white).text("h"),
                panelLabel("Label10", {6960, 1680, 135, 255}).colour(white).text("f"),
                panelLabel("Label9", {4680, 240, 255, 255}).colour(white).centred().transparent().text("e"),
                shape("Shape1", {2760, 480, 4095, 2655}).colour(red).width(2),
                panelLabel("Label5", {2160, 3840, 5415, 255}).colour(blue).centred()
                    .text("Quel est la mesure de l'angle ABC ?"),
                line("Line4", {2760, 1800}, {6840, 1800}).colour(white),  // hf
                line("Line3", {4800, 480}, {4800, 3120}).colour(white),   // eg
                line("Line1", {2760, 480}, {6840, 3120}).colour(blue),    // AC
                panelLabel("Label4", {2640, 3120, 255, 255}).text("D"),
                panelLabel("Label3", {6840, 3120, 255, 255}).text("C"),
                panelLabel("Label2", {6840, 240, 255, 255}).text("B"),
                line("Line2", {2760, 3120}, {6840, 480}).colour(blue),    // DB
                panelLabel("Label1", {2640, 240, 255, 255}).text("A"),
            })};
        // The leading 2 is the number of Command2, the worked answer. The hints give no method.
        ask(2, "Réponse stupide, c'est si facile !", "Facile, mais, ta réponse est lucide.",
            {
                "Pour t'aider...",
                "Il n'y aura pas d'aide !",
                "Ça m'épuise.",
                "Révise, garnement.",
            });
    }
};

// The same figure on a narrower rectangle, centre c at (4800,1800).
class QRect3 : public QuestionScreen {
public:
    // QRect3 draws the same lines on a rectangle 3855 wide starting at x 2880. The lines hf and AC
    // stop at x 6720.
    QRect3(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::UnitsFirst) {
        place = {1080, 1515, 9630, 6840};
        // Worked answer: e is the midpoint of AB, and AB is the length, so Ae = 8,52 dm ÷ 2 = 4,26
        // dm = 42,6 cm, the text of Command2. Command4 (85,2 cm) is the whole length and Command3
        // (62,3 cm) the whole width, so the width in Label6 serves only as a distractor.
        controls = {panel(9645, 7005,
            {
                helpButton("Command8", 600),
                forwardButton("Command7", 7560, 1215),
                calculatorButton("Command6", 5040, 975),
                unitsButton("Command5", 3720, 975),
            },
            answerRow(4680, {
                {"Command4", "85,2 cm", 6600, 1095},
                {"Command3", "62,3 cm", 5040, 1215},
                {"Command2", "42,6 cm", 3480, 1215},
                {"Command1", "31,2 cm", 1920, 1215},
            }),
            {
                panelLabel("Label6", {1800, 3600, 6015, 255}).colour(magenta).centred()
                    .text("La longueur de ce rectangle fait 8,52 dm et sa largeur 6,23 dm."),
                questionFrame("Shape3", {1680, 3480, 6255, 735}).colour(green).width(2),
                panelLabel("Label15", {4800, 1680, 255, 255}).colour(black).transparent().text("c"),
                shape("Shape6", {2880, 2880, 255, 255}).colour(blue),
                shape("Shape5", {6600, 1800, 135, 135}).colour(white),
                shape("Shape2", {4560, 1560, 495, 495}).colour(white),
                shape("Shape4", {4800, 3000, 135, 135}).colour(white),
                panelLabel("Label12", {4680, 3120, 255, 255}).colour(white).centred().transparent().text("g"),
                panelLabel("Label11", {2640, 1680, 135, 255}).colour(white).text("h"),
                panelLabel("Label10", {6840, 1680, 135, 255}).colour(white).text("f"),
                panelLabel("Label9", {4680, 240, 255, 255}).colour(white).centred().transparent().text("e"),
                shape("Shape1", {2880, 480, 3855, 2655}).colour(red).width(2),
                panelLabel("Label5", {1680, 3840, 6255, 255}).colour(white).centred()
                    .text("Quel est la mesure de la demie-droite Ae en cm ?"),
                line("Line4", {2880, 1800}, {6720, 1800}).colour(white),  // hf
                line("Line3", {4800, 480}, {4800, 3120}).colour(white),   // eg
                line("Line1", {2880, 480}, {6720, 3120}).colour(blue),    // AC
                panelLabel("Label4", {2760, 3120, 255, 255}).text("D"),
                panelLabel("Label3", {6720, 3120, 255, 255}).text("C"),
                panelLabel("Label2", {6720, 240, 255, 255}).text("B"),
                line("Line2", {2880, 3120}, {6720, 480}).colour(blue),    // DB
                panelLabel("Label1", {2760, 240, 255, 255}).text("A"),
            })};
        // The leading 2 is the number of Command2, the worked answer. The hints lead from the
        // length AB to e lying on it.
        ask(2, "Tu le fais exprès, c'est trop bête !", "Réponse intelligente, c'est clair !",
            {
                "Pour t'aider, la longueur est AB.",
                "La demie-droite Ae appartient à AB.",
                "C'est pas plus dur que ça !",
            });
    }
};

}  // namespace

// Registers the four rectangle screens under qrect, qrect1, qrect2 and qrect3.
void registerRectangleChain(Registry& registry) {
    registry.add<QRect>("qrect");
    registry.add<QRect1>("qrect1");
    registry.add<QRect2>("qrect2");
    registry.add<QRect3>("qrect3");
}

}  // namespace ondivar::quizzes
