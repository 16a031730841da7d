#pragma once

#include <string>
#include <vector>

namespace ondivar::ui {

// Style numbers of the message boxes: the icon, and OK alone or OK and Cancel.
enum class BoxIcon { Critical, Question, Exclamation, Information };

struct MessageBox {
    std::string title;
    std::string prompt;  // lines joined by CR LF
    int style = 0;

    // The prompt's lines; an empty line stays an empty line.
    std::vector<std::string> lines() const;
    BoxIcon icon() const;
    bool hasCancel() const { return (style & 1) != 0; }
    friend bool operator==(const MessageBox&, const MessageBox&) = default;
};

// Joins lines with CR LF: one between two lines, none after the last.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace ondivar::ui
