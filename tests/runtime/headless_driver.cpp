/*
 * Drives elements without any views. install saves the current view factory and sets none. Each
 * user action is played by calling the element's own handler (caretMoved, userEdited, clicked,
 * tabSelected, itemClicked, closeRequested), and what is "shown" is read back from the element's
 * own state. Typing is one paste per key, so each key reaches the box as a separate edit.
 */
#include "tests/runtime/ui_driver.h"

namespace gascalc::testing {

namespace {

class HeadlessDriver final : public UiDriver {
public:
    std::string name() const override { return "Headless"; }
    void install() override { previous_ = platform::viewFactory(), platform::setViewFactory(nullptr); }
    void uninstall() override { platform::setViewFactory(previous_); }

    void placeCaret(THIEdit& edit, int caret) override { edit.caretMoved(caret); }
    void type(THIEdit& edit, const std::string& keys) override {
        for (char key : keys) paste(edit, std::string(1, key));
    }
    void paste(THIEdit& edit, const std::string& text) override {
        // When the whole text is selected, the paste replaces it and starts at 0. Otherwise the
        // text goes in at the caret, and the caret ends after it: "12" with caret 1 plus "x" gives
        // "1x2" with caret 2.
        std::string edited = edit.wholeSelected() ? std::string() : edit.text();
        const std::size_t caret = edit.wholeSelected() ? 0 : static_cast<std::size_t>(edit.caret());
        edited.insert(caret, text);
        edit.userEdited(edited, static_cast<int>(caret + text.size()));
    }
    void eraseAll(THIEdit& edit) override { edit.userEdited("", 0); }
    std::string shownText(THIEdit& edit) override { return edit.text(); }
    int shownCaret(THIEdit& edit) override { return edit.caret(); }
    std::string shownSelection(THIEdit& edit) override { return edit.wholeSelected() ? edit.text() : ""; }
    Color shownGround(THIEdit& edit) override {
        return edit.warned() ? platform::kWarningColor : edit.settings().color;
    }
    std::string shownToolTip(THIEdit& edit) override { return edit.toolTip(); }

    // As the views route it: a box takes Enter when it is wired for it, a
    // button is clicked by it; what the control leaves goes to its window.
    void pressKey(THIWin& focused, platform::FormKey key) override {
        if (key == platform::FormKey::Enter) {
            // A box that does not take Enter falls through to the button test and then to its
            // window.
            if (auto* edit = dynamic_cast<THIEdit*>(&focused); edit != nullptr && edit->enterPressed()) return;
            if (auto* button = dynamic_cast<THIButton*>(&focused)) {
                button->clicked();
                return;
            }
        }
        // Climbs to the top window; only a main form receives the key.
        THIWin* window = &focused;
        while (window->parent() != nullptr) window = window->parent();
        if (auto* form = dynamic_cast<THIMainForm*>(window)) form->keyPressed(key);
    }

    void clickArrow(THIScrollBar& bar, bool up) override { up ? bar.clickUpArrow() : bar.clickDownArrow(); }
    int shownPosition(THIScrollBar& bar) override { return bar.currentPosition(); }

    void selectTab(THITabControl& tabs, int index) override { tabs.tabSelected(index); }
    int shownTab(THITabControl& tabs) override { return tabs.selectedIndex(); }

    void pickMenuItem(THIMainForm&, ThiMenuEx& menu, int index) override { menu.itemClicked(index); }

    void clickAt(THIMainForm& form, int x, int y, MouseButton button) override {
        THIWin* target = &form;
        // Descends to the deepest child under the point, making x and y relative to each child's
        // rect on the way.
        while (THIWin* child = target->childAt(x, y)) {
            x -= child->settings().rect.left;
            y -= child->settings().rect.top;
            target = child;
        }
        auto* events = dynamic_cast<platform::WinEvents*>(target);
        if (events == nullptr) return;
        events->mouseDown(button);
        events->mouseUp(button);
        // A click follows press and release only for the left button, and only on a target that
        // takes button events.
        if (auto* b = dynamic_cast<platform::ButtonEvents*>(target); b && button == MouseButton::Left) b->clicked();
    }
    void closeWindow(THIMainForm& form) override { form.closeRequested(); }
    bool shownVisible(THIWin& win) override { return win.visible(); }
    std::string shownCaption(THIButton& button) override { return button.caption(); }

private:
    platform::ViewFactory* previous_ = nullptr;
};

}  // namespace

UiDriver& headlessDriver() {
    // One instance is shared by every test that asks for the driver.
    static HeadlessDriver driver;
    return driver;
}

}  // namespace gascalc::testing
