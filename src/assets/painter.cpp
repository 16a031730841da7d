#include "assets/painter.h"

#include "ui/qt/fonts.h"

#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace ondivar::assets {

namespace {

// The colours the pictures share, as the layouts' &H00BBGGRR& values read in RGB.
const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kDarkGrey(0x80, 0x80, 0x80);
const QColor kDarkerGrey(0x40, 0x40, 0x40);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kCyan(0x00, 0xFF, 0xFF);
const QColor kMagenta(0xFF, 0x00, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);

// ---- Fonts -----------------------------------------------------------------

// The pictures use the fonts the view loads from their files, so that they
// look the same whatever the desktop's font configuration offers.
QFont font(const QString& family, int pixels, bool bold) {
    view::installFonts();
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont sans(int pixels, bool bold = true) { return font(QStringLiteral("Liberation Sans"), pixels, bold); }
QFont serif(int pixels, bool bold = true) { return font(QStringLiteral("Liberation Serif"), pixels, bold); }

// ---- Text as shapes --------------------------------------------------------

QPainterPath textPath(const QString& text, const QFont& f) {
    QPainterPath path;
    path.addText(0, 0, f, text);
    return path;
}

// The path scaled, keeping its proportions, and centred in the box, by its ink.
QPainterPath fitted(const QPainterPath& path, const QRectF& box) {
    const QRectF ink = path.boundingRect();
    const qreal s = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

// The path stretched to fill the box exactly, by its ink.
QPainterPath stretched(const QPainterPath& path, const QRectF& box) {
    const QRectF ink = path.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / ink.width(), box.height() / ink.height());
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

// Letters with a rim: the rim first, as a wide round stroke, then the face.
void fillWithRim(QPainter& p, const QPainterPath& path, const QColor& face, const QColor& rim, qreal rimWidth) {
    p.strokePath(path, QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, face);
}

// The mirror image of the path under its lowest ink, squashed to `depth` of
// its height and fading from `near` into the ground colour.
void paintMirror(QPainter& p, const QPainterPath& path, qreal depth, const QColor& near, const QColor& ground) {
    const QRectF ink = path.boundingRect();
    const qreal base = ink.bottom() + 1.5;
    QTransform flip;
    flip.translate(0, base);
    flip.scale(1, -depth);
    flip.translate(0, -ink.bottom());
    const QPainterPath mirror = flip.map(path);
    QLinearGradient fade(0, base, 0, base + ink.height() * depth);
    fade.setColorAt(0, near);
    fade.setColorAt(1, ground);
    p.fillPath(mirror, fade);
}

// ---- Shared parts ------------------------------------------------------------

QRect rectOf(int x, int y, int w, int h) { return QRect(x, y, w, h); }

// A small monitor on a transparent ground: a grey casing, a neck and a foot.
// Returns the glass, where each icon draws what the monitor shows.
QRect paintMonitor(QPainter& p, const QColor& glass) {
    p.setRenderHint(QPainter::Antialiasing, false);
    // Foot and neck.
    p.fillRect(rectOf(7, 27, 18, 4), kDarkerGrey);
    p.fillRect(rectOf(8, 27, 16, 3), kLightGrey);
    p.fillRect(rectOf(8, 27, 16, 1), kWhite);
    p.fillRect(rectOf(12, 24, 8, 3), kDarkGrey);
    // Casing with a light upper-left edge and a dark lower-right one.
    p.fillRect(rectOf(0, 0, 32, 25), kDarkerGrey);
    p.fillRect(rectOf(1, 1, 30, 23), kLightGrey);
    p.fillRect(rectOf(1, 1, 30, 1), kWhite);
    p.fillRect(rectOf(1, 1, 1, 23), kWhite);
    p.fillRect(rectOf(1, 23, 30, 1), kDarkGrey);
    p.fillRect(rectOf(30, 1, 1, 23), kDarkGrey);
    // The glass in a sunken frame.
    const QRect frame = rectOf(3, 3, 26, 19);
    p.fillRect(frame, kDarkGrey);
    p.fillRect(frame.adjusted(1, 1, 0, 0), kWhite);
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    p.fillRect(inside, glass);
    // A green power light.
    p.fillRect(rectOf(26, 22, 2, 1), QColor(0x00, 0xA0, 0x00));
    return inside;
}

// A letter centred in the box, by its ink, with a one-pixel shadow.
void paintLetter(QPainter& p, const QString& letter, const QRectF& box, const QFont& f, const QColor& face,
                 const QColor& shadow) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath path = textPath(letter, f);
    const QRectF ink = path.boundingRect();
    const QPointF shift(std::round(box.center().x() - ink.center().x()), std::round(box.center().y() - ink.center().y()));
    if (shadow.isValid()) p.fillPath(path.translated(shift + QPointF(1, 1)), shadow);
    p.fillPath(path.translated(shift), face);
}

// ---- The title screen's pictures -------------------------------------------

// The title picture: the credits, the product name, edition and version with
// their mirror images, on the title screen's light grey.
void paintTitle(QPainter& p) {
    p.fillRect(QRect(0, 0, 468, 287), kLightGrey);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // First credit line, between the emblem and the animation box.
    p.setFont(serif(17, true));
    p.setPen(kNavy);
    p.drawText(QRectF(60, 8, 330, 26), Qt::AlignCenter, QStringLiteral("L'équipe Ondivar"));

    // Second credit line: the place that "vous a présenté" covers at the end.
    p.setFont(serif(19, true));
    p.setPen(kMaroon);
    p.drawText(QRectF(144, 40, 201, 33), Qt::AlignCenter, QStringLiteral("présente"));

    // The product name, in large cyan letters, and its mirror image.
    const QPainterPath name = fitted(textPath(QStringLiteral("Ondivar"), sans(80, true)), QRectF(22, 80, 300, 64));
    paintMirror(p, name, 0.55, QColor(0x40, 0xA0, 0xA8), kLightGrey);
    fillWithRim(p, name, kCyan, kTeal, 3);

    // The edition, at the right, and its mirror image.
    const QPainterPath edition = fitted(textPath(QStringLiteral("96"), sans(64, true)), QRectF(352, 92, 84, 52));
    paintMirror(p, edition, 0.55, QColor(0xA0, 0x60, 0x60), kLightGrey);
    fillWithRim(p, edition, kRed, kMaroon, 3);

    // The version, below the edition, and its mirror image.
    const QPainterPath version = fitted(textPath(QStringLiteral("1.00"), sans(30, true)), QRectF(392, 190, 60, 20));
    paintMirror(p, version, 0.6, QColor(0x60, 0x60, 0xA0), kLightGrey);
    fillWithRim(p, version, kBlue, kNavy, 1.5);

    // The credit line under the name.
    p.setFont(sans(13, true));
    p.setPen(kNavy);
    p.drawText(QRectF(22, 190, 312, 20), Qt::AlignCenter, QStringLiteral("Logiciel éducatif de géométrie plane"));
}

// One cell of the frame strip: the character over a pinwheel of eight
// triangles; from cell to cell the pinwheel turns a quarter of a blade and its
// colours move on by one blade, so the character seems to spin.
void paintFrameCell(QPainter& p, int cell) {
    static const std::array<QColor, 8> blades = {
        QColor(0xFF, 0xC0, 0x40), QColor(0x80, 0xE0, 0xFF), QColor(0xFF, 0x90, 0xD0), QColor(0xA0, 0xF0, 0x80),
        QColor(0xFF, 0xFF, 0x80), QColor(0xB0, 0xA0, 0xFF), QColor(0xFF, 0xA0, 0x80), QColor(0x80, 0xF0, 0xD0),
    };
    static const QString characters = QStringLiteral("Ondi96");
    const int column = cell % 8;
    const int row = cell / 8;
    const QRectF box(column * 64, row * 64, 64, 64);
    const QPointF centre = box.center();

    p.save();
    p.setClipRect(box);
    p.fillRect(box, kWhite);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const qreal turn = cell * 11.25;
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(turn + i * 45.0);
        const qreal b = qDegreesToRadians(turn + i * 45.0 + 45.0);
        const QPolygonF blade{centre, centre + 31.0 * QPointF(std::cos(a), std::sin(a)),
                              centre + 17.0 * QPointF(std::cos(b), std::sin(b))};
        p.setBrush(blades[static_cast<std::size_t>((i + cell) % 8)]);
        p.drawPolygon(blade);
    }
    p.setBrush(Qt::NoBrush);

    const int which = cell / 4;  // 0 to 5: O, n, d, i, 9, 6
    const QColor face = which == 0 ? kRed : which == 1 ? QColor(0x00, 0xC0, 0x00) : kBlue;
    const QPainterPath glyph = textPath(characters.mid(which, 1), sans(48, true));
    const QRectF ink = glyph.boundingRect();
    const QPainterPath placed = glyph.translated(centre - ink.center());
    p.strokePath(placed, QPen(kWhite, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(placed, QPen(kBlack, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(placed, face);
    p.restore();
}

void paintFrames(QPainter& p) {
    for (int cell = 0; cell < 24; ++cell) paintFrameCell(p, cell);
}

// The emblem: a red globe, with its parallels and meridians, in a ring.
void paintEmblem(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(16, 16);
    // The ring.
    p.setPen(QPen(kNavy, 1));
    p.setBrush(QColor(0xE0, 0xB0, 0x20));
    p.drawEllipse(c, 15.2, 15.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xE8, 0x80), 1));
    p.drawEllipse(c, 13.6, 13.6);
    p.setPen(QPen(kNavy, 1));
    p.drawEllipse(c, 12.3, 12.3);
    // The globe.
    QRadialGradient shade(QPointF(12.5, 12), 14);
    shade.setColorAt(0, QColor(0xFF, 0x90, 0x80));
    shade.setColorAt(0.45, QColor(0xF0, 0x10, 0x10));
    shade.setColorAt(1, QColor(0x90, 0x00, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, 11.8, 11.8);
    p.setBrush(Qt::NoBrush);
    p.save();
    QPainterPath globe;
    globe.addEllipse(c, 11.8, 11.8);
    p.setClipPath(globe);
    p.setPen(QPen(QColor(0xFF, 0xD0, 0xC0), 0.9));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));                 // the equator
    p.drawEllipse(c, 4.5, 11.8);                                 // a meridian pair
    p.drawLine(QPointF(16, 3), QPointF(16, 29));                 // the prime meridian
    p.drawArc(QRectF(1, 8.5, 30, 30), 30 * 16, 120 * 16);         // a parallel north
    p.drawArc(QRectF(1, -6.5, 30, 30), 210 * 16, 120 * 16);       // a parallel south
    p.restore();
}

// The program icon: a monitor showing the short product name and the edition.
void paintProgramIcon(QPainter& p) {
    const QRect glass = paintMonitor(p, kNavy);
    paintLetter(p, QStringLiteral("Ondi"), QRectF(glass.left(), glass.top() + 0.5, glass.width(), 8), sans(9, true),
                kCyan, QColor());
    paintLetter(p, QStringLiteral("96"), QRectF(glass.left(), glass.top() + 9, glass.width(), 8), sans(10, true),
                kYellow, QColor());
}

// The bouncing icon: a red heart with a letter on it.
void paintHeart(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath heart;
    heart.moveTo(16, 29.5);
    heart.cubicTo(8, 23, 1.5, 17.5, 1.5, 10.5);
    heart.cubicTo(1.5, 5.5, 5, 2.5, 9, 2.5);
    heart.cubicTo(12.3, 2.5, 14.7, 4.5, 16, 7.5);
    heart.cubicTo(17.3, 4.5, 19.7, 2.5, 23, 2.5);
    heart.cubicTo(27, 2.5, 30.5, 5.5, 30.5, 10.5);
    heart.cubicTo(30.5, 17.5, 24, 23, 16, 29.5);
    QRadialGradient shade(QPointF(11, 9), 20);
    shade.setColorAt(0, QColor(0xFF, 0x70, 0x70));
    shade.setColorAt(0.5, kRed);
    shade.setColorAt(1, QColor(0xA0, 0x00, 0x00));
    p.setPen(QPen(kMaroon, 1));
    p.setBrush(shade);
    p.drawPath(heart);
    p.setBrush(Qt::NoBrush);
    paintLetter(p, QStringLiteral("O"), QRectF(8, 7, 16, 14), sans(15, true), kWhite, kMaroon);
}

// The users' association badge: its name in large rounded letters.
void paintBelmorBadge(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath name = stretched(textPath(QStringLiteral("Belmor"), sans(40, false)), QRectF(4, 5, 87, 22));
    p.strokePath(name.translated(1.5, 1.5), QPen(kDarkerGrey, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(name, QPen(kNavy, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(name, QPen(QColor(0x30, 0x70, 0xFF), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(name, QColor(0x30, 0x70, 0xFF));
    // A gloss on the upper half of the letters.
    p.save();
    p.setClipRect(QRectF(0, 0, 96, 13));
    p.fillPath(name, QColor(0x90, 0xC0, 0xFF));
    p.restore();
}

// The authors' association badge: its name in red letters on cyan.
void paintOrvaneBadge(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 32, 32), kCyan);
    p.fillRect(QRect(0, 0, 32, 1), kTeal);
    p.fillRect(QRect(0, 31, 32, 1), kTeal);
    p.fillRect(QRect(0, 0, 1, 32), kTeal);
    p.fillRect(QRect(31, 0, 1, 32), kTeal);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath big = stretched(textPath(QStringLiteral("O"), sans(40, true)), QRectF(3, 3, 14, 15));
    p.fillPath(big, kRed);
    const QPainterPath rest = stretched(textPath(QStringLiteral("rv"), sans(40, true)), QRectF(18, 8, 11, 10));
    p.fillPath(rest, kRed);
    const QPainterPath ane = stretched(textPath(QStringLiteral("ane"), sans(40, true)), QRectF(4, 21, 24, 8));
    p.fillPath(ane, kRed);
}

// ---- Window icons ----------------------------------------------------------

// The lesson icon: a monitor showing E, A and O on red, blue and green blocks.
void paintLessonIcon(QPainter& p) {
    const QRect glass = paintMonitor(p, kBlack);
    const std::array<std::pair<QString, QColor>, 3> blocks = {
        std::pair{QStringLiteral("E"), kRed}, {QStringLiteral("A"), kBlue}, {QStringLiteral("O"), QColor(0x00, 0xA0, 0x00)}};
    for (int i = 0; i < 3; ++i) {
        const QRect block(glass.left() + i * 8, glass.top() + 3, 8, 11);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(block, blocks[static_cast<std::size_t>(i)].second);
        paintLetter(p, blocks[static_cast<std::size_t>(i)].first, block, sans(10, true), kWhite, QColor());
    }
}

// The quiz icon: a monitor showing Q, C and M in magenta, cyan and yellow on a
// chequered grey ground.
void paintQuizIcon(QPainter& p) {
    const QRect glass = paintMonitor(p, kDarkGrey);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = glass.top(); y < glass.bottom() + 1; y += 2) {
        for (int x = glass.left(); x < glass.right() + 1; x += 2) {
            if (((x - glass.left()) / 2 + (y - glass.top()) / 2) % 2 == 0) {
                p.fillRect(QRect(x, y, 2, 2).intersected(glass), kLightGrey);
            }
        }
    }
    const std::array<std::pair<QString, QColor>, 3> letters = {
        std::pair{QStringLiteral("Q"), kMagenta}, {QStringLiteral("C"), kCyan}, {QStringLiteral("M"), kYellow}};
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 3; ++i) {
        const QRectF box(glass.left() + 0.5 + i * 8, glass.top() + 3, 7, 10);
        const QPainterPath letter = stretched(textPath(letters[static_cast<std::size_t>(i)].first, sans(20, true)), box);
        p.fillPath(letter.translated(1, 1), kBlack);
        p.fillPath(letter, letters[static_cast<std::size_t>(i)].second);
    }
}

// The pages' icon: a monitor showing a small figure, a red frame crossed by a
// magenta line, a blue circle and a green diagonal.
void paintPagesIcon(QPainter& p) {
    const QRect glass = paintMonitor(p, kWhite);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect frame = glass.adjusted(3, 2, -3, -2);  // 18 x 13
    p.setPen(QPen(kRed, 1));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(QPen(kMagenta, 1));
    p.drawLine(glass.left() + 1, frame.center().y(), glass.right() - 1, frame.center().y());
    p.setPen(QPen(QColor(0x00, 0xA0, 0x00), 1));
    p.drawLine(frame.left(), frame.bottom(), frame.right(), frame.top());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlue, 1.2));
    p.drawEllipse(QPointF(frame.center().x() + 0.5, frame.center().y() + 0.5), 5, 5);
}

// ---- Topic icons: the topic's figure in blue on white ----------------------

void whiteGround(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 32, 32), kWhite);
}

