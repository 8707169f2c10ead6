// How the elements' colours, fonts and pixel rectangles look on Windows.
//
// Fonts: "MS Sans Serif" is the system's dialog font, "MS Shell Dlg" (on
// Windows 10 and 11 Microsoft Sans Serif, the TrueType twin of MS Sans Serif
// with its widths, so every caption keeps the room the layout gives it, and
// sharp at any density). MS Sans Serif is a raster face with no size below
// 8 pt: a smaller size reads as 8 pt.
//
// Colours: 0x00BBGGRR is a COLORREF as it stands; a system colour is the
// system's own.
//
// Pixels: the elements' rectangles and sizes are pixels at 96 dots per inch;
// every window scales them to the density of its monitor.
#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "platform/view.h"

namespace gascalc::platform::win32 {

inline constexpr UINT kBaseDpi = 96;

inline int scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), kBaseDpi); }

COLORREF colorRef(Color color);

// The brushes and fonts the windows draw with, made once and kept until the
// window layer ends.
class Appearance {
public:
    Appearance() = default;
    ~Appearance();
    Appearance(const Appearance&) = delete;
    Appearance& operator=(const Appearance&) = delete;

    HBRUSH brush(Color color);
    HFONT font(const Font& font, UINT dpi);

private:
    std::map<Color, HBRUSH> brushes_;
    std::map<std::tuple<std::wstring, int, bool, UINT>, HFONT> fonts_;
};

}  // namespace gascalc::platform::win32
