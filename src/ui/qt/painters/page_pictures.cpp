#include "ui/qt/painters/painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "pictures/pictures.h"

// The pictures of the pages.
namespace ondivar::painters::painting {

namespace {

// The angles page's icon: a skier going down a snowy slope, mountains behind
// and a yellow sun in a blue sky.
void paintSkier(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 32, 32), QColor(0x30, 0x80, 0xFF));
    p.setRenderHint(QPainter::Antialiasing, true);
    // The sun.
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(7, 6.5), 4, 4);
    // The mountains, grey with snowy tops.
    fillPolygon(p, QPolygonF{{-2, 22}, {9, 11}, {16, 17}, {23, 8}, {34, 19}, {34, 24}, {-2, 24}},
                QColor(0x70, 0x70, 0x90));
    fillPolygon(p, QPolygonF{{6, 14}, {9, 11}, {12, 14}, {10, 13}, {8, 14.5}}, kWhite);
    fillPolygon(p, QPolygonF{{19.5, 12}, {23, 8}, {27, 12}, {24.5, 11}, {22, 12.5}}, kWhite);
    // The slope, from the upper right down to the lower left, with its shade.
    fillPolygon(p, QPolygonF{{34, 12}, {34, 34}, {-2, 34}, {-2, 27}}, kWhite);
    fillPolygon(p, QPolygonF{{34, 24}, {34, 34}, {10, 34}}, QColor(0xC8, 0xD8, 0xF0));
    // The skier, leaning forward down the slope: skis, legs, red jacket, head,
    // a pole; all within the part a bordered box of 495 twips shows.
    p.translate(-1.5, -3.5);
    p.setPen(QPen(kBlack, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 27.5), QPointF(19, 23.5));    // the skis
    p.drawLine(QPointF(21, 16), QPointF(18.5, 25));     // the pole
    p.setPen(QPen(kNavy, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 20.5), QPointF(12, 25.5));  // the legs
    p.drawLine(QPointF(14.5, 20.5), QPointF(15, 24.5));
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 20), QPointF(17.5, 15.5));  // the jacket
    p.setPen(QPen(kRed, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 16.5), QPointF(20.5, 18));  // an arm
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xC0, 0x90));
    p.drawEllipse(QPointF(18.5, 13), 1.7, 1.7);
    p.setBrush(Qt::NoBrush);
}

