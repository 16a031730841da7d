#pragma once

#include <QIcon>

namespace ondivar::view {

// Where Qt cannot connect to the X display, it aborts with a core dump,
// blaming the installation; from this call on, the tutor says instead in one
// French line that the display (DISPLAY) could not be opened, and ends with
// status 1. Before the QApplication.
void sayWhenNoDisplay();

// The tutor as a desktop program: its maker and the name of its desktop entry
// (ondivar96.desktop). Needs the QApplication.
void identifyProgram();

// The program icon at every size it is installed at, which every window
// without an icon of its own (a message box) carries. It is no application
// icon: a window made while the application has one reads and sends every
// size of it before its own icon replaces it.
QIcon programIcon();

// The desktop's own widget style, but for the arrow of a menu bar's
// extension button (shown only when the menus do not fit), which is read
// from its image files when the button is first drawn rather than whenever a
// menu bar is made: reading them (and looking up the image readers) was the
// largest part of the main window's first opening. Once a process, before
// the first widget (setUp).
void installStyle();

}  // namespace ondivar::view
