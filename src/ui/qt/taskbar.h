#pragma once

class QWidget;

namespace ondivar::view {

// Keeps a top-level window out of the taskbar while leaving it an ordinary
// window (title bar, stacking, focus): on X11 the window carries the EWMH
// state _NET_WM_STATE_SKIP_TASKBAR from before it is first mapped. Elsewhere
// (offscreen, Wayland) nothing is done. Call before the window is shown.
void keepOutOfTaskbar(QWidget& window);

}  // namespace ondivar::view
