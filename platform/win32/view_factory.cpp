/*
 * Builds each view the elements ask for as a Win32 window. The constructor registers the form and
 * group box window classes and the destructor unregisters them, so the factory has to outlive
 * every form and group box made from it. Child views go through inside, which finds the parent's
 * Window object and passes it, with the shared Appearance, to a make function. A parent that is
 * not a Window, or that has lost its window, gets no view. Menu bars need a FormWindow instead.
 * The factory also keeps the open main forms in the order they opened, and mainWindow answers the
 * oldest of them.
 */
#include "platform/win32/view_factory.h"

#include <algorithm>

#include "platform/win32/controls.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/form_window.h"
#include "platform/win32/menu_bar.h"
#include "platform/win32/scroll_stepper.h"

namespace gascalc::platform::win32 {

namespace {

// Makes a control inside its parent's client area; none when the parent has no window.
template <class Make>
auto inside(WinView& parent, Make make) -> decltype(make(std::declval<Window&>())) {
    // WinView is only the interface, so dynamic_cast checks that the parent also has a window
    // object; a parent that is not a Window yields null here rather than a bad cast.
    auto* window = dynamic_cast<Window*>(&parent);
    // A parent whose window has already gone (destroy, or WM_NCDESTROY) has a null hwnd, and a
    // child cannot be created under it, so no view is returned.
    if (window == nullptr || window->hwnd() == nullptr) return nullptr;
    return make(*window);
}

// No background brush is given, so windows of these classes get no background painted by the class
// itself.
void registerClass(const wchar_t* name) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;  // each window's object answers through its subclass
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace

// Both classes must be registered before any form or group box is created from them.
Win32ViewFactory::Win32ViewFactory() {
    registerClass(kFormClass);
    registerClass(kGroupBoxClass);
}

// UnregisterClassW fails while windows of a class still exist, so every form and group box should
// be destroyed before the factory.
Win32ViewFactory::~Win32ViewFactory() {
    UnregisterClassW(kFormClass, GetModuleHandleW(nullptr));
    UnregisterClassW(kGroupBoxClass, GetModuleHandleW(nullptr));
}

std::unique_ptr<FormView> Win32ViewFactory::form(FormEvents& events, const WinSettings& s, const FormSpec& spec,
                                                 FormView* owner) {
    // Unlike the child controls, a form gets the factory itself and an optional owner form rather
    // than a parent view.
    return makeFormView(*this, events, s, spec, owner);
}

std::unique_ptr<TextView> Win32ViewFactory::groupBox(WinView& parent, const WinSettings& s,
                                                     const std::string& caption) {
    return inside(parent, [&](Window& p) { return makeGroupBox(appearance_, p, s, caption); });
}

std::unique_ptr<TextView> Win32ViewFactory::label(WinView& parent, const WinSettings& s, const std::string& caption,
                                                  bool autoSize) {
    return inside(parent, [&](Window& p) { return makeLabel(appearance_, p, s, caption, autoSize); });
}

std::unique_ptr<TextView> Win32ViewFactory::button(ButtonEvents& events, WinView& parent, const WinSettings& s,
                                                   const std::string& caption) {
    return inside(parent, [&](Window& p) { return makeButton(appearance_, events, p, s, caption); });
}

std::unique_ptr<EditView> Win32ViewFactory::edit(EditEvents& events, WinView& parent, const WinSettings& s,
                                                 const EditSpec& spec) {
    return inside(parent, [&](Window& p) { return makeEditView(appearance_, events, p, s, spec); });
}

std::unique_ptr<TextView> Win32ViewFactory::memo(WinView& parent, const WinSettings& s, const MemoSpec& spec) {
    return inside(parent, [&](Window& p) { return makeMemo(appearance_, p, s, spec); });
}

std::unique_ptr<ScrollView> Win32ViewFactory::scrollBar(ScrollEvents& events, WinView& parent, const WinSettings& s,
                                                        const ScrollSpec& spec) {
    return inside(parent, [&](Window& p) { return makeScrollView(appearance_, events, p, s, spec); });
}

std::unique_ptr<WinView> Win32ViewFactory::tabControl(TabEvents& events, WinView& parent, const WinSettings& s,
                                                      const std::vector<std::string>& tabs) {
    return inside(parent, [&](Window& p) { return makeTabControl(appearance_, events, p, s, tabs); });
}

std::unique_ptr<WinView> Win32ViewFactory::menuBar(MenuEvents& events, FormView& form, const MenuSpec& spec) {
    // A menu bar attaches to a form's window, so the form must be a FormWindow whose window still
    // exists.
    auto* window = dynamic_cast<FormWindow*>(&form);
    if (window == nullptr || window->hwnd() == nullptr) return nullptr;
    return makeMenuBar(appearance_, events, *window, spec);
}

// GetActiveWindow gives this thread's active window, and FormWindow::of looks up the form object
// behind it.
FormView* Win32ViewFactory::activeForm() { return FormWindow::of(GetActiveWindow()); }

void Win32ViewFactory::mainFormOpened(FormWindow* form) { mainForms_.push_back(form); }

// std::erase removes every occurrence, so a form recorded twice is dropped entirely.
void Win32ViewFactory::mainFormClosed(FormWindow* form) { std::erase(mainForms_, form); }

// Forms are appended as they open, so the front is the earliest one still open; with none open,
// message boxes get no owner.
HWND Win32ViewFactory::mainWindow() const { return mainForms_.empty() ? nullptr : mainForms_.front()->hwnd(); }

}  // namespace gascalc::platform::win32
