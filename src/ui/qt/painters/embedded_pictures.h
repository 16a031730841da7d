#pragma once

#include <span>

// The pixels of every picture of the list at scales 1 and 2, painted by the
// build (paint_pictures.cpp writes embedded_pictures.cpp), so that the tutor
// shows them without painting them at each start.
namespace ondivar::painters {

// Premultiplied ARGB, four bytes a pixel, rows without padding.
struct EmbeddedPicture {
    const char* id;
    int ratio;
    int width;
    int height;
    const unsigned char* pixels;
};

std::span<const EmbeddedPicture> embeddedPictures();

}  // namespace ondivar::painters
