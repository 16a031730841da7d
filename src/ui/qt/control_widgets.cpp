#include "ui/qt/control_widgets.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/qt/colours.h"
#include "ui/qt/fonts.h"
#include "assets/painter.h"

namespace ondivar::view {

int toPixels(ui::Twips twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(ui::kTwipsPerPixel)));
}

QRect toPixels(const ui::Rect& rect) {
    const int left = toPixels(rect.left);
    const int top = toPixels(rect.top);
    return QRect(left, top, toPixels(rect.right()) - left, toPixels(rect.bottom()) - top);
}

namespace {

// GDI's dash patterns, in units of the pen's width.
QList<qreal> dashPattern(ui::BorderStyle style) {
    switch (style) {
    case ui::BorderStyle::Dash: return {18, 6};
    case ui::BorderStyle::Dot: return {3, 3};
    case ui::BorderStyle::DashDot: return {9, 6, 3, 6};
    case ui::BorderStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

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

bool holdsButton(const ui::Control& c) {
    return std::any_of(c.children.begin(), c.children.end(),
                       [](const ui::Control& inner) { return inner.kind == ui::Kind::Button || holdsButton(inner); });
}

// Room around a line or shape for a border wider than one pixel.
int marginFor(const ui::Control& c) { return std::max(1, c.borderWidth); }

}  // namespace

QPen borderPen(ui::Colour colour, int width, ui::BorderStyle style) {
    if (style == ui::BorderStyle::Transparent) return QPen(Qt::NoPen);
    QPen pen(toQColor(colour), std::max(1, width));
    pen.setJoinStyle(Qt::MiterJoin);
    const QList<qreal> dashes = dashPattern(style);
    if (dashes.isEmpty()) {
        pen.setCapStyle(Qt::SquareCap);
    } else {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashes);
    }
    return pen;
}

// ---------------------------------------------------------------------------

ControlWidget::ControlWidget(const ui::Control& control, const ui::Font& font, QWidget* parent)
    : QWidget(parent), control_(control), uiFont_(font), font_(toQFont(font)) {
    setObjectName(QString::fromStdString(control.fullName()));
    setFont(font_);
    // Only buttons answer the mouse; whatever is painted lets clicks through,
    // a picture box or frame too unless it holds a button.
    if (!holdsButton(control)) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ControlWidget::apply(const ui::Control& control) {
    control_ = control;
    setGeometry(placeFor(control));
    setVisible(control.isVisible);
    applied();
    update();
}

QRect ControlWidget::placeFor(const ui::Control& control) const { return toPixels(control.rect); }

QImage ControlWidget::picture() const {
    if (!control_.picture || control_.picture->width <= 0 || control_.picture->height <= 0) return {};
    return assets::image(*control_.picture, devicePixelRatioF());
}

// --- label -----------------------------------------------------------------

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect area = rect();
    if (control_.isOpaque) p.fillRect(area, toQColor(control_.backColour));
    if (control_.isBordered) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    p.setClipRect(area);
    const QFont drawn = drawnFont(font_, devicePixelRatioF());
    p.setFont(drawn);
    p.setPen(toQColor(control_.foreColour));
    const LineMetrics lm = lineMetrics(font_);
    int top = area.top();
    for (const TextLine& line : laidOutText(shownText(control_.caption, uiFont_), drawn, area.width())) {
        if (top > area.bottom()) break;
        int left = area.left();
        if (control_.alignment == ui::Align::Right) left = area.right() + 1 - line.width;
        if (control_.alignment == ui::Align::Centre) left = area.left() + (area.width() - line.width) / 2;
        line.paragraph->draw(p, line.from, line.to, left, top + lm.ascent);
        top += lm.height();
    }
}

// --- line ------------------------------------------------------------------

QRect LineWidget::placeFor(const ui::Control& c) const {
    const QPoint a(toPixels(c.from.x), toPixels(c.from.y));
    const QPoint b(toPixels(c.to.x), toPixels(c.to.y));
    const int m = marginFor(c);
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(-m, -m, m, m);
}

void LineWidget::paintEvent(QPaintEvent*) {
    const QPen pen = borderPen(control_.foreColour, control_.borderWidth, control_.borderStyle);
    if (pen.style() == Qt::NoPen) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    const QPoint origin = geometry().topLeft();
    const QPoint a = QPoint(toPixels(control_.from.x), toPixels(control_.from.y)) - origin;
    const QPoint b = QPoint(toPixels(control_.to.x), toPixels(control_.to.y)) - origin;
    p.drawLine(a, b);
}

// --- shape -----------------------------------------------------------------

QRect ShapeWidget::placeFor(const ui::Control& c) const {
    const int m = marginFor(c);
    return toPixels(c.rect).adjusted(-m, -m, m, m);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    const int m = marginFor(control_);
    QRectF figure = QRectF(rect().adjusted(m, m, -m, -m));
    const bool squareKind = control_.shapeKind == ui::ShapeKind::Square ||
                            control_.shapeKind == ui::ShapeKind::Circle ||
                            control_.shapeKind == ui::ShapeKind::RoundedSquare;
    if (squareKind) {
        const qreal side = std::min(figure.width(), figure.height());
        figure = QRectF(figure.center().x() - side / 2, figure.center().y() - side / 2, side, side);
        figure = QRectF(std::round(figure.left()), std::round(figure.top()), side, side);
    }
    const bool oval = control_.shapeKind == ui::ShapeKind::Oval || control_.shapeKind == ui::ShapeKind::Circle;
    const bool rounded = control_.shapeKind == ui::ShapeKind::RoundedRectangle ||
                         control_.shapeKind == ui::ShapeKind::RoundedSquare;
    const qreal radius = std::min(figure.width(), figure.height()) / 8.0;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const auto outline = [&](const QRectF& r) {
        QPainterPath path;
        if (oval) path.addEllipse(r);
        else if (rounded) path.addRoundedRect(r, radius, radius);
        else path.addRect(r);
        return path;
    };

    const QPainterPath inside = outline(figure);
    if (control_.isOpaque) p.fillPath(inside, toQColor(control_.backColour));
    const Qt::BrushStyle fill = brushStyle(control_.fillStyle);
    if (fill != Qt::NoBrush) p.fillPath(inside, QBrush(toQColor(control_.fillColour), fill));

    const QPen pen = borderPen(control_.foreColour, control_.borderWidth, control_.borderStyle);
    if (pen.style() == Qt::NoPen) return;
    // The pen runs along the middle of the figure's outer ring of pixels; an
    // inside-solid border lies wholly within the figure.
    const qreal w = pen.widthF();
    const qreal inset = control_.borderStyle == ui::BorderStyle::InsideSolid ? w / 2 : 0.5;
    QPen drawn = pen;
    if (!oval && !rounded) drawn.setCapStyle(Qt::FlatCap);
    p.setPen(drawn);
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline(figure.adjusted(inset, inset, -inset, -inset)));
}