void fillPolygon(QPainter& p, const QPolygonF& polygon, const QColor& colour) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(polygon);
    p.setBrush(Qt::NoBrush);
}

// A crisp one-pixel line from pixel to pixel, both ends included.
void pixelLine(QPainter& p, QPoint from, QPoint to, const QColor& colour) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
}

void paintTopicSquare(QPainter& p) {  // carre: four squares parted by a white cross
    whiteGround(p);
    p.fillRect(QRect(2, 2, 28, 28), kBlue);
    p.fillRect(QRect(15, 2, 2, 28), kWhite);
    p.fillRect(QRect(2, 15, 28, 2), kWhite);
}

void paintTopicRectangle(QPainter& p) {  // rect: a block halved by a white stripe
    whiteGround(p);
    p.fillRect(QRect(2, 5, 28, 23), kBlue);
    p.fillRect(QRect(15, 5, 2, 23), kWhite);
}

void paintTopicRhombus(QPainter& p) {  // los: a rhombus on a corner, its diagonals white
    whiteGround(p);
    fillPolygon(p, QPolygonF{{16, 1}, {29, 16}, {16, 31}, {3, 16}}, kBlue);
    p.fillRect(QRect(15, 3, 2, 26), kWhite);
    p.fillRect(QRect(5, 15, 22, 2), kWhite);
}

