/*
 * FormWindow is a top-level window whose client area is a 96-dpi rectangle scaled to the window's
 * density. It is refitted, with its controls, menu bar and icons, whenever the density changes.
 * Keyboard focus stays on controls the user sees: deactivation remembers the focused child,
 * activation restores it or the first one on view, and each restack posts at most one pending
 * check. Main forms register with the factory, and closing the last one posts the quit message.
 * Owner-draw and command messages for the menu go to the attached MenuBar.
 */
#include "platform/win32/form_window.h"

#include <algorithm>
#include <vector>

#include "platform/win32/focus_order.h"
#include "platform/win32/menu_bar.h"
#include "platform/win32/text.h"
#include "platform/win32/view_factory.h"

namespace gascalc::platform::win32 {

namespace {

// Private messages the form posts to itself; they lie in the WM_APP range, away from system
// messages.
constexpr UINT kCheckFocusMessage = WM_APP + 2;
constexpr UINT kActivateMessage = WM_APP + 3;

DWORD styleOf(const FormSpec& spec) {
    // WS_CLIPCHILDREN keeps the background fill in WM_ERASEBKGND from painting over the controls.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (spec.border == BorderStyle::Sizeable) style |= WS_THICKFRAME;
    if (spec.minimizeBox) style |= WS_MINIMIZEBOX;
    if (spec.maximizeBox) style |= WS_MAXIMIZEBOX;
    return style;
}

// The controls inside a window, at any depth.
std::vector<Control*> controlsIn(HWND window) {
    std::vector<Control*> controls;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            if (Control* control = Control::of(child)) reinterpret_cast<std::vector<Control*>*>(found)->push_back(control);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    return controls;
}

}  // namespace

FormWindow::FormWindow(Win32ViewFactory& factory, FormEvents& events, const WinSettings& settings,
                       const FormSpec& spec, FormWindow* owner)
    : factory_(factory),
      events_(events),
      settings_(settings),
      main_(owner == nullptr),
      client_(classicClientArea(settings.rect, spec.border)),
      iconResource_(wide(spec.iconResource ? spec.iconResource : "")) {
    const UINT dpi = GetDpiForSystem();
    // The window starts with zero size; fitClientArea sets its outer size once the window exists
    // and its density and style can be read.
    attach(CreateWindowExW(0, kFormClass, wide(spec.caption).c_str(), styleOf(spec), scaled(settings.rect.left, dpi),
                           scaled(settings.rect.top, dpi), 0, 0, owner ? owner->hwnd() : nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr));
    // The icons are loaded after the size is fitted, at the same density.
    fitClientArea();
    loadIcons();
    if (main_) factory_.mainFormOpened(this);
}

FormWindow::~FormWindow() {
    if (main_) factory_.mainFormClosed(this);
    // The menu bar may outlive the form: formGone stops it from calling into this form. Detaching
    // the menu keeps destroying the window from also destroying the HMENU the bar still owns.
    if (menu_ != nullptr) {
        menu_->formGone();
        if (hwnd()) SetMenu(hwnd(), nullptr);  // the menu bar frees its own menu
    }
    destroy();
    for (HICON icon : icons_)
        if (icon != nullptr) DestroyIcon(icon);
}

FormWindow* FormWindow::of(HWND hwnd) { return dynamic_cast<FormWindow*>(Window::of(hwnd)); }

void FormWindow::setVisible(bool visible) {
    // SW_SHOWNA shows the form without taking activation from the current window.
    if (hwnd()) ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE);
}