// --- image -----------------------------------------------------------------

QRect ImageWidget::placeFor(const ui::Control& c) const {
    QRect r = toPixels(c.rect);
    if (c.picture && c.picture->width > 0) {
        const int border = c.isBordered ? 2 : 0;
        r.setSize(QSize(c.picture->width + border, c.picture->height + border));
    }
    return r;
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int b = control_.isBordered ? 1 : 0;
    const QImage img = picture();
    if (!img.isNull()) p.drawImage(QPoint(b, b), img);
    if (b > 0) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// --- picture box -----------------------------------------------------------

// The inside of a picture box: back colour, then the picture at its top-left
// corner at its own size; the box's controls are its children, so it clips them.
class PictureBoxInside : public QWidget {
public:
    explicit PictureBoxInside(PictureBoxWidget* box) : QWidget(box), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), toQColor(box_->control_.backColour));
        const QImage img = box_->picture();
        if (!img.isNull()) p.drawImage(QPoint(0, 0), img);
    }

private:
    PictureBoxWidget* box_;
};

PictureBoxWidget::PictureBoxWidget(const ui::Control& control, const ui::Font& font, QWidget* parent)
    : ControlWidget(control, font, parent), inside_(new PictureBoxInside(this)) {}

void PictureBoxWidget::applied() {
    const int b = control_.isBordered ? toPixels(ui::kPictureBoxBorder) : 0;
    inside_->setGeometry(rect().adjusted(b, b, -b, -b));
    inside_->update();
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    if (!control_.isBordered) return;
    // A sunken border: dark grey and black above and to the left, white and
    // light grey below and to the right.
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const auto ring = [&](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    ring(r, QColor(0x80, 0x80, 0x80), Qt::white);
    ring(r.adjusted(1, 1, -1, -1), Qt::black, QColor(0xC0, 0xC0, 0xC0));
}

// --- frame -----------------------------------------------------------------

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(control_.backColour));
    const QFont drawn = drawnFont(font_, devicePixelRatioF());
    p.setFont(drawn);
    const LineMetrics lm = lineMetrics(font_);
    const QString caption = shownText(ui::shownCaption(control_.caption), uiFont_);
    const int edge = lm.height() / 2;
    // An etched border whose top edge runs through the middle of the caption.
    const QRect r = rect().adjusted(0, edge, -2, -2);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(r);
    p.setPen(Qt::white);
    p.drawRect(r.translated(1, 1));
    if (caption.isEmpty()) return;
    const ShapedText& shaped = shapedText(caption, drawn);
    const QRect behind(7, 0, shaped.width(0, caption.size()) + 4, lm.height());
    p.fillRect(behind, toQColor(control_.backColour));
    p.setPen(toQColor(control_.foreColour));
    shaped.draw(p, 0, caption.size(), behind.left() + 2, lm.ascent);
}

}  // namespace ondivar::view
