// A form's flat menu bar: top-level items only, each with its picture from an
// image strip.
//
// The strip is the bitmap resource named by the menu, cut into squares of the
// image size from the left; item i shows square i, magenta is transparent.
// The painter draws the bar flat in the form's colour and uses the menu's
// colours in this order: [0] the picture's column, [1] the frame of the item
// under the mouse, [2] the text of a disabled item, [3] the fill of the item
// under the mouse, [7] its text, [8] the text of the others (the font's colour
// stands in for a missing one); [4] to [6] have no use in a bar of top-level
// items.
#pragma once

#include <QStyle>

#include <memory>

#include "platform/qt/form_window.h"
#include "platform/view.h"

namespace gascalc::platform::qt {

std::unique_ptr<WinView> makeMenuBar(MenuEvents& events, FormWindow& form, const MenuSpec& spec, QStyle& painter);
std::unique_ptr<QStyle> makeMenuPainter();

}  // namespace gascalc::platform::qt
