#include "ui/qt/control_widgets.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "ui/qt/accessibility.h"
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

bool holdsButton(const ShownControl& s) {
    return std::any_of(s.held.begin(), s.held.end(), [](const ShownControl& inner) {
        return inner.control.kind == ui::Kind::Button || holdsButton(inner);
    });
}

// Room around a line or shape for a border wider than one pixel.
int marginFor(const ui::Control& c) { return std::max(1, c.borderWidth); }

// The control's picture at this pixel ratio; null if none.
QImage pictureOf(const ui::Control& c, qreal ratio) {
    if (!c.picture || c.picture->width <= 0 || c.picture->height <= 0) return {};
    return assets::image(*c.picture, ratio);
}

// Where a label's last line ends, its top right corner, in the coordinates
// of the label's place; none where the layout leaves it to the text.
std::optional<QPoint> lastLineEndOf(const ui::Control& c) {
    if (!c.lastLineEnd) return std::nullopt;
    return QPoint(toPixels(c.lastLineEnd->x), toPixels(c.lastLineEnd->y)) - placeOf(c).topLeft();
}

// A label's text in its lines, within the area inside its border.
const std::vector<TextLine>& labelText(const ui::Control& c, const ui::Font& font, const QFont& qfont, const QRect& area) {
    const std::optional<QPoint> end = lastLineEndOf(c);
    return laidOutText(shownText(c.caption, font), qfont, area.width(), end ? end->x() - area.left() : -1);
}

void paintLabel(QPainter& p, const ui::Control& c, const ui::Font& font, QRect area, qreal ratio) {
    if (c.isOpaque) p.fillRect(area, toQColor(c.backColour));
    if (c.isBordered) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    p.setClipRect(area, Qt::IntersectClip);
    const QFont layoutFont = toQFont(font);
    const QFont drawn = drawnFont(layoutFont, ratio);
    p.setFont(drawn);
    p.setPen(toQColor(c.foreColour));
    const LineMetrics lm = lineMetrics(layoutFont);
    const std::vector<TextLine>& lines = labelText(c, font, drawn, area);
    const std::optional<QPoint> end = lastLineEndOf(c);
    int top = area.top();
    for (const TextLine& line : lines) {
        const bool placed = end && &line == &lines.back();
        if (placed) top = end->y();
        if (top > area.bottom()) break;
        int left = area.left();
        if (c.alignment == ui::Align::Right) left = area.right() + 1 - line.width;
        if (c.alignment == ui::Align::Centre) left = area.left() + (area.width() - line.width) / 2;
        if (placed) left = end->x() - line.width;
        line.paragraph->draw(p, line.from, line.to, left, top + lm.ascent, line.spread);
        top += lm.height();
    }
}

void paintLine(QPainter& p, const ui::Control& c) {
    const QPen pen = borderPen(c.foreColour, c.borderWidth, c.borderStyle);
    if (pen.style() == Qt::NoPen) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    const QPoint origin = placeOf(c).topLeft();
    const QPoint a = QPoint(toPixels(c.from.x), toPixels(c.from.y)) - origin;
    const QPoint b = QPoint(toPixels(c.to.x), toPixels(c.to.y)) - origin;
    p.drawLine(a, b);
}

void paintShape(QPainter& p, const ui::Control& c, const QRect& area) {
    const int m = marginFor(c);
    QRectF figure = QRectF(area.adjusted(m, m, -m, -m));
    const bool squareKind = c.shapeKind == ui::ShapeKind::Square || c.shapeKind == ui::ShapeKind::Circle ||
                            c.shapeKind == ui::ShapeKind::RoundedSquare;
    if (squareKind) {
        const qreal side = std::min(figure.width(), figure.height());
        figure = QRectF(figure.center().x() - side / 2, figure.center().y() - side / 2, side, side);
        figure = QRectF(std::round(figure.left()), std::round(figure.top()), side, side);
    }
    const bool oval = c.shapeKind == ui::ShapeKind::Oval || c.shapeKind == ui::ShapeKind::Circle;
    const bool rounded = c.shapeKind == ui::ShapeKind::RoundedRectangle || c.shapeKind == ui::ShapeKind::RoundedSquare;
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
    if (c.isOpaque) p.fillPath(inside, toQColor(c.backColour));
    const Qt::BrushStyle fill = brushStyle(c.fillStyle);
    if (fill != Qt::NoBrush) p.fillPath(inside, QBrush(toQColor(c.fillColour), fill));

    const QPen pen = borderPen(c.foreColour, c.borderWidth, c.borderStyle);
    if (pen.style() == Qt::NoPen) return;
    // The pen runs along the middle of the figure's outer ring of pixels; an
    // inside-solid border lies wholly within the figure.
    const qreal w = pen.widthF();
    const qreal inset = c.borderStyle == ui::BorderStyle::InsideSolid ? w / 2 : 0.5;
    QPen drawn = pen;
    if (!oval && !rounded) drawn.setCapStyle(Qt::FlatCap);
    p.setPen(drawn);
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline(figure.adjusted(inset, inset, -inset, -inset)));
}

