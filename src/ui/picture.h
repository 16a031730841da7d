#pragma once

#include <string>

namespace ondivar::ui {

// A picture as the model knows it: which embedded picture, and the part of it
// shown (a picture-clip cell is a window onto its strip). The pixels are the
// view's business; the model only needs the size, for auto-sizing boxes.
struct Picture {
    std::string id;
    int width = 0;   // pixels
    int height = 0;  // pixels
    int sourceX = 0;
    int sourceY = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace ondivar::ui
