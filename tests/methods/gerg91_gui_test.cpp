// The GERG-91 mod method in the main window with real widgets, offscreen:
// the user picks the tab, clicks the "Расчитать" on view and reads the boxes.
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_scheme.h"
#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "platform/qt/application.h"
#include "platform/qt/widget_view.h"
#include "platform/services.h"

namespace gascalc {
namespace {

using platform::qt::widgetOf;

// Each helper reaches the Qt widget behind an element's view through widgetOf; lineOf and textOf
// take for granted that an edit is backed by a QLineEdit, since qobject_cast gives null for any
// other widget.
QWidget* widget(const THIWin* element) { return widgetOf(element->view()); }
QLineEdit* lineOf(const THIEdit* edit) { return qobject_cast<QLineEdit*>(widget(edit)); }
std::string textOf(const THIEdit* edit) { return lineOf(edit)->text().toStdString(); }

class GergOnScreen : public ::testing::Test {
protected:
    // One application object serves the whole suite; argc, the name and argv are static so they
    // stay valid for as long as the application built from them exists.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "gerg91_gui_tests";
        static char* argv[] = {name, nullptr};
        application = new platform::qt::Application(argc, argv);
    }
    // Deleted only after the last test of the suite, when every scheme has already been torn down,
    // and then set back to null.
    static void TearDownTestSuite() {
        delete application;
        application = nullptr;
    }
    // The order matters: the runtime is reset first, and the message box service is swapped before
    // the scheme exists so that any box raised by runStartup is collected too. processEvents then
    // lets the new window's queued events run before a test reads geometry or text.
    void SetUp() override {
        resetRuntime();
        // Every box becomes one string, its caption and text joined by ": "; the service it
        // replaces is kept and restored in TearDown.
        previousBoxes = platform::setMessageBoxService(
            [this](std::string_view caption, std::string_view text, platform::BoxOwner) {
                boxes.push_back(std::string(caption) + ": " + std::string(text));
            });
        scheme = std::make_unique<TClassMainForm_1A57300>();
        goLive();
        runStartup();
        QApplication::processEvents();
    }
    // Undoes SetUp in reverse: the runtime goes quiet before the scheme is destroyed, and only
    // then is the previous message box service put back.
    void TearDown() override {
        goQuiet();
        scheme.reset();
        platform::setMessageBoxService(std::move(previousBoxes));
        resetRuntime();
    }

    // Both accessors reach the built child scheme through the panel's connector and static_cast it
    // to the generated class, so they hold only while the panel hosts that class.
    TClassChildGroupBox_1C44DD0& in() {
        return *static_cast<TClassChildGroupBox_1C44DD0*>(scheme->GergInputPanel->connector->scheme);
    }
    TClassChildGroupBox_1C46530& out() {
        return *static_cast<TClassChildGroupBox_1C46530*>(scheme->GergResultPanel->connector->scheme);
    }
    // The main form's client area; every childAt point in this file is relative to it.
    QWidget* client() const { return platform::qt::containerOf(scheme->MainForm->view()); }
    void selectGergTab() { qobject_cast<QTabWidget*>(widget(scheme->MethodTabs))->setCurrentIndex(1); }
    // Clicks whatever button the user sees where the three "Расчитать" buttons lie.
    void clickCalculate() { QTest::mouseClick(client()->childAt(100, 145), Qt::LeftButton); }

    static inline platform::qt::Application* application = nullptr;
    platform::MessageBoxService previousBoxes;
    std::vector<std::string> boxes;
    std::unique_ptr<TClassMainForm_1A57300> scheme;
};

TEST_F(GergOnScreen, TabThenCalculate) {
    selectGergTab();
    // Guards clickCalculate, which clicks whatever is at (100, 145): once this tab is current, the
    // widget there must be GERG-91's own button and not another method's.
    ASSERT_EQ(client()->childAt(100, 145), widget(scheme->GergCalcButton));
    clickCalculate();
    EXPECT_EQ(textOf(out().FactorResultEdit), "0.97");
    EXPECT_EQ(textOf(out().CoefficientResultEdit), "0.9719");

    // selectAll followed by keyClicks replaces the old text through key events, as typing over a
    // selection would.
    auto* gauge = lineOf(in().GaugePressureEdit);
    gauge->selectAll();
    QTest::keyClicks(gauge, "12");
    clickCalculate();
    EXPECT_EQ(textOf(out().FactorResultEdit), "0.7624");
    EXPECT_EQ(textOf(out().CoefficientResultEdit), "0.7639");
    EXPECT_TRUE(boxes.empty());
}

// The cells are shown, not hidden: they lie below the box's height and are clipped away.
TEST_F(GergOnScreen, CellsAreClippedNotHidden) {
    selectGergTab();
    clickCalculate();
    // isVisible is true while visibleRegion is empty: the cell is shown but lies wholly outside
    // the area its box paints, and it still receives the result, here 0.97.
    QLineEdit* z = lineOf(in().zEdit);
    EXPECT_TRUE(z->isVisible());
    EXPECT_TRUE(z->visibleRegion().isEmpty());
    EXPECT_EQ(z->text().toStdString(), "0.97");
    // A real input for contrast: it lies inside the painted area.
    EXPECT_FALSE(lineOf(in().GaugePressureEdit)->visibleRegion().isEmpty());
}

}  // namespace
}  // namespace gascalc
