// gascalc.exe under wine as an engineer on a Russian desktop uses it, with
// real keys (xdotool) and the clipboard: an emptied box's 0 is replaced by
// what is typed next; a decimal comma, typed or pasted, is the point; Enter
// in a box and on the focused "Расчитать" computes; the stepper shows its
// focus; Ctrl+Tab and Ctrl+Shift+Tab choose the methods; Esc closes the help
// windows; a long result shows its leading digits; a result whose state
// draws a warning is tinted and says why in its tooltip; and dark system
// colours leave the window as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/windows/desktop_fixture.h"

namespace gascalc::testing {
namespace {

constexpr Point kStepperCorner{309, 105};  // its top-left pixel; it is 40 × 20
constexpr Point kAboutItem{40, -10};       // on the menu bar, above the client area
constexpr Point kLicenceItem{200, -10};
constexpr Point kClientCorner{0, 0};
constexpr int kClientWidth = 369, kClientHeight = 245;

// Reads a rectangle of the main window's client area from the screen.
std::vector<unsigned char> shown(WineSession& session, Point corner, int width, int height) {
    const std::vector<std::string> screen = words(session.ask("screen " + at(corner)));
    return session.pixels(std::stoi(screen.at(0)), std::stoi(screen.at(1)), width, height);
}

// The rectangle once it holds still: twice alike, a tenth of a second apart.
std::vector<unsigned char> settled(WineSession& session, Point corner, int width, int height) {
    std::vector<unsigned char> before = shown(session, corner, width, height), now;
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if ((now = shown(session, corner, width, height)) == before) return now;
        before = now;
    }
    session.fail("the window does not hold still");
}

TEST_F(WindowsDesktop, AnEmptiedBoxAndADecimalCommaGiveWhatTypingTheNumberGives) {
    start();
    const Method& gost = methods()[0];
    const Point temperature = gost.inputs[1].at, coefficient = gost.results[0].at;

    // The whole text selected from the keyboard, as a user does.
    const auto selectTemperature = [&] {
        click(temperature);
        session().keys({"End", "shift+Home"});
    };
    session().step("Backspace empties Температура: it shows 0, selected");
    selectTemperature();
    session().keys({"BackSpace"});
    expectText(temperature, "0");
    EXPECT_EQ(ask("selection " + at(temperature)), "0 1");
    session().step("25 typed replaces the 0; Enter in the box computes");
    session().keys({"2", "5", "Return"});
    expectText(temperature, "25");
    expectText(coefficient, onLinux(gost.name, {{"t", "25"}}, 4).value("K"));

    const struct {
        const char* step;
        std::vector<std::string> keys;  // typed over the selected text
        const char* pasted;             // or pasted over it
        const char* shown;
    } cases[] = {
        {"a comma typed", {"1", "5", "comma", "5"}, nullptr, "15.5"},
        {"a comma pasted", {"ctrl+v"}, "1,5", "1.5"},
        {"a comma typed after the digits", {"2", "comma"}, nullptr, "2."},
    };
    for (const auto& c : cases) {
        session().step(c.step);
        if (c.pasted != nullptr) {
            const fs::path file = session().scratch() / "clipboard.txt";
            std::ofstream(file) << c.pasted;
            // xclip stays to serve the clipboard until the display server ends.
            run({"sh", "-c", "xclip -selection clipboard -i \"$0\" >/dev/null 2>&1 &", file.string()});
            if (!session().within(10, [&] { return run({"xclip", "-o", "-selection", "clipboard"}).out == c.pasted; }))
                session().fail("xclip holds no clipboard");
        }
        selectTemperature();
        session().keys(c.keys);
        expectText(temperature, c.shown);
        session().keys({"Return"});
        expectText(coefficient, onLinux(gost.name, {{"t", c.shown}}, 4).value("K"));
    }
}

// Each pixel the focus mark changes lies on a rectangle 2 px inside the
// stepper's edges.
void expectFocusMark(const std::vector<unsigned char>& unfocused, const std::vector<unsigned char>& focused) {
    int changed = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const std::size_t p = static_cast<std::size_t>(y * 40 + x) * 3;
            if (std::equal(&focused[p], &focused[p] + 3, &unfocused[p])) continue;
            ++changed;
            const bool onMark = (x == 2 || x == 37 || y == 2 || y == 17) && x >= 2 && x <= 37 && y >= 2 && y <= 17;
            EXPECT_TRUE(onMark) << "the focus changes the stepper at " << x << "," << y;
        }
    }
    EXPECT_GE(changed, 40) << "a dotted rectangle round the stepper";
}

