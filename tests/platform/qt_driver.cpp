// Acts through real widgets: keys and mouse clicks as QTest sends them.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <stdexcept>

#include "platform/qt/widget_view.h"
#include "tests/platform/qt_test.h"
#include "tests/runtime/ui_driver.h"

namespace gascalc::testing {

namespace {

using platform::qt::containerOf;
using platform::qt::widgetOf;

// Lets the UI tests act on real Qt widgets. Each action takes an element's platform view, finds
// the Qt widget behind it, checks that the widget is of the expected kind, and then either sends
// it QTest key and mouse events or reads back what it shows. install and uninstall share
// previous_, so uninstall needs a prior install to restore the factory that was in place.
// scrollBarPart asks the widget's style where a scroll bar's part is drawn, and uiDrivers hands
// the tests a single static driver.
template <class W>
W* widgetAs(const THIWin& win) {
    auto* w = qobject_cast<W*>(widgetOf(win.view()));
    if (w == nullptr) throw std::logic_error("the element has no widget of the expected kind");
    return w;
}

// Any value outside the three cases handled here maps to Qt::NoButton.
Qt::MouseButton toQt(MouseButton b) {
    switch (b) {
    case MouseButton::Left: return Qt::LeftButton;
    case MouseButton::Right: return Qt::RightButton;
    case MouseButton::Middle: return Qt::MiddleButton;
    }
    return Qt::NoButton;
}

class QtDriver final : public UiDriver {
public:
    std::string name() const override { return "Qt"; }
    // The comma operator records the current factory before installing the Qt one, so uninstall
    // can put the earlier factory back.
    void install() override { previous_ = platform::viewFactory(), platform::setViewFactory(&qtFactory()); }
    void uninstall() override { platform::setViewFactory(previous_); }

    void placeCaret(THIEdit& edit, int caret) override { widgetAs<QLineEdit>(edit)->setCursorPosition(caret); }
    void type(THIEdit& edit, const std::string& keys) override {
        QTest::keyClicks(widgetAs<QLineEdit>(edit), QString::fromStdString(keys));
    }
    // Selecting everything and sending a single Backspace erases through the widget's own key
    // handling, as a user would. On an empty box nothing changes.
    void eraseAll(THIEdit& edit) override {
        auto* box = widgetAs<QLineEdit>(edit);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    // This replaces whatever the system clipboard held, then pastes it with Ctrl+V.
    void paste(THIEdit& edit, const std::string& text) override {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(widgetAs<QLineEdit>(edit), Qt::Key_V, Qt::ControlModifier);
    }
    std::string shownText(THIEdit& edit) override { return widgetAs<QLineEdit>(edit)->text().toStdString(); }
    int shownCaret(THIEdit& edit) override { return widgetAs<QLineEdit>(edit)->cursorPosition(); }
    std::string shownSelection(THIEdit& edit) override {
        return widgetAs<QLineEdit>(edit)->selectedText().toStdString();
    }
    // Right of the text, clear of the frame.
    Color shownGround(THIEdit& edit) override {
        auto* box = widgetAs<QLineEdit>(edit);
        // The pixel is sampled 10 px in from the right edge at half the height, which assumes the
        // box is wider than 10 px.
        const QColor ground = box->grab().toImage().pixelColor(box->width() - 10, box->height() / 2);
        return platform::rgb(ground.red(), ground.green(), ground.blue());
    }
    std::string shownToolTip(THIEdit& edit) override { return widgetAs<QLineEdit>(edit)->toolTip().toStdString(); }

    // The key goes where the window system sends it: to the widget with the focus.
    void pressKey(THIWin& focused, platform::FormKey key) override {
        QWidget* w = widgetOf(focused.view());
        // The key goes to the focus proxy when there is one, because that widget would actually
        // hold the focus.
        if (w->focusProxy() != nullptr) w = w->focusProxy();
        switch (key) {
        case platform::FormKey::Enter: QTest::keyClick(w, Qt::Key_Return); break;
        case platform::FormKey::Escape: QTest::keyClick(w, Qt::Key_Escape); break;
        case platform::FormKey::NextTab: QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier); break;
        case platform::FormKey::PreviousTab:
            // Shift+Tab arrives as Key_Backtab, so going to the previous tab means sending Backtab
            // with both Ctrl and Shift.
            QTest::keyClick(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
    }

    void clickArrow(THIScrollBar& bar, bool up) override {
        auto* w = widgetAs<QScrollBar>(bar);
        // The click lands at the centre of the arrow the style draws. up picks the sub-line arrow
        // and otherwise the add-line arrow.
        QTest::mouseClick(w, Qt::LeftButton, {},
                          scrollBarPart(*w, up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine));
    }
    int shownPosition(THIScrollBar& bar) override { return widgetAs<QScrollBar>(bar)->value(); }

    void selectTab(THITabControl& tabs, int index) override {
        QTabBar* bar = widgetAs<QTabWidget>(tabs)->tabBar();
        // The click goes to the centre of the tab's rectangle on the bar rather than setting the
        // index, so the widget's own click handling switches the tab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    int shownTab(THITabControl& tabs) override { return widgetAs<QTabWidget>(tabs)->currentIndex(); }

    void pickMenuItem(THIMainForm& form, ThiMenuEx&, int index) override {
        // This uses the first QMenuBar among the form widget's descendants. The index selects one
        // of its top-level actions, and at() needs that index to be in range.
        auto* bar = widgetOf(form.view())->findChild<QMenuBar*>();
        QAction* item = bar->actions().at(index);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
    }

    // Sent to the window, which finds the control under the point as for a real click.
    void clickAt(THIMainForm& form, int x, int y, MouseButton button) override {
        QWidget* client = containerOf(form.view());
        QWidget* window = client->window();
        if (window->windowHandle() == nullptr || !window->isVisible()) throw std::logic_error("the form is not shown");
        // Coordinates are relative to the client area, but the event goes to the window handle, so
        // the point is mapped into window coordinates.
        const QPoint at = client->mapTo(window, QPoint(x, y));
        QTest::mouseClick(window->windowHandle(), toQt(button), {}, at);
    }
    void closeWindow(THIMainForm& form) override { widgetOf(form.view())->close(); }
    // isHidden reports only the widget's own hidden flag, not whether its ancestors are shown.
    bool shownVisible(THIWin& win) override { return !widgetOf(win.view())->isHidden(); }
    std::string shownCaption(THIButton& button) override {
        return widgetAs<QPushButton>(button)->text().toStdString();
    }

private:
    platform::ViewFactory* previous_ = nullptr;
};

}  // namespace

// The option is filled from the bar's current range, steps, position and orientation, so the style
// computes the same rectangle it paints. Without State_Horizontal, a horizontal bar's parts would
// be placed as if it were vertical.
QPoint scrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar).center();
}

std::vector<UiDriver*> uiDrivers() {
    // A single static instance serves every call, so the previous_ saved by install survives until
    // uninstall.
    static QtDriver driver;
    return {&driver};
}

}  // namespace gascalc::testing
