// The simple visual elements: group box, label, button, memo, tab row, menu.
#include "runtime/button.h"
#include "runtime/group_box.h"
#include "runtime/label.h"
#include "runtime/memo.h"
#include "runtime/menu_ex.h"
#include "runtime/tab_control.h"

namespace gascalc {

namespace {
// The factory may be null when running without windows; each element is then built without a view.
platform::ViewFactory* windows() { return platform::viewFactory(); }
}  // namespace

THIGroupBox::THIGroupBox(THIWin* parent, const WinSettings& settings, std::string caption)
    : THIWin(parent, settings), caption_(std::move(caption)) {
    // v stays null without a factory or a parent view, and finishCreation is called either way.
    std::unique_ptr<platform::WinView> v;
    if (windows() && parentView()) v = windows()->groupBox(*parentView(), settings, caption_);
    finishCreation(std::move(v));
}

THILabel::THILabel(THIWin* parent, const WinSettings& settings, std::string caption, bool autoSize)
    : THIWin(parent, settings), caption_(std::move(caption)), autoSize_(autoSize) {
    std::unique_ptr<platform::WinView> v;
    if (windows() && parentView()) v = windows()->label(*parentView(), settings, caption_, autoSize_);
    finishCreation(std::move(v));
}

THIButton::THIButton(THIWin* parent, const WinSettings& settings, std::string caption, TData clickData)
    : THIWin(parent, settings), caption_(std::move(caption)), clickData_(std::move(clickData)) {
    std::unique_ptr<platform::WinView> v;
    if (windows() && parentView()) v = windows()->button(*this, *parentView(), settings, caption_);
    finishCreation(std::move(v));
}

void THIButton::setCaption(TData& value) {
    // The caption is kept even without a view, so caption() answers the new text.
    caption_ = toText(value);
    // The factory's button method makes a TextView, which this static_cast relies on.
    if (auto* v = static_cast<platform::TextView*>(view())) v->setText(caption_);
}

// A copy is fired so that a receiver that changes the data cannot alter clickData_ for the next
// click.
void THIButton::clicked() { fireCopy(clickEvent, clickData_); }

// Of buttons that share a place, only the one on top is on view.
bool THIButton::takeWindowKey(FormKey key) {
    // Answering false leaves Enter to other elements when this one is not an enabled default
    // button on view.
    if (key != FormKey::Enter || !defaultButton || !settings().enabled || !onView()) return false;
    clicked();
    return true;
}

THIMemo::THIMemo(THIWin* parent, const WinSettings& settings, platform::MemoSpec memo)
    : THIWin(parent, settings), memo_(std::move(memo)) {
    std::unique_ptr<platform::WinView> v;
    if (windows() && parentView()) v = windows()->memo(*parentView(), settings, memo_);
    finishCreation(std::move(v));
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        // Lines split on CR LF only, so a lone LF stays inside a line: "A\r\nB" gives {"A", "B"},
        // an empty text gives one empty line, and a trailing CR LF adds a final empty one.
        const std::size_t end = text.find("\r\n", start);
        // For the last line end is npos, and substr clamps the oversized length to the rest of the
        // text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

THITabControl::THITabControl(THIWin* parent, const WinSettings& settings, const std::string& tabs)
    : THIWin(parent, settings), tabs_(splitLines(tabs)) {
    std::unique_ptr<platform::WinView> v;
    if (windows() && parentView()) v = windows()->tabControl(*this, *parentView(), settings, tabs_);
    finishCreation(std::move(v));
}

void THITabControl::tabSelected(int index) {
    // Reselecting the current tab or an index outside the list is ignored, so selectEvent fires
    // only on a real change.
    if (index == selected_ || index < 0 || index >= static_cast<int>(tabs_.size())) return;
    selected_ = index;
    fireInteger(selectEvent, index);
}

void THITabControl::selectNext(bool forward) {
    const int count = static_cast<int>(tabs_.size());
    if (count < 2) return;
    // Adding count - 1 steps back without a negative remainder: with 3 tabs and tab 0 selected,
    // going back gives (0 + 2) % 3 = 2.
    const int index = (selected_ + (forward ? 1 : count - 1)) % count;
    selected_ = index;
    // Unlike tabSelected, this change starts from a key, so the view is told to show the new tab.
    if (auto* v = static_cast<platform::TabView*>(view())) v->showSelected(index);
    fireInteger(selectEvent, index);
}

bool THITabControl::takeWindowKey(FormKey key) {
    // Only NextTab and PreviousTab are taken, and only while the tab row is visible and enabled.
    if ((key != FormKey::NextTab && key != FormKey::PreviousTab) || !visible() || !settings().enabled) return false;
    selectNext(key == FormKey::NextTab);
    return true;
}

ThiMenuEx::ThiMenuEx(THIMainForm& form, platform::MenuSpec spec) : spec_(std::move(spec)) {
    // Without a factory or a form view the menu gets no view.
    if (windows() && form.formView()) view_ = windows()->menuBar(*this, *form.formView(), spec_);
}

ThiMenuEx::~ThiMenuEx() = default;

void ThiMenuEx::itemClicked(int index) { fireInteger(clickEvent, index); }

}  // namespace gascalc
