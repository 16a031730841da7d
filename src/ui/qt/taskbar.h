#pragma once

class QWidget;

namespace ondivar::view {

// Keeps a top-level window out of the taskbar while leaving it an ordinary
// window (title bar, stacking, focus): on X11 the window carries the EWMH
// state _NET_WM_STATE_SKIP_TASKBAR from before it is first mapped. Elsewhere
// (offscreen, Wayland) nothing is done. Call before the window is shown.
void keepOutOfTaskbar(QWidget& window);

// Makes a window without a taskbar button transient for the window that owns
// it (none: for no window), also while it is shown: Qt tells the X server a
// window's transient parent only when it maps the window. A window manager
// keeps such a window in front of its owner, and minimises it and brings it
// back together with it.
void setOwner(QWidget& window, QWidget* owner);

}  // namespace ondivar::view
