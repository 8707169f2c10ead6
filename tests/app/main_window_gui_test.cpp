// The main window with real widgets, offscreen.
#include "app/main_scheme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"
#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"
#include "tests/app/on_screen.h"
#include "tests/app/scheme_fixture.h"
#include "tests/validation/pinned.h"

namespace gascalc {
namespace {

using testing::pinned;
using testing::pinnedResult;

using testing::widget;

// Reads the text of the QLineEdit behind a THIEdit; widget() gives the Qt widget for the element.
std::string textOf(const THIEdit* edit) { return qobject_cast<QLineEdit*>(widget(edit))->text().toStdString(); }

using testing::OnScreen;

class MainWindowOnScreen : public testing::SchemeOnScreen {
protected:
    gost::InputPanel& gostInput() {
        return scheme->method("gost").InputPanel->built<gost::InputPanel>();
    }
    gost::ResultPanel& gostResult() {
        return scheme->method("gost").ResultPanel->built<gost::ResultPanel>();
    }
    // Whether the user sees `element` at this point of the main window.
    ::testing::AssertionResult seenAt(const THIWin* element, QPoint point) const {
        // childAt gives the topmost child widget under the point in the client area. An element
        // counts as seen when the hit is its own widget or a control inside it, as with a panel's
        // group box and its edits.
        QWidget* hit = client()->childAt(point);
        QWidget* w = widget(element);
        if (hit != nullptr && (hit == w || w->isAncestorOf(hit))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "another control is on top at " << point.x() << "," << point.y();
    }
    void click(const THIButton* button) { QTest::mouseClick(widget(button), Qt::LeftButton); }
    // Sets the index directly, with no mouse click on the tab row; QTabWidget still emits its
    // change signal.
    void selectTab(int index) { qobject_cast<QTabWidget*>(widget(scheme->MethodTabs))->setCurrentIndex(index); }
    static void retype(const THIEdit* edit, const char* text) {
        auto* line = qobject_cast<QLineEdit*>(widget(edit));
        // Selecting everything first makes the typed keys replace the whole box instead of going
        // in at the cursor.
        line->selectAll();
        QTest::keyClicks(line, QString::fromUtf8(text));
    }
};

// Points in client coordinates inside the rectangles that every method's input panel, button and
// result panel share, and inside the banner; the tests probe them with childAt.
const QPoint kInputPoint{50, 60}, kButtonPoint{100, 145}, kResultPoint{50, 175}, kBannerPoint{100, 210};

TEST_F(MainWindowOnScreen, StartUpViewStacksAsTheSchemeSays) {
    const auto& s = *scheme;
    const auto &gost = s.method("gost"), &gerg = s.method("gerg91"), &nx19 = s.method("nx19");
    ASSERT_TRUE(widget(s.MainForm)->isVisible());
    const THIWin* const order[] = {s.BannerButton,          boxOf(gost.ResultPanel), boxOf(gerg.ResultPanel),
                                   boxOf(gost.InputPanel),  boxOf(gerg.InputPanel),  boxOf(nx19.InputPanel),
                                   boxOf(nx19.ResultPanel), gost.CalcButton,         gerg.CalcButton,
                                   nx19.CalcButton,         s.MethodTabs};
    std::vector<QWidget*> expected;
    // Entries for which boxOf gives nullptr are skipped, so the expected list holds only existing
    // widgets.
    for (const THIWin* w : order)
        if (w != nullptr) expected.push_back(widget(w));
    std::vector<QWidget*> fromTop;
    const QObjectList& children = client()->children();
    // Qt keeps a parent's children in stacking order, and raise() moves a widget to the end, so
    // reading children() backwards lists the widgets from the top down.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* w = qobject_cast<QWidget*>(*it)) fromTop.push_back(w);
    EXPECT_EQ(fromTop, expected);

    EXPECT_TRUE(seenAt(boxOf(s.method("gost").InputPanel), kInputPoint));
    EXPECT_TRUE(seenAt(s.method("gost").CalcButton, kButtonPoint));
    EXPECT_TRUE(seenAt(boxOf(s.method("gost").ResultPanel), kResultPoint));
    EXPECT_TRUE(seenAt(s.BannerButton, kBannerPoint));
}

// The stepper holds precision as a digit count that starts at 4 (0.0001). Key_Up lowers it by one
// and Key_Down raises it, stopping at 10. Traced: one Up gives 3 and 0.001, and five more reach 0
// and 1. Twelve Down from 0 stop at 10 rather than 12, giving 0.0000000001.
TEST_F(MainWindowOnScreen, CalculateWithTheStepper) {
    auto& in = gostInput();
    click(scheme->method("gost").CalcButton);
    EXPECT_EQ(textOf(gostResult().GostResultEdit), pinnedResult("gost", 4, "K"));

    QWidget* stepper = widget(in.PrecisionScroll);
    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(textOf(in.PrecisionEdit), "0.001");
    click(scheme->method("gost").CalcButton);
    EXPECT_EQ(textOf(gostResult().GostResultEdit), pinnedResult("gost", 3, "K"));

    for (int i = 0; i < 5; ++i) QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(textOf(in.PrecisionEdit), "1");
    click(scheme->method("gost").CalcButton);
    EXPECT_EQ(textOf(gostResult().GostResultEdit), pinnedResult("gost", 0, "K"));

    for (int i = 0; i < 12; ++i) QTest::keyClick(stepper, Qt::Key_Down);
    EXPECT_EQ(qobject_cast<QScrollBar*>(stepper)->value(), 10);
    EXPECT_EQ(textOf(in.PrecisionEdit), "0.0000000001");
    click(scheme->method("gost").CalcButton);
    EXPECT_EQ(textOf(gostResult().GostResultEdit), pinnedResult("gost", 10, "K"));
    // No calculation along the way raised a message box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowOnScreen, TypingIntoTheBoxes) {
    auto& in = gostInput();
    auto* gauge = qobject_cast<QLineEdit*>(widget(in.GaugePressureEdit));
    // The box starts holding 2; end(false) puts the cursor after it without a selection, so each
    // key goes in at the end.
    gauge->end(false);
    QTest::keyClick(gauge, Qt::Key_A);
    EXPECT_EQ(gauge->text(), "2");  // a letter is undone at once
    QTest::keyClick(gauge, Qt::Key_Comma);
    EXPECT_EQ(gauge->text(), "2.");  // a comma is the decimal point
    // The two backspaces remove the point and then the 2. The emptied box refills with 0 and
    // selects it, so the next key would replace it.
    QTest::keyClick(gauge, Qt::Key_Backspace);
    QTest::keyClick(gauge, Qt::Key_Backspace);
    EXPECT_EQ(gauge->text(), "0");  // an emptied box shows 0
    EXPECT_EQ(gauge->selectedText(), "0");
    click(scheme->method("gost").CalcButton);
    // The calculation takes the 0 as the gauge pressure, matching the pinned result for pgauge =
    // 0.
    EXPECT_EQ(textOf(gostResult().GostResultEdit), pinnedResult("gost", 4, "K", {{"pgauge", "0"}}));
}

TEST_F(MainWindowOnScreen, AbsoluteZeroShowsTheErrorAndKeepsTheResult) {
    click(scheme->method("gost").CalcButton);
    retype(gostInput().TemperatureEdit, "-273.15");
    EXPECT_EQ(textOf(gostInput().TemperatureEdit), "-273.15");
    click(scheme->method("gost").CalcButton);
    // The pinned failure gives the position the parser reports; the box text carries it after a
    // fixed prefix.
    const int position = pinned("fails", "gost", 4, {{"t", "-273.15"}}).positions.at(0);
    EXPECT_EQ(boxes, std::vector<std::string>{"String-Debug: Ошибка вычисления в элементе MathParser\r\nОбнаружена в "
                                              "позиции " + std::to_string(position)});
    // The failed run leaves the result of the previous click in place.
    EXPECT_EQ(textOf(gostResult().GostResultEdit), pinnedResult("gost", 4, "K"));
}

TEST_F(MainWindowOnScreen, SwitchingTabsRaisesAndKeepsEveryText) {
    retype(gostInput().TemperatureEdit, "20");
    click(scheme->method("gost").CalcButton);
    // Tabs are visited 2, 1, 0, so each selection has to raise its method above the one raised
    // before it.
    const struct {
        int tab;
        THIButton* button;
    } cases[] = {{2, scheme->method("nx19").CalcButton},
                 {1, scheme->method("gerg91").CalcButton},
                 {0, scheme->method("gost").CalcButton}};
    for (const auto& c : cases) {
        selectTab(c.tab);
        EXPECT_TRUE(seenAt(c.button, kButtonPoint)) << c.tab;
        EXPECT_TRUE(seenAt(scheme->BannerButton, kBannerPoint)) << c.tab;
    }
    // Back on tab 0, GOST's panels are on top again, and neither the typed temperature nor the
    // result computed at 20 is lost.
    EXPECT_TRUE(seenAt(boxOf(scheme->method("gost").InputPanel), kInputPoint));
    EXPECT_TRUE(seenAt(boxOf(scheme->method("gost").ResultPanel), kResultPoint));
    EXPECT_EQ(textOf(gostInput().TemperatureEdit), "20");
    EXPECT_EQ(textOf(gostResult().GostResultEdit), pinnedResult("gost", 4, "K", {{"t", "20"}}));
}

// The GERG-91 mod tab: the user picks it and clicks the "Расчитать" on view.
class Gerg91OnScreen : public MainWindowOnScreen {
protected:
    gerg91::InputPanel& in() {
        return scheme->method("gerg91").InputPanel->built<gerg91::InputPanel>();
    }
    gerg91::ResultPanel& out() {
        return scheme->method("gerg91").ResultPanel->built<gerg91::ResultPanel>();
    }
};

TEST_F(Gerg91OnScreen, ChooseTheTabAndCalculate) {
    selectTab(1);
    EXPECT_TRUE(seenAt(in().GergInputBox, kInputPoint));
    EXPECT_TRUE(seenAt(out().GergResultBox, kResultPoint));
    // Clicks whatever widget lies at the button point, as a user would. The assert makes sure it
    // is GERG-91's button and not another method's lying underneath.
    QWidget* button = client()->childAt(kButtonPoint);
    ASSERT_EQ(button, widget(scheme->method("gerg91").CalcButton));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(textOf(out().FactorResultEdit), pinnedResult("gerg91", 4, "z"));
    EXPECT_EQ(textOf(out().CoefficientResultEdit), pinnedResult("gerg91", 4, "K"));

    // The same button is clicked again after the gauge pressure changes to 12, and both results
    // follow the new input.
    retype(in().GaugePressureEdit, "12");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(textOf(out().FactorResultEdit), pinnedResult("gerg91", 4, "z", {{"pgauge", "12"}}));
    EXPECT_EQ(textOf(out().CoefficientResultEdit), pinnedResult("gerg91", 4, "K", {{"pgauge", "12"}}));
    EXPECT_TRUE(boxes.empty());
}

// The value cells are shown widgets that lie below the input box's height and are clipped away.
TEST_F(Gerg91OnScreen, CellsAreClippedNotHidden) {
    selectTab(1);
    click(scheme->method("gerg91").CalcButton);
    // isVisible is true while visibleRegion is empty: the cell is shown but clipped away, and it
    // still receives the calculated z.
    auto* z = qobject_cast<QLineEdit*>(widget(in().zEdit));
    EXPECT_TRUE(z->isVisible());
    EXPECT_TRUE(z->visibleRegion().isEmpty());
    EXPECT_EQ(z->text().toStdString(), pinnedResult("gerg91", 4, "z"));
    EXPECT_FALSE(widget(in().GaugePressureEdit)->visibleRegion().isEmpty());
}

// The NX-19 mod tab: its panels, typed inputs, the stepper and the button.
class Nx19OnScreen : public MainWindowOnScreen {
protected:
    nx19::InputPanel& in() {
        return scheme->method("nx19").InputPanel->built<nx19::InputPanel>();
    }
    nx19::ResultPanel& out() {
        return scheme->method("nx19").ResultPanel->built<nx19::ResultPanel>();
    }
};

TEST_F(Nx19OnScreen, ChooseTypeAndCalculate) {
    selectTab(2);
    EXPECT_TRUE(seenAt(in().Nx19InputBox, kInputPoint));
    EXPECT_TRUE(seenAt(out().Nx19ResultBox, kResultPoint));

    // Temperature 0 stays for both runs; only the precision changes between them, from 4 digits to
    // 3.
    retype(in().TemperatureEdit, "0");
    click(scheme->method("nx19").CalcButton);
    EXPECT_EQ(textOf(out().FactorResultEdit), pinnedResult("nx19", 4, "z", {{"t", "0"}}));
    EXPECT_EQ(textOf(out().CoefficientResultEdit), pinnedResult("nx19", 4, "K", {{"t", "0"}}));

    QTest::keyClick(widget(in().PrecisionScroll), Qt::Key_Up);
    EXPECT_EQ(textOf(in().PrecisionEdit), "0.001");
    click(scheme->method("nx19").CalcButton);
    EXPECT_EQ(textOf(out().FactorResultEdit), pinnedResult("nx19", 3, "z", {{"t", "0"}}));
    EXPECT_EQ(textOf(out().CoefficientResultEdit), pinnedResult("nx19", 3, "K", {{"t", "0"}}));
    EXPECT_TRUE(boxes.empty());
}

// The hidden cells are shown widgets that the group box clips away.
TEST_F(Nx19OnScreen, CellsAreClippedNotHidden) {
    const QWidget* box = widget(in().Nx19InputBox);
    for (const THIEdit* cell : {in().PabsEdit, in().DTaEdit, in().ZfcEdit, in().KcEdit, in().PaStdEdit}) {
        EXPECT_TRUE(widget(cell)->isVisible());
        // No cell's geometry meets the group box's rectangle, so the box clips each one completely
        // while it stays shown.
        EXPECT_FALSE(box->rect().intersects(widget(cell)->geometry()));
    }
}

using ProgramOnScreen = OnScreen;

TEST_F(ProgramOnScreen, ClosingTheWindowEndsTheRunCleanly) {
    bool helpShown = false, helpLeftOpen = true;
    QTimer guard;  // a loop that does not end fails the test instead of hanging it
    guard.setSingleShot(true);
    // A timeout leaves the event loop with 1, which fails the rc check instead of hanging the run.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    // runMainScheme hands the started scheme to the callback and returns the callback's value as
    // rc.
    const int rc = app::runMainScheme([&](app::MainWindow& s) {
        QWidget* about = widget(s.AboutWindow->connector->scheme->mainControl);
        QWidget* licence = widget(s.LicenceWindow->connector->scheme->mainControl);
        // A zero-delay timer fires only once exec has started the loop, so the menu choices and
        // the close happen inside a running loop.
        QTimer::singleShot(0, widget(s.MainForm), [&] {
            testing::chooseMenuItem(s, 0);
            testing::chooseMenuItem(s, 1);
            helpShown = about->isVisible() && licence->isVisible();
            widget(s.MainForm)->close();
        });
        const int result = application->exec();
        // Read after exec returns: closing the main form must also have hidden both help windows.
        helpLeftOpen = about->isVisible() || licence->isVisible();
        return result;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(helpShown);
    EXPECT_FALSE(helpLeftOpen);
    EXPECT_FALSE(isLive());
    // No top-level widget outlives the run, help windows included.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// The program's whole life with every method used once. In the sanitizer
// build the leak check proves that freeing the scheme in reverse order of
// creation, sub-schemes included, freed everything the run made.
TEST_F(ProgramOnScreen, StartCalculateEveryMethodAndClose) {
    std::vector<std::string> results;
    const int rc = app::runMainScheme([&](app::MainWindow& s) {
        QWidget* client = platform::qt::containerOf(s.MainForm->view());
        for (int tab = 0; tab < 3; ++tab) {
            qobject_cast<QTabWidget*>(widget(s.MethodTabs))->setCurrentIndex(tab);
            // Each tab's button is found by position, so the click goes to the one on view.
            auto* button = qobject_cast<QAbstractButton*>(client->childAt(kButtonPoint));
            EXPECT_EQ(button->text().toStdString(), "Расчитать");
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const auto& gost = s.method("gost").ResultPanel->built<gost::ResultPanel>();
        const auto& gerg = s.method("gerg91").ResultPanel->built<gerg91::ResultPanel>();
        const auto& nx19 = s.method("nx19").ResultPanel->built<nx19::ResultPanel>();
        for (const THIEdit* box : {gost.GostResultEdit, gerg.FactorResultEdit, gerg.CoefficientResultEdit,
                                   nx19.FactorResultEdit, nx19.CoefficientResultEdit})
            results.push_back(textOf(box));
        // Results are read before exec; the close is queued so that exec has a running loop to
        // leave.
        QTimer::singleShot(0, widget(s.MainForm), [&s] { widget(s.MainForm)->close(); });
        return application->exec();
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(boxes.empty());
    // Every collected result, factor or coefficient, starts with 0.9 for the start-up inputs.
    for (const std::string& r : results) EXPECT_TRUE(r.starts_with("0.9")) << r;
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the recoverable leak check returns 0 when nothing allocated during
    // the run is left unfreed.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
}  // namespace gascalc