// The help pages' icon: a wide-open eye, dark blue iris and black lashes, on a
// transparent ground.
void paintEye(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath white;
    white.moveTo(2, 17);
    white.cubicTo(8, 7, 24, 7, 30, 17);
    white.cubicTo(24, 26, 8, 26, 2, 17);
    p.fillPath(white, kWhite);
    // The iris, its pupil and a glint, within the white.
    p.save();
    p.setClipPath(white);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(QPointF(16, 16.5), 6.5, 6.5);
    p.setBrush(QColor(0x20, 0x40, 0xC0));
    p.drawEllipse(QPointF(16, 16.5), 4.5, 4.5);
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(16, 16.5), 2.5, 2.5);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(17.5, 14.5), 1.2, 1.2);
    p.restore();
    // The lids and, along the upper one, the lashes.
    p.setPen(QPen(kBlack, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(white);
    p.setPen(QPen(kBlack, 1.3, Qt::SolidLine, Qt::RoundCap));
    const QPointF lashes[][2] = {{{6, 12.5}, {3.5, 9}},  {{9.5, 10.3}, {8, 6}},    {{13, 9.3}, {12.5, 4.5}},
                                 {{16, 9.3}, {16, 4}},   {{19, 9.3}, {19.5, 4.5}}, {{22.5, 10.3}, {24, 6}},
                                 {{26, 12.5}, {28.5, 9}}};
    for (const auto& lash : lashes) p.drawLine(lash[0], lash[1]);
}

// A colour of a picture, written as the layouts write colours: &H00BBGGRR&.
QColor colour(std::uint32_t code) { return view::toQColor(ui::Colour{code}); }

// Text whose ink runs from `left` to `right`, on the baseline.
void textBetween(QPainter& p, const QString& text, const QFont& f, qreal left, qreal right, qreal baseline,
                 const QColor& c) {
    const QPainterPath path = textPath(text, f);
    const QRectF ink = path.boundingRect();
    QTransform t;
    t.translate(left, baseline);
    t.scale((right - left) / ink.width(), 1);
    t.translate(-ink.left(), 0);
    p.fillPath(t.map(path), c);
}

// ---- The menu picture -----------------------------------------------------

const QColor kMenuGround = colour(0x00535353);
const QColor kMenuText = colour(0x00F0CAA6);  // light blue

// A menu title or entry, its first letter underlined as an access key.
void menuText(QPainter& p, const QString& text, qreal left, qreal baseline, const QColor& c) {
    const QFont f = sans(12, false);
    p.fillPath(textPath(text, f).translated(left, baseline), c);
    const qreal first = QFontMetricsF(f).horizontalAdvance(text.left(1));
    p.fillRect(QRectF(left, baseline + 2, first, 1), c);
}

// A menu title whose ink runs from `left` to `right`, its first letter underlined.
void menuTitle(QPainter& p, const QString& text, qreal left, qreal right, const QColor& c) {
    const QFont f = sans(12, false);
    textBetween(p, text, f, left, right, 32, c);
    const QRectF ink = textPath(text.left(1), f).boundingRect();
    p.fillRect(QRectF(left, 34, ink.width() * (right - left) / textPath(text, f).boundingRect().width(), 1), c);
}

// An open menu's list: a grey frame with a black shadow, its entries 16
// pixels apart from y 43.
void menuList(QPainter& p, const QRect& box, const QStringList& entries) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(box.left() + 2, box.bottom() + 1, box.width(), 2), kBlack);
    p.fillRect(QRect(box.right() + 1, box.top() + 2, 2, box.height()), kBlack);
    p.setPen(colour(0x00A8A8A8));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < entries.size(); ++i) menuText(p, entries[i], box.left() + 8, 43 + 16 * i + 10, kMenuText);
}

// A note in a slanted hand, its lines filling the box, and the thin straight
// pointers from the note to what it explains.
void note(QPainter& p, const QStringList& lines, const QRectF& box, const QColor& c,
          std::initializer_list<std::pair<QPointF, QPointF>> pointers) {
    QFont f = serif(14, false);
    f.setItalic(true);
    QPainterPath text;
    for (int i = 0; i < lines.size(); ++i) text.addText(0, i * 16.0, f, lines[i]);
    p.fillPath(stretched(text, box), c);
    p.setPen(QPen(c, 1));
    for (const auto& [from, to] : pointers) p.drawLine(from, to);
}

