// The square's four questions: area and perimeter on the plain square, then
// two angle questions on the square drawn with its diagonals and bisectors.
#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

// The square ABCD with its right-angle marks, angle letters and side letters,
// around the question frame and its labels, in layout order.
std::vector<Control> plainSquare(Control frame, Control unitLabel, Control questionLabel) {
    // Each caller passes its own frame, unit label and question label, which take fixed slots in
    // the list. The square is Shape1 at 3600,480 with side 2655, and each 135 mark sits flush in a
    // corner: 3600 + 2655 − 135 = 6120 for B and C.
    return {
        std::move(frame),
        std::move(unitLabel),
        panelLabel("Label20", {3240, 1680, 255, 255}).colour(cyan).rightAligned().text("d"),
        label("Label19", {4800, 3120, 255, 255}).colour(cyan).centred().transparent().text("c"),
        panelLabel("Label18", {6360, 1680, 255, 255}).colour(cyan).text("b"),
        label("Label17", {4800, 240, 255, 255}).colour(cyan).centred().transparent().text("a"),
        std::move(questionLabel),
        panelLabel("Label12", {5880, 2760, 255, 255}).colour(blue).rightAligned().text("î"),
        panelLabel("Label11", {5880, 600, 255, 255}).colour(blue).rightAligned().text("ê"),
        panelLabel("Label10", {3720, 600, 255, 255}).colour(blue).text("â"),
        panelLabel("Label9", {3720, 2760, 255, 255}).colour(blue).text("ô"),
        shape("Shape5", {6120, 3000, 135, 135}).colour(blue),
        shape("Shape4", {6120, 480, 135, 135}).colour(blue),
        shape("Shape3", {3600, 480, 135, 135}).colour(blue),
        shape("Shape2", {3600, 3000, 135, 135}).colour(blue),
        shape("Shape1", {3600, 480, 2655, 2655}).colour(red).width(2).opaque(lightGrey).filled(lightGrey),
        panelLabel("Label4", {3480, 3120, 255, 255}).text("D"),
        panelLabel("Label3", {6240, 3120, 255, 255}).text("C"),
        panelLabel("Label2", {6240, 240, 255, 255}).text("B"),
        panelLabel("Label1", {3480, 240, 255, 255}).text("A"),
    };
}

// The square ABCD with its diagonals, its perpendicular bisectors crossing at
// c and their right-angle marks, around the question frame and its two
// labels (the data, then the question), in layout order.
std::vector<Control> crossedSquare(Control dataLabel, Control frame, Control questionLabel) {
    // The perpendicular bisectors cross at the square's centre: 4920 is halfway between 3600 and
    // 6240, and 1800 is halfway between 480 and 3120. The blue segments Line5 to Line8 form a
    // small diamond whose points lie 480 from that centre, and Line1 and Line2 are the diagonals
    // AC and BD.
    return {
        std::move(dataLabel),
        std::move(frame),
        label("Label15", {4800, 1680, 255, 255}).colour(black).transparent().text("c"),
        line("Line8", {4920, 2280}, {5400, 1800}).colour(blue),
        line("Line7", {4920, 1320}, {5400, 1800}).colour(blue),
        line("Line6", {4440, 1800}, {4920, 1320}).colour(blue),
        line("Line5", {4920, 2280}, {4440, 1800}).colour(blue),
        shape("Shape6", {3600, 2880, 255, 255}).colour(blue),
        shape("Shape5", {6120, 1800, 135, 135}).colour(white),
        shape("Shape2", {4680, 1560, 495, 495}).colour(white),
        shape("Shape4", {4800, 3000, 135, 135}).colour(white),
        label("Label12", {4800, 3120, 255, 255}).colour(white).centred().transparent().text("g"),
        panelLabel("Label11", {3360, 1680, 135, 255}).colour(white).text("h"),
        panelLabel("Label10", {6360, 1680, 135, 255}).colour(white).text("f"),
        label("Label9", {4800, 240, 255, 255}).colour(white).centred().transparent().text("e"),
        shape("Shape1", {3600, 480, 2655, 2655}).colour(red).width(2),
        std::move(questionLabel),
        line("Line4", {3600, 1800}, {6240, 1800}).colour(white),
        line("Line3", {4920, 480}, {4920, 3120}).colour(white),
        line("Line1", {3600, 480}, {6240, 3120}).colour(blue),
        panelLabel("Label4", {3480, 3120, 255, 255}).text("D"),
        panelLabel("Label3", {6240, 3120, 255, 255}).text("C"),
        panelLabel("Label2", {6240, 240, 255, 255}).text("B"),
        line("Line2", {3600, 3120}, {6240, 480}).colour(blue),
        panelLabel("Label1", {3480, 240, 255, 255}).text("A"),
    };
}

