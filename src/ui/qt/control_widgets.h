#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ondivar::view {

// Twips to pixels at 96 dots per inch (15 twips a pixel), rounded.
int toPixels(ui::Twips twips);
// A rectangle in pixels, its edges rounded one by one so that controls that
// touch in twips touch in pixels.
QRect toPixels(const ui::Rect& rect);

// Where a control is drawn in its container's inside, in pixels: its place,
// with room around a line or a shape for its pen, an image at its picture's
// size.
QRect placeOf(const ui::Control& control);
// The inside of a picture box or frame, which holds (and clips) its
// controls, in the coordinates of the container's own place.
QRect insideOf(const ui::Control& container);

// The lines a label shows its text in.
QStringList labelLines(const ui::Control& label, const ui::Font& font);

// Draws a control (a container without what it holds) with the painter's
// origin at the top-left corner of its place, for a device of this pixel ratio.
void paintControl(QPainter& painter, const ui::Control& control, const ui::Font& font, qreal devicePixelRatio);

// The Qt pen of a line or shape border in a style; Qt::NoPen for transparent.
QPen borderPen(ui::Colour colour, int width, ui::BorderStyle style);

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
        QWidget* widget = nullptr;  // null: drawn by the layer's widget
    };

    ControlLayer(QWidget& host, std::vector<ShownControl> controls, Clicked clicked);
    ~ControlLayer();
    ControlLayer(const ControlLayer&) = delete;
    ControlLayer& operator=(const ControlLayer&) = delete;

    // The drawn controls that lie in the exposed part of the host, back to
    // front, for the host's paint event.
    void paint(QPainter& painter, const QRect& exposed) const;
    // Mirrors a change of one of the controls held here, or in a container
    // held here; false when the control is not in this layer.
    bool apply(const ui::Control& control);

    QWidget& host() const { return host_; }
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

    // The layer held by a widget, if it holds one.
    static ControlLayer* of(const QWidget& widget);

private:
    QWidget* makeWidget(const ShownControl& shown);
    // Turns into widgets the drawn controls that overlap a widget behind them.
    void keepInFront();
    void changed(Entry& entry, const ui::Control& control);
    // Repaints what a change of a drawn control shows, and tells the screen reader.
    void redraw(const Drawn& before, const Drawn& after);

    QWidget& host_;
    Clicked clicked_;
    std::vector<Entry> entries_;
};

// A control drawn by a widget of its own: a container that holds buttons,
// or a control that stays in front of a widget. Its copy of the control
// takes every change through apply(). A container's controls are held by a
// layer: in the frame itself, or in the picture box's inside, within its
// border.
class ControlWidget : public QWidget {
    Q_OBJECT
public:
    ControlWidget(const ShownControl& shown, const ControlLayer::Clicked& clicked, QWidget* parent);
    ~ControlWidget() override;

    const ui::Control& control() const { return control_; }
    // The layout's font it is drawn with.
    const ui::Font& uiFont() const { return uiFont_; }
    // The control's new state: place, size, visibility, picture; repaints.
    void apply(const ui::Control& control);
    // The layer of what a container holds; null for other kinds.
    ControlLayer* layer() const { return layer_.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::Control control_;
    ui::Font uiFont_;
    QWidget* inside_ = nullptr;  // a picture box's inside
    std::unique_ptr<ControlLayer> layer_;
};

}  // namespace ondivar::view