// The menu help picture: the program's window with its menu bar and four
// menus open at once, and coloured notes that say what each menu does.
void paintMenuPicture(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 540, 260), kMenuGround);
    // The title bar, a small program icon at its left end.
    p.fillRect(QRect(0, 0, 540, 19), kNavy);
    p.fillRect(QRect(3, 2, 15, 12), kLightGrey);
    p.fillRect(QRect(5, 4, 11, 8), kBlue);
    p.fillRect(QRect(7, 14, 7, 3), kLightGrey);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(textPath(QStringLiteral("Ondivar 96. V. 1.00. - Menu."), sans(12, true)).translated(24, 14), kYellow);

    // The menu bar, "Sujets" open.
    menuText(p, QStringLiteral("Sujets"), 7, 32, kWhite);
    menuTitle(p, QStringLiteral("Calcul"), 75, 109, kMenuText);
    menuTitle(p, QStringLiteral("Unités"), 144, 177, kMenuText);
    menuTitle(p, QStringLiteral("Volumes"), 213, 257, kMenuText);
    menuTitle(p, QStringLiteral("A propos"), 293, 341, kMenuText);
    menuTitle(p, QStringLiteral("Aide"), 377, 401, kMenuText);
    menuTitle(p, QStringLiteral("Extra"), 460, 488, kMenuText);

    // The open menus.
    menuList(p, QRect(0, 37, 167, 191),
             {QStringLiteral("Le carré"), QStringLiteral("Le rectangle"), QStringLiteral("Le losange"), QString(),
              QStringLiteral("Le trapèze"), QStringLiteral("Les triangles"), QStringLiteral("Le triangle rectangle"),
              QStringLiteral("Le triangle isocèle"), QStringLiteral("Le triangle équilatéral"),
              QStringLiteral("Le cercle, le disque")});
    menuText(p, QStringLiteral("Le parallélogramme"), 8, 43 + 16 * 3 + 10, kWhite);  // the entry being chosen
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(colour(0x00A8A8A8));
    p.drawLine(4, 204, 162, 204);
    p.setRenderHint(QPainter::Antialiasing, true);
    menuText(p, QStringLiteral("Quitter"), 8, 212 + 10, kMenuText);
    menuList(p, QRect(242, 37, 104, 57),
             {QStringLiteral("Programme"), QStringLiteral("Contenu"), QStringLiteral("Auteur")});
    menuList(p, QRect(349, 37, 93, 70),
             {QStringLiteral("Convention"), QStringLiteral("Menu"), QStringLiteral("EAO"), QStringLiteral("QCM")});
    menuList(p, QRect(453, 37, 82, 38), {QStringLiteral("Angles"), QStringLiteral("Parodie")});

    // The notes.
    note(p, {QStringLiteral("Cliques ici"), QStringLiteral("pour voir le"), QStringLiteral("dessin des"),
             QStringLiteral("volumes.")},
         QRectF(181, 49, 53, 49), kCyan, {{QPointF(222, 48), QPointF(233, 36)}});
    note(p, {QStringLiteral("Cliques sur «Unités» pour l'affichage du tableau.")}, QRectF(209, 125, 223, 9),
         view::toQColor(ui::colours::green), {{QPointF(207, 128), QPointF(170, 36)}});
    note(p, {QStringLiteral("Cliques sur «Calcul» pour charger la calculatrice.")}, QRectF(209, 148, 227, 10),
         kYellow, {{QPointF(207, 152), QPointF(108, 36)}});
    note(p, {QStringLiteral("Cliques sur «Sujets» pour dérouler le menu et"),
             QStringLiteral("choisis une figure afin d'étudier le cours pour"),
             QStringLiteral("ensuite répondre dans le Q.C.M..")},
         QRectF(205, 183, 216, 37), kWhite, {{QPointF(203, 186), QPointF(42, 36)}, {QPointF(203, 192), QPointF(132, 98)}});
    note(p, {QStringLiteral("Cliques sur «Quitter» pour mettre"), QStringLiteral("fin au programme")},
         QRectF(40, 228, 166, 28), kMagenta, {{QPointF(72, 228), QPointF(50, 220)}});
}

// ---- The volumes chart -----------------------------------------------------

namespace chart {
const QColor grey = colour(0x00A8A8A8);  // the ground
const QColor white = colour(0x00FCFCFC);
const QColor darkGrey = colour(0x00545454);
const QColor yellow = colour(0x0054FCFC);
const QColor blue = colour(0x00A80000);
const QColor lightBlue = colour(0x00FC5454);
const QColor green = colour(0x0000A800);
const QColor lightGreen = colour(0x0054FC54);
const QColor red = colour(0x000000A8);
const QColor lightRed = colour(0x005454FC);
const QColor magenta = colour(0x00A800A8);
const QColor lightCyan = colour(0x00FCFC54);
const QColor brown = colour(0x000054A8);
}  // namespace chart

// A wire-frame box: its front and back faces and the four edges that join
// their corners.
void wireBox(QPainter& p, const QRect& front, const QRect& back, const QColor& c) {
    for (const QRect& face : {front, back}) {
        pixelLine(p, face.topLeft(), face.topRight(), c);
        pixelLine(p, face.topRight(), face.bottomRight(), c);
        pixelLine(p, face.bottomRight(), face.bottomLeft(), c);
        pixelLine(p, face.bottomLeft(), face.topLeft(), c);
    }
    pixelLine(p, front.topLeft(), back.topLeft(), c);
    pixelLine(p, front.topRight(), back.topRight(), c);
    pixelLine(p, front.bottomRight(), back.bottomRight(), c);
    pixelLine(p, front.bottomLeft(), back.bottomLeft(), c);
}

