/*
 * Shows a screen's controls on a host widget, either painted by the host or as child widgets, and
 * keeps the two kinds in step as controls change. ControlLayer takes the drawn kinds in order from
 * front to back and turns into widgets each button, each control holding a button at any depth,
 * and each painted control that would otherwise fall under a widget behind it; all the rest it
 * paints in paint(). apply() finds a control by its full name among the layer's own entries, then
 * among the controls held by painted containers, then inside the layers of its frames and picture
 * boxes. A painted change repaints the old and new places and tells the screen reader, while a
 * widget's change goes to the widget.
 */
#include "ui/qt/control_layer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/qt/accessibility.h"
#include "ui/qt/button_widget.h"
#include "ui/qt/control_painting.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/pixels.h"

namespace ondivar::view {

// The widget of a picture box's inside: it holds the box's controls, and so clips them.
class InsideWidget : public QWidget, public LayerHolder {
public:
    // The layer is made with this widget as its host, so the box's held controls are painted or
    // parented here and are cut off at its edges.
    InsideWidget(const std::vector<ShownControl>& held, const ControlLayer::Clicked& clicked, QWidget* parent)
        : QWidget(parent) {
        layer_ = std::make_unique<ControlLayer>(*this, held, clicked);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        layer_->paint(p, event->rect());
    }
};

namespace {

// True where a button sits anywhere below this control, not only among its direct children.
bool holdsButton(const ShownControl& s) {
    return std::any_of(s.held.begin(), s.held.end(), [](const ShownControl& inner) {
        return inner.control.kind == ui::Kind::Button || holdsButton(inner);
    });
}

// The control without its children, which its layer or widget keeps apart.
ui::Control alone(const ui::Control& c) {
    // Held controls already live in ShownControl::held, so the copy kept per entry drops its
    // children.
    ui::Control copy = c;
    copy.children.clear();
    return copy;
}

// A control held by drawn containers: where it is drawn, whether it and
// they show, and within what (their insides) it is seen.
ControlLayer::Drawn findHeld(const std::vector<ShownControl>& held, const std::string& name, const QRect& inside,
                             bool visible) {
    // Depth first, in the order held, each place shifted by the top left of the container's
    // inside, the same order findIn uses.
    for (const ShownControl& s : held) {
        const QRect place = placeOf(s.control).translated(inside.topLeft());
        if (s.control.fullName() == name) return {&s, place, visible && s.control.isVisible, inside};
        if (s.held.empty()) continue;
        // The container's inside, in host coordinates and cut by the insides around it, is what a
        // control held deeper may be seen through.
        const QRect within = insideOf(s.control).translated(place.topLeft()) & inside;
        // A miss in a branch returns a Drawn whose shown is null, so the search goes on to the
        // next sibling.
        if (const auto found = findHeld(s.held, name, within, visible && s.control.isVisible); found.shown) {
            return found;
        }
    }
    return {};
}

// A control held, at any depth, by one of these, in the order findHeld searches.
ShownControl* findIn(std::vector<ShownControl>& held, const std::string& name) {
    for (ShownControl& s : held) {
        if (s.control.fullName() == name) return &s;
        if (ShownControl* found = findIn(s.held, name)) return found;
    }
    return nullptr;
}

// Draws controls held by a drawn container, or by the layer's widget, back to
// front, each within its place.
void paintHeld(QPainter& p, const std::vector<const ShownControl*>& frontToBack, qreal ratio) {
    // The list is front to back, so going through it in reverse paints the back first and lets the
    // front cover it.
    for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it) {
        const ShownControl& s = **it;
        if (!s.control.isVisible) continue;
        const QRect place = placeOf(s.control);
        p.save();
        p.translate(place.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), place.size()), Qt::IntersectClip);
        // This inner save keeps whatever paintControl changes from reaching the held controls,
        // which keep only the translation and the clip to the place.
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

// --- layer -----------------------------------------------------------------

QWidget* ControlLayer::Entry::widget() const {
    // Null for a control the host paints, which is how paint, drawn and heldByDrawn tell painted
    // entries apart.
    if (button != nullptr) return button;
    return ownWidget;
}

ControlLayer::ControlLayer(QWidget& host, std::vector<ShownControl> controls, Clicked clicked)
    : host_(host), clicked_(std::move(clicked)) {
    for (ShownControl& s : controls) {
        // Timers, menu entries and other kinds that are not drawn get no entry, so apply never
        // finds them here.
        if (!isDrawn(s.control.kind)) continue;
        Entry e;
        e.name = s.control.fullName();
        e.shown = std::move(s);
        entries_.push_back(std::move(e));
    }
    // Each new widget goes on top of its earlier siblings: from the back (the
    // last listed) to the front.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // Made from the back to the front, so each new widget lands above those made before it and
        // the stacking follows the list.
        if (it->shown.control.kind == ui::Kind::Button || holdsButton(it->shown)) makeWidget(*it);
    }
    keepInFront();
}

// A ControlWidget is used for non-buttons (containers that hold a button); clicks reach clicked_
// only through ButtonWidget.
void ControlLayer::makeWidget(Entry& e) {
    const ui::Control& c = e.shown.control;
    if (c.kind != ui::Kind::Button) {
        e.ownWidget = new ControlWidget(e.shown, clicked_, &host_);
        e.ownWidget->apply(c);
        return;
    }
    e.button = new ButtonWidget(c, e.shown.font, &host_);
    QObject::connect(e.button, &QPushButton::clicked, e.button, [clicked = clicked_, c] { clicked(c); });
}

