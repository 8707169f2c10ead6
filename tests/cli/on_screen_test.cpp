// gascalc-cli answers what the program shows: each case is typed into the
// real widgets of a freshly started program (offscreen), the visible
// "Расчитать" is clicked and the result boxes, their tints and tooltips and
// the message boxes are read; the same case through the command line must
// give the same texts, the same messages, the same warnings and, where
// GOST 30319.2-96 gives it, the same δK (the tool's with no uncertainties of
// the inputs given).
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/result_warnings.h"
#include "cli/command.h"
#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"
#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"
#include "platform/qt/appearance.h"
#include "tests/app/on_screen.h"

namespace gascalc {
namespace {

using testing::widget;

// One row of the table: the method name first, then option and value pairs, and whether the case
// must fail, that is show messages and exit 1.
struct Case {
    std::vector<std::string> args;  // method, then option and value pairs
    bool fails = false;
};

// What one run shows, in a form that the command's output and the widgets both reduce to, so that
// the two can be compared field by field.
struct Shown {
    std::vector<std::string> results;
    std::vector<std::string> messages;
    std::vector<std::string> warnings;  // on screen, each result box's tooltip, one a line
    std::string dK;                     // on screen, the end of K's tooltip; empty for none
};

// What the user works with for one method.
struct Panel {
    // The index of the method's page in MethodTabs; it is clicked by its position on the tab bar.
    int tab;
    std::vector<std::pair<std::string, THIEdit*>> inputs;  // by option name
    std::vector<THIEdit*> results;                         // in the command's output order
    THIScrollBar* precision;
    THIButton* calculate;
};

// Maps a method name to its widgets. Any name other than gost or gerg91 falls through to nx19. The
// result boxes are listed in the order the command prints their lines: gost has one, and gerg91
// and nx19 give factor, then coefficient.
Panel panelOf(app::MainWindow& s, const std::string& method) {
    if (method == "gost") {
        auto& in = s.method("gost").InputPanel->built<gost::InputPanel>();
        auto& out = s.method("gost").ResultPanel->built<gost::ResultPanel>();
        return {0,
                {{"pbar", in.BarometricPressureEdit}, {"pgauge", in.GaugePressureEdit}, {"t", in.TemperatureEdit},
                 {"co2", in.Co2FractionEdit}},
                {out.GostResultEdit},
                in.PrecisionScroll,
                s.method("gost").CalcButton};
    }
    if (method == "gerg91") {
        auto& in = s.method("gerg91").InputPanel->built<gerg91::InputPanel>();
        auto& out = s.method("gerg91").ResultPanel->built<gerg91::ResultPanel>();
        return {1,
                {{"pbar", in.BarometricPressureEdit}, {"pgauge", in.GaugePressureEdit}, {"t", in.TemperatureEdit},
                 {"density", in.DensityEdit}, {"co2", in.Co2Edit}, {"n2", in.N2Edit}},
                {out.FactorResultEdit, out.CoefficientResultEdit},
                in.PrecisionScroll,
                s.method("gerg91").CalcButton};
    }
    auto& in = s.method("nx19").InputPanel->built<nx19::InputPanel>();
    auto& out = s.method("nx19").ResultPanel->built<nx19::ResultPanel>();
    return {2,
            {{"pbar", in.BarometricPressureEdit}, {"pgauge", in.GaugePressureEdit}, {"t", in.TemperatureEdit},
             {"density", in.DensityEdit}, {"co2", in.Co2Edit}, {"n2", in.N2Edit}},
            {out.FactorResultEdit, out.CoefficientResultEdit},
            in.PrecisionScroll,
            s.method("nx19").CalcButton};
}

// A message box's two lines joined by a space, as the command prints it.
std::string oneLine(const std::string& box) {
    // Each "\r\n" becomes a single space. The extra increment skips the '\n', so "A\r\nB" gives "A
    // B". A lone '\n' is kept as it is.
    std::string line;
    for (std::size_t i = 0; i < box.size(); ++i) {
        const bool lineBreak = box.compare(i, 2, "\r\n") == 0;
        line += lineBreak ? ' ' : box[i];
        i += lineBreak ? 1 : 0;
    }
    return line;
}

class CommandAsOnScreen : public testing::OnScreen {
protected:
    // warnings was built on the scheme that host owns, so it is reset before host.
    void TearDown() override {
        warnings.reset();
        host.reset();
        OnScreen::TearDown();
    }

