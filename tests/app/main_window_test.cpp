/*
 * Drives the main scheme without windows, through its model objects. It checks the order in which
 * the scheme creates and stacks its elements and which control childAt finds at fixed points. It
 * also covers tab and key handling, the tint and tooltips on result boxes, the help menu, the
 * banner and closing. The MainWindow fixture takes a built, started scheme from
 * testing::MainScheme, whose boxes the tests inspect. Services swaps the message-box and shell
 * services for collectors in SetUp, restores the previous ones in TearDown, and serves the
 * command-line entry tests.
 */
#include "app/main_scheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/help_windows.h"
#include "app/result_warnings.h"
#include "app/version.h"
#include "methods/gerg91/result_panel.h"
#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"
#include "platform/services.h"
#include "tests/app/scheme_fixture.h"
#include "tests/validation/pinned.h"

namespace gascalc {
namespace {

using testing::Box;
using testing::boxOf;

// Collects message boxes and shell requests while a test runs.
class Services : public ::testing::Test {
protected:
    void SetUp() override {
        // Each setter returns the service it replaces; keeping it lets TearDown put it back, so
        // later tests see the original.
        previousBox = platform::setMessageBoxService(testing::collecting(boxes));
        previousShell = platform::setShellService(
            [this](std::string_view target, std::string_view) { opened.emplace_back(target); });
    }
    void TearDown() override {
        platform::setMessageBoxService(std::move(previousBox));
        platform::setShellService(std::move(previousShell));
    }

