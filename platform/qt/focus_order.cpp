#include "platform/qt/focus_order.h"

#include "platform/reading_order.h"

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
    platform::sortInReadingOrder(stops, [&area](const QWidget* w) {
        const QPoint at = w->mapTo(&area, QPoint(0, 0));
        return Rect{at.x(), at.y(), w->width(), w->height()};
    });
    return stops;
}

}  // namespace gascalc::platform::qt