    // The command in this process, but with no window system, as the tool runs.
    static Shown command(const std::vector<std::string>& args, int& status) {
        // The view factory is set to null for the run and put back afterwards, so the next
        // onScreen gets its widgets again.
        platform::ViewFactory* views = platform::viewFactory();
        platform::setViewFactory(nullptr);
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        std::vector<std::string> withUncertainty = args;
        // With --uncertainty the command prints a dK line, which is compared with the tooltip's
        // δK.
        withUncertainty.push_back("--uncertainty");
        status = cli::runCommand(withUncertainty, in, out, err);
        platform::setViewFactory(views);
        Shown shown;
        std::istringstream outLines(out.str());
        for (std::string line; std::getline(outLines, line);) {
            // Each output line is name=value. A line with no '=' gives npos + 1 = 0, so the whole
            // line is kept. "dK=none" leaves dK empty, and no dK line counts as a result.
            const std::string value = line.substr(line.find('=') + 1);
            if (line.starts_with("dK=") && value != "none") shown.dK = value;
            if (!line.starts_with("dK")) shown.results.push_back(value);
        }
        std::istringstream errLines(err.str());
        for (std::string line; std::getline(errLines, line);) {
            // The first 9 characters are the "warning: " prefix. Note lines are dropped, and every
            // other stderr line is a message.
            if (line.starts_with("warning: ")) shown.warnings.push_back(line.substr(9));
            else if (!line.starts_with("note: ")) shown.messages.push_back(line);
        }
        return shown;
    }

    // A fresh start of the program; the method's tab chosen with a click.
    Shown onScreen(const std::vector<std::string>& args) {
        // Every case starts a new program: the old warnings and host are destroyed and then
        // rebuilt in the same order as in TearDown. processEvents lets the start-up events run
        // before any typing.
        warnings.reset();
        host.reset();
        host.emplace();
        scheme = &host->scheme();
        warnings.emplace(*scheme);
        QApplication::processEvents();
        // Only the message boxes that this case raises are read at the end.
        boxes.clear();

        const Panel panel = panelOf(*scheme, args[0]);
        auto* tabs = qobject_cast<QTabWidget*>(widget(scheme->MethodTabs));
        auto* bar = tabs->findChild<QTabBar*>();
        // The tab is clicked at its centre, as a user would click it, rather than selected through
        // the widget's API.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(panel.tab).center());
        EXPECT_EQ(tabs->currentIndex(), panel.tab);

        // The loop walks the option/value pairs, and i + 1 < size makes sure each option has a
        // value. substr(2) strips the leading "--".
        for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
            const std::string option = args[i].substr(2);
            if (option == "precision") {
                auto* stepper = qobject_cast<QScrollBar*>(widget(panel.precision));
                const int target = std::stoi(args[i + 1]);
                // The precision is stepped one key at a time until it reaches the target. The loop
                // counts on Key_Down raising the value and Key_Up lowering it.
                while (stepper->value() != target)
                    QTest::keyClick(stepper, stepper->value() < target ? Qt::Key_Down : Qt::Key_Up);
                continue;
            }
            // An option that names no input box types nothing. selectAll makes the typed text
            // replace the current text instead of adding to it.
            for (const auto& [name, box] : panel.inputs) {
                if (name != option) continue;
                auto* line = qobject_cast<QLineEdit*>(widget(box));
                line->selectAll();
                QTest::keyClicks(line, QString::fromStdString(args[i + 1]));
                EXPECT_EQ(line->text().toStdString(), args[i + 1]) << option;
            }
        }
        QWidget* button = widget(panel.calculate);
        // The check is on the button the user actually sees, so a hidden button counts as a
        // failure even if its click would work.
        EXPECT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);