// An ellipse by its centre and half-axes, one pixel wide.
void chartEllipse(QPainter& p, QPoint centre, int rx, int ry, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rx, ry);
}

// A letter of the small type, its ink's top left corner at the place.
void smallLetter(QPainter& p, const QString& letter, QPoint place, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath path = textPath(letter, sans(12, true));
    const QRectF ink = path.boundingRect();
    p.fillPath(path.translated(place.x() - ink.left(), place.y() - ink.top()), c);
}

// A line of the bold fixed-pitch type, centred on `centre`, its capitals from
// `top` down 9 rows: one cell of 8 pixels a character. A "√" draws a radical
// sign whose bar covers the rest of the line.
void fixedLine(QPainter& p, const QString& text, int centre, int top, const QColor& c) {
    const int left = centre - 4 * static_cast<int>(text.size());
    const QFont f = sans(12, true);
    const qreal capital = textPath(QStringLiteral("E"), f).boundingRect().height();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int cell = left + 8 * static_cast<int>(i);
        if (text[i] == u' ') continue;
        if (text[i] == u'√') {
            pixelLine(p, {cell, top + 5}, {cell + 2, top + 8}, c);
            pixelLine(p, {cell + 2, top + 8}, {cell + 5, top - 3}, c);
            pixelLine(p, {cell + 5, top - 3}, {left + 8 * static_cast<int>(text.size()) - 1, top - 3}, c);
            p.setRenderHint(QPainter::Antialiasing, true);
            continue;
        }
        const QPainterPath glyph = textPath(text.mid(i, 1), f);
        const QRectF ink = glyph.boundingRect();
        // Scaled so that a capital is 9 rows high, on the line's baseline.
        const qreal s = 9.0 / capital;
        QTransform t;
        t.translate(cell + 4, top + 9);
        t.scale(std::min(s, 7.0 / ink.width()), s);
        t.translate(-ink.center().x(), 0);
        p.fillPath(t.map(glyph), c);
    }
}

