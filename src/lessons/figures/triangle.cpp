/*
 * Keeps the triangle's controls in three functions, each returning a fresh list with fixed
 * coordinates, so a screen can put its ticks, sides and letters at different points of its own
 * control order.
 */
#include "lessons/figures/triangle.h"

namespace ondivar::lessons::figures {

using namespace ui;
using namespace ui::colours;

// Listed in layout order, not grouped by side: AC, AC, BC, AB, AC, BC.
std::vector<Control> triangleTicks() {
    return {
        line("Line9", {5760, 1680}, {6000, 1560}).colour(red),
        line("Line5", {6120, 1800}, {5880, 1920}).colour(red),
        line("Line4", {4800, 3120}, {4800, 2880}).colour(red),
        line("Line8", {3960, 1560}, {4200, 1800}).colour(red),
        line("Line7", {5880, 1800}, {6120, 1680}).colour(red),
        line("Line6", {4920, 2880}, {4920, 3120}).colour(red),
    };
}

std::vector<Control> triangleSides() {
    return {
        line("Line3", {2760, 3000}, {6600, 3000}).colour(red).width(2),  // BC, the base b
        line("Line2", {2760, 3000}, {5280, 360}).colour(red).width(2),   // AB, a
        line("Line1", {6600, 3000}, {5280, 360}).colour(red).width(2),   // AC, c
    };
}

// Each letter sits just outside its corner; for example, C's label starts at x 6720, right of C at
// 6600.
std::vector<Control> triangleVertices() {
    return {
        panelLabel("Label3", {6720, 2880, 255, 255}).colour(black).centred().text("C"),
        panelLabel("Label2", {2520, 2880, 255, 255}).colour(black).text("B"),
        panelLabel("Label1", {5160, 120, 255, 255}).colour(black).centred().text("A"),
    };
}

}  // namespace ondivar::lessons::figures
