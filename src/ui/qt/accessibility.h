#pragma once

namespace ondivar::view {

// Presents the painted controls and the screens' windows to the platform's
// accessibility (a screen reader) as Qt's own widgets would be: a label as
// static text named by its shown text, a frame as a grouping named by its
// caption, a screen's window as a window, or a dialog where it is a
// dialog-type window. Once is enough; createWindow calls it.
void installAccessibility();

}  // namespace ondivar::view
