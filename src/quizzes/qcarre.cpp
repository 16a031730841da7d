// The square's four questions: area and perimeter on the plain square, then
// two angle questions on the square drawn with its diagonals and bisectors.
#include "quizzes/chains.h"
#include "quizzes/question_screen.h"

namespace ondivar::quizzes {

namespace {

using namespace ui;
using namespace ui::colours;

// The vertex letters A, B, C, D of both figures, from D to A.
Control vertexLetter(const char* name, const char* letter, Point at) {
    return label(name, {at.x, at.y, 255, 255}).opaque(lightGrey).text(letter);
}

// The square ABCD with its right-angle marks, angle letters and side letters,
// around the question frame and its labels, in layout order.
std::vector<Control> plainSquare(Control frame, Control unitLabel, Control questionLabel) {
    return {
        std::move(frame),
        std::move(unitLabel),
        label("Label20", {3240, 1680, 255, 255}).colour(cyan).rightAligned().opaque(lightGrey).text("d"),
        label("Label19", {4800, 3120, 255, 255}).colour(cyan).centred().transparent().text("c"),
        label("Label18", {6360, 1680, 255, 255}).colour(cyan).opaque(lightGrey).text("b"),
        label("Label17", {4800, 240, 255, 255}).colour(cyan).centred().transparent().text("a"),
        std::move(questionLabel),
        label("Label12", {5880, 2760, 255, 255}).colour(blue).rightAligned().opaque(lightGrey).text("î"),
        label("Label11", {5880, 600, 255, 255}).colour(blue).rightAligned().opaque(lightGrey).text("ê"),
        label("Label10", {3720, 600, 255, 255}).colour(blue).opaque(lightGrey).text("â"),
        label("Label9", {3720, 2760, 255, 255}).colour(blue).opaque(lightGrey).text("ô"),
        shape("Shape5", {6120, 3000, 135, 135}).colour(blue),
        shape("Shape4", {6120, 480, 135, 135}).colour(blue),
        shape("Shape3", {3600, 480, 135, 135}).colour(blue),
        shape("Shape2", {3600, 3000, 135, 135}).colour(blue),
        shape("Shape1", {3600, 480, 2655, 2655}).colour(red).width(2).opaque(lightGrey).filled(lightGrey),
        vertexLetter("Label4", "D", {3480, 3120}),
        vertexLetter("Label3", "C", {6240, 3120}),
        vertexLetter("Label2", "B", {6240, 240}),
        vertexLetter("Label1", "A", {3480, 240}),
    };
}

// The square ABCD with its diagonals, its perpendicular bisectors crossing at
// c and their right-angle marks, around the question frame and its two
// labels (the data, then the question), in layout order.
std::vector<Control> crossedSquare(Control dataLabel, Control frame, Control questionLabel) {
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
        label("Label11", {3360, 1680, 135, 255}).colour(white).opaque(lightGrey).text("h"),
        label("Label10", {6360, 1680, 135, 255}).colour(white).opaque(lightGrey).text("f"),
        label("Label9", {4800, 240, 255, 255}).colour(white).centred().transparent().text("e"),
        shape("Shape1", {3600, 480, 2655, 2655}).colour(red).width(2),
        std::move(questionLabel),
        line("Line4", {3600, 1800}, {6240, 1800}).colour(white),
        line("Line3", {4920, 480}, {4920, 3120}).colour(white),
        line("Line1", {3600, 480}, {6240, 3120}).colour(blue),
        vertexLetter("Label4", "D", {3480, 3120}),
        vertexLetter("Label3", "C", {6240, 3120}),
        vertexLetter("Label2", "B", {6240, 240}),
        line("Line2", {3600, 3120}, {6240, 480}).colour(blue),
        vertexLetter("Label1", "A", {3480, 240}),
    };
}

Control questionFrame(const char* name, Rect r, Colour colour, int width) {
    return shape(name, r).kindOf(ShapeKind::RoundedRectangle).colour(colour).width(width);
}

Control questionLabel(const char* name, Rect r, Colour colour, const char* text) {
    return label(name, r).colour(colour).opaque(lightGrey).text(text);
}

class QCarre : public QuestionScreen {
public:
    explicit QCarre(Desktop& d) : QuestionScreen(d, "qcarre", RowLayout::CalculatorFirst) {
        place = {1095, 1500, 9630, 6870};
        border = Border::FixedDialog;
        inTaskbar = false;
        backColour = darkerGrey;
        controls = {panel(9645, 6885,
            {
                withAccessKey(helpButton({600, 6120, 1335, 375})),
                withAccessKey(unitsButton({3600, 6120, 1095, 375})),
                withAccessKey(forwardButton({7560, 6120, 1215, 375})),
                withAccessKey(calculatorButton({5160, 6120, 1095, 375})),
                answerButton(4, "0,150 06 dm²", {6600, 4680, 1335, 375}),
                answerButton(3, "15,006 dm²", {5040, 4680, 1215, 375}),
                answerButton(2, "1,500 6 dm²", {3360, 4680, 1215, 375}),
                answerButton(1, "150,06 dm²", {1800, 4680, 1215, 375}),
            },
            plainSquare(
                questionFrame("Shape6", {1560, 3600, 6495, 735}, blue, 1),
                questionLabel("Label5", {4200, 4080, 1455, 255}, red, "Résultat en dm².").centred(),
                questionLabel("Label13", {2040, 3720, 5775, 255}, green,
                              "Le côté b mesure 12,25 cm, quel est l'aire de ce carré ?")
                    .font(fonts::sansBold975)))};
        ask(2, "Erreur, c'est totalement faux, réfléchis un peu !",
            "Bravo, c'est totalement vrai, c'est très bien.",
            {
                "Pour t'aider, l'aire du carré est égale au carré d'un côté : A = c².",
                "Les unités de surface sont exprimées en centaine (00).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

class QCarre1 : public QuestionScreen {
public:
    explicit QCarre1(Desktop& d) : QuestionScreen(d, "qcarre1", RowLayout::CalculatorFirst) {
        place = {1125, 1515, 9645, 6885};
        controls = {panel(9645, 6885,
            {
                helpButton({600, 6120, 1335, 375}),
                unitsButton({3600, 6120, 1095, 375}),
                forwardButton({7560, 6120, 1215, 375}),
                calculatorButton({5040, 6120, 1095, 375}),
                answerButton(4, "0,027 28 m", {6600, 4680, 1215, 375}),
                answerButton(3, "2,728 m", {5040, 4680, 1215, 375}),
                answerButton(2, "0,272 8 m", {3360, 4680, 1215, 375}),
                answerButton(1, "27,28 m", {1800, 4680, 1215, 375}),
            },
            plainSquare(
                questionFrame("Shape6", {1440, 3600, 6735, 735}, yellow, 1),
                questionLabel("Label5", {4200, 4080, 1455, 255}, red, "Résultat en m.").centred(),
                questionLabel("Label13", {1680, 3720, 6375, 255}, green,
                              "Le côté c mesure 6,82 dm, quel est le périmètre de ce carré ?")
                    .font(fonts::sansBold975)))};
        ask(3, "Mais non, réponse fausse, c'est nul !", "Ta réponse est juste, c'est super !",
            {
                "Pour t'aider, le périmètre du carré est égale à un côté multiplié par 4 : P = c × 4.",
                "Les unités de longueurs sont exprimées en dizaine (0).",
                "Refais le calcul, regarde les unités.",
            });
    }
};

class QCarre2 : public QuestionScreen {
public:
    explicit QCarre2(Desktop& d) : QuestionScreen(d, "qcarre2", RowLayout::UnitsFirst) {
        place = {1095, 1515, 9660, 6765};
        controls = {panel(9645, 6765,
            {
                helpButton({720, 6120, 1335, 375}),
                forwardButton({7560, 6120, 1215, 375}),
                calculatorButton({5040, 6120, 975, 375}),
                unitsButton({3720, 6120, 975, 375}),
                answerButton(4, "360°", {6600, 4560, 1095, 375}),
                answerButton(3, "90°", {5040, 4560, 1215, 375}),
                answerButton(2, "180°", {3480, 4560, 1215, 375}),
                answerButton(1, "45°", {1920, 4560, 1215, 375}),
            },
            crossedSquare(
                questionLabel("Label6", {3000, 3600, 3735, 255}, windowText,
                              "Le côté de ce carré fait 19,58 mm de long.").centred(),
                questionFrame("Shape3", {1920, 3480, 5895, 735}, green, 2),
                questionLabel("Label5", {2160, 3840, 5415, 255}, blue,
                              "Quel est la mesure des angles formés par les médiatrices ?").centred()))};
        ask(4, "N'importe quoi, tu ne réfléchis pas !", "Ta réponse est vraie, c'est extra !",
            {
                "Pour t'aider, les angles formés à l'intersection des diagonales ou des médiatrices d'un carré "
                "sont tous droits. Ils mesurent tous 90°. Comme il y en a quatre !",
                "Simple, non ?",
            });
    }
};

class QCarre3 : public QuestionScreen {
public:
    explicit QCarre3(Desktop& d) : QuestionScreen(d, "qcarre3", RowLayout::UnitsFirst) {
        place = {1110, 1500, 9645, 6885};
        controls = {panel(9645, 6885,
            {
                helpButton({720, 6120, 1335, 375}),
                forwardButton({7440, 6120, 1215, 375}),
                calculatorButton({5160, 6120, 975, 375}),
                unitsButton({3840, 6120, 975, 375}),
                answerButton(4, "360°", {6600, 4560, 1095, 375}),
                answerButton(3, "90°", {5040, 4560, 1215, 375}),
                answerButton(2, "180°", {3480, 4560, 1215, 375}),
                answerButton(1, "45°", {1920, 4560, 1215, 375}),
            },
            crossedSquare(
                questionLabel("Label6", {3000, 3600, 3735, 255}, magenta,
                              "Le côté de ce carré fait 7,62 m de long.").centred(),
                questionFrame("Shape3", {1680, 3480, 6255, 735}, green, 2),
                questionLabel("Label5", {1680, 3840, 6255, 255}, green,
                              "Quel est la mesure de l'angle formé par le côté BC et la diagonale BD ?")
                    .centred()))};
        ask(1, "Non, c'est pas ça, tu es piégé !", "Réponse correcte, c'est très bien !",
            {
                "Pour t'aider, les angles formés par les côtés d'un carré sont tous droits. Ils mesurent tous 90°.",
                "Comme la diagonale coupe l'angle en deux !",
                "Plus facile, y'a pas !",
            });
    }
};

}  // namespace

void registerSquareChain(Registry& registry) {
    registry.add<QCarre>("qcarre");
    registry.add<QCarre1>("qcarre1");
    registry.add<QCarre2>("qcarre2");
    registry.add<QCarre3>("qcarre3");
}

}  // namespace ondivar::quizzes
