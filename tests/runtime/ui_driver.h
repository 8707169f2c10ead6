// How a test acts as the user on visual elements: directly on the elements
// (no window system) or through real Qt widgets. The same behaviour tests run
// with either, so what the elements promise holds with and without windows.
#pragma once

#include <string>
#include <vector>

#include "runtime/elements.h"

namespace gascalc::testing {

class UiDriver {
public:
    virtual ~UiDriver() = default;
    virtual std::string name() const = 0;
    // Installs the view factory (or none) for the elements the test builds; uninstall restores.
    virtual void install() = 0;
    virtual void uninstall() = 0;

    virtual void placeCaret(THIEdit& edit, int caret) = 0;
    // Types ASCII keys at the caret (over the selection), one keystroke at a time.
    virtual void type(THIEdit& edit, const std::string& keys) = 0;
    // Pastes the text at the caret (over the selection).
    virtual void paste(THIEdit& edit, const std::string& text) = 0;
    virtual void eraseAll(THIEdit& edit) = 0;
    virtual std::string shownText(THIEdit& edit) = 0;
    virtual int shownCaret(THIEdit& edit) = 0;
    virtual std::string shownSelection(THIEdit& edit) = 0;
    // The colour of the box's ground, and its tooltip (lines apart by "\n"; empty: none).
    virtual Color shownGround(THIEdit& edit) = 0;
    virtual std::string shownToolTip(THIEdit& edit) = 0;

    // A window's key (Enter, Esc, Ctrl+Tab, Ctrl+Shift+Tab) pressed while
    // `focused` has the focus: a control, or a form with none.
    virtual void pressKey(THIWin& focused, platform::FormKey key) = 0;

    virtual void clickArrow(THIScrollBar& bar, bool up) = 0;
    virtual int shownPosition(THIScrollBar& bar) = 0;

    virtual void selectTab(THITabControl& tabs, int index) = 0;
    virtual int shownTab(THITabControl& tabs) = 0;

    virtual void pickMenuItem(THIMainForm& form, ThiMenuEx& menu, int index) = 0;

    // A click at a point of the form's client area, on whatever control is on top there.
    virtual void clickAt(THIMainForm& form, int x, int y, MouseButton button) = 0;
    // The user closes the window (its close button).
    virtual void closeWindow(THIMainForm& form) = 0;
    virtual bool shownVisible(THIWin& win) = 0;
    virtual std::string shownCaption(THIButton& button) = 0;
};

// Acts on the elements themselves, with no view factory installed.
UiDriver& headlessDriver();

// The drivers the visual behaviour tests run with; each test program defines it.
std::vector<UiDriver*> uiDrivers();

}  // namespace gascalc::testing
