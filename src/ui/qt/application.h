#pragma once

namespace ondivar::view {

// The tutor as a desktop program: its maker, the name of its desktop entry
// (ondivar96.desktop), and the program icon at every size it is installed
// at, which every window without an icon of its own (a message box) carries.
// Needs the QApplication.
void identifyProgram();

}  // namespace ondivar::view