void ControlLayer::paint(QPainter& p, const QRect& exposed) const {
    std::vector<const ShownControl*> drawn;
    for (const Entry& e : entries_) {
        // Only painted entries whose place meets the exposed rectangle are drawn; widgets paint
        // themselves.
        if (e.widget() == nullptr && placeOf(e.shown.control).intersects(exposed)) drawn.push_back(&e.shown);
    }
    paintHeld(p, drawn, host_.devicePixelRatioF());
}

ControlLayer::Drawn ControlLayer::drawn(const std::string& name) const {
    for (const Entry& e : entries_) {
        if (e.widget() != nullptr) continue;
        const QRect place = placeOf(e.shown.control);
        // A top-level painted control is seen within the whole host.
        if (e.name == name) return Drawn{&e.shown, place, e.shown.control.isVisible, host_.rect()};
        if (e.shown.held.empty()) continue;
        const QRect inside = insideOf(e.shown.control).translated(place.topLeft());
        if (const Drawn found = findHeld(e.shown.held, name, inside, e.shown.control.isVisible); found.shown) {
            return found;
        }
    }
    return {};
}

ShownControl* ControlLayer::heldByDrawn(const std::string& name) {
    for (Entry& e : entries_) {
        if (e.widget() != nullptr) continue;
        if (ShownControl* found = findIn(e.shown.held, name)) return found;
    }
    return nullptr;
}

bool ControlLayer::apply(const ui::Control& c) {
    const std::string name = c.fullName();
    for (Entry& e : entries_) {
        if (e.name != name) continue;
        changed(e, c);
        keepInFront();
        return true;
    }
    // Before and after are both measured, so the repaint covers the old place as well as the new
    // one.
    if (ShownControl* held = heldByDrawn(name)) {
        // A control held by a drawn container, which clips it.
        const Drawn before = drawn(name);
        held->control = alone(c);
        redraw(before, drawn(name));
        return true;
    }
    // Last, a frame's own layer or a picture box's inside layer is searched, at any depth; false
    // means no layer holds the name.
    for (Entry& e : entries_) {
        if (e.ownWidget == nullptr) continue;
        if (ControlLayer* contents = e.ownWidget->contents(); contents && contents->apply(c)) return true;
    }
    return false;
}

void ControlLayer::changed(Entry& e, const ui::Control& c) {
    if (e.button != nullptr || e.ownWidget != nullptr) {
        if (e.button != nullptr) e.button->apply(c);
        else e.ownWidget->apply(c);
        e.shown.control = alone(c);
        return;
    }
    // Painted: the old place is taken before the control is replaced, since drawn() reads the
    // stored control.
    const Drawn before = drawn(e.name);
    e.shown.control = alone(c);
    redraw(before, drawn(e.name));
}

void ControlLayer::redraw(const Drawn& before, const Drawn& after) {
    QRegion repaint;
    if (before.visible) repaint += before.place;
    if (after.visible) repaint += after.place;
    // Cut to what was seen before: a control moved outside its container's inside stays clipped
    // and needs no repaint there.
    host_.update(repaint & before.within);
    // A change of visibility is reported as shown or hidden, and only otherwise is a move
    // reported.
    if (before.visible != after.visible) {
        drawnControlChanged(host_, after.shown->control, after.visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    } else if (before.place != after.place) {
        drawnControlChanged(host_, after.shown->control, QAccessible::LocationChanged);
    }
}

// Walks from the back; widgetsBehind collects the places of the widgets passed so far, which all
// lie behind the current entry.
void ControlLayer::keepInFront() {
    std::vector<QRect> widgetsBehind;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const QRect place = placeOf(it->shown.control);
        if (it->widget() == nullptr) {
            const bool overlaps = std::any_of(widgetsBehind.begin(), widgetsBehind.end(),
                                              [&](const QRect& w) { return w.intersects(place); });
            // A painted control that meets no widget behind it stays painted and is not recorded.
            if (!overlaps) continue;
            // It would be drawn under that widget: it becomes a widget, in
            // front of the widgets behind it and behind those in front.
            makeWidget(*it);
            // The nearest widget earlier in the list is the one just in front; stacking under it
            // keeps the order, and with none the new widget goes on top.
            const auto inFront =
                std::find_if(std::next(it), entries_.rend(), [](const Entry& e) { return e.widget() != nullptr; });
            if (inFront != entries_.rend()) it->widget()->stackUnder(inFront->widget());
            else it->widget()->raise();
            // It has been painted by the host until now and its widget covers that, so the place
            // is updated.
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
    if (control_.kind == ui::Kind::PictureBox) inside_ = new InsideWidget(shown.held, clicked, this);
    else if (control_.kind == ui::Kind::Frame) layer_ = std::make_unique<ControlLayer>(*this, shown.held, clicked);
}

ControlWidget::~ControlWidget() = default;

// Null for kinds other than frame and picture box, since only those two make a layer.
ControlLayer* ControlWidget::contents() { return inside_ != nullptr ? inside_->layer() : layer(); }

void ControlWidget::apply(const ui::Control& control) {
    control_ = alone(control);
    setGeometry(placeOf(control_));
    setVisible(control_.isVisible);
    if (inside_ != nullptr) {
        // The inside follows the box's new inside rectangle, and is repainted because it is a
        // separate widget.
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
    // Held controls are painted after the frame itself so they appear on top of it.
    if (layer_) layer_->paint(p, event->rect());
}

}  // namespace ondivar::view
