/*
 * Colour holds one 32-bit value in the layouts' encoding. If the top bit is set, the low byte is a
 * system colour number, looked up only when drawn. Otherwise the low three bytes are red, green
 * and blue, from the lowest byte up. The named constants cover a fixed RGB palette and a few
 * system colours.
 */
#pragma once

#include <cstdint>

namespace ondivar::ui {

// A colour as the layouts write it: &H00BBGGRR& for an RGB colour, or
// &H800000nn& for the system colour number nn, resolved only when drawn.
struct Colour {
    std::uint32_t value = 0;

    // buttonFace (0x8000000F) is a system colour; white (0x00FFFFFF) is not.
    constexpr bool isSystem() const { return (value & 0x80000000u) != 0; }
    // Meaningful only when isSystem is true: buttonFace gives 15, greyText gives 17.
    constexpr int systemIndex() const { return static_cast<int>(value & 0xFFu); }
    // Red sits in the lowest byte, so red (0x000000FF) gives red()=255 and blue()=0. On a system
    // colour these accessors just read bytes of the encoded number.
    constexpr int red() const { return static_cast<int>(value & 0xFFu); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFFu); }
    // Compares the raw value, so a system colour never equals an RGB colour, even one that draws
    // the same.
    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour black{0x00000000};
inline constexpr Colour red{0x000000FF};
inline constexpr Colour green{0x0000FF00};
inline constexpr Colour blue{0x00FF0000};
inline constexpr Colour yellow{0x0000FFFF};
inline constexpr Colour cyan{0x00FFFF00};
inline constexpr Colour magenta{0x00FF00FF};
inline constexpr Colour white{0x00FFFFFF};
inline constexpr Colour olive{0x00008080};
inline constexpr Colour teal{0x00808000};
inline constexpr Colour navy{0x00800000};
inline constexpr Colour maroon{0x00000080};
inline constexpr Colour darkRed{0x000000C0};
inline constexpr Colour purple{0x00800080};
inline constexpr Colour darkGreen{0x00008000};
inline constexpr Colour brown{0x00004080};
inline constexpr Colour lightGrey{0x00C0C0C0};
inline constexpr Colour darkGrey{0x00808080};
inline constexpr Colour darkerGrey{0x00404040};

// Values with the top bit set: they are resolved against the platform when drawn, not here.
inline constexpr Colour windowBackground{0x80000005};
inline constexpr Colour windowText{0x80000008};
inline constexpr Colour buttonFace{0x8000000F};
inline constexpr Colour greyText{0x80000011};
inline constexpr Colour buttonText{0x80000012};
}  // namespace colours

}  // namespace ondivar::ui
