#pragma once

#include <QMessageBox>
#include <memory>

#include "ui/message_box.h"

namespace ondivar::view {

// The modal box for a model's message box, ready to exec(): title, the
// prompt's lines as separate plain-text lines (empty lines and trailing blanks
// kept; trailing blanks are made non-breaking so that they keep their width),
// the icon and buttons of the style (OK, or OK and Cancel). It is drawn in the
// screens' plain sans-serif face at their size, and a line wraps only where it
// would make the box wider than two thirds of the screen. It cannot stay
// minimised: minimised by a window manager, it comes straight back in front.
std::unique_ptr<QMessageBox> makeMessageBox(const ui::MessageBox& box);

}  // namespace ondivar::view
