#pragma once

#include <QIcon>

namespace ondivar::view {

// The tutor as a desktop program: its maker and the name of its desktop entry
// (ondivar96.desktop). Needs the QApplication.
void identifyProgram();

// The program icon at every size it is installed at, which every window
// without an icon of its own (a message box) carries. It is no application
// icon: a window made while the application has one reads and sends every
// size of it before its own icon replaces it.
QIcon programIcon();

}  // namespace ondivar::view