void paintImage(QPainter& p, const ui::Control& c, const QRect& area, qreal ratio) {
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
        ring(r, QColor(0x80, 0x80, 0x80), Qt::white);
        ring(r.adjusted(1, 1, -1, -1), Qt::black, QColor(0xC0, 0xC0, 0xC0));
    }
    const QRect inside = insideOf(c);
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
    const int edge = lm.height() / 2;
    // An etched border whose top edge runs through the middle of the caption.
    const QRect r = area.adjusted(0, edge, -2, -2);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(r);
    p.setPen(Qt::white);
    p.drawRect(r.translated(1, 1));
    if (caption.isEmpty()) return;
    const ShapedText& shaped = shapedText(caption, drawn);
    const QRect behind(7, 0, shaped.width(0, caption.size()) + 4, lm.height());
    p.fillRect(behind, toQColor(c.backColour));
    p.setPen(toQColor(c.foreColour));
    shaped.draw(p, 0, caption.size(), behind.left() + 2, lm.ascent);
}

// The colours of every command button: the face is the system's button face,
// whatever back colour the layout names, the caption the system's button text,
// greyed when the button is disabled.
const QPalette& buttonPalette() {
    static const QPalette palette = [] {
        QPalette pal = QApplication::palette("QPushButton");
        pal.setColor(QPalette::Button, toQColor(ui::colours::buttonFace));
        pal.setColor(QPalette::Active, QPalette::ButtonText, toQColor(ui::colours::buttonText));
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(ui::colours::buttonText));
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(ui::colours::greyText));
        return pal;
    }();
    return palette;
}

// A command button drawn with the one palette above rather than a palette of
// its own: the style caches the faces it draws under the palette's identity,
// and a palette per button would add cache keys at every opening of a screen,
// which the cache keeps for ever. Its caption is drawn in the font as drawn
// at the window's pixel ratio, as the labels' texts are.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        painter.setFont(drawnFontFor(text(), font(), devicePixelRatioF()));
        QStyleOptionButton option;
        initStyleOption(&option);
        const QPalette::ColorGroup group = option.palette.currentColorGroup();  // active, inactive, disabled
        option.palette = buttonPalette();
        option.palette.setCurrentColorGroup(group);
        // The focused button shows its focus frame from the start, not only
        // once the keyboard has moved the focus.
        if (hasFocus()) option.state |= QStyle::State_KeyboardFocusChange;
        painter.drawControl(QStyle::CE_PushButton, option);
    }

    // Return and the keypad's Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

void applyToButton(QPushButton& b, const ui::Control& c) {
    b.setText(QString::fromStdString(c.caption));  // Qt's own "&": access key, "&&" an ampersand
    b.setGeometry(toPixels(c.rect));
    b.setEnabled(c.isEnabled);
    b.setVisible(c.isVisible);
}

// The widget of a picture box's inside: it holds the box's controls, and so clips them.
class InsideWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (const ControlLayer* layer = ControlLayer::of(*this)) {
            QPainter p(this);
            layer->paint(p, event->rect());
        }
    }
};

QHash<const QWidget*, ControlLayer*>& layers() {
    static QHash<const QWidget*, ControlLayer*> all;
    return all;
}

// The control without its children, which its layer or widget keeps apart.
ui::Control alone(const ui::Control& c) {
    ui::Control copy = c;
    copy.children.clear();
    return copy;
}

// A control held by drawn containers: where it is drawn, whether it and
// they show, and within what (their insides) it is seen.
ControlLayer::Drawn findHeld(const std::vector<ShownControl>& held, const std::string& name, const QRect& inside,
                             bool visible) {
    for (const ShownControl& s : held) {
        const QRect place = placeOf(s.control).translated(inside.topLeft());
        if (s.control.fullName() == name) return {&s, place, visible && s.control.isVisible, inside};
        if (s.held.empty()) continue;
        const QRect within = insideOf(s.control).translated(place.topLeft()) & inside;
        if (const auto found = findHeld(s.held, name, within, visible && s.control.isVisible); found.shown) {
            return found;
        }
    }
    return {};
}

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

