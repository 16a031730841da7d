#pragma once

#include <string>
#include <vector>

namespace ondivar::ui {

enum class BoxIcon { Critical, Question, Exclamation, Information };

// The style of a message box: its icon, and OK alone or OK and Cancel. The
// tutor's boxes have always been numbered by their style (the icon's number,
// plus 1 for Cancel), and the tour still writes that number; this is the only
// place the numbers are written. A style is one of the five named below: no
// other can be made.
class BoxStyle {
public:
    static const BoxStyle critical;             // the error icon, OK
    static const BoxStyle question;             // the question icon, OK
    static const BoxStyle exclamation;          // the warning icon, OK
    static const BoxStyle information;          // the information icon, OK
    static const BoxStyle informationOkCancel;  // the information icon, OK and Cancel

    constexpr int number() const { return number_; }
    constexpr BoxIcon icon() const {
        switch (number_ & ~1) {
        case 16: return BoxIcon::Critical;
        case 32: return BoxIcon::Question;
        case 48: return BoxIcon::Exclamation;
        default: return BoxIcon::Information;
        }
    }
    constexpr bool hasCancel() const { return (number_ & 1) != 0; }
    friend constexpr bool operator==(BoxStyle, BoxStyle) = default;

private:
    constexpr explicit BoxStyle(int number) : number_(number) {}
    int number_;
};

inline constexpr BoxStyle BoxStyle::critical{16};
inline constexpr BoxStyle BoxStyle::question{32};
inline constexpr BoxStyle BoxStyle::exclamation{48};
inline constexpr BoxStyle BoxStyle::information{64};
inline constexpr BoxStyle BoxStyle::informationOkCancel{65};

struct MessageBox {
    std::string title;
    std::string prompt;  // lines joined by CR LF
    BoxStyle style;

    // The prompt's lines; an empty line stays an empty line.
    std::vector<std::string> lines() const;
    BoxIcon icon() const { return style.icon(); }
    bool hasCancel() const { return style.hasCancel(); }
    friend bool operator==(const MessageBox&, const MessageBox&) = default;
};

// Joins lines with CR LF: one between two lines, none after the last.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace ondivar::ui
