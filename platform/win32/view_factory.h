// The view factory of the desktop program on Windows: every view is a window
// of the system's own controls (common controls 6), or one of this layer's
// two window classes, forms and group boxes.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/view.h"
#include "platform/win32/appearance.h"

namespace gascalc::platform::win32 {

class FormWindow;

class Win32ViewFactory final : public ViewFactory {
public:
    // Registers the window classes of forms and group boxes.
    Win32ViewFactory();
    ~Win32ViewFactory() override;
    Win32ViewFactory(const Win32ViewFactory&) = delete;
    Win32ViewFactory& operator=(const Win32ViewFactory&) = delete;

    std::unique_ptr<FormView> form(FormEvents& events, const WinSettings& s, const FormSpec& spec,
                                   FormView* owner) override;
    std::unique_ptr<TextView> groupBox(WinView& parent, const WinSettings& s, const std::string& caption) override;
    std::unique_ptr<TextView> label(WinView& parent, const WinSettings& s, const std::string& caption,
                                    bool autoSize) override;
    std::unique_ptr<TextView> button(ButtonEvents& events, WinView& parent, const WinSettings& s,
                                     const std::string& caption) override;
    std::unique_ptr<EditView> edit(EditEvents& events, WinView& parent, const WinSettings& s,
                                   const EditSpec& spec) override;
    std::unique_ptr<TextView> memo(WinView& parent, const WinSettings& s, const MemoSpec& spec) override;
    std::unique_ptr<ScrollView> scrollBar(ScrollEvents& events, WinView& parent, const WinSettings& s,
                                          const ScrollSpec& spec) override;
    std::unique_ptr<WinView> tabControl(TabEvents& events, WinView& parent, const WinSettings& s,
                                        const std::vector<std::string>& tabs) override;
    std::unique_ptr<WinView> menuBar(MenuEvents& events, FormView& form, const MenuSpec& spec) override;
    FormView* activeForm() override;

    Appearance& appearance() { return appearance_; }
    // Forms without an owner are main windows; closing the last open one ends the message loop.
    void mainFormOpened(FormWindow* form);
    void mainFormClosed(FormWindow* form);
    bool hasOpenMainForm() const { return !mainForms_.empty(); }
    // The owner of message boxes: the oldest open main window, or none.
    HWND mainWindow() const;

private:
    Appearance appearance_;
    std::vector<FormWindow*> mainForms_;
};

}  // namespace gascalc::platform::win32
