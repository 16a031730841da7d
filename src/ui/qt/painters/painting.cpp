/*
 * Paints whole pictures through their painters and gives the painters shared helpers. paintPicture
 * finds a picture's painter in a table that is built once from the three families and checked
 * against the list of pictures. It then hands that painter a transparent canvas sized by the
 * ratio. The helpers turn text into paths, place paths in boxes by their ink, and draw letters,
 * filled polygons and crisp lines. They also paint the monitor the icons share. Several helpers
 * leave the antialiasing hint or the pen changed, so a painter sets what it needs again after
 * calling them.
 */
#include "ui/qt/painters/painting.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "pictures/pictures.h"

namespace ondivar::painters::painting {

namespace {

// The size is given in pixels, not points, so the text's size on the canvas does not depend on the
// screen's dots per inch.
QFont font(const QString& family, int pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Every family's painters by picture id. A painter for a picture that the
// list of embedded pictures does not hold, or two for one picture, is a
// mistake of the tutor's own: it stops at once.
const std::map<std::string, PaintFunction>& painters() {
    // The table is built on the first call only. The program aborts if any painter's id is unknown
    // to the list, or if emplace finds that id already taken.
    static const std::map<std::string, PaintFunction> table = [] {
        std::map<std::string, PaintFunction> t;
        for (const auto& family : {titlePictures(), iconPictures(), pagePictures()}) {
            for (const Painter& painter : family) {
                if (pictures::findPicture(painter.id) == nullptr || !t.emplace(painter.id, painter.paint).second) {
                    std::fprintf(stderr, "A painter for \"%s\" is not in the list of pictures or is there twice\n",
                                 painter.id.c_str());
                    std::abort();
                }
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

QImage paintPicture(const ui::Picture& whole, qreal ratio) {
    const auto found = painters().find(whole.id);
    // No painter gives a null image, which ondivar96-paint-pictures treats as a build error.
    if (found == painters().end()) return {};
    // For example, a 32 by 32 picture gives 64 by 64 at ratio 2, and 16 by 16 at ratio 0.5.
    const QSize size(qRound(whole.width * ratio), qRound(whole.height * ratio));
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(ratio);
    QPainter p(&canvas);
    // The painter follows a canvas's ratio only from 1 up (Qt takes no less):
    // a smaller picture, the program's small icons, is scaled down here.
    if (ratio < 1) p.scale(ratio, ratio);
    found->second(p);
    p.end();
    return canvas;
}

QFont sans(int pixels, bool bold) { return font(QStringLiteral("Liberation Sans"), pixels, bold); }
QFont serif(int pixels, bool bold) { return font(QStringLiteral("Liberation Serif"), pixels, bold); }

// addText puts the baseline at y 0, so the ink lies mostly above the origin. Callers therefore
// place the path by its boundingRect, not by its origin.
QPainterPath textPath(const QString& text, const QFont& f) {
    QPainterPath path;
    path.addText(0, 0, f, text);
    return path;
}

QPainterPath fitted(const QPainterPath& path, const QRectF& box) {
    const QRectF ink = path.boundingRect();
    // The smaller of the two factors fills one side of the box and leaves the other centred. For
    // example, ink 200 by 50 in a 100 by 50 box gives s 0.5, so the ink becomes 100 by 25 and sits
    // centred vertically.
    const qreal s = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    // The transform steps apply to the path in reverse order: the ink's centre moves to the
    // origin, the path scales, then it moves to the box's centre.
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

QPainterPath stretched(const QPainterPath& path, const QRectF& box) {
    const QRectF ink = path.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    // Each axis has its own factor, so the proportions are lost. For example, ink 200 by 50
    // stretched into an 87 by 22 box gives factors 0.435 and 0.44.
    t.scale(box.width() / ink.width(), box.height() / ink.height());
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

void paintLetter(QPainter& p, const QString& letter, const QRectF& box, const QFont& f, const QColor& face,
                 const QColor& shadow) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath path = textPath(letter, f);
    const QRectF ink = path.boundingRect();
    // The shift is rounded so the letter moves by whole pixels only.
    const QPointF shift(std::round(box.center().x() - ink.center().x()), std::round(box.center().y() - ink.center().y()));
    // The shadow goes first, one pixel down and right, so the face covers all of it except that
    // offset.
    if (shadow.isValid()) p.fillPath(path.translated(shift + QPointF(1, 1)), shadow);
    p.fillPath(path.translated(shift), face);
}

void fillPolygon(QPainter& p, const QPolygonF& polygon, const QColor& colour) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(polygon);
    // The brush is reset so later outlines are not filled, but the pen stays off.
    p.setBrush(Qt::NoBrush);
}

void pixelLine(QPainter& p, QPoint from, QPoint to, const QColor& colour) {
    p.setRenderHint(QPainter::Antialiasing, false);
    // A square cap reaches half a pixel past each end, so with antialiasing off both end pixels
    // are set.
    p.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
}

QRect paintMonitor(QPainter& p, const QColor& glass) {
    p.setRenderHint(QPainter::Antialiasing, false);
    // Foot and neck.
    p.fillRect(QRect(7, 27, 18, 4), kDarkerGrey);
    p.fillRect(QRect(8, 27, 16, 3), kLightGrey);
    p.fillRect(QRect(8, 27, 16, 1), kWhite);
    // The neck covers rows 24 to 26. The casing, drawn next, covers row 24, so only rows 25 and 26
    // of the neck show.
    p.fillRect(QRect(12, 24, 8, 3), kDarkGrey);
    // Casing with a light upper-left edge and a dark lower-right one.
    p.fillRect(QRect(0, 0, 32, 25), kDarkerGrey);
    p.fillRect(QRect(1, 1, 30, 23), kLightGrey);
    p.fillRect(QRect(1, 1, 30, 1), kWhite);
    p.fillRect(QRect(1, 1, 1, 23), kWhite);
    p.fillRect(QRect(1, 23, 30, 1), kDarkGrey);
    p.fillRect(QRect(30, 1, 1, 23), kDarkGrey);
    // The glass in a sunken frame.
    const QRect frame = QRect(3, 3, 26, 19);
    p.fillRect(frame, kDarkGrey);
    // The white fill covers all but the frame's top row and left column. Those stay dark grey,
    // which makes the frame look sunken.
    p.fillRect(frame.adjusted(1, 1, 0, 0), kWhite);
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    p.fillRect(inside, glass);
    // A green power light.
    p.fillRect(QRect(26, 22, 2, 1), QColor(0x00, 0xA0, 0x00));
    // The glass is QRect(4, 4, 24, 17).
    return inside;
}

}  // namespace ondivar::painters::painting