// Area question. It is the only one of the four screens that sets a fixed dialog border, hides its
// taskbar button, darkens the background and gives its buttons access keys; the other three leave
// these as the base sets them.
class QCarre : public QuestionScreen {
public:
    // The row layout passed to the base matches the command names below: with CalculatorFirst,
    // Command5 is the calculator, Command6 forward, Command7 units and Command8 help.
    QCarre(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1095, 1500, 9630, 6870};
        border = Border::FixedDialog;
        inTaskbar = false;
        backColour = darkerGrey;
        // The four answers share one row at 4680, each given as command name, text, left edge and
        // width.
        controls = {panel(9645, 6885,
            {
                withAccessKey(helpButton("Command8", 600)),
                withAccessKey(unitsButton("Command7", 3600, 1095)),
                withAccessKey(forwardButton("Command6", 7560, 1215)),
                withAccessKey(calculatorButton("Command5", 5160, 1095)),
            },
            answerRow(4680, {
                {"Command4", "0,150 06 dm²", 6600, 1335},
                {"Command3", "15,006 dm²", 5040, 1215},
                {"Command2", "1,500 6 dm²", 3360, 1215},
                {"Command1", "150,06 dm²", 1800, 1215},
            }),
            plainSquare(
                questionFrame("Shape6", {1560, 3600, 6495, 735}).colour(blue),
                unitLabel("Label5", {4200, 4080, 1455, 255}).colour(red).text("Résultat en dm²."),
                panelLabel("Label13", {2040, 3720, 5775, 255}).colour(green)
                    .text("Le côté b mesure 12,25 cm, quel est l'aire de ce carré ?")
                    .font(fonts::sansBold975)))};
        // The 2 matches Command2. A side of 12,25 cm gives 12,25² = 150,0625 cm², which is 1,500
        // 625 dm², shown to four decimals as 1,500 6 dm².
        ask(2, "Erreur, c'est totalement faux, réfléchis un peu !",
            "Bravo, c'est totalement vrai, c'est très bien.",
            {
                "Pour t'aider, l'aire du carré est égale au carré d'un côté : A = c².",
                "Les unités de surface sont exprimées en centaine (00).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// Perimeter question on the same plain square, with the same button layout as QCarre but with the
// base's border, taskbar and colours.
class QCarre1 : public QuestionScreen {
public:
    // The constructor follows QCarre's order: place, then controls, then ask with the wrong-answer
    // message, the right-answer message and the hints.
    QCarre1(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::CalculatorFirst) {
        place = {1125, 1515, 9645, 6885};
        // The calculator button sits at 5040 here, against 5160 on the area screen; the other
        // three buttons keep their places.
        controls = {panel(9645, 6885,
            {
                helpButton("Command8", 600),
                unitsButton("Command7", 3600, 1095),
                forwardButton("Command6", 7560, 1215),
                calculatorButton("Command5", 5040, 1095),
            },
            answerRow(4680, {
                {"Command4", "0,027 28 m", 6600, 1215},
                {"Command3", "2,728 m", 5040, 1215},
                {"Command2", "0,272 8 m", 3360, 1215},
                {"Command1", "27,28 m", 1800, 1215},
            }),
            plainSquare(
                questionFrame("Shape6", {1440, 3600, 6735, 735}).colour(yellow),
                unitLabel("Label5", {4200, 4080, 1455, 255}).colour(red).text("Résultat en m."),
                panelLabel("Label13", {1680, 3720, 6375, 255}).colour(green)
                    .text("Le côté c mesure 6,82 dm, quel est le périmètre de ce carré ?")
                    .font(fonts::sansBold975)))};
        // The 3 matches Command3: 6,82 dm × 4 = 27,28 dm, which is 2,728 m.
        ask(3, "Mais non, réponse fausse, c'est nul !", "Ta réponse est juste, c'est super !",
            {
                "Pour t'aider, le périmètre du carré est égale à un côté multiplié par 4 : P = c × 4.",
                "Les unités de longueurs sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

// First angle question, on the crossed square. It passes UnitsFirst, so Command5 is the units
// button and Command6 the calculator, the reverse of the first two screens.
class QCarre2 : public QuestionScreen {
public:
    QCarre2(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::UnitsFirst) {
        place = {1095, 1515, 9660, 6765};
        // Both angle screens offer the same four answers in the same order, so only the figure's
        // data line and the question tell them apart.
        controls = {panel(9645, 6765,
            {
                helpButton("Command8", 720),
                forwardButton("Command7", 7560, 1215),
                calculatorButton("Command6", 5040, 975),
                unitsButton("Command5", 3720, 975),
            },
            answerRow(4560, {
                {"Command4", "360°", 6600, 1095},
                {"Command3", "90°", 5040, 1215},
                {"Command2", "180°", 3480, 1215},
                {"Command1", "45°", 1920, 1215},
            }),
            crossedSquare(
                panelLabel("Label6", {3000, 3600, 3735, 255}).colour(windowText)
                    .text("Le côté de ce carré fait 19,58 mm de long.").centred(),
                questionFrame("Shape3", {1920, 3480, 5895, 735}).colour(green).width(2),
                panelLabel("Label5", {2160, 3840, 5415, 255}).colour(blue)
                    .text("Quel est la mesure des angles formés par les médiatrices ?").centred()))};
        // The 4 matches Command4, 360°: the bisectors make four right angles, 4 × 90° = 360°,
        // which is what the end of the first hint points at.
        ask(4, "N'importe quoi, tu ne réfléchis pas !", "Ta réponse est vraie, c'est extra !",
            {
                "Pour t'aider, les angles formés à l'intersection des diagonales ou des médiatrices d'un carré "
                "sont tous droits. Ils mesurent tous 90°. Comme il y en a quatre !",
                "Simple, non ?",
            });
    }
};

// Second angle question, with the same figure and answers as QCarre2 but with the forward,
// calculator and units buttons shifted.
class QCarre3 : public QuestionScreen {
public:
    QCarre3(Desktop& d, std::string name) : QuestionScreen(d, std::move(name), RowLayout::UnitsFirst) {
        place = {1110, 1500, 9645, 6885};
        controls = {panel(9645, 6885,
            {
                helpButton("Command8", 720),
                forwardButton("Command7", 7440, 1215),
                calculatorButton("Command6", 5160, 975),
                unitsButton("Command5", 3840, 975),
            },
            answerRow(4560, {
                {"Command4", "360°", 6600, 1095},
                {"Command3", "90°", 5040, 1215},
                {"Command2", "180°", 3480, 1215},
                {"Command1", "45°", 1920, 1215},
            }),
            crossedSquare(
                panelLabel("Label6", {3000, 3600, 3735, 255}).colour(magenta)
                    .text("Le côté de ce carré fait 7,62 m de long.").centred(),
                questionFrame("Shape3", {1680, 3480, 6255, 735}).colour(green).width(2),
                panelLabel("Label5", {1680, 3840, 6255, 255}).colour(green)
                    .text("Quel est la mesure de l'angle formé par le côté BC et la diagonale BD ?")
                    .centred()))};
        // The 1 matches Command1, 45°: the diagonal BD halves the 90° corner at B, and 90° ÷ 2 =
        // 45°.
        ask(1, "Non, c'est pas ça, tu es piégé !", "Réponse correcte, c'est très bien !",
            {
                "Pour t'aider, les angles formés par les côtés d'un carré sont tous droits. Ils mesurent tous 90°.",
                "Comme la diagonale coupe l'angle en deux !",
                "Plus facile, y'a pas !",
            });
    }
};

}  // namespace

// Each of the four screens is registered under its class name in lower case, the name the desktop
// knows it by.
void registerSquareChain(Registry& registry) {
    registry.add<QCarre>("qcarre");
    registry.add<QCarre1>("qcarre1");
    registry.add<QCarre2>("qcarre2");
    registry.add<QCarre3>("qcarre3");
}

}  // namespace ondivar::quizzes
