#include "platform/win32/appearance.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/win32/text.h"

namespace gascalc::platform::win32 {

namespace {

bool isSystemColor(Color color) { return (color & 0x80000000u) != 0; }

// The system colours of the default light desktop of Windows 10 and 11, by
// index (COLOR_SCROLLBAR … COLOR_MENUBAR).
constexpr std::array<COLORREF, 31> kDesktopColors{
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(51, 153, 255),
    RGB(240, 240, 240),
};

void fill(HDC dc, const RECT& r, COLORREF color) {
    SetBkColor(dc, color);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

}  // namespace

COLORREF systemColor(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < kDesktopColors.size() ? kDesktopColors[index] : RGB(0, 0, 0);
}

COLORREF colorRef(Color color) {
    return isSystemColor(color) ? systemColor(static_cast<int>(color & 0xFF)) : static_cast<COLORREF>(color & 0xFFFFFF);
}

void drawEdge(HDC dc, const RECT& r, const Edge& edge) {
    const COLORREF background = GetBkColor(dc);
    const auto frame = [dc](const RECT& f, int topLeft, int bottomRight) {
        fill(dc, {f.left, f.top, f.right - 1, f.top + 1}, systemColor(topLeft));
        fill(dc, {f.left, f.top, f.left + 1, f.bottom - 1}, systemColor(topLeft));
        fill(dc, {f.left, f.bottom - 1, f.right, f.bottom}, systemColor(bottomRight));
        fill(dc, {f.right - 1, f.top, f.right, f.bottom}, systemColor(bottomRight));
    };
    frame(r, edge.outerTopLeft, edge.outerBottomRight);
    frame({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, edge.innerTopLeft, edge.innerBottomRight);
    SetBkColor(dc, background);
}

Appearance::~Appearance() {
    for (const auto& [color, brush] : brushes_) DeleteObject(brush);
    for (const auto& [key, font] : fonts_) DeleteObject(font);
}

HBRUSH Appearance::brush(Color color) {
    auto [at, made] = brushes_.try_emplace(color, nullptr);
    if (made) at->second = CreateSolidBrush(colorRef(color));
    return at->second;
}

HFONT Appearance::font(const Font& font, UINT dpi) {
    std::wstring face = wide(font.face ? font.face : "");
    const bool msSansSerif = face.empty() || CompareStringOrdinal(face.c_str(), -1, L"MS Sans Serif", -1, TRUE) == CSTR_EQUAL;
    if (msSansSerif) face = L"MS Shell Dlg";
    const int points = msSansSerif ? std::max(font.size, 8) : font.size;
    auto [at, made] = fonts_.try_emplace({face, points, font.bold, dpi}, nullptr);
    if (made) {
        LOGFONTW f{};
        f.lfHeight = -MulDiv(points, static_cast<int>(dpi), 72);
        f.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        f.lfCharSet = DEFAULT_CHARSET;
        f.lfOutPrecision = OUT_DEFAULT_PRECIS;
        f.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        f.lfQuality = DEFAULT_QUALITY;
        face.copy(f.lfFaceName, LF_FACESIZE - 1);
        at->second = CreateFontIndirectW(&f);
    }
    return at->second;
}

}  // namespace gascalc::platform::win32