    platform::MessageBoxService previousBox;
    platform::ShellService previousShell;
    std::vector<Box> boxes;
    std::vector<std::string> opened;
};

// The main scheme built quietly and started, without windows.
class MainWindow : public ::testing::Test, public testing::MainScheme {
protected:
    gost::InputPanel& gostInput() { return scheme->method("gost").InputPanel->built<gost::InputPanel>(); }
    gost::ResultPanel& gostResult() { return scheme->method("gost").ResultPanel->built<gost::ResultPanel>(); }
    // The control the user sees at a point of the main window.
    THIWin* at(int x, int y) const { return scheme->MainForm->childAt(x, y); }
    // The main window's children from the top down.
    std::vector<THIWin*> stackFromTop() const {
        const auto& c = scheme->MainForm->children();
        // The last child is the topmost, so the reversed list is the stack from the top down.
        return {c.rbegin(), c.rend()};
    }
    // Drops nullptr entries, which boxOf gives for a panel without a box, so expected lists hold
    // only controls that exist.
    std::vector<THIWin*> present(std::initializer_list<THIWin*> controls) const {
        std::vector<THIWin*> v;
        for (THIWin* w : controls)
            if (w != nullptr) v.push_back(w);
        return v;
    }
};

// Points inside the shared rectangles of the input panels, the buttons, the
// result panels (clear of the banner) and the banner.
constexpr int kInputX = 50, kInputY = 60;
constexpr int kButtonX = 100, kButtonY = 145;
constexpr int kResultX = 50, kResultY = 175;
constexpr int kBannerX = 100, kBannerY = 210;

// The 25 elements in the order the main scheme creates them: the visual
// controls' stacking order and the order in which the scheme frees them.
TEST_F(MainWindow, CreatesItsElementsInTheirOrder) {
    const auto& s = *scheme;
    const auto& gost = s.method("gost");
    const auto& gerg = s.method("gerg91");
    const auto& nx19 = s.method("nx19");
    const std::vector<const Element*> expected = {
        s.MainForm,       nx19.ResultPanel, nx19.InputPanel,  s.HelpMenu,         s.AboutWindow,
        s.HelpDispatch,   s.LicenceWindow,  s.MethodDispatch, gerg.InputPanel,    gost.InputPanel,
        gerg.ResultPanel, gerg.ButtonHub,   gost.TabHub,      gerg.TabHub,        gost.ResultPanel,
        nx19.TabHub,      s.BannerRaiseHub, s.WebLink,        s.BannerPanel,      nx19.ButtonHub,
        s.MethodTabs,     nx19.CalcButton,  gerg.CalcButton,  gost.CalcButton,    s.BannerButton,
    };
    std::vector<const Element*> created;
    s.forEachOwnElement([&](Element& e) { created.push_back(&e); });
    // forEachOwnElement reports creation order, which must match the 25 listed elements; GOST has
    // no ButtonHub, so it takes no place in the list.
    EXPECT_EQ(created, expected);
    EXPECT_EQ(gost.ButtonHub, nullptr);  // GOST's button calculates and shows through its result panel
    EXPECT_EQ(s.MethodTabs->tabs(),
              (std::vector<std::string>{"Расчет по ГОСТ 8.563.2-97", "Расчет по GERG-91", "Расчет по NX-19"}));
}

TEST_F(MainWindow, StartsWithGostOnTopAndTheBannerAboveIt) {
    const auto& s = *scheme;
    const auto &gost = s.method("gost"), &gerg = s.method("gerg91"), &nx19 = s.method("nx19");
    EXPECT_EQ(stackFromTop(),
              present({s.BannerButton, boxOf(gost.ResultPanel), boxOf(gerg.ResultPanel), boxOf(gost.InputPanel),
                       boxOf(gerg.InputPanel), boxOf(nx19.InputPanel), boxOf(nx19.ResultPanel), gost.CalcButton,
                       gerg.CalcButton, nx19.CalcButton, s.MethodTabs}));
    EXPECT_TRUE(s.MainForm->visible());
    EXPECT_EQ(at(kInputX, kInputY), boxOf(s.method("gost").InputPanel));
    EXPECT_EQ(at(kButtonX, kButtonY), s.method("gost").CalcButton);
    EXPECT_EQ(at(kResultX, kResultY), boxOf(s.method("gost").ResultPanel));
    EXPECT_EQ(at(kBannerX, kBannerY), s.BannerButton);
    EXPECT_EQ(s.MethodTabs->selectedIndex(), 0);
    EXPECT_FALSE(boxOf(s.AboutWindow)->visible());
    EXPECT_FALSE(boxOf(s.LicenceWindow)->visible());
}

TEST_F(MainWindow, CalculateShowsTheGostCoefficient) {
    scheme->method("gost").CalcButton->clicked();
    EXPECT_EQ(gostResult().GostResultEdit->text(), testing::pinnedResult("gost", 4, "K"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindow, TabRaisesItsMethodAndTheBanner) {
    const auto& s = *scheme;
    const struct {
        int tab;
        THIButton* button;
        THIMultiElement *input, *result;
    } cases[] = {
        {2, s.method("nx19").CalcButton, s.method("nx19").InputPanel, s.method("nx19").ResultPanel},
        {1, s.method("gerg91").CalcButton, s.method("gerg91").InputPanel, s.method("gerg91").ResultPanel},
        {0, s.method("gost").CalcButton, s.method("gost").InputPanel, s.method("gost").ResultPanel},
    };
    // Cases run 2, 1, 0 so each tab must raise its method over the previous one. Panel checks are
    // skipped where boxOf gives nullptr, and the banner must stay topmost after every switch.
    for (const auto& c : cases) {
        s.MethodTabs->tabSelected(c.tab);
        EXPECT_EQ(at(kButtonX, kButtonY), c.button) << c.tab;
        if (THIWin* box = boxOf(c.input)) {
            EXPECT_EQ(at(kInputX, kInputY), box) << c.tab;
        }
        if (THIWin* box = boxOf(c.result)) {
            EXPECT_EQ(at(kResultX, kResultY), box) << c.tab;
        }
        EXPECT_EQ(stackFromTop().front(), s.BannerButton) << c.tab;
    }
}

// Enter in a box that leaves it runs the calculation of the method on view,
// as its "Расчитать" does; Ctrl+Tab and Ctrl+Shift+Tab choose the next
// method and the one before, round the tabs.
TEST_F(MainWindow, EnterRunsTheMethodOnViewAndCtrlTabChoosesAnother) {
    using platform::FormKey;
    auto& form = *scheme->MainForm;
    const auto& gerg = scheme->method("gerg91").ResultPanel->built<gerg91::ResultPanel>();
    const std::string& atTwenty = testing::pinnedResult("gost", 4, "K", {{"t", "20"}});
    testing::type(gostInput().TemperatureEdit, "20");
    // The edit does not consume Enter, which leaves it to the form's key handler to run the method
    // on view.
    EXPECT_FALSE(gostInput().TemperatureEdit->enterPressed());
    EXPECT_TRUE(form.keyPressed(FormKey::Enter));
    EXPECT_EQ(gostResult().GostResultEdit->text(), atTwenty);

    // NextTab moves from tab 0 to tab 1.
    EXPECT_TRUE(form.keyPressed(FormKey::NextTab));
    EXPECT_EQ(scheme->MethodTabs->selectedIndex(), 1);
    EXPECT_EQ(at(kButtonX, kButtonY), scheme->method("gerg91").CalcButton);
    EXPECT_TRUE(form.keyPressed(FormKey::Enter));
    EXPECT_EQ(gerg.CoefficientResultEdit->text(), testing::pinnedResult("gerg91", 4, "K"));
    EXPECT_EQ(gerg.FactorResultEdit->text(), testing::pinnedResult("gerg91", 4, "z"));

    // PreviousTab goes from 1 to 0, then wraps from 0 round to 2, the last tab.
    for (const int tab : {0, 2}) {
        EXPECT_TRUE(form.keyPressed(FormKey::PreviousTab));
        EXPECT_EQ(scheme->MethodTabs->selectedIndex(), tab);
    }
    EXPECT_EQ(at(kButtonX, kButtonY), scheme->method("nx19").CalcButton);
    EXPECT_EQ(at(kInputX, kInputY), boxOf(scheme->method("nx19").InputPanel));
    // Switching tabs and running GERG-91 left GOST's result at the value computed for 20.
    EXPECT_EQ(gostResult().GostResultEdit->text(), atTwenty);
    EXPECT_FALSE(form.keyPressed(FormKey::Escape));  // the main window stays
    EXPECT_TRUE(boxes.empty());
}

// The main window with its word on the results, as the program runs it.
class MainWindowWarnings : public MainWindow {
protected:
    const app::MethodElements& method(const char* name) const { return scheme->method(name); }
    // Types the inputs into the method's boxes and clicks its "Расчитать".
    void calculate(const char* name, const testing::Texts& inputs) {
        const app::MethodElements& m = method(name);
        // Each option is matched by name against the method's input descriptions and typed into
        // the box its description gives.
        for (const auto& [option, text] : inputs)
            for (const InputDescription& input : m.description->inputs)
                if (input.name == option) testing::type(input.box(*m.InputPanel), text);
        m.CalcButton->clicked();
    }
    // Each of the method's result boxes: whether it is tinted, and its tooltip.
    std::vector<std::pair<bool, std::string>> marks(const char* name) const {
        const app::MethodElements& m = method(name);
        std::vector<std::pair<bool, std::string>> marks;
        for (const ResultDescription& result : m.description->results) {
            const THIEdit* box = result.box(*m.ResultPanel);
            marks.emplace_back(box->warned(), box->toolTip());
        }
        return marks;
    }

    // Built from the scheme that the MainScheme base has already set up, since base classes are
    // initialised before members; it lives as long as the fixture.
    const app::ResultWarnings warnings{*scheme};
};

// A result box whose state draws a warning is tinted and gives the warnings
// in its tooltip (physical checks first), from one calculation of its method
// to the next that draws none; a failed run is judged by its inputs alone.
// K's tooltip ends with its δK where GOST 30319.2-96 gives one, warned or not.
TEST_F(MainWindowWarnings, AResultIsMarkedFromACalculationThatWarnsToTheNextThatDoesNot) {
    // The text that follows δK in K's tooltip.
    constexpr const char* kBy = " by GOST 30319.2-96, without the inputs' measurement uncertainties";
    const struct {
        const char* step;
        const char* method;
        testing::Texts inputs;
        const char* says;   // how the warnings begin
        std::size_t lines;  // of warnings
        const char* dK;     // the uncertainty of K; none outside the ranges where it is established
    } runs[] = {
        {"GERG-91 mod at absolute zero", "gerg91", {{"t", "-273.15"}}, "t = -273.15: ", 2, nullptr},
        {"NX-19 mod as it starts, warm for its ranges of uncertainty", "nx19", {}, "NX-19 mod: ρc = 0.7", 1, nullptr},
        {"NX-19 mod outside F's ranges", "nx19", {{"pgauge", "100"}, {"t", "150"}}, "NX-19 mod: Pa", 2, nullptr},
        // The cells still hold the last run's state, outside F's ranges.
        {"NX-19 mod failing at no pressure", "nx19", {{"pbar", "0"}, {"pgauge", "-10"}, {"t", "30"}},
         "pbar = 0, pgauge = -10: ", 2, nullptr},
        {"NX-19 mod where two ranges of its uncertainty overlap", "nx19", {{"pbar", "1"}, {"pgauge", "0.1"}, {"t", "10"}},
         "", 0, "δK = 0.13%"},
        {"GOST with a CO2 fraction of 2", "gost", {{"co2", "2"}}, "co2 = 2: ", 1, nullptr},
        {"GOST failing at absolute zero", "gost", {{"co2", "0.0004"}, {"t", "-273.15"}}, "t = -273.15: ", 1, nullptr},
        {"GOST with a K below 0", "gost", {{"t", "15"}, {"pgauge", "1000"}}, "K = -0.8787: at or below 0", 1, nullptr},
        {"GOST as it starts", "gost", {{"pgauge", "19.3712939688885"}}, "", 0, nullptr},
        {"GERG-91 mod as it starts", "gerg91", {{"t", "2"}}, "", 0, "δK = 0.11%"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.step);
        calculate(run.method, run.inputs);
        const app::MethodElements& m = method(run.method);
        const auto shown = marks(run.method);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& [warned, toolTip] = shown[i];
            const std::string_view result = m.description->results[i].name;
            std::string warnings = toolTip;
            if (run.dK != nullptr && result == "K") {
                const std::string line = std::string(run.dK) + kBy;
                ASSERT_TRUE(toolTip.ends_with(line)) << toolTip;
                // Strips the δK line and the newline before it, and min keeps the subtraction from
                // going below zero. A tooltip holding only the δK line gives size − min(size, len
                // + 1) = 0, an empty warnings string.
                warnings.resize(toolTip.size() - std::min(toolTip.size(), line.size() + 1));
            }
            EXPECT_EQ(warned, run.lines > 0) << result;
            // rfind at position 0 returns 0 only when warnings starts with says; an empty says
            // always matches.
            EXPECT_EQ(warnings.rfind(run.says, 0), 0u) << toolTip;
            // The line count is the newlines plus one, or 0 for no text: two lines joined by one
            // newline count 2.
            EXPECT_EQ(warnings.empty() ? 0 : std::count(warnings.begin(), warnings.end(), '\n') + 1, run.lines)
                << toolTip;
        }
    }
    EXPECT_EQ(boxes.size(), 2u);  // the failed runs
    for (const auto& [warned, toolTip] : marks("nx19")) EXPECT_FALSE(warned) << toolTip;  // its last run drew none
}

TEST_F(MainWindow, SwitchingTabsKeepsEveryText) {
    // The typed temperature and one step up of the precision, to 3 digits, are the inputs the
    // pinned result assumes.
    gostInput().TemperatureEdit->userEdited("20", 2);
    gostInput().PrecisionScroll->clickUpArrow();
    scheme->method("gost").CalcButton->clicked();
    const std::string result = gostResult().GostResultEdit->text();
    EXPECT_EQ(result, testing::pinnedResult("gost", 3, "K", {{"t", "20"}}));

    // Every tab is chosen in turn, ending on GOST, before the texts are compared.
    scheme->MethodTabs->tabSelected(2);
    scheme->MethodTabs->tabSelected(1);
    scheme->MethodTabs->tabSelected(0);
    EXPECT_EQ(gostInput().TemperatureEdit->text(), "20");
    EXPECT_EQ(gostInput().PrecisionEdit->text(), "0.001");
    EXPECT_EQ(gostResult().GostResultEdit->text(), result);
}

TEST_F(MainWindow, MenuShowsTheHelpWindows) {
    // Item 1 opens only the licence window; the about window stays hidden until item 0.
    scheme->HelpMenu->itemClicked(1);
    EXPECT_FALSE(boxOf(scheme->AboutWindow)->visible());
    EXPECT_TRUE(boxOf(scheme->LicenceWindow)->visible());
    scheme->HelpMenu->itemClicked(0);
    EXPECT_TRUE(boxOf(scheme->AboutWindow)->visible());
}

TEST_F(MainWindow, BannerOpensTheMakersPage) {
    scheme->BannerButton->mouseDown(platform::MouseButton::Left);
    scheme->BannerButton->mouseUp(platform::MouseButton::Left);
    scheme->BannerButton->clicked();
    EXPECT_EQ(scheme->BannerButton->caption(), "ВЕРЛАНТА ");
    // The press, release and click together send exactly one shell request, and its target is
    // kMakerAddress.
    EXPECT_EQ(opened, std::vector<std::string>{kMakerAddress});
}

TEST_F(MainWindow, ClosingHidesEverythingAndGoesQuiet) {
    scheme->HelpMenu->itemClicked(0);
    // Returns true: unlike a help window, the main form lets the close through, and the runtime
    // stops being live.
    EXPECT_TRUE(scheme->MainForm->closeRequested());
    EXPECT_TRUE(scheme->MainForm->closed());
    EXPECT_FALSE(isLive());
    EXPECT_FALSE(scheme->MainForm->visible());
    EXPECT_FALSE(boxOf(scheme->AboutWindow)->visible());
    scheme->method("gost").CalcButton->clicked();  // nothing is delivered any more
    // 0 is the box's start-up text, so the click after closing computed nothing.
    EXPECT_EQ(gostResult().GostResultEdit->text(), "0");
}

using Entry = Services;

TEST_F(Entry, OnlyAnExactFirstArgumentAsksForSchemeInfo) {
    const struct {
        std::vector<const char*> argv;
        bool schemeInfo;
    } cases[] = {
        {{"gascalc", "/ih"}, true},       {{"gascalc", "/ih", "more"}, true}, {{"gascalc"}, false},
        {{"gascalc", "/IH"}, false},      {{"gascalc", "x", "/ih"}, false},   {{"gascalc", "/ih "}, false},
        {{"gascalc", "-ih"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::wantsSchemeInfo(static_cast<int>(c.argv.size()), c.argv.data()), c.schemeInfo) << c.argv.back();
}

TEST_F(Entry, VersionAndHelpOnlyAsTheFirstArgument) {
    const std::string version = std::string("gascalc ") + GASCALC_VERSION + "\n";
    const struct {
        std::vector<const char*> argv;
        const char* starts;  // nullptr: no text, the program runs as usual
    } cases[] = {
        {{"gascalc", "--version"}, version.c_str()},
        {{"gascalc", "--version", "/ih"}, version.c_str()},
        {{"gascalc", "--help"}, "Usage: gascalc [--help | --version | /ih]\n"},
        {{"gascalc", "-h"}, "Usage: gascalc [--help | --version | /ih]\n"},
        {{"gascalc"}, nullptr},
        {{"gascalc", "/ih", "--version"}, nullptr},
        {{"gascalc", "x", "--help"}, nullptr},
        {{"gascalc", "--version "}, nullptr},
        {{"gascalc", "-version"}, nullptr},
    };
    for (const auto& c : cases) {
        // Only argv[1] is looked at: --version gives the version line, and --help and -h give the
        // usage text. Anything else, /ih included, gives no value, and the program runs.
        const auto info = app::commandLineInfo(static_cast<int>(c.argv.size()), c.argv.data());
        if (c.starts == nullptr) {
            EXPECT_FALSE(info) << c.argv.back();
        } else {
            ASSERT_TRUE(info) << c.argv.back();
            EXPECT_EQ(info->rfind(c.starts, 0), 0u) << *info;
        }
    }
    const char* versionArgs[] = {"gascalc", "--version"};
    // The version line is the whole text, not just its start.
    EXPECT_EQ(app::commandLineInfo(2, versionArgs), version);  // the whole text
}

TEST_F(Entry, SchemeInfoIsABoxWithoutOwner) {
    // Shows exactly one box, with no owner window.
    app::showSchemeInfo();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Scheme Info");
    EXPECT_EQ(boxes[0].text, "Сделано в редакторе схем.");
    EXPECT_EQ(boxes[0].owner, platform::BoxOwner::None);
}

TEST_F(Entry, RunStartsLiveAndEndsQuiet) {
    bool live = false, visible = false;
    std::string result;
    // The callback runs while the runtime is live and the main form is visible. Its return value
    // becomes rc, and the runtime is no longer live once runMainScheme returns.
    const int rc = app::runMainScheme([&](app::MainWindow& s) {
        live = isLive();
        visible = s.MainForm->visible();
        s.method("gost").CalcButton->clicked();
        result = s.method("gost").ResultPanel->built<gost::ResultPanel>().GostResultEdit->text();
        s.MainForm->closeRequested();
        return 7;
    });
    EXPECT_EQ(rc, 7);
    EXPECT_TRUE(live);
    EXPECT_TRUE(visible);
    EXPECT_EQ(result, testing::pinnedResult("gost", 4, "K"));
    EXPECT_FALSE(isLive());
}

}  // namespace
}  // namespace gascalc
