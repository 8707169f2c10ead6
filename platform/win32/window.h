// The objects behind the windows of this layer.
//
// Every window the layer makes is subclassed and carries its object, which
// answers its messages. A parent hands the notifications its child controls
// send it (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR…, WM_HSCROLL and WM_VSCROLL) to
// the child's object, so each control answers for itself.
//
// A view owns its window. A window may still go before its object (with its
// parent, when the window layer ends): the object then forgets it and does
// nothing more.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <utility>

#include "platform/deliver.h"
#include "platform/view.h"
#include "platform/win32/appearance.h"

namespace gascalc::platform::win32 {

// Sets the x87 unit to round to its full 64-bit significand, as the
// arithmetic needs. The start-up code does so for the first thread only, and
// a library loaded into the process (a shell extension, an input method) may
// change it, so the window layer sets it before every action it delivers.
void useExtendedPrecision();

// Hands a user action to the elements (platform::deliver) at full precision.
template <class Action>
void deliver(Action&& action) noexcept {
    useExtendedPrecision();
    platform::deliver(std::forward<Action>(action));
}

// Sent to a form when one of its controls was raised, shown or hidden.
inline constexpr UINT kRestackedMessage = WM_APP + 1;

class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND hwnd() const { return hwnd_; }
    // The object of a window this layer made; null for any other window.
    static Window* of(HWND hwnd);
    // The colour the window's background is drawn in.
    virtual Color background() const = 0;
    // The density of the window's monitor, in dots per inch.
    UINT dpi() const;

protected:
    Window() = default;
    // Takes over a window just made.
    void attach(HWND hwnd);
    // Destroys the window now (the destructor does it otherwise).
    void destroy();
    // Every message of the window; the default hands child notifications on
    // and leaves the rest to the window's class.
    virtual LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK subclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    bool fromChild(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

    HWND hwnd_ = nullptr;
};

// A control inside a form or a group box.
class Control : public Window {
public:
    // The control of a window this layer made; null for any other window.
    static Control* of(HWND hwnd);

    const WinSettings& settings() const { return settings_; }
    Color background() const override;

    // The notifications the parent hands over.
    virtual void command(WORD code) { (void)code; }
    virtual LRESULT notify(NMHDR& header) { (void)header; return 0; }
    // Text and background colour; answers the background brush.
    virtual HBRUSH colors(HDC dc);
    virtual void scroll(WORD code) { (void)code; }
    // Tab or Shift+Tab has just put the focus here.
    virtual void focusedByKeyboard() {}
    // The part of the control (its client coordinates) the user must see for
    // the keyboard to reach it: all of it, but for a tab row its selected tab.
    virtual RECT keyArea() const;

    // Position, size and font at a density.
    virtual void place(UINT dpi);
    // Whether the control covers its parent's whole client area, whatever its size.
    bool fillsParent() const { return fillsParent_; }

    void show(bool visible);
    // Above all siblings, without activating it and without moving it.
    void raiseToTop();

protected:
    Control(Appearance& appearance, Window& parent, const WinSettings& settings, WinEvents* events);
    // Makes the window, hidden, in the parent's client area; `style` adds to WS_CHILD.
    void create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle = 0);
    HFONT font(UINT dpi) { return appearance_.font(settings_.font, dpi); }
    // Mouse buttons going down and up, and the cursor.
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void reportMouse(bool down, MouseButton button);

    Appearance& appearance_;
    Window& parent_;
    WinSettings settings_;
    WinEvents* events_;
    bool fillsParent_ = false;
};

// A control that shows an element as view interface I.
template <class I>
class ControlView : public I, public Control {
public:
    ControlView(Appearance& appearance, Window& parent, const WinSettings& settings, WinEvents* events)
        : Control(appearance, parent, settings, events) {}
    void setVisible(bool visible) override { show(visible); }
    void raise() override { raiseToTop(); }
};

}  // namespace gascalc::platform::win32
