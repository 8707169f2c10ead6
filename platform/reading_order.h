// The order in which the keyboard walks the controls of a window: reading
// order, rows top to bottom (a control whose middle lies within the first
// control's height joins its row), each row left to right. Every window layer
// walks Tab and Shift+Tab in this order.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/view.h"

namespace gascalc::platform {

// Sorts `controls` into reading order; rectOf(control) gives its rectangle in
// one window's coordinates.
template <class Control, class RectOf>
void sortInReadingOrder(std::vector<Control>& controls, RectOf rectOf) {
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const Control& a, const Control& b) { return rectOf(a).top < rectOf(b).top; });
    for (auto row = controls.begin(); row != controls.end();) {
        const Rect first = rectOf(*row);
        const auto end = std::find_if(row, controls.end(), [&](const Control& c) {
            const Rect r = rectOf(c);
            // The middle pixel row, as a rectangle's centre is counted.
            const int middle = r.top + (r.height - 1) / 2;
            return middle < first.top || middle > first.top + first.height - 1;
        });
        std::stable_sort(row, end, [&](const Control& a, const Control& b) { return rectOf(a).left < rectOf(b).left; });
        row = end;
    }
}

}  // namespace gascalc::platform
