#pragma once

#include <QAccessible>

class QWidget;

namespace ondivar::ui {
struct Control;
}

namespace ondivar::view {

// Presents the controls and the screens' windows to the platform's
// accessibility (a screen reader) as Qt's own widgets would be: a label as
// static text named by its shown text, a frame as a grouping named by its
// caption, whether drawn by a widget of its own or by the widget that holds
// it; a screen's window as a window, or a dialog where it is a dialog-type
// window, named by its caption (the program's name where it has none). The
// controls of a screen, a frame or a picture box come in reading order, as
// Tab goes through buttons (sortInReadingOrder). An empty slot of a menu bar
// is a separator. Once a process, before the first window (setUp).
void installAccessibility();

// Tells the screen reader, when one listens, that a label or frame drawn by
// a widget of its layer (the holder) has been shown, hidden or moved, as
// Qt tells it of widgets.
void drawnControlChanged(QWidget& holder, const ui::Control& control, QAccessible::Event event);

}  // namespace ondivar::view
