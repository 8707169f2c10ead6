/*
 * Turns the elements' colours and fonts into GDI brushes and fonts, caching each brush by colour
 * and each font by face, size, weight and density, so a repeated request returns the same handle.
 * Every handle stays owned by the Appearance and lives until it ends.
 */
#include "platform/win32/appearance.h"

#include <algorithm>
#include <string>

#include "platform/win32/text.h"

namespace gascalc::platform::win32 {

namespace {

// The top bit marks a system colour; its low byte is then the index given to GetSysColor or
// GetSysColorBrush.
bool isSystemColor(Color color) { return (color & 0x80000000u) != 0; }

}  // namespace

COLORREF colorRef(Color color) {
    return isSystemColor(color) ? GetSysColor(static_cast<int>(color & 0xFF)) : static_cast<COLORREF>(color & 0xFFFFFF);
}

Appearance::~Appearance() {
    // Brushes from GetSysColorBrush belong to the system, so only those made by CreateSolidBrush
    // are deleted.
    for (const auto& [color, brush] : brushes_)
        if (!isSystemColor(color)) DeleteObject(brush);
    for (const auto& [key, font] : fonts_) DeleteObject(font);
}

HBRUSH Appearance::brush(Color color) {
    // try_emplace puts in a null placeholder only on first use, so each colour makes its brush
    // once.
    auto [at, made] = brushes_.try_emplace(color, nullptr);
    if (made)
        at->second = isSystemColor(color) ? GetSysColorBrush(static_cast<int>(color & 0xFF))
                                          : CreateSolidBrush(colorRef(color));
    return at->second;
}

HFONT Appearance::font(const Font& font, UINT dpi) {
    std::wstring face = wide(font.face ? font.face : "");
    const bool msSansSerif = face.empty() || CompareStringOrdinal(face.c_str(), -1, L"MS Sans Serif", -1, TRUE) == CSTR_EQUAL;
    if (msSansSerif) face = L"MS Shell Dlg";
    // An empty face or MS Sans Serif becomes MS Shell Dlg at 8 pt or more, so 6 pt and 8 pt
    // requests share one cached font.
    const int points = msSansSerif ? std::max(font.size, 8) : font.size;
    auto [at, made] = fonts_.try_emplace({face, points, font.bold, dpi}, nullptr);
    if (made) {
        LOGFONTW f{};
        // A negative height asks for the character height: 8 pt at 96 dpi is -MulDiv(8, 96, 72) =
        // -11 px, at 144 dpi -16 px.
        f.lfHeight = -MulDiv(points, static_cast<int>(dpi), 72);
        f.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        f.lfCharSet = DEFAULT_CHARSET;
        f.lfOutPrecision = OUT_DEFAULT_PRECIS;
        f.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        f.lfQuality = DEFAULT_QUALITY;
        // At most 31 characters are copied, leaving the zeroed last slot as the terminator.
        face.copy(f.lfFaceName, LF_FACESIZE - 1);
        at->second = CreateFontIndirectW(&f);
    }
    return at->second;
}

}  // namespace gascalc::platform::win32
