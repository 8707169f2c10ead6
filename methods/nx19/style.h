// The look shared by the NX-19 mod panels: "MS Sans Serif" 8 pt black on a
// white panel; input boxes and cells on the system window colour, in bold.
#pragma once

#include "runtime/win.h"

namespace gascalc::nx19 {

inline constexpr Color kWhite = platform::rgb(255, 255, 255);

inline WinSettings placed(int left, int top, int width, int height, Color color, bool bold = false) {
    return WinSettings{.rect = {left, top, width, height}, .color = color, .font = {.size = 8, .bold = bold}};
}

}  // namespace gascalc::nx19