TEST_F(WindowsDesktop, EnterEscAndCtrlTabDoWhatAWindowsUserExpects) {
    start();
    const Method& gost = methods()[0];
    const std::vector<unsigned char> unfocused = settled(session(), kStepperCorner, 40, 20);

    session().step("Tab from Рбар to the stepper: it shows its focus");
    click(gost.inputs[3].at);
    session().keys({"Tab", "Tab"});
    if (!session().within(5, [&] { return ask("focus") == "ScrollBar 309 105"; }))
        session().fail("the focus is on " + ask("focus"));
    session().within(5, [&] { return shown(session(), kStepperCorner, 40, 20) != unfocused; });
    expectFocusMark(unfocused, settled(session(), kStepperCorner, 40, 20));
    session().step("Tab on to Расчитать: the mark goes; Enter on the button computes");
    session().keys({"Tab"});
    if (!session().within(5, [&] { return ask("focus") == "Button 10 135"; }))
        session().fail("the focus is on " + ask("focus"));
    if (!session().within(5, [&] { return shown(session(), kStepperCorner, 40, 20) == unfocused; }))
        session().fail("the stepper keeps its focus mark");
    session().keys({"Return"});
    expectText(gost.results[0].at, onLinux(gost.name, {}, 4).value("K"));

    const struct {
        const char* keys;
        int tab;
    } moves[] = {{"ctrl+Tab", 1}, {"ctrl+shift+Tab", 0}, {"ctrl+shift+Tab", 2}, {"ctrl+Tab", 0}};
    for (const auto& move : moves) {
        const Method& m = methods()[static_cast<std::size_t>(move.tab)];
        session().step(std::string(move.keys) + " to the tab of " + m.name);
        session().keys({move.keys});
        if (!session().within(5, [&] { return ask("tab selected") == std::to_string(move.tab); }))
            session().fail("tab " + ask("tab selected") + " is selected");
        expectText(m.inputs.front().at, m.inputs.front().initial);
    }

    for (const Point item : {kAboutItem, kLicenceItem}) {
        session().step("Esc closes the help window of the menu item at " + at(item));
        click(item);
        const std::string help = words(ask("window 10000 Помощь")).at(0);
        session().keys({"Escape"});
        if (!session().within(10, [&] { return ask("windows").find(help + " owner") == std::string::npos; }))
            session().fail("the help window is still shown: " + ask("windows"));
    }
}

// K = 4141989079.3649 is wider than its box. A user who put the caret at
// its end sees the end; the next result put into the box shows its start.
TEST_F(WindowsDesktop, ALongResultShowsItsLeadingDigits) {
    start();
    const Method& gerg = methods()[1];
    const Point coefficient = gerg.results[0].at;
    chooseTab(gerg);
    session().step("Расчитать at -273.15 °C");
    ask("type " + at(gerg.inputs[1].at) + " -273.15");
    click(kCalculate);
    expectText(coefficient, onLinux(gerg.name, {{"t", "-273.15"}}, 4).value("K"));
    const Point box{coefficient.x - 50, coefficient.y - 8};
    constexpr int kWidth = 100, kHeight = 16;
    const std::vector<unsigned char> start = settled(session(), box, kWidth, kHeight);

    session().step("the caret put at the end of K shows its end");
    click(coefficient);
    session().keys({"End"});
    if (!session().within(5, [&] { return shown(session(), box, kWidth, kHeight) != start; }))
        session().fail("the box does not scroll to the end of its text");
    session().step("the same result once more shows its start");
    click(kCalculate);
    if (!session().within(5, [&] { return shown(session(), box, kWidth, kHeight) == start; }))
        session().fail("the box does not show the start of K");
}

