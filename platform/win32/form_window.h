// A form: a top-level window, with an optional menu bar.
//
// Its client area has the size the form's outer size gives on the original
// desktop (platform::classicClientArea), at the density of its monitor; the
// system draws its own frame, caption and menu bar around it. A form without
// an owner is a main window: closing the last one ends the message loop.
// A form moved to a monitor of another density lays itself and its controls
// out again at that density.
#pragma once

#include <memory>
#include <string>

#include "platform/view.h"
#include "platform/win32/window.h"

namespace gascalc::platform::win32 {

class MenuBar;
class Win32ViewFactory;

// The window class of forms; the window layer registers it.
inline constexpr const wchar_t* kFormClass = L"gascalc.Form";

class FormWindow final : public Window, public FormView {
public:
    FormWindow(Win32ViewFactory& factory, FormEvents& events, const WinSettings& settings, const FormSpec& spec,
               FormWindow* owner);
    ~FormWindow() override;

    // The form of a window this layer made; null for any other window.
    static FormWindow* of(HWND hwnd);

    Color background() const override { return settings_.color; }
    void setVisible(bool visible) override;
    void raise() override;
    void setCaption(const std::string& caption) override;
    void showActive() override;
    void postActivate() override;

    // The menu bar takes its height from the client area, as the outer size stays.
    void setMenuBar(MenuBar* bar);
    // Tab and Shift+Tab: the next control on view in reading order, round the window.
    void tabStep(bool forward);

protected:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void fitClientArea();
    void loadIcons();
    void activated(bool active);
    // After controls change places: a control that lost the user's sight
    // gives its focus to the first one on view. Runs once the current message
    // is done, after all the raises it makes.
    void keepFocusOnView();
    void focusFirstOnView();
    void closeRequested();
    void dpiChanged(UINT dpi, const RECT& suggested);

    Win32ViewFactory& factory_;
    FormEvents& events_;
    WinSettings settings_;
    const bool main_;
    Rect client_;  // at 96 dots per inch
    MenuBar* menu_ = nullptr;
    HWND lastFocus_ = nullptr;
    bool focusCheckQueued_ = false;
    std::wstring iconResource_;
    HICON icons_[2] = {nullptr, nullptr};  // big, small
};

std::unique_ptr<FormView> makeFormView(Win32ViewFactory& factory, FormEvents& events, const WinSettings& settings,
                                       const FormSpec& spec, FormView* owner);

}  // namespace gascalc::platform::win32
