// The look the method panels share: "MS Sans Serif" 8 pt, black, on white
// group boxes; edit boxes in bold.
#pragma once

#include "runtime/win.h"

namespace gascalc::style {

inline constexpr Color kWhite = platform::rgb(255, 255, 255);
inline constexpr Font kRegular{.size = 8, .bold = false};
inline constexpr Font kBold{.size = 8, .bold = true};

inline WinSettings control(Rect rect, Color color, bool bold = false) {
    return {.rect = rect, .color = color, .font = bold ? kBold : kRegular};
}

}  // namespace gascalc::style
