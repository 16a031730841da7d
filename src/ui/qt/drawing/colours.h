#pragma once

#include <QColor>

#include "ui/colour.h"

namespace ondivar::view {

// The colour a layout value stands for. System colours (&H800000nn&) are
// resolved here, and only here, from the classic light-grey desktop scheme.
QColor toQColor(ui::Colour colour);

}  // namespace ondivar::view