QRect placeOf(const ui::Control& c) {
    switch (c.kind) {
    case ui::Kind::Line: {
        const QPoint a(toPixels(c.from.x), toPixels(c.from.y));
        const QPoint b(toPixels(c.to.x), toPixels(c.to.y));
        const int m = marginFor(c);
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
            .adjusted(-m, -m, m, m);
    }
    case ui::Kind::Shape: {
        const int m = marginFor(c);
        return toPixels(c.rect).adjusted(-m, -m, m, m);
    }
    case ui::Kind::Image: {
        QRect r = toPixels(c.rect);
        if (c.picture && c.picture->width > 0) {
            const int border = c.isBordered ? 2 : 0;
            r.setSize(QSize(c.picture->width + border, c.picture->height + border));
        }
        return r;
    }
    default: return toPixels(c.rect);
    }
}

QRect insideOf(const ui::Control& c) {
    const QRect area(QPoint(0, 0), placeOf(c).size());
    if (c.kind != ui::Kind::PictureBox || !c.isBordered) return area;
    const int b = toPixels(ui::kPictureBoxBorder);
    return area.adjusted(b, b, -b, -b);
}

QStringList labelLines(const ui::Control& label, const ui::Font& font) {
    const int border = label.isBordered ? 1 : 0;
    const QRect area = QRect(QPoint(0, 0), placeOf(label).size()).adjusted(border, border, -border, -border);
    QStringList lines;
    for (const TextLine& line : labelText(label, font, toQFont(font), area)) {
        lines << line.paragraph->text().mid(line.from, line.to - line.from);
    }
    return lines;
}

void paintControl(QPainter& p, const ui::Control& c, const ui::Font& font, qreal ratio) {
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

// --- layer -----------------------------------------------------------------

namespace {

// Draws controls held by a drawn container, or by the layer's widget, back to
// front, each within its place.
void paintHeld(QPainter& p, const std::vector<const ShownControl*>& frontToBack, qreal ratio) {
    for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it) {
        const ShownControl& s = **it;
        if (!s.control.isVisible) continue;
        const QRect place = placeOf(s.control);
        p.save();
        p.translate(place.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), place.size()), Qt::IntersectClip);
        p.save();
        paintControl(p, s.control, s.font, ratio);
        p.restore();
        if (!s.held.empty()) {
            const QRect inside = insideOf(s.control);
            p.setClipRect(inside, Qt::IntersectClip);
            p.translate(inside.topLeft());
            std::vector<const ShownControl*> held;
            for (const ShownControl& h : s.held) held.push_back(&h);
            paintHeld(p, held, ratio);
        }
        p.restore();
    }
}

// Whatever the view draws of a kind (timers, menu entries, picture clips: nothing).
bool isDrawn(ui::Kind kind) {
    switch (kind) {
    case ui::Kind::Label:
    case ui::Kind::Line:
    case ui::Kind::Shape:
    case ui::Kind::Image:
    case ui::Kind::PictureBox:
    case ui::Kind::Frame:
    case ui::Kind::Button: return true;
    default: return false;
    }
}

}  // namespace

ControlLayer::ControlLayer(QWidget& host, std::vector<ShownControl> controls, Clicked clicked)
    : host_(host), clicked_(std::move(clicked)) {
    layers().insert(&host, this);
    for (ShownControl& s : controls) {
        if (!isDrawn(s.control.kind)) continue;
        Entry e;
        e.name = s.control.fullName();
        e.shown = std::move(s);
        entries_.push_back(std::move(e));
    }
    // Each new widget goes on top of its earlier siblings: from the back (the
    // last listed) to the front.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->shown.control.kind == ui::Kind::Button || holdsButton(it->shown)) it->widget = makeWidget(it->shown);
    }
    keepInFront();
}

ControlLayer::~ControlLayer() { layers().remove(&host_); }

ControlLayer* ControlLayer::of(const QWidget& widget) { return layers().value(&widget); }

QWidget* ControlLayer::makeWidget(const ShownControl& shown) {
    const ui::Control& c = shown.control;
    if (c.kind != ui::Kind::Button) {
        auto* w = new ControlWidget(shown, clicked_, &host_);
        w->apply(c);
        return w;
    }
    auto* b = new ButtonWidget(&host_);
    b->setObjectName(QString::fromStdString(c.fullName()));
    b->setFont(toQFont(shown.font));
    b->setAutoDefault(false);
    applyToButton(*b, c);
    QObject::connect(b, &QPushButton::clicked, b, [clicked = clicked_, c] { clicked(c); });
    return b;
}

