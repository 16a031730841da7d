#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include "ui/control.h"

namespace ondivar::view {

// Twips to pixels at 96 dots per inch (15 twips a pixel), rounded.
int toPixels(ui::Twips twips);
// A rectangle in pixels, its edges rounded one by one so that controls that
// touch in twips touch in pixels.
QRect toPixels(const ui::Rect& rect);

// A painted control: keeps its own copy of the control, so that it can paint
// whatever becomes of the screen, and takes every change through apply().
class ControlWidget : public QWidget {
    Q_OBJECT
public:
    ControlWidget(const ui::Control& control, const ui::Font& font, QWidget* parent);

    const ui::Control& control() const { return control_; }
    // The layout's font it is drawn with.
    const ui::Font& uiFont() const { return uiFont_; }
    // The control's new state: place, size, visibility, picture; repaints.
    // The builder calls it once, just after construction.
    void apply(const ui::Control& control);
    // Where the controls held by this one go (picture boxes and frames).
    virtual QWidget* inside() { return this; }

protected:
    virtual QRect placeFor(const ui::Control& control) const;
    // After a change has been applied.
    virtual void applied() {}
    // The control's picture at this widget's device pixel ratio; null if none.
    QImage picture() const;

    ui::Control control_;
    ui::Font uiFont_;
    QFont font_;
};

class LabelWidget : public ControlWidget {
    Q_OBJECT
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class LineWidget : public ControlWidget {
    Q_OBJECT
public:
    using ControlWidget::ControlWidget;

protected:
    QRect placeFor(const ui::Control& control) const override;
    void paintEvent(QPaintEvent* event) override;
};

class ShapeWidget : public ControlWidget {
    Q_OBJECT
public:
    using ControlWidget::ControlWidget;

protected:
    QRect placeFor(const ui::Control& control) const override;
    void paintEvent(QPaintEvent* event) override;
};

class ImageWidget : public ControlWidget {
    Q_OBJECT
public:
    using ControlWidget::ControlWidget;

protected:
    QRect placeFor(const ui::Control& control) const override;
    void paintEvent(QPaintEvent* event) override;
};

// A picture box: its border, and inside it the area that shows the back
// colour and the picture and holds (and clips) the controls of the box.
class PictureBoxWidget : public ControlWidget {
    Q_OBJECT
public:
    PictureBoxWidget(const ui::Control& control, const ui::Font& font, QWidget* parent);
    QWidget* inside() override { return inside_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void applied() override;

private:
    friend class PictureBoxInside;
    QWidget* inside_;
};

class FrameWidget : public ControlWidget {
    Q_OBJECT
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The Qt pen of a line or shape border in a style; Qt::NoPen for transparent.
QPen borderPen(ui::Colour colour, int width, ui::BorderStyle style);

}  // namespace ondivar::view
