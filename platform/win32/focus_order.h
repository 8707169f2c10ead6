// Which controls of a window the keyboard reaches, and in which order.
//
// The methods' panels lie on one another, and some of their cells lie beyond
// their group box's edge: a control can be shown and still not be seen.
// Only a control the user sees takes focus from the keyboard: Tab and
// Shift+Tab walk the controls on view in reading order
// (platform/reading_order.h).
#pragma once

#include <windows.h>

#include <vector>

namespace gascalc::platform::win32 {

// Whether the user sees `control`: shown, and itself (or a window inside it)
// is what lies at the centre of its key area (Control::keyArea), neither
// clipped away by its parents nor covered by another control.
bool onView(HWND control);

// The controls of this layer inside `window` that Tab reaches and the user
// sees, in the reading order of their key areas.
std::vector<HWND> tabStops(HWND window);

}  // namespace gascalc::platform::win32