void paintTopicParallelogram(QPainter& p) {  // paral: two mirrored parallelograms, a chevron
    whiteGround(p);
    fillPolygon(p, QPolygonF{{2, 2}, {15, 10}, {15, 30}, {2, 22}}, kBlue);
    fillPolygon(p, QPolygonF{{16, 10}, {29, 2}, {29, 22}, {16, 30}}, kBlue);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(15, 2, 1, 29), kWhite);
}

void paintTopicTrapezium(QPainter& p) {  // trap: two trapezia on their sides, a bow tie
    whiteGround(p);
    fillPolygon(p, QPolygonF{{3, 2}, {15, 10}, {15, 22}, {3, 30}}, kBlue);
    fillPolygon(p, QPolygonF{{17, 10}, {29, 2}, {29, 30}, {17, 22}}, kBlue);
}

void paintTopicTriangles(QPainter& p) {  // triangl: a square cut by thick white diagonals
    whiteGround(p);
    p.fillRect(QRect(2, 2, 28, 28), kBlue);
    p.save();
    p.setClipRect(QRect(2, 2, 28, 28));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kWhite, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(1, 1), QPointF(31, 31));
    p.drawLine(QPointF(31, 1), QPointF(1, 31));
    p.restore();
}

void paintTopicRightTriangle(QPainter& p) {  // tri_rect: a white rhombus and cross in a square
    whiteGround(p);
    p.fillRect(QRect(2, 2, 28, 28), kBlue);
    pixelLine(p, {16, 2}, {29, 15}, kWhite);
    pixelLine(p, {29, 16}, {16, 29}, kWhite);
    pixelLine(p, {15, 29}, {2, 16}, kWhite);
    pixelLine(p, {2, 15}, {15, 2}, kWhite);
    pixelLine(p, {16, 2}, {16, 29}, kWhite);
    pixelLine(p, {2, 16}, {29, 16}, kWhite);
}

