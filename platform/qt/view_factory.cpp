/*
 * Implements the Qt view factory: each method builds a widget through the maker for its kind of
 * control and returns the view that owns it. Controls are built inside the parent's container, and
 * not at all when there is none. Forms pass on the owner's widget, and menu bars need the form's
 * widget to be a FormWindow. The factory owns the three styles shared by the tab rows, menu bars
 * and scroll bars it makes. It also keeps the open main forms in the order they opened.
 */
#include "platform/qt/view_factory.h"

#include <QApplication>

#include <algorithm>

#include "platform/qt/controls.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/form_window.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/scroll_stepper.h"
#include "platform/qt/widget_view.h"

namespace gascalc::platform::qt {

namespace {

// Makes a control inside its parent's client area; none when the parent has no widget left.
template <class Make>
auto inside(WinView& parent, Make make) -> decltype(make(nullptr)) {
    // containerOf is also null for a view not made by this factory.
    QWidget* container = containerOf(&parent);
    if (container == nullptr) return nullptr;
    return make(container);
}

}  // namespace

QtViewFactory::QtViewFactory()
    : tabRowStyle_(makeTabRowStyle()), menuPainter_(makeMenuPainter()), scrollBarStyle_(makeScrollBarStyle()) {}

QtViewFactory::~QtViewFactory() = default;

std::unique_ptr<FormView> QtViewFactory::form(FormEvents& events, const WinSettings& s, const FormSpec& spec,
                                              FormView* owner) {
    return makeFormView(*this, events, s, spec, widgetOf(owner));
}

std::unique_ptr<TextView> QtViewFactory::groupBox(WinView& parent, const WinSettings& s, const std::string& caption) {
    return inside(parent, [&](QWidget* p) { return makeGroupBox(p, s, caption); });
}

std::unique_ptr<TextView> QtViewFactory::label(WinView& parent, const WinSettings& s, const std::string& caption,
                                               bool autoSize) {
    return inside(parent, [&](QWidget* p) { return makeLabel(p, s, caption, autoSize); });
}

std::unique_ptr<TextView> QtViewFactory::button(ButtonEvents& events, WinView& parent, const WinSettings& s,
                                                const std::string& caption) {
    return inside(parent, [&](QWidget* p) { return makeButton(events, p, s, caption); });
}

std::unique_ptr<EditView> QtViewFactory::edit(EditEvents& events, WinView& parent, const WinSettings& s,
                                              const EditSpec& spec) {
    return inside(parent, [&](QWidget* p) { return makeEditView(events, p, s, spec); });
}

std::unique_ptr<TextView> QtViewFactory::memo(WinView& parent, const WinSettings& s, const MemoSpec& spec) {
    return inside(parent, [&](QWidget* p) { return makeMemo(p, s, spec); });
}

std::unique_ptr<ScrollView> QtViewFactory::scrollBar(ScrollEvents& events, WinView& parent, const WinSettings& s,
                                                     const ScrollSpec& spec) {
    return inside(parent, [&](QWidget* p) { return makeScrollView(events, p, s, spec, *scrollBarStyle_); });
}

std::unique_ptr<TabView> QtViewFactory::tabControl(TabEvents& events, WinView& parent, const WinSettings& s,
                                                   const std::vector<std::string>& tabs) {
    return inside(parent, [&](QWidget* p) { return makeTabControl(events, p, s, tabs, *tabRowStyle_); });
}

std::unique_ptr<WinView> QtViewFactory::menuBar(MenuEvents& events, FormView& form, const MenuSpec& spec) {
    // A form not shown by a FormWindow gets no menu bar.
    auto* window = dynamic_cast<FormWindow*>(widgetOf(&form));
    if (window == nullptr) return nullptr;
    return makeMenuBar(events, *window, spec, *menuPainter_);
}

FormView* QtViewFactory::activeForm() {
    // When no window is active, or the active one is not a FormWindow, the cast gives null and so
    // does the result.
    auto* window = dynamic_cast<FormWindow*>(QApplication::activeWindow());
    return window ? window->view : nullptr;
}

// Opening appends and closing erases, so mainForms_ stays in opening order and front() is the
// oldest. Erasing a form not in the list changes nothing, and a form added twice is erased from
// both places.
void QtViewFactory::mainFormOpened(FormWindow* form) { mainForms_.push_back(form); }

void QtViewFactory::mainFormClosed(FormWindow* form) { std::erase(mainForms_, form); }

QWidget* QtViewFactory::mainWindow() const { return mainForms_.empty() ? nullptr : mainForms_.front(); }

}  // namespace gascalc::platform::qt
