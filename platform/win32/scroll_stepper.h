// The view of a scroll bar used as a stepper: the system's scroll bar
// control. Every scroll action it reports (WM_VSCROLL or WM_HSCROLL to its
// parent) goes to the element as a scroll code; the element decides the
// position and writes it back. A click on an arrow gives the line action,
// then the end of scrolling, as the control reports them.
#pragma once

#include <memory>

#include "platform/view.h"
#include "platform/win32/window.h"

namespace gascalc::platform::win32 {

std::unique_ptr<ScrollView> makeScrollView(Appearance& appearance, ScrollEvents& events, Window& parent,
                                           const WinSettings& s, const ScrollSpec& spec);

}  // namespace gascalc::platform::win32
