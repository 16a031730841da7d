/*
 * Builds the shared circle figure as one vector in three steps. First comes an initializer list of
 * the figure's own fixed controls, with the caller's frame moved into fifth place. Then the
 * caller's texts are appended in their given order, and finally the four letters; the vector is
 * returned by value.
 */
#include "lessons/figures/circle.h"

#include <iterator>

namespace ondivar::lessons::figures {

using namespace ui;
using namespace ui::colours;

std::vector<Control> circle(Control frame, std::vector<Control> texts) {
    std::vector<Control> figure = {
        shape("Shape1", {3240, 480, 3375, 3135}).kindOf(ShapeKind::Circle).colour(teal).width(2),
        panelLabel("Label14", {4560, 1920, 255, 255}).colour(red).rightAligned().text("O"),
        line("Line10", {4920, 480}, {4920, 3600}).colour(magenta).width(2),  // the diameter AB
        line("Line7", {4920, 2040}, {6480, 2040}).colour(yellow).width(2),   // the radius OC
        std::move(frame),
        panelLabel("Label20", {5400, 1800, 255, 255}).colour(yellow).rightAligned().text("r"),
    };
    // make_move_iterator hands each text over as an rvalue, taking it out of the by-value texts
    // parameter.
    figure.insert(figure.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
    figure.insert(figure.end(), {
        panelLabel("Label4", {4560, 840, 255, 255}).colour(magenta).rightAligned().text("D"),
        panelLabel("Label3", {6600, 1920, 255, 255}).text("C"),
        panelLabel("Label2", {4800, 3600, 255, 255}).centred().text("B"),
        panelLabel("Label1", {4800, 240, 255, 255}).centred().text("A"),
    });
    return figure;
}

}  // namespace ondivar::lessons::figures
