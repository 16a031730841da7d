#include "ui/qt/painters/painting.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>

#include "pictures/pictures.h"

// The title screen's pictures: the title picture, the spinning character's
// frame strip, the emblem, the bouncing heart and the two badges.
namespace ondivar::painters::painting {

namespace {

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

}  // namespace

std::vector<Painter> titlePictures() {
    return {
        {pictures::titleBitmap().id, paintTitle},
        {pictures::frameStrip().id, paintFrames},
        {pictures::emblemIcon().id, paintEmblem},
        {pictures::heart().id, paintHeart},
        {pictures::belmorBadge().id, paintBelmorBadge},
        {pictures::orvaneBadge().id, paintOrvaneBadge},
    };
}

}  // namespace ondivar::painters::painting
