/*
 * Gives each window this layer makes an object that answers its messages. attach stores the object
 * in GWLP_USERDATA, so Window::of finds it from a handle, and installs a subclass whose procedure
 * passes every message to the object's virtual message. The base message hands a parent's child
 * notifications to the child's Control and leaves everything else to DefSubclassProc. When Windows
 * destroys a window first, WM_NCDESTROY clears the object's handle, so later calls on the object
 * do nothing. Control adds creation inside the parent, placement scaled to the monitor's density,
 * colours, visibility and reporting of mouse buttons to its events.
 */
#include "platform/win32/window.h"

#include <optional>

namespace gascalc::platform::win32 {

// Only x86 builds with GCC-style inline assembly load the control word; on any other build this
// does nothing.
void useExtendedPrecision() {
#if defined(__x86_64__) || defined(__i386__)
    // Round to nearest, 64-bit significand, every exception masked.
    const unsigned short controlWord = 0x037F;
    __asm__ __volatile__("fldcw %0" : : "m"(controlWord));
#endif
}

Window::~Window() { destroy(); }

// The handle is cleared and the subclass and user data removed before DestroyWindow, so messages
// sent during destruction no longer reach this object, which may be mid-destruction.
void Window::destroy() {
    if (hwnd_ == nullptr) return;
    const HWND hwnd = std::exchange(hwnd_, nullptr);
    RemoveWindowSubclass(hwnd, &Window::subclassProc, 0);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
}

// Reads the pointer that attach stored and destroy reset to 0.
Window* Window::of(HWND hwnd) {
    return hwnd ? reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

UINT Window::dpi() const {
    // GetDpiForWindow answers 0 for an invalid window; then, as with no window, the system density
    // is used.
    const UINT dpi = hwnd_ ? GetDpiForWindow(hwnd_) : 0;
    return dpi != 0 ? dpi : GetDpiForSystem();
}

// A null handle, as when creation failed, leaves the object without a window, and every call that
// checks hwnd then does nothing.
void Window::attach(HWND hwnd) {
    hwnd_ = hwnd;
    if (hwnd_ == nullptr) return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowSubclass(hwnd_, &Window::subclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

// self is the object pointer that attach gave SetWindowSubclass.
LRESULT CALLBACK Window::subclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* window = reinterpret_cast<Window*>(self);
    // WM_NCDESTROY is the last message a window receives; the object forgets the handle so that
    // its destructor will not destroy the window a second time.
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, &Window::subclassProc, 0);
        window->hwnd_ = nullptr;
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }
    // Every other message goes through the virtual message, so overrides see it before the default
    // handling.
    return window->message(msg, wParam, lParam);
}

LRESULT Window::message(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // When the sender is one of this layer's controls it answers for itself, and result carries
    // its reply back to Windows.
    if (fromChild(msg, wParam, lParam, result)) return result;
    return DefSubclassProc(hwnd_, msg, wParam, lParam);
}

bool Window::fromChild(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (msg) {
    case WM_COMMAND:
        // lParam is the control's handle and HIWORD(wParam) its notification code; menus and
        // accelerators send lParam 0, which Control::of maps to null.
        if (Control* child = Control::of(reinterpret_cast<HWND>(lParam))) {
            child->command(HIWORD(wParam));
            return true;
        }
        return false;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (Control* child = Control::of(header->hwndFrom)) {
            result = child->notify(*header);
            return true;
        }
        return false;
    }
    // The returned brush is what Windows paints the control's background with.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR:
        if (Control* child = Control::of(reinterpret_cast<HWND>(lParam))) {
            result = reinterpret_cast<LRESULT>(child->colors(reinterpret_cast<HDC>(wParam)));
            return true;
        }
        return false;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Scroll bar controls send their own handle; a window's built-in scroll bars send 0 and go
        // on to DefSubclassProc.
        if (Control* child = Control::of(reinterpret_cast<HWND>(lParam))) {
            child->scroll(LOWORD(wParam));
            return true;
        }
        return false;
    default: return false;
    }
}

