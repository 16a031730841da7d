#pragma once

#include <vector>

#include "ui/control.h"

namespace ondivar::lessons::figures {

// The triangle ABC that both triangle lessons and both triangle questions
// draw, A (5280,360), B (2760,3000), C (6600,3000), in three runs that each
// screen puts where its layout order has them.

// One tick across AB, two across BC, three across AC (the sides are unequal):
// Line9 to Line6.
std::vector<ui::Control> triangleTicks();
// BC (b), AB (a) and AC (c): Line3 to Line1.
std::vector<ui::Control> triangleSides();
// The vertex letters outside the corners: Label3 (C) to Label1 (A).
std::vector<ui::Control> triangleVertices();

}  // namespace ondivar::lessons::figures
