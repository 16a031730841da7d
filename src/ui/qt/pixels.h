#pragma once

#include <QRect>

#include "ui/control.h"

namespace ondivar::view {

// Twips to pixels at 96 dots per inch (15 twips a pixel), rounded.
int toPixels(ui::Twips twips);
// A rectangle in pixels, its edges rounded one by one so that controls that
// touch in twips touch in pixels.
QRect toPixels(const ui::Rect& rect);

// Where a control is drawn in its container's inside, in pixels: its place,
// with room around a line or a shape for its pen, an image at its picture's
// size.
QRect placeOf(const ui::Control& control);
// The room placeOf leaves on every side of a line or shape for a pen wider
// than one pixel.
int penMargin(const ui::Control& lineOrShape);
// The inside of a picture box or frame, which holds (and clips) its
// controls, in the coordinates of the container's own place.
QRect insideOf(const ui::Control& container);

}  // namespace ondivar::view
