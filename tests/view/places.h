// Where the view draws a control in a window of createWindow: most controls
// have no widget of their own, so tests find them by the layout.
#pragma once

#include <QWidget>

#include "ui/qt/pixels.h"
#include "ui/qt/screen_window.h"
#include "ui/screen.h"

namespace testing_places {

// The control's place in the window, in the window's pixels: where it is
// drawn in its containers (within a picture box's border), and where the
// screen's inside lies in the window (under a menu bar).
inline QRect placeInWindow(QWidget& window, const ondivar::ui::Screen& screen, const ondivar::ui::Control& control) {
    using namespace ondivar;
    QRect place = view::placeOf(control);
    for (const ui::Control* c = screen.containerOf(control); c != nullptr; c = screen.containerOf(*c)) {
        place.translate(view::placeOf(*c).topLeft() + view::insideOf(*c).topLeft());
    }
    QWidget* inside = qobject_cast<view::ScreenWidget*>(&window);
    if (inside == nullptr) inside = window.findChild<view::ScreenWidget*>();
    return place.translated(inside->mapTo(&window, QPoint(0, 0)));
}

}  // namespace testing_places
