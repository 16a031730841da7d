/*
 * joinLines and MessageBox::lines undo each other for any non-empty list of lines that themselves
 * hold no CR LF.
 */
#include "ui/message_box.h"

namespace ondivar::ui {

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    return out;
}

std::vector<std::string> MessageBox::lines() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = prompt.find("\r\n", start);
        if (at == std::string::npos) {
            out.push_back(prompt.substr(start));
            return out;
        }
        out.push_back(prompt.substr(start, at - start));
        // Skips both characters of the separator. A prompt ending in CR LF yields a final empty
        // line, and an empty prompt yields one empty line.
        start = at + 2;
    }
}

}  // namespace ondivar::ui