void paintTopicIsosceles(QPainter& p) {  // tri_iso: a square crossed by thin white diagonals
    whiteGround(p);
    p.fillRect(QRect(2, 2, 28, 28), kBlue);
    pixelLine(p, {2, 2}, {29, 29}, kWhite);
    pixelLine(p, {29, 2}, {2, 29}, kWhite);
}

void paintTopicEquilateral(QPainter& p) {  // tri_equi: a triangle standing on its base
    whiteGround(p);
    fillPolygon(p, QPolygonF{{16, 4}, {30, 28.25}, {2, 28.25}}, kBlue);
}

void paintTopicCircle(QPainter& p) {  // cercle: a ring two pixels thick
    whiteGround(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlue, 2));
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(Qt::NoPen);
}

void paintTopicDisc(QPainter& p) {  // disque: a disc with a white dot at its centre
    whiteGround(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(15, 15, 2, 2), kWhite);
}

// ---- The table of pictures -------------------------------------------------

struct Painted {
    ui::Picture whole;
    std::function<void(QPainter&)> paint;
};

const std::map<std::string, Painted>& pictures() {
    static const std::map<std::string, Painted> table = [] {
        std::map<std::string, Painted> t;
        const auto add = [&t](const ui::Picture& whole, std::function<void(QPainter&)> paint) {
            t[whole.id] = Painted{whole, std::move(paint)};
        };
        add(titleBitmap(), paintTitle);
        add(frameStrip(), paintFrames);
        add(emblemIcon(), paintEmblem);
        add(programIcon(), paintProgramIcon);
        add(heart(), paintHeart);
        add(belmorBadge(), paintBelmorBadge);
        add(orvaneBadge(), paintOrvaneBadge);
        add(lessonIcon(), paintLessonIcon);
        add(quizIcon(), paintQuizIcon);
        add(pagesIcon(), paintPagesIcon);
        add(topicIcon("carre"), paintTopicSquare);
        add(topicIcon("rect"), paintTopicRectangle);
        add(topicIcon("los"), paintTopicRhombus);
        add(topicIcon("paral"), paintTopicParallelogram);
        add(topicIcon("trap"), paintTopicTrapezium);
        add(topicIcon("triangl"), paintTopicTriangles);
        add(topicIcon("tri_rect"), paintTopicRightTriangle);
        add(topicIcon("tri_iso"), paintTopicIsosceles);
        add(topicIcon("tri_equi"), paintTopicEquilateral);
        add(topicIcon("cercle"), paintTopicCircle);
        add(topicIcon("disque"), paintTopicDisc);
        return t;
    }();
    return table;
}

