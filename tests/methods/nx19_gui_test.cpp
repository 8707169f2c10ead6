// The NX-19 mod method in the main window with real widgets, offscreen.
#include "app/main_scheme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"
#include "platform/qt/application.h"
#include "platform/qt/widget_view.h"
#include "platform/services.h"

namespace gascalc {
namespace {

using platform::qt::widgetOf;

// widget maps an element to the Qt widget behind its view; textOf takes for granted that an edit's
// widget is a QLineEdit.
QWidget* widget(const THIWin* element) { return widgetOf(element->view()); }
std::string textOf(const THIEdit* edit) { return qobject_cast<QLineEdit*>(widget(edit))->text().toStdString(); }

class Nx19OnScreen : public ::testing::Test {
protected:
    // One application object for the suite; argc, the name and argv are static so they stay valid
    // as long as it exists.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "nx19_gui_tests";
        static char* argv[] = {name, nullptr};
        application = new platform::qt::Application(argc, argv);
    }
    static void TearDownTestSuite() {
        delete application;
        application = nullptr;
    }
    // Resets the runtime, collects boxes from before the scheme is built, goes live, runs startup,
    // and then lets queued events run before any geometry is read.
    void SetUp() override {
        resetRuntime();
        qtBox_ = platform::setMessageBoxService([this](std::string_view caption, std::string_view text,
                                                       platform::BoxOwner) {
            boxes.push_back(std::string(caption) + ": " + std::string(text));
        });
        scheme = std::make_unique<TClassMainForm_1A57300>();
        goLive();
        runStartup();
        QApplication::processEvents();
    }
    void TearDown() override {
        goQuiet();
        scheme.reset();
        platform::setMessageBoxService(std::move(qtBox_));
        resetRuntime();
    }

    // Both accessors static_cast the scheme held by the panel's connector to the generated class,
    // so they hold only while the panel hosts that class.
    TClassChildGroupBox_179D450& in() {
        return *static_cast<TClassChildGroupBox_179D450*>(scheme->Nx19InputPanel->connector->scheme);
    }
    TClassChildGroupBox_179D2F0& out() {
        return *static_cast<TClassChildGroupBox_179D2F0*>(scheme->Nx19ResultPanel->connector->scheme);
    }
    QWidget* client() const { return platform::qt::containerOf(scheme->MainForm->view()); }
    ::testing::AssertionResult seenAt(const THIWin* element, QPoint point) const {
        QWidget* hit = client()->childAt(point);
        QWidget* w = widget(element);
        if (hit != nullptr && (hit == w || w->isAncestorOf(hit))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "another control is on top at " << point.x() << "," << point.y();
    }
    // Selects all and types, so the new text replaces the old through key events; the text is
    // decoded as UTF-8.
    static void retype(const THIEdit* edit, const char* text) {
        auto* line = qobject_cast<QLineEdit*>(widget(edit));
        line->selectAll();
        QTest::keyClicks(line, QString::fromUtf8(text));
    }

    static inline platform::qt::Application* application = nullptr;
    std::unique_ptr<TClassMainForm_1A57300> scheme;
    std::vector<std::string> boxes;

private:
    // The service replaced in SetUp, restored in TearDown.
    platform::MessageBoxService qtBox_;
};

TEST_F(Nx19OnScreen, ChooseTypeAndCalculate) {
    // Index 2 is the NX-19 tab; the three probes check that its input box, button and result box
    // are the topmost controls where a user would look and click.
    qobject_cast<QTabWidget*>(widget(scheme->MethodTabs))->setCurrentIndex(2);
    EXPECT_TRUE(seenAt(in().Nx19InputBox, {50, 60}));
    EXPECT_TRUE(seenAt(scheme->Nx19CalcButton, {100, 145}));
    EXPECT_TRUE(seenAt(out().Nx19ResultBox, {50, 175}));

    retype(in().TemperatureEdit, "0");
    // The button's widget is clicked directly; seenAt above has shown that it is on top at (100,
    // 145).
    QTest::mouseClick(widget(scheme->Nx19CalcButton), Qt::LeftButton);
    EXPECT_EQ(textOf(out().FactorResultEdit), "0.9972");
    EXPECT_EQ(textOf(out().CoefficientResultEdit), "0.9992");
    EXPECT_TRUE(boxes.empty());

    // The key moves the stepper from position 4 to 3, as the step text 0.001 shows. The next click
    // rounds 0.9972 to 0.997 and 0.9992 to 0.999.
    QTest::keyClick(widget(in().PrecisionScroll), Qt::Key_Up);
    EXPECT_EQ(textOf(in().PrecisionEdit), "0.001");
    QTest::mouseClick(widget(scheme->Nx19CalcButton), Qt::LeftButton);
    EXPECT_EQ(textOf(out().FactorResultEdit), "0.997");
    EXPECT_EQ(textOf(out().CoefficientResultEdit), "0.999");
}

// The cells are shown widgets, but the group box clips them away.
TEST_F(Nx19OnScreen, CellsAreClippedNotHidden) {
    // w->geometry() is relative to the cell's parent widget, and box->rect() starts at 0,0. With
    // the box as that parent, no overlap means the cell lies wholly outside the box's area.
    const QWidget* box = widget(in().Nx19InputBox);
    for (const THIEdit* cell : {in().PabsEdit, in().DTaEdit, in().ZfcEdit, in().KcEdit, in().PaStdEdit}) {
        const QWidget* w = widget(cell);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(box->rect().intersects(w->geometry()));
    }
}

}  // namespace
}  // namespace gascalc
