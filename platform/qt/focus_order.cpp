#include "platform/qt/focus_order.h"

#include <algorithm>

namespace gascalc::platform::qt {

bool onView(const QWidget& widget) {
    if (!widget.isVisible() || widget.width() <= 0 || widget.height() <= 0) return false;
    const QWidget* window = widget.window();
    const QWidget* hit = window->childAt(widget.mapTo(window, widget.rect().center()));
    return hit != nullptr && (hit == &widget || widget.isAncestorOf(hit));
}

std::vector<QWidget*> tabStops(const QWidget& area) {
    std::vector<QWidget*> stops;
    for (QWidget* w : area.findChildren<QWidget*>()) {
        // A control that hands its focus on (a tab row to its tabs) is reached through that one.
        if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr && w->isEnabled() && onView(*w))
            stops.push_back(w);
    }
    const auto rect = [&area](const QWidget* w) { return QRect(w->mapTo(&area, QPoint(0, 0)), w->size()); };
    std::stable_sort(stops.begin(), stops.end(),
                     [&](const QWidget* a, const QWidget* b) { return rect(a).top() < rect(b).top(); });
    for (auto row = stops.begin(); row != stops.end();) {
        const QRect first = rect(*row);
        const auto end = std::find_if(row, stops.end(), [&](const QWidget* w) {
            const int middle = rect(w).center().y();
            return middle < first.top() || middle > first.bottom();
        });
        std::stable_sort(row, end, [&](const QWidget* a, const QWidget* b) { return rect(a).left() < rect(b).left(); });
        row = end;
    }
    return stops;
}

}  // namespace gascalc::platform::qt
