#include "ui/qt/accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenuBar>
#include <QWindow>
#include <map>

#include "ui/qt/control_layer.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/message_dialog.h"
#include "ui/qt/reading_order.h"
#include "ui/qt/screen_window.h"

namespace ondivar::view {

namespace {

// What a screen reader reads of a label or frame: the text it shows.
QString shownName(const ui::Control& c, const ui::Font& font) {
    const std::string caption = c.kind == ui::Kind::Frame ? ui::shownCaption(c.caption) : c.caption;
    return shownText(caption, font).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool isRead(ui::Kind kind) { return kind == ui::Kind::Label || kind == ui::Kind::Frame; }

QAccessible::Role roleOf(ui::Kind kind) {
    return kind == ui::Kind::Frame ? QAccessible::Grouping : QAccessible::StaticText;
}

// A window without a caption (the title screen) reads as the program whose
// name its picture shows.
const char kProgramName[] = "Ondivar 96";

// The layer a widget holds (a screen's inside, a picture box's inside, a
// frame's widget); null for any other widget.
const ControlLayer* layerOf(const QWidget& widget) {
    const auto* holder = dynamic_cast<const LayerHolder*>(&widget);
    return holder != nullptr ? holder->layer() : nullptr;
}

// One child of a widget that holds a layer, or of a drawn frame: a widget,
// or a drawn label or frame (by its full name); where it lies in the layer's
// widget.
struct Node {
    QWidget* widget = nullptr;
    std::string drawn;
    QRect place;
};

// A drawn control as a screen reader meets it: a label or frame, or, for a
// picture box, the labels and frames it holds; lines, shapes and images read
// as nothing.
void addDrawn(const ControlLayer& layer, const ShownControl& s, std::vector<Node>& nodes) {
    if (isRead(s.control.kind)) {
        const std::string name = s.control.fullName();
        nodes.push_back({nullptr, name, layer.drawn(name).place});
    } else if (s.control.kind == ui::Kind::PictureBox) {
        for (auto it = s.held.rbegin(); it != s.held.rend(); ++it) addDrawn(layer, *it, nodes);
    }
}

// The children in reading order, as Tab goes through a screen's buttons;
// controls at one place in the order their widgets were made, back to front.
void putInReadingOrder(std::vector<Node>& nodes) {
    sortInReadingOrder(nodes.begin(), nodes.end(), [](const Node& n) { return n.place; });
}

std::vector<Node> nodesOf(const ControlLayer& layer) {
    std::vector<Node> nodes;
    const auto& entries = layer.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (QWidget* widget = it->widget()) nodes.push_back({widget, {}, widget->geometry()});
        else addDrawn(layer, it->shown, nodes);
    }
    putInReadingOrder(nodes);
    return nodes;
}

// The drawn frame under which a drawn control reads, through drawn picture
// boxes; null under the layer's widget itself. `found` tells whether the
// control is there at all.
const ShownControl* frameHolding(const ShownControl& s, const std::string& name, const ShownControl* frame,
                                 bool& found) {
    if (s.control.fullName() == name) {
        found = true;
        return frame;
    }
    const ShownControl* under = s.control.kind == ui::Kind::Frame ? &s : frame;
    for (const ShownControl& inner : s.held) {
        const ShownControl* f = frameHolding(inner, name, under, found);
        if (found) return f;
    }
    return nullptr;
}

class Holder;

// A label or frame that the widget of its layer draws: no widget of its
// own, the same reading as one.
class DrawnControl : public QAccessibleInterface {
public:
    DrawnControl(QWidget* holder, std::string name) : holder_(holder), name_(std::move(name)) {}

