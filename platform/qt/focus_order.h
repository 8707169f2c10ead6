// Which controls of a window the keyboard reaches, and in which order.
//
// The methods' panels lie on one another, and some of their cells lie beyond
// their group box's edge: a control can be shown and still not be seen.
// Only a control the user sees takes focus from the keyboard: Tab and
// Shift+Tab walk the controls on view in reading order, top to bottom, then
// left to right.
#pragma once

#include <QWidget>

#include <vector>

namespace gascalc::platform::qt {

// Whether the user sees `widget`: shown, and itself (or a widget inside it)
// is what lies at its centre, neither clipped away by its parents nor covered
// by another control.
bool onView(const QWidget& widget);

// The controls inside `area` that Tab reaches and the user sees, in reading
// order (platform/reading_order.h).
std::vector<QWidget*> tabStops(const QWidget& area);

}  // namespace gascalc::platform::qt