void ControlLayer::paint(QPainter& p, const QRect& exposed) const {
    std::vector<const ShownControl*> drawn;
    for (const Entry& e : entries_) {
        if (e.widget == nullptr && placeOf(e.shown.control).intersects(exposed)) drawn.push_back(&e.shown);
    }
    paintHeld(p, drawn, host_.devicePixelRatioF());
}

ControlLayer::Drawn ControlLayer::drawn(const std::string& name) const {
    for (const Entry& e : entries_) {
        if (e.widget != nullptr) continue;
        const QRect place = placeOf(e.shown.control);
        if (e.name == name) return Drawn{&e.shown, place, e.shown.control.isVisible, host_.rect()};
        if (e.shown.held.empty()) continue;
        const QRect inside = insideOf(e.shown.control).translated(place.topLeft());
        if (const Drawn found = findHeld(e.shown.held, name, inside, e.shown.control.isVisible); found.shown) {
            return found;
        }
    }
    return {};
}

bool ControlLayer::apply(const ui::Control& c) {
    const std::string name = c.fullName();
    for (Entry& e : entries_) {
        if (e.name != name) continue;
        changed(e, c);
        keepInFront();
        return true;
    }
    if (const Drawn before = drawn(name); before.shown != nullptr) {
        // A control held by a drawn container, which clips it.
        const_cast<ShownControl*>(before.shown)->control = alone(c);
        redraw(before, drawn(name));
        return true;
    }
    for (Entry& e : entries_) {
        if (auto* w = qobject_cast<ControlWidget*>(e.widget); w && w->layer() && w->layer()->apply(c)) return true;
    }
    return false;
}

void ControlLayer::changed(Entry& e, const ui::Control& c) {
    if (e.widget != nullptr) {
        if (c.kind == ui::Kind::Button) applyToButton(static_cast<QPushButton&>(*e.widget), c);
        else static_cast<ControlWidget*>(e.widget)->apply(c);
        e.shown.control = alone(c);
        return;
    }
    const Drawn before = drawn(e.name);
    e.shown.control = alone(c);
    redraw(before, drawn(e.name));
}

void ControlLayer::redraw(const Drawn& before, const Drawn& after) {
    QRegion repaint;
    if (before.visible) repaint += before.place;
    if (after.visible) repaint += after.place;
    host_.update(repaint & before.within);
    if (before.visible != after.visible) {
        drawnControlChanged(host_, after.shown->control, after.visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    } else if (before.place != after.place) {
        drawnControlChanged(host_, after.shown->control, QAccessible::LocationChanged);
    }
}

void ControlLayer::keepInFront() {
    std::vector<QRect> widgetsBehind;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const QRect place = placeOf(it->shown.control);
        if (it->widget == nullptr) {
            const bool overlaps = std::any_of(widgetsBehind.begin(), widgetsBehind.end(),
                                              [&](const QRect& w) { return w.intersects(place); });
            if (!overlaps) continue;
            // It would be drawn under that widget: it becomes a widget, in
            // front of the widgets behind it and behind those in front.
            it->widget = makeWidget(it->shown);
            const auto inFront = std::find_if(std::next(it), entries_.rend(), [](const Entry& e) { return e.widget; });
            if (inFront != entries_.rend()) it->widget->stackUnder(inFront->widget);
            else it->widget->raise();
            if (it->shown.control.isVisible) host_.update(place);
        }
        widgetsBehind.push_back(place);
    }
}

// --- control widget --------------------------------------------------------

ControlWidget::ControlWidget(const ShownControl& shown, const ControlLayer::Clicked& clicked, QWidget* parent)
    : QWidget(parent), control_(shown.control), uiFont_(shown.font) {
    setObjectName(QString::fromStdString(control_.fullName()));
    setFont(toQFont(uiFont_));
    // Only buttons answer the mouse; whatever is painted lets clicks through,
    // a picture box or frame too unless it holds a button.
    if (!holdsButton(shown)) setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!control_.isContainer()) return;
    QWidget* holder = this;
    if (control_.kind == ui::Kind::PictureBox) holder = inside_ = new InsideWidget(this);
    layer_ = std::make_unique<ControlLayer>(*holder, shown.held, clicked);
}

ControlWidget::~ControlWidget() = default;

void ControlWidget::apply(const ui::Control& control) {
    control_ = alone(control);
    setGeometry(placeOf(control_));
    setVisible(control_.isVisible);
    if (inside_ != nullptr) {
        inside_->setGeometry(insideOf(control_));
        inside_->update();
    }
    update();
}

void ControlWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.save();
    paintControl(p, control_, uiFont_, devicePixelRatioF());
    p.restore();
    if (inside_ == nullptr && layer_) layer_->paint(p, event->rect());
}

}  // namespace ondivar::view
