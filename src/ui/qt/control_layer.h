#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

class QPainter;

namespace ondivar::view {

class ButtonWidget;
class ControlWidget;
class InsideWidget;

// A control as the view keeps it: its state, the font it is drawn in, and
// what it holds (a container's controls, front to back).
struct ShownControl {
    ui::Control control;  // without its children: they are in `held`
    ui::Font font;
    std::vector<ShownControl> held;
};

// The controls that one widget holds (the inside of a screen, of a picture
// box, a frame), first listed in front. Buttons are widgets; so are the
// containers that hold buttons, and any control in front of a widget it
// overlaps, so that it stays in front. The widget draws all the others
// itself, in paint(), back to front, under its child widgets: a screen opens
// with a few widgets rather than one a control. A control that comes to
// overlap a widget behind it (it moves) becomes a widget then.
class ControlLayer {
public:
    // A button's click.
    using Clicked = std::function<void(const ui::Control& button)>;

    struct Entry {
        std::string name;  // the full name
        ShownControl shown;
        // The control's own widget, at most one: a button's, or the widget
        // that draws another control; with neither, the layer's widget draws it.
        ButtonWidget* button = nullptr;
        ControlWidget* ownWidget = nullptr;
        // Whichever of the two it has; null when the layer's widget draws it.
        QWidget* widget() const;
    };

    ControlLayer(QWidget& host, std::vector<ShownControl> controls, Clicked clicked);
    ControlLayer(const ControlLayer&) = delete;
    ControlLayer& operator=(const ControlLayer&) = delete;

    // The drawn controls that lie in the exposed part of the host, back to
    // front, for the host's paint event.
    void paint(QPainter& painter, const QRect& exposed) const;
    // Mirrors a change of one of the controls held here, or in a container
    // held here; false when the control is not in this layer.
    [[nodiscard]] bool apply(const ui::Control& control);

    // Front to back, as listed.
    const std::vector<Entry>& entries() const { return entries_; }

    // A control that the layer draws: where (in the host's coordinates),
    // whether it shows (itself and the drawn containers that hold it
    // visible), and within what it is seen (their insides).
    struct Drawn {
        const ShownControl* shown = nullptr;
        QRect place;
        bool visible = false;
        QRect within;
    };
    Drawn drawn(const std::string& name) const;

private:
    void makeWidget(Entry& entry);
    // Turns into widgets the drawn controls that overlap a widget behind them.
    void keepInFront();
    void changed(Entry& entry, const ui::Control& control);
    // A control held, at any depth, by a container that the layer draws.
    ShownControl* heldByDrawn(const std::string& name);
    // Repaints what a change of a drawn control shows, and tells the screen reader.
    void redraw(const Drawn& before, const Drawn& after);

    QWidget& host_;
    Clicked clicked_;
    std::vector<Entry> entries_;
};

// A widget that holds a layer: the layer's widgets are its children, and it
// draws the layer's other controls. The inside of a screen (ScreenWidget),
// the inside of a picture box and a frame's widget are holders. Whoever
// meets a widget (the screen reader's side) finds its controls by asking it.
class LayerHolder {
public:
    // Null where the widget holds no layer: a widget that draws a control
    // other than a frame (a picture box's controls are held by its inside).
    const ControlLayer* layer() const { return layer_.get(); }
    ControlLayer* layer() { return layer_.get(); }

protected:
    LayerHolder() = default;
    ~LayerHolder() = default;
    LayerHolder(const LayerHolder&) = delete;
    LayerHolder& operator=(const LayerHolder&) = delete;

    std::unique_ptr<ControlLayer> layer_;
};

// A control drawn by a widget of its own: a container that holds buttons,
// or a control that stays in front of a widget. Its copy of the control
// takes every change through apply(). A container's controls are held by a
// layer: in the frame itself, or in the picture box's inside, within its
// border.
class ControlWidget : public QWidget, public LayerHolder {
    Q_OBJECT
public:
    ControlWidget(const ShownControl& shown, const ControlLayer::Clicked& clicked, QWidget* parent);
    ~ControlWidget() override;

    const ui::Control& control() const { return control_; }
    // The layout's font it is drawn with.
    const ui::Font& uiFont() const { return uiFont_; }
    // The control's new state: place, size, visibility, picture; repaints.
    void apply(const ui::Control& control);
    // The layer of what a container holds, in the frame itself or in the
    // picture box's inside; null for other kinds.
    ControlLayer* contents();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::Control control_;
    ui::Font uiFont_;
    InsideWidget* inside_ = nullptr;  // a picture box's inside
};

}  // namespace ondivar::view
