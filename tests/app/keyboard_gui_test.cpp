// The keyboard on the main window, with real widgets offscreen: Tab and
// Shift+Tab reach exactly the controls on view on the chosen tab, in reading
// order, while the other methods' panels and the clipped value cells lie
// shown underneath.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"
#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"
#include "tests/app/on_screen.h"

namespace gascalc {
namespace {

using testing::widget;

class KeyboardOnScreen : public testing::SchemeOnScreen {
protected:
    void SetUp() override {
        SchemeOnScreen::SetUp();
        QWidget* window = widget(scheme->MainForm);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QTabBar* tabRow() const { return qobject_cast<QTabWidget*>(widget(scheme->MethodTabs))->tabBar(); }
    // A click on the tab, as the user chooses a method.
    void chooseTab(int index) {
        QTest::mouseClick(tabRow(), Qt::LeftButton, {}, tabRow()->tabRect(index).center());
        QApplication::processEvents();
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void press(Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(focused(), Qt::Key_Tab, modifiers);
        QApplication::processEvents();
    }

    // The controls Tab must reach after the tab row, in reading order.
    std::vector<QWidget*> stopsOf(int tab) const {
        std::vector<const THIWin*> controls;
        if (tab == 0) {
            auto& in = scheme->method("gost").InputPanel->built<gost::InputPanel>();
            auto& out = scheme->method("gost").ResultPanel->built<gost::ResultPanel>();
            controls = {in.Co2FractionEdit, in.TemperatureEdit, in.GaugePressureEdit,
                        in.BarometricPressureEdit, in.PrecisionEdit, in.PrecisionScroll,
                        scheme->method("gost").CalcButton, out.GostResultEdit};
        } else if (tab == 1) {
            auto& in = scheme->method("gerg91").InputPanel->built<gerg91::InputPanel>();
            auto& out = scheme->method("gerg91").ResultPanel->built<gerg91::ResultPanel>();
            controls = {in.BarometricPressureEdit, in.TemperatureEdit, in.DensityEdit,   in.GaugePressureEdit,
                        in.Co2Edit,                in.N2Edit,          in.PrecisionEdit, in.PrecisionScroll,
                        scheme->method("gerg91").CalcButton, out.CoefficientResultEdit, out.FactorResultEdit};
        } else {
            auto& in = scheme->method("nx19").InputPanel->built<nx19::InputPanel>();
            auto& out = scheme->method("nx19").ResultPanel->built<nx19::ResultPanel>();
            controls = {in.BarometricPressureEdit, in.TemperatureEdit, in.DensityEdit,   in.GaugePressureEdit,
                        in.Co2Edit,                in.N2Edit,          in.PrecisionEdit, in.PrecisionScroll,
                        scheme->method("nx19").CalcButton, out.CoefficientResultEdit, out.FactorResultEdit};
        }
        std::vector<QWidget*> stops{tabRow()};
        for (const THIWin* c : controls) stops.push_back(widget(c));
        return stops;
    }
};

TEST_F(KeyboardOnScreen, TabAndShiftTabWalkTheControlsOnViewInReadingOrder) {
    for (int tab : {1, 2, 0}) {
        chooseTab(tab);
        const std::vector<QWidget*> stops = stopsOf(tab);
        ASSERT_EQ(focused(), tabRow()) << "tab " << tab;

        std::vector<QWidget*> forward;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            press(Qt::NoModifier);
            forward.push_back(focused());
        }
        std::vector<QWidget*> expected(stops.begin() + 1, stops.end());
        expected.push_back(stops.front());  // round the window to the tab row again
        EXPECT_EQ(forward, expected) << "Tab on tab " << tab;

        std::vector<QWidget*> backward;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            press(Qt::ShiftModifier);
            backward.push_back(focused());
        }
        expected.assign(stops.rbegin(), stops.rend());
        EXPECT_EQ(backward, expected) << "Shift+Tab on tab " << tab;
    }
    EXPECT_FALSE(widget(scheme->BannerButton)->focusPolicy() & Qt::TabFocus);
}

// The program starts with the focus on a control on view, and a control that
// goes out of sight gives its focus away: typing never reaches an unseen box.
TEST_F(KeyboardOnScreen, NoControlOutOfSightKeepsTheFocus) {
    ASSERT_NE(focused(), nullptr);
    const std::vector<QWidget*> gost = stopsOf(0);
    EXPECT_NE(std::find(gost.begin(), gost.end(), focused()), gost.end()) << "starts on a control out of sight";

    auto* temperature = qobject_cast<QLineEdit*>(
        widget(scheme->method("gost").InputPanel->built<gost::InputPanel>().TemperatureEdit));
    temperature->setFocus(Qt::MouseFocusReason);
    chooseTab(1);
    EXPECT_EQ(focused(), tabRow());
    QTest::keyClicks(focused(), QStringLiteral("7"));
    EXPECT_EQ(temperature->text(), QStringLiteral("15"));
}

}  // namespace
}  // namespace gascalc
