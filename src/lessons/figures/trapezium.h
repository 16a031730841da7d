#pragma once

#include <vector>

#include "ui/control.h"

namespace ondivar::lessons::figures {

// The trapezium ABCD that the trapezium's lessons and questions all draw, with
// the small base AB on top.

// Its sides and their ticks, a different number of strokes on each side,
// Line14 to Line1 in layout order. Of the three strokes across DC, Line4
// stands where each screen puts it.
std::vector<ui::Control> trapeziumLines(ui::Control line4);
// Its vertex letters outside the corners, Label4 (D) to Label1 (A).
std::vector<ui::Control> trapeziumVertices();

}  // namespace ondivar::lessons::figures
