/*
 * Decides which controls the keyboard may reach. onView hit-tests the centre of a control's key
 * area, walking down from its top-level window through visible children, and accepts the control
 * only if the walk ends on it or inside it. tabStops keeps this layer's enabled tab-stop controls
 * that pass that test, and sorts them by their key areas in the window's coordinates.
 */
#include "platform/win32/focus_order.h"

#include "platform/reading_order.h"
#include "platform/win32/window.h"

namespace gascalc::platform::win32 {

namespace {

// The control's key area (Control::keyArea) in the client coordinates of `in`.
Rect keyRectIn(HWND control, HWND in) {
    RECT area{0, 0, 0, 0};
    // A window not made by this layer has no key area, so its whole client area is used.
    if (const Control* c = Control::of(control)) area = c->keyArea();
    else GetClientRect(control, &area);
    // Mapping two points converts both corners of the RECT at once.
    MapWindowPoints(control, in, reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace

bool onView(HWND control) {
    if (!IsWindowVisible(control)) return false;
    const HWND top = GetAncestor(control, GA_ROOT);
    const Rect r = keyRectIn(control, top);
    if (r.width <= 0 || r.height <= 0) return false;
    // From the top-level window down, the window that holds the centre.
    POINT centre{r.left + (r.width - 1) / 2, r.top + (r.height - 1) / 2};
    ClientToScreen(top, &centre);
    HWND at = top;
    for (;;) {
        POINT p = centre;
        ScreenToClient(at, &p);
        // Invisible children are skipped, so a hidden panel does not cover the one below it; the
        // walk stops when no child lies under the point or the window itself is returned.
        const HWND child = ChildWindowFromPointEx(at, p, CWP_SKIPINVISIBLE);
        if (child == nullptr || child == at) break;
        at = child;
    }
    // A window inside the control, such as one it owns for editing, also counts as the control
    // being seen.
    return at == control || IsChild(control, at);
}

std::vector<HWND> tabStops(HWND window) {
    std::vector<HWND> stops;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            const auto style = GetWindowLongPtrW(child, GWL_STYLE);
            // Only controls of this layer are kept; other child windows never become Tab stops.
            if (Control::of(child) != nullptr && (style & WS_TABSTOP) && IsWindowEnabled(child) && onView(child))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&stops));
    sortInReadingOrder(stops, [window](HWND control) { return keyRectIn(control, window); });
    return stops;
}

}  // namespace gascalc::platform::win32
