// The look shared by the GOST panels' controls: "MS Sans Serif" 8 pt, black.
#pragma once

#include "runtime/win.h"

namespace gascalc::gost {

inline WinSettings control(Rect rect, Color color, bool bold = false) {
    return {.rect = rect, .color = color, .font = {.size = 8, .bold = bold}};
}

inline constexpr Color kWhite = 0xFFFFFF;

}  // namespace gascalc::gost