// The volumes chart: six wire-frame solids with their names and the formulas
// of their volumes, under a title, in a double frame.
void paintVolumesChart(QPainter& p) {
    using namespace chart;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 640, 350), grey);
    p.setPen(white);
    p.drawRect(0, 0, 639, 349);
    p.setPen(darkGrey);
    p.drawRect(3, 3, 633, 343);

    // The title: * V O L U M E S *, each letter over a green square.
    fixedLine(p, QStringLiteral("*"), 244, 16, yellow);
    const QString title = QStringLiteral("VOLUMES");
    for (int i = 0; i < 7; ++i) {
        fixedLine(p, title.mid(i, 1), 268 + 16 * i, 16, yellow);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(265 + 16 * i, 32, 5, 6), green);
    }
    fixedLine(p, QStringLiteral("*"), 388, 16, yellow);

    // The cube.
    wireBox(p, QRect(QPoint(40, 60), QPoint(120, 120)), QRect(QPoint(70, 40), QPoint(150, 100)), lightRed);
    pixelLine(p, {70, 40}, {120, 120}, lightBlue);
    smallLetter(p, QStringLiteral("a"), {104, 33}, lightGreen);
    smallLetter(p, QStringLiteral("a"), {152, 75}, lightGreen);
    smallLetter(p, QStringLiteral("d"), {88, 86}, white);
    fixedLine(p, QStringLiteral("CUBE"), 95, 128, blue);
    fixedLine(p, QStringLiteral("a³ ; d = a√3"), 95, 146, blue);

    // The sphere: its outline, three meridians, the equator and a radius.
    chartEllipse(p, {285, 120}, 60, 45, white);
    chartEllipse(p, {285, 120}, 45, 45, white);
    chartEllipse(p, {285, 120}, 30, 45, white);
    chartEllipse(p, {285, 120}, 15, 45, white);
    chartEllipse(p, {285, 120}, 60, 12, white);
    pixelLine(p, {285, 120}, {345, 120}, yellow);
    smallLetter(p, QStringLiteral("r"), {304, 117}, lightRed);
    fixedLine(p, QStringLiteral("SPHERE"), 285, 170, darkGrey);
    fixedLine(p, QStringLiteral("4/3 π r^3"), 285, 184, darkGrey);

    // The rectangular box.
    wireBox(p, QRect(QPoint(440, 40), QPoint(570, 100)), QRect(QPoint(470, 60), QPoint(600, 120)), lightGreen);
    pixelLine(p, {570, 40}, {471, 119}, magenta);
    smallLetter(p, QStringLiteral("a"), {504, 33}, white);
    smallLetter(p, QStringLiteral("b"), {432, 72}, white);
    smallLetter(p, QStringLiteral("c"), {440, 103}, white);
    smallLetter(p, QStringLiteral("d"), {536, 72}, lightCyan);
    fixedLine(p, QStringLiteral("PARALLéPIPEDE"), 520, 126, brown);
    fixedLine(p, QStringLiteral("RECTANGLE"), 520, 140, brown);
    fixedLine(p, QStringLiteral("a·b·c ; d = √a²+b²+c²"), 520, 159, brown);

    // The cone: its base, its two edges from the apex, its height and a radius.
    chartEllipse(p, {110, 270}, 60, 12, blue);
    pixelLine(p, {110, 190}, {50, 270}, blue);
    pixelLine(p, {110, 190}, {170, 270}, blue);
    pixelLine(p, {110, 190}, {110, 270}, lightRed);
    pixelLine(p, {110, 270}, {170, 270}, white);
    smallLetter(p, QStringLiteral("h"), {96, 240}, yellow);
    smallLetter(p, QStringLiteral("r"), {136, 271}, red);
    fixedLine(p, QStringLiteral("CONE"), 110, 296, lightCyan);
    fixedLine(p, QStringLiteral("π r²h/3"), 110, 310, lightCyan);

    // The cylinder: its top and base, its sides, its height and a radius.
    chartEllipse(p, {300, 220}, 60, 12, yellow);
    chartEllipse(p, {300, 270}, 60, 12, yellow);
    pixelLine(p, {240, 220}, {240, 270}, yellow);
    pixelLine(p, {360, 220}, {360, 270}, yellow);
    pixelLine(p, {300, 220}, {300, 270}, brown);
    pixelLine(p, {300, 270}, {360, 270}, green);
    smallLetter(p, QStringLiteral("h"), {288, 240}, lightBlue);
    smallLetter(p, QStringLiteral("r"), {312, 271}, magenta);
    fixedLine(p, QStringLiteral("CYLINDRE"), 300, 296, lightGreen);
    fixedLine(p, QStringLiteral("π r²h"), 300, 310, lightGreen);

    // The pyramid: its base, a parallelogram, the apex joined to its corners, its height.
    pixelLine(p, {420, 280}, {560, 280}, magenta);
    pixelLine(p, {560, 280}, {580, 260}, magenta);
    pixelLine(p, {580, 260}, {459, 260}, magenta);
    pixelLine(p, {459, 260}, {420, 280}, magenta);
    for (const QPoint corner : {QPoint(420, 280), QPoint(560, 280), QPoint(580, 260), QPoint(459, 260)}) {
        pixelLine(p, {509, 201}, corner, magenta);
    }
    pixelLine(p, {509, 201}, {510, 270}, white);
    smallLetter(p, QStringLiteral("h"), {496, 240}, lightGreen);
    smallLetter(p, QStringLiteral("S"), {488, 268}, darkGrey);
    fixedLine(p, QStringLiteral("PYRAMIDE"), 500, 296, lightRed);
    fixedLine(p, QStringLiteral("Sh/3"), 500, 310, lightRed);
}

// ---- The worked problem's face and the author's portrait ----------------------

