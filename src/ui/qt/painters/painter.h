#pragma once

#include <QImage>

#include "pictures/pictures.h"

// The pixels of the embedded pictures.
namespace ondivar::painters {

// The part of the named picture that `picture` shows (sourceX, sourceY, width
// and height, in the picture's own pixels), painted at the given device pixel
// ratio: at ratio 2 the image has twice as many pixels each way and says so
// through its devicePixelRatio, so it keeps its size on screen and stays crisp.
// At ratios 1 and 2 the pixels are those the build painted; at any other
// ratio the whole picture is painted once and kept. A part that reaches
// beyond the picture is transparent there; a width or height of 0 runs to the
// picture's edge. An id the tutor does not carry gives a null image.
QImage image(const ui::Picture& picture, qreal devicePixelRatio = 1.0);

}  // namespace ondivar::painters
