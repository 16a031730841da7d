#pragma once

#include <QRect>
#include <algorithm>

namespace ondivar::view {

// Puts things in reading order by their places: rows from top to bottom, each
// from left to right; a thing whose top lies above the middle of a row's
// first (topmost) thing belongs to that row. Tab goes through a screen's
// buttons in this order, and a screen reader reads the controls of a screen,
// a frame or a picture box in it.
template <typename Iterator, typename PlaceOf>
void sortInReadingOrder(Iterator first, Iterator last, PlaceOf placeOf) {
    const auto place = [&](const auto& thing) -> QRect { return placeOf(thing); };
    std::stable_sort(first, last, [&](const auto& a, const auto& b) { return place(a).top() < place(b).top(); });
    for (Iterator row = first; row != last;) {
        const int middle = place(*row).center().y();
        const Iterator end = std::find_if(row, last, [&](const auto& t) { return place(t).top() > middle; });
        std::stable_sort(row, end, [&](const auto& a, const auto& b) { return place(a).left() < place(b).left(); });
        row = end;
    }
}

}  // namespace ondivar::view