// A grinning pink face with cyan eyes and a red nose, within the part that a
// bordered box of 495 twips shows.
void paintGrinningFace(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0xB0, 0x40, 0x70), 1));
    p.setBrush(QColor(0xFF, 0xA8, 0xC8));
    p.drawEllipse(QPointF(14.5, 14.5), 13, 13);
    // The eyes.
    p.setPen(QPen(kBlack, 0.8));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(9.5, 10), 3, 3.5);
    p.drawEllipse(QPointF(19.5, 10), 3, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kCyan);
    p.drawEllipse(QPointF(10, 10.5), 2, 2);
    p.drawEllipse(QPointF(19, 10.5), 2, 2);
    // The nose.
    p.setBrush(kRed);
    p.drawEllipse(QPointF(14.5, 15), 2.5, 2.2);
    // The grin, its teeth showing.
    QPainterPath grin;
    grin.moveTo(6, 18);
    grin.quadTo(14.5, 22, 23, 18);
    grin.quadTo(14.5, 30, 6, 18);
    p.setBrush(kWhite);
    p.setPen(QPen(QColor(0x90, 0x10, 0x30), 1));
    p.drawPath(grin);
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 0.6));
    for (qreal x : {9.5, 12.5, 16.5, 19.5}) p.drawLine(QPointF(x, 19.8), QPointF(x, 23.5));
    p.setBrush(Qt::NoBrush);
}

// The author's portrait: a neutral drawing of a head and shoulders on a plain
// ground, no likeness of anybody.
void paintPortrait(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient ground(0, 0, 0, 242);
    ground.setColorAt(0, QColor(0xB8, 0xD0, 0xE8));
    ground.setColorAt(1, QColor(0x70, 0x90, 0xB8));
    p.fillRect(QRect(0, 0, 184, 242), ground);
    p.setPen(Qt::NoPen);
    // The shoulders, in a dark jacket over a light shirt.
    QPainterPath jacket;
    jacket.moveTo(8, 242);
    jacket.cubicTo(12, 200, 40, 182, 92, 180);
    jacket.cubicTo(144, 182, 172, 200, 176, 242);
    jacket.closeSubpath();
    p.setBrush(QColor(0x38, 0x40, 0x58));
    p.drawPath(jacket);
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawPolygon(QPolygonF{{74, 181}, {110, 181}, {92, 214}});
    // The neck and the head.
    const QColor skin(0xE8, 0xC0, 0x9C);
    p.setBrush(skin.darker(110));
    p.drawRect(QRectF(78, 140, 28, 44));
    p.setBrush(skin);
    p.drawEllipse(QPointF(92, 104), 40, 50);
    p.drawEllipse(QPointF(52, 108), 6, 10);
    p.drawEllipse(QPointF(132, 108), 6, 10);
    // The hair, short.
    QPainterPath hair;
    hair.moveTo(52, 104);
    hair.cubicTo(46, 58, 70, 46, 92, 46);
    hair.cubicTo(116, 46, 138, 58, 132, 104);
    hair.cubicTo(128, 82, 118, 72, 92, 70);
    hair.cubicTo(68, 72, 56, 82, 52, 104);
    p.setBrush(QColor(0x5A, 0x40, 0x2C));
    p.drawPath(hair);
    // The eyes, the brows, the nose and a smile, drawn simply.
    p.setBrush(QColor(0x40, 0x30, 0x28));
    p.drawEllipse(QPointF(77, 102), 3.5, 2.5);
    p.drawEllipse(QPointF(107, 102), 3.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5A, 0x40, 0x2C), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(69, 93), QPointF(84, 92));
    p.drawLine(QPointF(100, 92), QPointF(115, 93));
    p.setPen(QPen(skin.darker(135), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(92, 106), QPointF(88, 122));
    p.drawLine(QPointF(88, 122), QPointF(95, 123));
    p.setPen(QPen(QColor(0xA0, 0x50, 0x50), 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smile;
    smile.moveTo(79, 134);
    smile.quadTo(92, 143, 105, 134);
    p.drawPath(smile);
}

}  // namespace

std::vector<Painter> pagePictures() {
    return {
        {pictures::skierIcon().id, paintSkier},
        {pictures::eyeIcon().id, paintEye},
        {pictures::menuPicture().id, paintMenuPicture},
        {pictures::volumesChart().id, paintVolumesChart},
        {pictures::grinningFace().id, paintGrinningFace},
        {pictures::authorPortrait().id, paintPortrait},
    };
}

}  // namespace ondivar::painters::painting