// The colour most of a box's pixels show, round its centre: its ground.
std::array<unsigned char, 3> groundAt(WineSession& session, Point centre) {
    constexpr int kWidth = 60, kHeight = 12;
    const std::vector<unsigned char> p = shown(session, {centre.x - kWidth / 2, centre.y - kHeight / 2}, kWidth, kHeight);
    std::map<std::array<unsigned char, 3>, int> count;
    for (std::size_t i = 0; i + 2 < p.size(); i += 3) ++count[{p[i], p[i + 1], p[i + 2]}];
    return std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// After a calculation whose state draws a warning, the result boxes are
// tinted pale amber and their tooltip gives gascalc-cli's warnings for the
// same inputs, one a line; the next calculation that draws none takes both
// back.
TEST_F(WindowsDesktop, AResultWhoseStateDrawsAWarningIsTintedAndSaysWhyInItsToolTip) {
    start();
    const Method& nx19 = methods()[2];
    chooseTab(nx19);
    constexpr std::array<unsigned char, 3> kBlue{166, 202, 240}, kAmber{255, 217, 140};
    // The tooltip that shows while the mouse rests on a box; "none" when none
    // does within the time a tooltip takes (half a second) and more.
    const auto toolTipAt = [&](Point p, bool one) {
        session().moveTo(1, 1);
        if (!session().within(5, [&] { return ask("tip 0") == "none"; })) session().fail("a tooltip stays shown");
        const std::vector<std::string> screen = words(ask("screen " + at(p)));
        session().moveTo(std::stoi(screen.at(0)), std::stoi(screen.at(1)));
        return ask(one ? "tip 10000" : "tip 2000");
    };
    const struct {
        const char* step;
        std::vector<std::pair<std::string, std::string>> values;
        std::size_t warnings;
    } runs[] = {
        {"outside F's ranges, with a CO2 content below 0", {{"pgauge", "100"}, {"t", "150"}, {"co2", "-0.5"}}, 3},
        {"where GOST 30319.2-96 gives the uncertainty of K", {{"pgauge", "0.1"}, {"t", "10"}, {"co2", "0.05"}}, 0},
    };
    for (const auto& r : runs) {
        session().step(r.step);
        const Expected expected = onLinux(nx19.name, r.values, 4);
        EXPECT_EQ(expected.warnings.size(), r.warnings);
        const bool warns = r.warnings > 0;
        std::string toolTip;
        for (const std::string& warning : expected.warnings) toolTip += (toolTip.empty() ? "" : "\\n") + warning;
        for (const auto& [option, text] : r.values)
            for (const Input& input : nx19.inputs)
                if (input.option == option) ask("type " + at(input.at) + " " + text);
        click(kCalculate);
        expectText(nx19.results[0].at, expected.value("K"));
        for (const Result& result : nx19.results) {
            session().step(std::string(r.step) + ": the box of " + result.name);
            if (!session().within(5, [&] { return groundAt(session(), result.at) == (warns ? kAmber : kBlue); }))
                session().fail("the box's ground is not " + std::string(warns ? "amber" : "blue"));
            // K's tooltip ends with its δK where the standard establishes it.
            std::string expectedTip = toolTip;
            if (result.name == std::string("K") && expected.value("dK") != "none")
                expectedTip += (expectedTip.empty() ? "δK = " : "\\nδK = ") + expected.value("dK") +
                               " by GOST 30319.2-96, without the inputs' measurement uncertainties";
            EXPECT_EQ(toolTipAt(result.at, !expectedTip.empty()), expectedTip.empty() ? "none" : expectedTip)
                << result.name;
        }
    }
}

// Windows' dark and high-contrast schemes are system colours; wine reads them
// from the registry when a program starts.
constexpr const char* kDarkColors =
    "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\r\n"
    "\"ButtonFace\"=\"32 32 32\"\r\n\"ButtonText\"=\"240 240 240\"\r\n\"ButtonHilight\"=\"64 64 64\"\r\n"
    "\"ButtonLight\"=\"48 48 48\"\r\n\"ButtonShadow\"=\"16 16 16\"\r\n\"ButtonDkShadow\"=\"0 0 0\"\r\n"
    "\"Window\"=\"24 24 24\"\r\n\"WindowText\"=\"240 240 240\"\r\n\"Menu\"=\"32 32 32\"\r\n"
    "\"MenuBar\"=\"32 32 32\"\r\n\"MenuText\"=\"240 240 240\"\r\n\"GrayText\"=\"128 128 128\"\r\n"
    "\"InactiveTitleText\"=\"60 60 60\"\r\n\"Scrollbar\"=\"40 40 40\"\r\n\"Hilight\"=\"0 80 160\"\r\n";

// Dark system colours in the wine prefix while it lives; the user's own come back after.
class DarkColors {
public:
    explicit DarkColors(WineSession& session) : session_(session), saved_(session.scratch() / "colors.reg") {
        const fs::path dark = session.scratch() / "dark.reg";
        std::ofstream(dark) << kDarkColors;
        reg({"export", "HKCU\\Control Panel\\Colors", onDriveZ(saved_), "/y"});
        reg({"import", onDriveZ(dark)});
    }
    ~DarkColors() { reg({"import", onDriveZ(saved_)}); }

private:
    void reg(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{session_.build().wine, "reg"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const Ran ran = run(argv);
        if (ran.status != 0) ADD_FAILURE() << "reg " << arguments.at(0) << ": " << ran.err;
    }

    WineSession& session_;
    fs::path saved_;
};

TEST_F(WindowsDesktop, DarkSystemColoursLeaveTheWindowAsItIs) {
    start();
    session().step("the window on the light desktop");
    const std::vector<unsigned char> light = settled(session(), kClientCorner, kClientWidth, kClientHeight);
    session().endPrograms();

    session().step("the window with dark system colours");
    const DarkColors dark(session());
    start();
    if (!session().within(10, [&] { return shown(session(), kClientCorner, kClientWidth, kClientHeight) == light; }))
        session().fail("the window is not as it was");
}

}  // namespace
}  // namespace gascalc::testing
