#include "ui/qt/drawing/colours.h"

#include <array>

namespace ondivar::view {

namespace {

// System colour numbers 0 to 24 of the classic scheme: scroll bar, desktop,
// active caption, inactive caption, menu, window background, window frame,
// menu text, window text, caption text, active border, inactive border,
// application workspace, highlight, highlighted text, button face, button
// shadow, grey text, button text, inactive caption text, button highlight,
// 3D dark shadow, 3D light, tooltip text, tooltip background.
constexpr std::array<QRgb, 25> kSystemColours = {
    0xC0C0C0, 0x008080, 0x000080, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x000080, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
    0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xDFDFDF, 0x000000, 0xFFFFE1,
};

}  // namespace

QColor toQColor(ui::Colour colour) {
    if (colour.isSystem()) {
        const auto index = static_cast<std::size_t>(colour.systemIndex());
        return QColor(index < kSystemColours.size() ? kSystemColours[index] : 0x000000);
    }
    return QColor(colour.red(), colour.green(), colour.blue());
}

}  // namespace ondivar::view
