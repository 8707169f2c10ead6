// The program with real widgets (offscreen): one click on the visible
// "Расчитать" to the result shown, per method, with a new gauge pressure typed
// before each click (not timed). Target: under 5 ms.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/main_scheme.h"
#include "bench/summary.h"
#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"
#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"
#include "platform/qt/application.h"
#include "platform/qt/widget_view.h"
#include "platform/services.h"

namespace gascalc::bench {
namespace {

// Reaches the Qt widget behind an element's view, so QTest can send real mouse and key events to
// it.
QWidget* widget(const THIWin* element) { return platform::qt::widgetOf(element->view()); }

// The parts of one method's page that the benchmark touches: the tab index in MethodTabs, the
// gauge-pressure edit it types into, the edit that shows the result, and the button it clicks.
struct Screen {
    int tab;
    THIEdit* gauge;
    THIEdit* result;
    THIButton* button;
};

// Method index 0 is gost and 1 is gerg91; any other index gives nx19. Each result panel names its
// result edit differently, so each built panel is cast to its own type. `at` throws on an index
// past the method list.
Screen screenOf(app::MainWindow& s, int method) {
    const app::MethodElements& m = s.methods.at(static_cast<std::size_t>(method));
    switch (method) {
    case 0:
        return {0, m.InputPanel->built<gost::InputPanel>().GaugePressureEdit,
                m.ResultPanel->built<gost::ResultPanel>().GostResultEdit, m.CalcButton};
    case 1:
        return {1, m.InputPanel->built<gerg91::InputPanel>().GaugePressureEdit,
                m.ResultPanel->built<gerg91::ResultPanel>().CoefficientResultEdit, m.CalcButton};
    default:
        return {2, m.InputPanel->built<nx19::InputPanel>().GaugePressureEdit,
                m.ResultPanel->built<nx19::ResultPanel>().CoefficientResultEdit, m.CalcButton};
    }
}

void click(benchmark::State& state, int method) {
    SchemeHost<app::MainWindow> host;
    auto use = host.use();
    app::MainWindow* scheme = &host.scheme();
    // Events are processed so that the window is shown and laid out before tab geometry is read.
    QApplication::processEvents();
    const Screen screen = screenOf(*scheme, method);
    auto* bar = widget(scheme->MethodTabs)->findChild<QTabBar*>();
    // The tab is chosen by a real click at the centre of its rectangle, which makes the method's
    // page the visible one.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(screen.tab).center());
    QApplication::processEvents();
    auto* gauge = qobject_cast<QLineEdit*>(widget(screen.gauge));
    auto* result = qobject_cast<QLineEdit*>(widget(screen.result));
    QWidget* button = widget(screen.button);
    // A hidden button would make every timed click meaningless, so the run is reported as an
    // error.
    if (!button->isVisible()) state.SkipWithError("the button is not on screen");

    int boxes = 0;
    // Message boxes go to a counter instead of the screen. The previous service is put back after
    // the loop.
    auto previous = platform::setMessageBoxService(
        [&boxes](std::string_view, std::string_view, platform::BoxOwner) { ++boxes; });
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gauge->selectAll();
        // This setup is not timed. selectAll makes the typed keys replace the old text, and the
        // value cycles 1 to 5 (i = 0 types 1, i = 4 types 5, i = 5 types 1 again), so each click
        // calculates from a new pressure.
        QTest::keyClicks(gauge, QString::number(1 + i++ % 5));
        // With the result cleared, a non-empty text after the loop can only have come from the
        // last click.
        result->setText(QString());
        state.ResumeTiming();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();  // the result drawn
    }
    // This check runs once, after the loop. Any message box, or an empty result after the last
    // click, marks the run as an error.
    if (boxes != 0 || result->text().isEmpty()) state.SkipWithError("the click showed no result");
    platform::setMessageBoxService(std::move(previous));
}

}  // namespace
}  // namespace gascalc::bench

int main(int argc, char** argv) {
    using namespace gascalc::bench;
    // Uses the offscreen platform unless the environment already names one, so the program runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name; the benchmark flags stay in argv for runAll.
    int qtArgc = 1;
    gascalc::platform::qt::Application application(qtArgc, argv);
    const char* names[] = {"gost", "gerg91", "nx19"};
    for (int m = 0; m < 3; ++m)
        benchmark::RegisterBenchmark((std::string("click/") + names[m]).c_str(), click, m)
            ->Unit(benchmark::kMicrosecond);
    MedianReporter medians;
    // Exit code 2 means the benchmark flags were not understood.
    if (!runAll(argc, argv, medians)) return 2;

    std::printf("\n%-8s %16s %10s %6s\n", "method", "click to result", "target", "ok");
    for (const char* name : names) {
        const double ns = medians[std::string("click/") + name];
        // A median of 0 means no median was kept for that name, so the row is left out.
        if (ns == 0) continue;
        // Divides by 1e6 to get milliseconds: 3 200 000 ns prints 3.200 ms and "yes" against the 5
        // ms target.
        std::printf("%-8s %13.3f ms %7.0f ms %6s\n", name, ns / 1e6, 5.0, ns < 5e6 ? "yes" : "NO");
    }
    return 0;
}
