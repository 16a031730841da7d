#pragma once

// Places and sizes are kept in twips, as the layouts write them: 1/1440 inch,
// 15 twips to a pixel at 96 dots per inch. The view converts once, when it draws.

namespace ondivar::ui {

using Twips = int;

inline constexpr int kTwipsPerPixel = 15;

struct Point {
    Twips x = 0;
    Twips y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    Twips right() const { return left + width; }
    Twips bottom() const { return top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ondivar::ui
