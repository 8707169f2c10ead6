// THIButton: a push button.
#pragma once

#include <string>

#include "runtime/win.h"

namespace gascalc {

class THIButton : public THIWin, public platform::ButtonEvents {
public:
    THIButton(THIWin* parent, const WinSettings& settings, std::string caption, TData clickData = TData::null());

    // Event input: the caption becomes the value converted to text.
    void setCaption(TData& value);

    Link clickEvent;  // a fresh copy of clickData on every click
    // Setting: Enter in its window, where the control with the focus leaves
    // the key, clicks it while it is on view.
    bool defaultButton = false;

    const std::string& caption() const { return caption_; }

    // What the user does (called by the view, or directly without windows).
    void clicked() override;
    void mouseDown(MouseButton button) override { reportMouse(true, button); }
    void mouseUp(MouseButton button) override { reportMouse(false, button); }
    bool takeWindowKey(FormKey key) override;

private:
    std::string caption_;
    TData clickData_;
};

}  // namespace gascalc
