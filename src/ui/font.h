/*
 * Font is a value type: face, point size (8.25 by default), bold and italic. Equality compares all
 * four fields. The fonts namespace holds the shared instances, initialised in field order.
 */
#pragma once

#include <string>

namespace ondivar::ui {

struct Font {
    std::string face;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

namespace fonts {
inline const Font sansBold{"MS Sans Serif", 8.25, true};
inline const Font sans{"MS Sans Serif", 8.25, false};
inline const Font sansBold975{"MS Sans Serif", 9.75, true};
inline const Font sansBold12{"MS Sans Serif", 12, true};
inline const Font timesBold975{"Times New Roman", 9.75, true};
// The fourth initialiser sets italic; the other entries leave it false.
inline const Font timesBoldItalic975{"Times New Roman", 9.75, true, true};
inline const Font timesBold12{"Times New Roman", 12, true};
inline const Font symbolBold975{"Symbol", 9.75, true};
inline const Font symbolBold12{"Symbol", 12, true};
}  // namespace fonts

}  // namespace ondivar::ui
