// The views of the simple controls: group box, label, push button, memo and
// tab row.
#pragma once

#include <QStyle>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/view.h"

namespace gascalc::platform::qt {

// A group box paints its own background: the methods' panels lie on one
// another and only the one on top may show.
std::unique_ptr<TextView> makeGroupBox(QWidget* parent, const WinSettings& s, const std::string& caption);
std::unique_ptr<TextView> makeLabel(QWidget* parent, const WinSettings& s, const std::string& caption, bool autoSize);
std::unique_ptr<TextView> makeButton(ButtonEvents& events, QWidget* parent, const WinSettings& s,
                                     const std::string& caption);
// Read-only, word-wrapped, filling its parent and following its size.
std::unique_ptr<TextView> makeMemo(QWidget* parent, const WinSettings& s, const MemoSpec& spec);
// A tab row with its pane; it has no pages, the controls over the pane are its siblings.
std::unique_ptr<TabView> makeTabControl(TabEvents& events, QWidget* parent, const WinSettings& s,
                                        const std::vector<std::string>& tabs, QStyle& tabRowStyle);
// Tabs as narrow as a native tab control's, so the three method captions fit
// the 360 px row.
std::unique_ptr<QStyle> makeTabRowStyle();

}  // namespace gascalc::platform::qt