Control::Control(Appearance& appearance, Window& parent, const WinSettings& settings, WinEvents* events)
    : appearance_(appearance), parent_(parent), settings_(settings), events_(events) {}

Control* Control::of(HWND hwnd) { return dynamic_cast<Control*>(Window::of(hwnd)); }

Color Control::background() const {
    // kParentColor defers to the parent, which for a nested control asks its own parent in turn.
    return settings_.color != kParentColor ? settings_.color : parent_.background();
}

void Control::create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle) {
    // Without a parent window nothing is made and hwnd stays null.
    if (parent_.hwnd() == nullptr) return;
    if (settings_.tabOrder >= 0) style |= WS_TABSTOP;
    if (!settings_.enabled) style |= WS_DISABLED;
    // WS_VISIBLE is not added, so the control starts hidden until show, and its size of 0 is
    // replaced by place right after.
    attach(CreateWindowExW(exStyle, windowClass, text.c_str(), style | WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                           parent_.hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr));
    place(parent_.dpi());
}

HBRUSH Control::colors(HDC dc) {
    SetTextColor(dc, colorRef(settings_.font.color));
    SetBkColor(dc, colorRef(background()));
    return appearance_.brush(background());
}

RECT Control::keyArea() const {
    RECT r{0, 0, 0, 0};
    if (hwnd()) GetClientRect(hwnd(), &r);
    return r;
}

void Control::place(UINT dpi) {
    if (hwnd() == nullptr) return;
    // Each edge is scaled on its own, with right computed as left + width, so two controls sharing
    // an edge in settings get the same pixel edge.
    RECT r{scaled(settings_.rect.left, dpi), scaled(settings_.rect.top, dpi),
           scaled(settings_.rect.left + settings_.rect.width, dpi), scaled(settings_.rect.top + settings_.rect.height, dpi)};
    // A control that fills its parent ignores its own rectangle and takes the parent's client
    // area.
    if (fillsParent_) GetClientRect(parent_.hwnd(), &r);
    SetWindowPos(hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // TRUE makes the control redraw itself with the new font.
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font(dpi)), TRUE);
}

void Control::show(bool visible) {
    if (hwnd() == nullptr) return;
    // SW_SHOWNA shows without activating; the root form is then told through kRestackedMessage
    // that stacking changed.
    ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE);
    SendMessageW(GetAncestor(hwnd(), GA_ROOT), kRestackedMessage, 0, 0);
}

void Control::raiseToTop() {
    if (hwnd() == nullptr) return;
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(GetAncestor(hwnd(), GA_ROOT), kRestackedMessage, 0, 0);
}

void Control::reportMouse(bool down, MouseButton button) {
    if (events_ == nullptr) return;
    deliver([&] {
        if (down) events_->mouseDown(button);
        else events_->mouseUp(button);
    });
}

LRESULT Control::message(UINT msg, WPARAM wParam, LPARAM lParam) {
    std::optional<MouseButton> button;
    bool down = false;
    switch (msg) {
    // Double clicks count as a button going down, so each press of a double click reports a down.
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: button = MouseButton::Left; down = true; break;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: button = MouseButton::Right; down = true; break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: button = MouseButton::Middle; down = true; break;
    case WM_LBUTTONUP: button = MouseButton::Left; break;
    case WM_RBUTTONUP: button = MouseButton::Right; break;
    case WM_MBUTTONUP: button = MouseButton::Middle; break;
    case WM_SETCURSOR:
        // Only over the client area; over borders the system cursor stays.
        if (settings_.cursor == Cursor::Hand && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            // Answering TRUE stops the default handling from setting the cursor back.
            return TRUE;
        }
        break;
    default: break;
    }
    // The element hears of the button first, as it goes down or up, then the control acts on it.
    if (button) reportMouse(down, *button);
    return Window::message(msg, wParam, lParam);
}

}  // namespace gascalc::platform::win32