        Shown shown;
        // Each result box gives its text. Its tooltip, split into lines, gives the warnings.
        for (THIEdit* box : panel.results) {
            const auto* line = qobject_cast<QLineEdit*>(widget(box));
            shown.results.push_back(line->text().toStdString());
            std::vector<std::string> toolTip;
            std::istringstream lines(line->toolTip().toStdString());
            for (std::string warning; std::getline(lines, warning);) toolTip.push_back(warning);
            constexpr std::string_view kDK = "δK = ";
            // Only the last box's tooltip carries δK, as its final line. The value is the text
            // between "δK = " and the next space, so "δK = 0.12 %" gives "0.12". If there is no
            // space, the rest of the line is taken. That line is then removed so the remaining
            // warning lines can be compared.
            if (box == panel.results.back() && !toolTip.empty() && toolTip.back().starts_with(kDK)) {
                shown.dK = toolTip.back().substr(kDK.size(), toolTip.back().find(' ', kDK.size()) - kDK.size());
                toolTip.pop_back();
            }
            // The first box sets the warnings, and every later box must repeat them.
            if (box == panel.results.front()) shown.warnings = toolTip;
            EXPECT_EQ(toolTip, shown.warnings) << "each result box says the same";
            const QColor ground = line->palette().color(QPalette::Base);
            // A box has the warning tint exactly when it has at least one warning line.
            EXPECT_EQ(ground == platform::qt::toQColor(platform::kWarningColor), !toolTip.empty());
        }
        for (const std::string& box : boxes) shown.messages.push_back(oneLine(box));
        return shown;
    }

    // These members are optional so that onScreen can destroy and rebuild them for every case.
    std::optional<testing::CurrentScheme<app::MainWindow>> host;
    std::optional<app::ResultWarnings> warnings;
    app::MainWindow* scheme = nullptr;
};

TEST_F(CommandAsOnScreen, SameTextsMessagesAndWarnings) {
    const std::vector<Case> cases = {
        {{"gost"}},
        {{"gerg91"}},
        {{"nx19"}},
        {{"gost", "--pbar", "745.5", "--pgauge", "12.5", "--t", "-15", "--co2", "0.015"}},
        {{"gost", "--precision", "6", "--t", "35"}},
        {{"gerg91", "--pgauge", "12"}},
        {{"gerg91", "--pbar", "0.101325", "--pgauge", "5", "--t", "25", "--density", "0.7", "--co2", "2", "--n2", "3"}},
        {{"gerg91", "--t", "-273.15"}},
        {{"gost", "--co2", "2"}},
        {{"nx19", "--pgauge", "100", "--t", "150"}},
        {{"gerg91", "--precision", "2", "--pgauge", "3"}},
        {{"nx19", "--pgauge", "50", "--t", "0"}},
        {{"nx19", "--pbar", "1.0", "--pgauge", "20", "--t", "-5", "--density", "0.72", "--co2", "1.5", "--n2", "2.5",
          "--precision", "10"}},
        // Failing cases: the command prints only the messages, the same in the same order.
        {{"gerg91", "--pgauge", "15"}, true},
        {{"gerg91", "--n2", "100", "--co2", "0"}, true},
        {{"gerg91", "--t", "-2.7315e2"}, true},
        {{"nx19", "--pbar", "0", "--pgauge", "-10"}, true},
        {{"gost", "--t", "-273.15"}, true},
    };
    // The case's words, joined by spaces, name the case in any failure report.
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& a : c.args) {
            name += a;
            name += ' ';
        }
        SCOPED_TRACE(name);
        int status = -1;
        // The command runs first, without widgets, and then the same case is typed on screen.
        const Shown byCommand = command(c.args, status);
        const Shown shown = onScreen(c.args);
        EXPECT_EQ(byCommand.messages, shown.messages);
        EXPECT_EQ(byCommand.warnings, shown.warnings);
        EXPECT_EQ(byCommand.dK, shown.dK);
        // A case fails on screen exactly when it raises message boxes.
        EXPECT_EQ(shown.messages.empty(), !c.fails);
        if (!c.fails) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(byCommand.results, shown.results);
        } else {
            // A failing command exits 1 and prints no result lines, only the messages.
            EXPECT_EQ(status, 1);
            EXPECT_TRUE(byCommand.results.empty());
        }
    }
}

}  // namespace
}  // namespace gascalc
