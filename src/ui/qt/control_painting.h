#pragma once

#include <QStringList>

#include "ui/control.h"

class QPainter;

namespace ondivar::view {

// Draws a control (a container without what it holds) with the painter's
// origin at the top-left corner of its place, for a device of this pixel ratio.
void paintControl(QPainter& painter, const ui::Control& control, const ui::Font& font, qreal devicePixelRatio);

// The lines a label shows its text in.
QStringList labelLines(const ui::Control& label, const ui::Font& font);

}  // namespace ondivar::view