    bool isValid() const override { return drawn().shown != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return holder_ ? holder_->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* c = child(i);
            if (c != nullptr && c->rect().contains(x, y)) return c;
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return int(children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override {
        const ControlLayer::Drawn d = drawn();
        if (kind != QAccessible::Name || d.shown == nullptr) return {};
        return shownName(d.shown->control, d.shown->font);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const ControlLayer::Drawn d = drawn();
        if (d.shown == nullptr) return {};
        return QRect(holder_->mapToGlobal(d.place.topLeft()), d.place.size());
    }
    QAccessible::Role role() const override {
        const ControlLayer::Drawn d = drawn();
        return d.shown ? roleOf(d.shown->control.kind) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !(holder_ && holder_->isVisible() && drawn().visible);
        return state;
    }

private:
    ControlLayer::Drawn drawn() const {
        const ControlLayer* layer = holder_ ? layerOf(*holder_) : nullptr;
        return layer ? layer->drawn(name_) : ControlLayer::Drawn{};
    }
    std::vector<Node> children() const {
        std::vector<Node> nodes;
        const ControlLayer* layer = holder_ ? layerOf(*holder_) : nullptr;
        if (const ControlLayer::Drawn d = drawn(); d.shown && d.shown->control.kind == ui::Kind::Frame) {
            for (auto it = d.shown->held.rbegin(); it != d.shown->held.rend(); ++it) addDrawn(*layer, *it, nodes);
        }
        putInReadingOrder(nodes);
        return nodes;
    }
    Holder* holder() const;

    QPointer<QWidget> holder_;
    std::string name_;
};

// A widget that holds a layer (a screen's inside, a picture box's, a frame),
// or a label or frame drawn by a widget of its own: its children are its
// layer's widgets and drawn labels and frames, back to front.
class Holder : public QAccessibleWidget {
public:
    Holder(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    ~Holder() override {
        for (const auto& [name, id] : drawn_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->isWindow() && widget()->windowTitle().isEmpty()) {
            return QString::fromUtf8(kProgramName);
        }
        const auto* control = qobject_cast<const ControlWidget*>(widget());
        if (kind != QAccessible::Name || control == nullptr || !isRead(control->control().kind)) {
            return QAccessibleWidget::text(kind);
        }
        return shownName(control->control(), control->uiFont());
    }
    int childCount() const override {
        const ControlLayer* layer = layerOf(*widget());
        return layer ? int(nodesOf(*layer).size()) : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        const ControlLayer* layer = layerOf(*widget());
        if (layer == nullptr) return QAccessibleWidget::child(index);
        const std::vector<Node> nodes = nodesOf(*layer);
        if (index < 0 || index >= int(nodes.size())) return nullptr;
        return interfaceOf(nodes[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const ControlLayer* layer = layerOf(*widget());
        if (layer == nullptr) return QAccessibleWidget::indexOfChild(child);
        const std::vector<Node> nodes = nodesOf(*layer);
        for (int i = 0; i < int(nodes.size()); ++i) {
            if (interfaceOf(nodes[i]) == child) return i;
        }
        return -1;
    }

    // The interface of a node of this widget's layer, a drawn one made at its first reading and kept.
    QAccessibleInterface* interfaceOf(const Node& node) const {
        if (node.widget != nullptr) return QAccessible::queryAccessibleInterface(node.widget);
        auto [it, added] = drawn_.try_emplace(node.drawn, 0);
        if (added) it->second = QAccessible::registerAccessibleInterface(new DrawnControl(widget(), node.drawn));
        return QAccessible::accessibleInterface(it->second);
    }

private:
    mutable std::map<std::string, QAccessible::Id> drawn_;
};

Holder* DrawnControl::holder() const {
    return holder_ ? dynamic_cast<Holder*>(QAccessible::queryAccessibleInterface(holder_.data())) : nullptr;
}

QAccessibleInterface* DrawnControl::parent() const {
    Holder* h = holder();
    const ControlLayer* layer = holder_ ? layerOf(*holder_) : nullptr;
    if (h == nullptr || layer == nullptr) return h;
    for (const ControlLayer::Entry& e : layer->entries()) {
        if (e.widget() != nullptr) continue;
        bool found = false;
        const ShownControl* frame = frameHolding(e.shown, name_, nullptr, found);
        if (found) return frame ? h->interfaceOf({nullptr, frame->control.fullName(), {}}) : h;
    }
    return h;
}

QAccessibleInterface* DrawnControl::child(int index) const {
    const std::vector<Node> nodes = children();
    Holder* h = holder();
    if (h == nullptr || index < 0 || index >= int(nodes.size())) return nullptr;
    return h->interfaceOf(nodes[index]);
}

int DrawnControl::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<Node> nodes = children();
    Holder* h = holder();
    for (int i = 0; h != nullptr && i < int(nodes.size()); ++i) {
        if (h->interfaceOf(nodes[i]) == child) return i;
    }
    return -1;
}

// An empty slot of a menu bar (an entry without a caption, which does
// nothing): a separator, with nothing to press and no name, as a separator
// of a menu reads.
class MenuBarSlot : public QAccessibleInterface {
public:
    MenuBarSlot(QAction* action, QMenuBar* bar) : action_(action), bar_(bar) {}

    bool isValid() const override { return action_ && bar_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        return bar_->actionGeometry(action_).translated(bar_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Separator; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !(isValid() && bar_->isVisible() && action_->isVisible());
        state.disabled = true;
        return state;
    }

private:
    QPointer<QAction> action_;
    QPointer<QMenuBar> bar_;
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        auto* bar = qobject_cast<QMenuBar*>(action->parent());
        const bool slot = action->text().isEmpty() && !action->isSeparator() && action->menu() == nullptr;
        return bar != nullptr && slot ? new MenuBarSlot(action, bar) : nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (auto* box = qobject_cast<MessageDialog*>(widget)) return box->accessible();
    if (auto* control = qobject_cast<ControlWidget*>(widget)) {
        const ui::Kind kind = control->control().kind;
        return new Holder(control, isRead(kind) ? roleOf(kind) : QAccessible::Client);
    }
    if (qobject_cast<ScreenWidget*>(widget) != nullptr && widget->isWindow()) {
        return new Holder(widget, widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    if (dynamic_cast<const LayerHolder*>(widget) != nullptr) return new Holder(widget, QAccessible::Client);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(accessibleFor); }

void drawnControlChanged(QWidget& holder, const ui::Control& control, QAccessible::Event event) {
    if (!QAccessible::isActive() || !isRead(control.kind)) return;
    auto* h = dynamic_cast<Holder*>(QAccessible::queryAccessibleInterface(&holder));
    if (h == nullptr) return;
    QAccessibleEvent e(h->interfaceOf({nullptr, control.fullName(), {}}), event);
    QAccessible::updateAccessibility(&e);
}

}  // namespace ondivar::view
