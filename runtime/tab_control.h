// THITabControl: a row of tabs; the first is selected at creation, silently.
#pragma once

#include <string>
#include <vector>

#include "runtime/win.h"

namespace gascalc {

class THITabControl : public THIWin, public platform::TabEvents {
public:
    // tabs: the captions, one per line, lines separated by CR LF.
    THITabControl(THIWin* parent, const WinSettings& settings, const std::string& tabs);

    Link selectEvent;  // Integer: the 0-based index of the newly selected tab

    int selectedIndex() const { return selected_; }
    const std::vector<std::string>& tabs() const { return tabs_; }

    // The user selects a tab; selecting the selected one fires nothing.
    void tabSelected(int index) override;
    // Selects the next tab (or the one before), round the row, as the user would.
    void selectNext(bool forward);
    // Ctrl+Tab selects the next tab and Ctrl+Shift+Tab the one before, as in
    // the tabbed windows of the system.
    bool takeWindowKey(FormKey key) override;
    void mouseDown(MouseButton button) override { reportMouse(true, button); }
    void mouseUp(MouseButton button) override { reportMouse(false, button); }

private:
    std::vector<std::string> tabs_;
    int selected_ = 0;
};

// Splits a CR LF separated list into its lines.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace gascalc
