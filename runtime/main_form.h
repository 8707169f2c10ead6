// THIMainForm: a top-level window. The program's main window (no owner) ends
// the program when closed; a child form (owned by the main window) hides
// itself instead, and is closed with its owner.
#pragma once

#include <string>
#include <vector>

#include "runtime/win.h"

namespace gascalc {

class THIMainForm : public THIWin, public platform::FormEvents {
public:
    // The window is built hidden; its start routine (registered now) fires
    // startEvent and then applies the `visible` setting.
    THIMainForm(THIMainForm* owner, const WinSettings& settings, platform::FormSpec form);
    ~THIMainForm() override;

    // Event input: visible := isTrue(value); showing remembers the active window
    // and comes to the front, hiding posts that window an activation.
    void setVisible(TData& value);

    Link startEvent;
    Link closeEvent;

    THIMainForm* owner() const { return owner_; }
    const std::string& caption() const { return form_.caption; }
    platform::FormView* formView() const { return formView_; }
    // True once the main window has been closed (the message loop ends).
    bool closed() const { return closed_; }

    // The user closes the window (called by the view, or directly without windows).
    bool closeRequested() override;
    // Esc closes a child form (the main form keeps it); Enter, Ctrl+Tab and
    // Ctrl+Shift+Tab go to the first control that takes them (a default
    // button on view, the tab row).
    bool keyPressed(FormKey key) override;
    void mouseDown(MouseButton button) override { reportMouse(true, button); }
    void mouseUp(MouseButton button) override { reportMouse(false, button); }

private:
    static void start(void* self);
    void hide();

    THIMainForm* owner_;
    platform::FormSpec form_;
    platform::FormView* formView_ = nullptr;
    platform::FormView* remembered_ = nullptr;
    std::vector<THIMainForm*> ownedForms_;
    bool closed_ = false;
};

}  // namespace gascalc
