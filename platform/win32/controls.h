// The views of the simple controls: group box, label, push button, memo and
// tab row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/view.h"
#include "platform/win32/window.h"

namespace gascalc::platform::win32 {

// The window class of group boxes; the window layer registers it.
inline constexpr const wchar_t* kGroupBoxClass = L"gascalc.GroupBox";

// A group box paints its own background: the methods' panels lie on one
// another and only the one on top may show. Its frame and caption are drawn
// as the system draws those of a group box; the controls of its panel are
// its children.
std::unique_ptr<TextView> makeGroupBox(Appearance& appearance, Window& parent, const WinSettings& s,
                                       const std::string& caption);
// A label of fixed size breaks its caption at word boundaries; one that sizes
// itself fits its caption on one line.
std::unique_ptr<TextView> makeLabel(Appearance& appearance, Window& parent, const WinSettings& s,
                                    const std::string& caption, bool autoSize);
// A push button draws its caption in the font's colour.
std::unique_ptr<TextView> makeButton(Appearance& appearance, ButtonEvents& events, Window& parent,
                                     const WinSettings& s, const std::string& caption);
// Read-only, word-wrapped, filling its parent and following its size.
std::unique_ptr<TextView> makeMemo(Appearance& appearance, Window& parent, const WinSettings& s,
                                   const MemoSpec& spec);
// A tab row with its pane; it has no pages, the controls over the pane are
// its siblings. Its tabs are as narrow as need be for all to fit the row.
std::unique_ptr<WinView> makeTabControl(Appearance& appearance, TabEvents& events, Window& parent,
                                        const WinSettings& s, const std::vector<std::string>& tabs);

}  // namespace gascalc::platform::win32
