/*
 * Returns the trapezium's fixed controls as fresh lists on each call, sides and ticks in one and
 * vertex letters in the other, for screens to splice into their own control order. The corners are
 * A (3840, 600), B (6000, 600), C (7920, 2760) and D (2520, 2760), so AB is 2160 long and DC is
 * 5400.
 */
#include "lessons/figures/trapezium.h"

namespace ondivar::lessons::figures {

using namespace ui;
using namespace ui::colours;

// The ticks per side, checked against the coordinates: one on AB (Line3), two on AD (Line2, Line1)
// and four on BC (Line14, Line13, Line6, Line5). DC gets Line12 and Line11 at x 5040 and 4920,
// each crossing y 2760, plus the caller's line4, which goes in eleventh place.
std::vector<Control> trapeziumLines(Control line4) {
    return {
        line("Line14", {6960, 1800}, {7320, 1800}).colour(red),
        line("Line13", {6600, 1440}, {6960, 1440}).colour(red),
        line("Line12", {5040, 2640}, {5040, 2880}).colour(red),
        line("Line11", {4920, 2640}, {4920, 2880}).colour(red),
        line("Line10", {6000, 600}, {7920, 2760}).colour(red).width(2),  // BC, c'
        line("Line9", {3840, 600}, {2520, 2760}).colour(red).width(2),   // AD, c
        line("Line8", {2520, 2760}, {7920, 2760}).colour(red).width(2),  // DC, B
        line("Line7", {3840, 600}, {6000, 600}).colour(red).width(2),    // AB, b
        line("Line6", {6720, 1560}, {7080, 1560}).colour(red),
        line("Line5", {6840, 1680}, {7200, 1680}).colour(red),
        std::move(line4),
        line("Line3", {4920, 480}, {4920, 720}).colour(red),
        line("Line2", {3000, 1680}, {3360, 1680}).colour(red),
        line("Line1", {3120, 1560}, {3360, 1560}).colour(red),
    };
}

std::vector<Control> trapeziumVertices() {
    return {
        panelLabel("Label4", {2280, 2760, 255, 255}).rightAligned().text("D"),
        panelLabel("Label3", {7920, 2760, 255, 255}).text("C"),
        panelLabel("Label2", {6000, 360, 255, 255}).text("B"),
        panelLabel("Label1", {3600, 360, 255, 255}).rightAligned().text("A"),
    };
}

}  // namespace ondivar::lessons::figures
