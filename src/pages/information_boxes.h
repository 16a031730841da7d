#pragma once

#include <string>
#include <vector>

// The boxes of fixed text that entries of the main window's menu bar show:
// the conventions of the lessons' texts and figures, the program, its
// contents, its maker and the two associations.
namespace ondivar::pages {

struct InformationBox {
    const char* entry;  // the main window's menu entry that shows it
    const char* title;
    int style;  // 48: exclamation icon; 64: information icon
    std::vector<std::string> lines;
};

const std::vector<InformationBox>& informationBoxes();

}  // namespace ondivar::pages