// A hidden window has nothing to come forward over.
void FormWindow::raise() {
    if (hwnd() && IsWindowVisible(hwnd()))
        SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FormWindow::setCaption(const std::string& caption) {
    if (hwnd()) SetWindowTextW(hwnd(), wide(caption).c_str());
}

void FormWindow::showActive() {
    if (hwnd() == nullptr) return;
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
}

void FormWindow::postActivate() {
    // The message is posted, so activation happens after the current message has been handled.
    if (hwnd()) PostMessageW(hwnd(), kActivateMessage, 0, 0);
}

void FormWindow::setMenuBar(MenuBar* bar) {
    // The outer size stays the classic one, so a menu bar takes its height from the client area.
    // The height changes only when a bar is added or removed, never when one bar replaces another.
    if (bar != nullptr && menu_ == nullptr) client_.height -= kClassicMenuBarHeight;
    if (bar == nullptr && menu_ != nullptr) client_.height += kClassicMenuBarHeight;
    menu_ = bar;
    if (hwnd() == nullptr) return;
    SetMenu(hwnd(), bar ? bar->handle() : nullptr);
    fitClientArea();
}

// The outer size that gives the client area at this density. A menu bar may
// be higher than the system's own, so the size is set again by what the
// window reports.
void FormWindow::fitClientArea() {
    if (hwnd() == nullptr) return;
    const UINT density = dpi();
    const int width = scaled(client_.width, density);
    const int height = scaled(client_.height, density);
    RECT outer{0, 0, width, height};
    // The outer rectangle adds the frame, the caption and, with a menu, one line of menu bar at
    // this density.
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE)), GetMenu(hwnd()) != nullptr,
                             static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)), density);
    const auto resize = [this](int w, int h) {
        SetWindowPos(hwnd(), nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    resize(outer.right - outer.left, outer.bottom - outer.top);
    RECT client;
    GetClientRect(hwnd(), &client);
    // If the client still differs, for example 290 high where 300 is wanted, the window grows by
    // the 10 missing pixels.
    if (client.right != width || client.bottom != height) {
        RECT window;
        GetWindowRect(hwnd(), &window);
        resize(window.right - window.left + width - client.right, window.bottom - window.top + height - client.bottom);
    }
}

void FormWindow::loadIcons() {
    if (hwnd() == nullptr || iconResource_.empty()) return;
    const UINT density = dpi();
    const struct {
        WPARAM which;
        int width, height;
    } kinds[] = {{ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), iconResource_.c_str(), IMAGE_ICON,
                                                   GetSystemMetricsForDpi(kinds[i].width, density),
                                                   GetSystemMetricsForDpi(kinds[i].height, density), 0));
        if (icon == nullptr) continue;
        SendMessageW(hwnd(), WM_SETICON, kinds[i].which, reinterpret_cast<LPARAM>(icon));
        // The old icon is destroyed only after the new one is set, so the window never holds a
        // destroyed icon.
        if (icons_[i] != nullptr) DestroyIcon(icons_[i]);
        icons_[i] = icon;
    }
}

void FormWindow::tabStep(bool forward) {
    const std::vector<HWND> stops = tabStops(hwnd());
    if (stops.empty()) return;
    const auto at = std::find(stops.begin(), stops.end(), GetFocus());
    HWND target = nullptr;
    // When the focus is not on a stop, as on the form itself or on a control no longer seen, Tab
    // starts at the first stop and Shift+Tab at the last.
    if (at == stops.end()) target = forward ? stops.front() : stops.back();
    else if (forward) target = std::next(at) == stops.end() ? stops.front() : *std::next(at);
    else target = at == stops.begin() ? stops.back() : *std::prev(at);
    SetFocus(target);
    // The control learns it came by keyboard; an edit box, for one, selects its text.
    if (Control* control = Control::of(target)) control->focusedByKeyboard();
}

void FormWindow::activated(bool active) {
    if (!active) {
        const HWND focus = GetFocus();
        // Only a child of this form is remembered, not a window elsewhere that took the focus.
        if (focus != nullptr && IsChild(hwnd(), focus)) lastFocus_ = focus;
        return;
    }
    // The focus goes back where it was, if the user still sees that control.
    if (lastFocus_ != nullptr && IsChild(hwnd(), lastFocus_) && onView(lastFocus_)) SetFocus(lastFocus_);
    else focusFirstOnView();
}

