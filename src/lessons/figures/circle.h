#pragma once

#include <vector>

#include "ui/control.h"

namespace ondivar::lessons::figures {

// The circle of the first circle lesson, with its vertical diameter AB (D),
// its radius OC (r) to the right and its centre O, which the circle and disc
// questions draw again control for control. In layout order, around the
// frame and the texts that lie between its controls: the circle, O, the
// diameter, the radius, the frame, r, the texts, then D, C, B and A.
std::vector<ui::Control> circle(ui::Control frame, std::vector<ui::Control> texts);

}  // namespace ondivar::lessons::figures
