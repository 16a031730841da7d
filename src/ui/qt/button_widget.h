#pragma once

#include <QPushButton>

#include "ui/control.h"

namespace ondivar::view {

// A command button, named by its control's full name and drawn in the
// layout's font. It draws with one palette that all buttons share
// (buttonPalette) rather than a palette of its own: the style caches the
// faces it draws under the palette's identity, and a palette per button
// would add cache keys at every opening of a screen, which the cache keeps
// for ever. Its caption is drawn in the font as drawn at the window's pixel
// ratio, as the labels' texts are. Return and the keypad's Enter press it
// when it has the focus, as Space does.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(const ui::Control& button, const ui::Font& font, QWidget* parent);

    // The button's new state: caption, place, enabled, shown.
    void apply(const ui::Control& button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ondivar::view
