/*
 * Turns one control's state into Qt drawing. paintControl picks a routine by the control's kind,
 * and each routine draws in the control's own coordinates, from (0,0) at the top-left of its
 * place. Lines and shape borders share borderPen, which maps a border style to a Qt pen and dash
 * pattern. Labels break their text into lines through labelText; labelLines uses the same helper
 * to return each line's text. Text is measured and spaced with the layout font but drawn with that
 * font adjusted for the device's pixel ratio.
 */
#include "ui/qt/control_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/qt/drawing/colours.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/painters/painter.h"
#include "ui/qt/pixels.h"

namespace ondivar::view {

namespace {

// GDI's dash patterns, in units of the pen's width.
QList<qreal> dashPattern(ui::BorderStyle style) {
    // Qt scales these lengths by the pen's width: Dash {18, 6} with a 2 px pen gives 36 px dashes
    // and 12 px gaps. An empty list means an undashed pen.
    switch (style) {
    case ui::BorderStyle::Dash: return {18, 6};
    case ui::BorderStyle::Dot: return {3, 3};
    case ui::BorderStyle::DashDot: return {9, 6, 3, 6};
    case ui::BorderStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// Transparent, and any value not listed here, gives no brush, so paintShape skips the fill.
Qt::BrushStyle brushStyle(ui::FillStyle style) {
    switch (style) {
    case ui::FillStyle::Solid: return Qt::SolidPattern;
    case ui::FillStyle::Horizontal: return Qt::HorPattern;
    case ui::FillStyle::Vertical: return Qt::VerPattern;
    case ui::FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case ui::FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case ui::FillStyle::Cross: return Qt::CrossPattern;
    case ui::FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    case ui::FillStyle::Transparent: break;
    }
    return Qt::NoBrush;
}

// The Qt pen of a line or shape border in a style; Qt::NoPen for transparent.
QPen borderPen(ui::Colour colour, int width, ui::BorderStyle style) {
    // Callers test for Qt::NoPen and draw nothing. A width of zero or less still gives a 1 px pen.
    if (style == ui::BorderStyle::Transparent) return QPen(Qt::NoPen);
    QPen pen(toQColor(colour), std::max(1, width));
    pen.setJoinStyle(Qt::MiterJoin);
    const QList<qreal> dashes = dashPattern(style);
    // Undashed pens get square caps, so a line's ends reach half the width past its points. Dashed
    // pens get flat caps, so the first and last dash keep their pattern lengths.
    if (dashes.isEmpty()) {
        pen.setCapStyle(Qt::SquareCap);
    } else {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashes);
    }
    return pen;
}

// The control's picture at this pixel ratio; null if none.
QImage pictureOf(const ui::Control& c, qreal ratio) {
    // A picture with no width or height gives a null image, which the painters test before
    // drawing.
    if (!c.picture || c.picture->width <= 0 || c.picture->height <= 0) return {};
    return painters::image(*c.picture, ratio);
}

// Where a label's last line ends, its top right corner, in the coordinates
// of the label's place; none where the layout leaves it to the text.
std::optional<QPoint> lastLineEndOf(const ui::Control& c) {
    if (!c.lastLineEnd) return std::nullopt;
    // This converts to the label's own coordinates. An end at (120, 40) px in a label placed at
    // (100, 20) becomes (20, 20).
    return QPoint(toPixels(c.lastLineEnd->x), toPixels(c.lastLineEnd->y)) - placeOf(c).topLeft();
}

// A label's text in its lines, within the area inside its border.
const std::vector<TextLine>& labelText(const ui::Control& c, const ui::Font& font, const QFont& qfont, const QRect& area) {
    const std::optional<QPoint> end = lastLineEndOf(c);
    // When there is an end, its x is passed measured from the text area's left edge; otherwise -1.
    return laidOutText(shownText(c.caption, font), qfont, area.width(), end ? end->x() - area.left() : -1);
}

void paintLabel(QPainter& p, const ui::Control& c, const ui::Font& font, QRect area, qreal ratio) {
    // The back colour is filled first. The border is then drawn, and the area shrinks 1 px on each
    // side so the text is clipped inside it.
    if (c.isOpaque) p.fillRect(area, toQColor(c.backColour));
    if (c.isBordered) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    // IntersectClip narrows the caller's clip to the control's place instead of replacing it.
    p.setClipRect(area, Qt::IntersectClip);
    const QFont layoutFont = toQFont(font);
    const QFont drawn = drawnFont(layoutFont, ratio);
    p.setFont(drawn);
    p.setPen(toQColor(c.foreColour));
    // Line spacing comes from the layout font, while the lines are broken and drawn with the drawn
    // font.
    const LineMetrics lm = lineMetrics(layoutFont);
    const std::vector<TextLine>& lines = labelText(c, font, drawn, area);
    const std::optional<QPoint> end = lastLineEndOf(c);
    int top = area.top();
    for (const TextLine& line : lines) {
        // Only the last line moves to the layout's end point. Its right edge lands on end->x,
        // whatever the alignment.
        const bool placed = end && &line == &lines.back();
        if (placed) top = end->y();
        // Lines whose top lies below the area are not drawn, and neither are any after them.
        if (top > area.bottom()) break;
        int left = area.left();
        // With area.left() 1, width 100 and a 60 px line, right alignment gives 101 - 60 = 41 and
        // centring gives 1 + 20 = 21.
        if (c.alignment == ui::Align::Right) left = area.right() + 1 - line.width;
        if (c.alignment == ui::Align::Centre) left = area.left() + (area.width() - line.width) / 2;
        if (placed) left = end->x() - line.width;
        line.paragraph->draw(p, line.from, line.to, left, top + lm.ascent, line.spread);
        top += lm.height();
    }
}

void paintLine(QPainter& p, const ui::Control& c) {
    const QPen pen = borderPen(c.foreColour, c.borderWidth, c.borderStyle);
    // A transparent line draws nothing.
    if (pen.style() == Qt::NoPen) return;
    // Antialiasing is off so the line covers whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    const QPoint origin = placeOf(c).topLeft();
    // The end points go from twips to pixels and are shifted by the place's top-left, as the
    // painter's origin sits there.
    const QPoint a = QPoint(toPixels(c.from.x), toPixels(c.from.y)) - origin;
    const QPoint b = QPoint(toPixels(c.to.x), toPixels(c.to.y)) - origin;
    p.drawLine(a, b);
}

void paintShape(QPainter& p, const ui::Control& c, const QRect& area) {
    const int m = penMargin(c);
    // The figure is the area shrunk by the pen's margin on each side.
    QRectF figure = QRectF(area.adjusted(m, m, -m, -m));
    const bool squareKind = c.shapeKind == ui::ShapeKind::Square || c.shapeKind == ui::ShapeKind::Circle ||
                            c.shapeKind == ui::ShapeKind::RoundedSquare;
    // Square kinds use the shorter side, centred, with left and top rounded to whole pixels. A
    // 100×60 figure at (2, 2) becomes 60×60 at (22, 2).
    if (squareKind) {
        const qreal side = std::min(figure.width(), figure.height());
        figure = QRectF(figure.center().x() - side / 2, figure.center().y() - side / 2, side, side);
        figure = QRectF(std::round(figure.left()), std::round(figure.top()), side, side);
    }
    const bool oval = c.shapeKind == ui::ShapeKind::Oval || c.shapeKind == ui::ShapeKind::Circle;
    const bool rounded = c.shapeKind == ui::ShapeKind::RoundedRectangle || c.shapeKind == ui::ShapeKind::RoundedSquare;
    // The corner radius is an eighth of the shorter side: 5 px for an 80×40 figure.
    const qreal radius = std::min(figure.width(), figure.height()) / 8.0;

    p.setRenderHint(QPainter::Antialiasing, false);
    const auto outline = [&](const QRectF& r) {
        QPainterPath path;
        if (oval) path.addEllipse(r);
        else if (rounded) path.addRoundedRect(r, radius, radius);
        else path.addRect(r);
        return path;
    };

    const QPainterPath inside = outline(figure);
    // The back colour goes under the fill pattern, so a hatched fill shows it between the hatch
    // lines. When not opaque, what lies behind shows through instead.
    if (c.isOpaque) p.fillPath(inside, toQColor(c.backColour));
    const Qt::BrushStyle fill = brushStyle(c.fillStyle);
    if (fill != Qt::NoBrush) p.fillPath(inside, QBrush(toQColor(c.fillColour), fill));

    const QPen pen = borderPen(c.foreColour, c.borderWidth, c.borderStyle);
    if (pen.style() == Qt::NoPen) return;
    // The pen runs along the middle of the figure's outer ring of pixels; an
    // inside-solid border lies wholly within the figure.
    const qreal w = pen.widthF();
    // A 1 px pen is inset 0.5 to sit on the outer pixel ring. An inside-solid 4 px pen is inset 2,
    // covering the figure's outer 4 px.
    const qreal inset = c.borderStyle == ui::BorderStyle::InsideSolid ? w / 2 : 0.5;
    QPen drawn = pen;
    if (!oval && !rounded) drawn.setCapStyle(Qt::FlatCap);
    p.setPen(drawn);
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline(figure.adjusted(inset, inset, -inset, -inset)));
}

void paintImage(QPainter& p, const ui::Control& c, const QRect& area, qreal ratio) {
    // A bordered image's picture starts at (1, 1). The border is drawn after the picture, so it
    // stays on top.
    const int b = c.isBordered ? 1 : 0;
    const QImage img = pictureOf(c, ratio);
    if (!img.isNull()) p.drawImage(QPoint(b, b), img);
    if (b > 0) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

// A picture box: its border, then inside it the back colour and the picture
// at its top-left corner at its own size.
void paintPictureBox(QPainter& p, const ui::Control& c, const QRect& area, qreal ratio) {
    if (c.isBordered) {
        // A sunken border: dark grey and black above and to the left, white
        // and light grey below and to the right.
        const QRect r = area.adjusted(0, 0, -1, -1);
        const auto ring = [&](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
            p.setPen(topLeft);
            p.drawLine(box.topLeft(), box.topRight());
            p.drawLine(box.topLeft(), box.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
        };
        // Each ring is one pixel wide. The inner ring is inset one pixel from the outer one.
        ring(r, QColor(0x80, 0x80, 0x80), Qt::white);
        ring(r.adjusted(1, 1, -1, -1), Qt::black, QColor(0xC0, 0xC0, 0xC0));
    }
    const QRect inside = insideOf(c);
    // The clip cuts a picture larger than the inside off at the border.
    p.setClipRect(inside, Qt::IntersectClip);
    p.fillRect(inside, toQColor(c.backColour));
    const QImage img = pictureOf(c, ratio);
    if (!img.isNull()) p.drawImage(inside.topLeft(), img);
}

void paintFrame(QPainter& p, const ui::Control& c, const ui::Font& font, const QRect& area, qreal ratio) {
    p.fillRect(area, toQColor(c.backColour));
    const QFont layoutFont = toQFont(font);
    const QFont drawn = drawnFont(layoutFont, ratio);
    p.setFont(drawn);
    const LineMetrics lm = lineMetrics(layoutFont);
    const QString caption = shownText(ui::shownCaption(c.caption), font);
    // With a 16 px line height the border's top edge sits at y 8, through the caption's middle.
    const int edge = lm.height() / 2;
    // An etched border whose top edge runs through the middle of the caption.
    const QRect r = area.adjusted(0, edge, -2, -2);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(r);
    p.setPen(Qt::white);
    p.drawRect(r.translated(1, 1));
    // Without a caption the border's top edge is left unbroken.
    if (caption.isEmpty()) return;
    const LineGlyphs& shaped = lineGlyphs(caption, drawn);
    // The caption's box starts at x 7 and is 2 px wider than the text on each side. Filling it
    // with the back colour hides the border behind the text.
    const QRect behind(7, 0, shaped.width(0, caption.size()) + 4, lm.height());
    p.fillRect(behind, toQColor(c.backColour));
    p.setPen(toQColor(c.foreColour));
    shaped.draw(p, 0, caption.size(), behind.left() + 2, lm.ascent);
}

}  // namespace

QStringList labelLines(const ui::Control& label, const ui::Font& font) {
    // The text area is found as in paintLabel, but the lines are broken with the layout font
    // rather than the drawn one.
    const int border = label.isBordered ? 1 : 0;
    const QRect area = QRect(QPoint(0, 0), placeOf(label).size()).adjusted(border, border, -border, -border);
    QStringList lines;
    for (const TextLine& line : labelText(label, font, toQFont(font), area)) {
        lines << line.paragraph->text().mid(line.from, line.to - line.from);
    }
    return lines;
}

void paintControl(QPainter& p, const ui::Control& c, const ui::Font& font, qreal ratio) {
    // The area starts at (0,0) because the caller has moved the painter's origin to the place.
    // Kinds not listed, such as buttons, draw nothing here.
    const QRect area(QPoint(0, 0), placeOf(c).size());
    switch (c.kind) {
    case ui::Kind::Label: paintLabel(p, c, font, area, ratio); break;
    case ui::Kind::Line: paintLine(p, c); break;
    case ui::Kind::Shape: paintShape(p, c, area); break;
    case ui::Kind::Image: paintImage(p, c, area, ratio); break;
    case ui::Kind::PictureBox: paintPictureBox(p, c, area, ratio); break;
    case ui::Kind::Frame: paintFrame(p, c, font, area, ratio); break;
    default: break;
    }
}

}  // namespace ondivar::view