void FormWindow::keepFocusOnView() {
    // The flag is cleared first, so a restack during this check can queue another one.
    focusCheckQueued_ = false;
    const HWND focus = GetFocus();
    if (focus == nullptr || !IsChild(hwnd(), focus) || onView(focus)) return;
    focusFirstOnView();
}

void FormWindow::focusFirstOnView() {
    const std::vector<HWND> stops = tabStops(hwnd());
    // With no stop on view, the form itself takes the focus, so it does not stay on a hidden
    // control.
    SetFocus(stops.empty() ? hwnd() : stops.front());
}

void FormWindow::closeRequested() {
    bool closes = false;
    deliver([&] { closes = events_.closeRequested(); });
    // A child form has hidden itself and lives on.
    if (!closes || !main_) return;
    // Unregistered now, so hasOpenMainForm counts only the other main forms.
    factory_.mainFormClosed(this);
    // The last main form ends the message loop.
    if (!factory_.hasOpenMainForm()) PostQuitMessage(0);
}

void FormWindow::dpiChanged(UINT density, const RECT& suggested) {
    // The suggested rectangle is already in pixels at the new density.
    SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (Control* control : controlsIn(hwnd())) control->place(density);
    if (menu_ != nullptr) menu_->densityChanged(density);
    loadIcons();
    // A window of fixed size keeps its client area; a sizeable one takes the size offered.
    if (!(GetWindowLongPtrW(hwnd(), GWL_STYLE) & WS_THICKFRAME)) fitClientArea();
}

LRESULT FormWindow::message(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd(), &r);
        // The client area takes the form's colour; returning 1 tells the system the background is
        // erased.
        FillRect(reinterpret_cast<HDC>(wParam), &r, factory_.appearance().brush(background()));
        return 1;
    }
    case WM_SIZE:
        for (Control* control : controlsIn(hwnd()))
            if (control->fillsParent() && GetParent(control->hwnd()) == hwnd()) control->place(dpi());
        break;
    case WM_CLOSE: closeRequested(); return 0;
    case WM_ACTIVATE: activated(LOWORD(wParam) != WA_INACTIVE); return 0;
    case kRestackedMessage:
        // PostMessageW returns nonzero only on success, so the flag is set only when a check is
        // really queued, and many restacks during one message give a single check.
        if (!focusCheckQueued_) focusCheckQueued_ = PostMessageW(hwnd(), kCheckFocusMessage, 0, 0);
        return 0;
    case kCheckFocusMessage: keepFocusOnView(); return 0;
    case kActivateMessage:
        SetForegroundWindow(hwnd());
        // The form brings itself forward and activates, as postActivate asked.
        SetActiveWindow(hwnd());
        return 0;
    // The high word of wParam holds the new vertical density; lParam points to the suggested
    // window rectangle.
    case WM_DPICHANGED: dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item->CtlType == ODT_MENU && menu_ != nullptr) {
            menu_->measure(*item);
            return TRUE;
        }
        break;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlType == ODT_MENU && menu_ != nullptr) {
            menu_->draw(*item);
            return TRUE;
        }
        break;
    }
    case WM_COMMAND:
        // A menu command has no control handle and a zero notification code; control notifications
        // and accelerators are passed on.
        if (lParam == 0 && HIWORD(wParam) == 0 && menu_ != nullptr) {
            menu_->picked(LOWORD(wParam));
            return 0;
        }
        break;
    default: break;
    }
    return Window::message(msg, wParam, lParam);
}

std::unique_ptr<FormView> makeFormView(Win32ViewFactory& factory, FormEvents& events, const WinSettings& settings,
                                       const FormSpec& spec, FormView* owner) {
    return std::make_unique<FormWindow>(factory, events, settings, spec, dynamic_cast<FormWindow*>(owner));
}

}  // namespace gascalc::platform::win32