QImage paintWhole(const Painted& picture, qreal ratio) {
    const QSize size(qRound(picture.whole.width * ratio), qRound(picture.whole.height * ratio));
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(ratio);
    QPainter p(&canvas);
    picture.paint(p);
    p.end();
    return canvas;
}

}  // namespace

QImage image(const ui::Picture& picture, qreal devicePixelRatio) {
    // Text needs the application's font database.
    if (QGuiApplication::instance() == nullptr) return {};
    const auto found = pictures().find(picture.id);
    if (found == pictures().end()) return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;

    static QMutex mutex;
    static QHash<QPair<QString, qreal>, QImage> cache;
    QImage whole;
    {
        QMutexLocker lock(&mutex);
        const auto key = qMakePair(QString::fromStdString(picture.id), ratio);
        auto it = cache.find(key);
        if (it == cache.end()) it = cache.insert(key, paintWhole(found->second, ratio));
        whole = it.value();
    }

    const ui::Picture& full = found->second.whole;
    const int width = picture.width > 0 ? picture.width : full.width - picture.sourceX;
    const int height = picture.height > 0 ? picture.height : full.height - picture.sourceY;
    if (picture.sourceX == 0 && picture.sourceY == 0 && width == full.width && height == full.height) return whole;
    if (width <= 0 || height <= 0) return {};
    const QRect part(qRound(picture.sourceX * ratio), qRound(picture.sourceY * ratio), qRound(width * ratio),
                     qRound(height * ratio));
    QImage cut = whole.copy(part);
    cut.setDevicePixelRatio(ratio);
    return cut;
}

}  // namespace ondivar::assets
