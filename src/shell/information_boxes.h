#pragma once

#include <string>
#include <vector>

#include "ui/message_box.h"

// The boxes of fixed text that entries of the main window's menu bar show:
// the conventions of the lessons' texts and figures, the program, its
// contents, its maker and the two associations.
namespace ondivar::shell {

struct InformationBox {
    const char* entry;  // the main window's menu entry that shows it
    const char* title;
    ui::BoxStyle style;  // exclamation or information
    std::vector<std::string> lines;
};

const std::vector<InformationBox>& informationBoxes();

}  // namespace ondivar::shell
