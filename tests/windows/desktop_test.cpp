// The shipped gascalc.exe under wine, on a display server of its own, driven
// from outside as a user drives it (wine_session.h): real clicks choose the
// tabs and press "Расчитать", the stepper's arrows and the menu; real keys
// walk the controls; the probe types the inputs and reads what the windows
// show. Each method's results, for its default inputs and for random ones,
// are the Linux gascalc-cli's, digit for digit; a failing input shows the
// tool's messages in message boxes, and the program goes on after OK.
//
// With GASCALC_SHOTS set to a directory, the first test also writes the
// pictures of the program: windows-start.png and, after each method's
// calculation, windows-gost.png, windows-gerg91.png, windows-nx19.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/version.h"
#include "tests/windows/wine_session.h"

namespace gascalc::testing {
namespace {

constexpr const char* kMainCaption = "Расчет коэфициента сжимаемости";

// Points of the main window's client area, at 96 dots per inch, as the
// panels place their controls (methods/*/input_panel.cpp): each box's centre.
struct Point {
    int x, y;
};
constexpr Point kCalculate{182, 147};
constexpr Point kBanner{182, 212};
constexpr Point kPrecisionBox{271, 115};
constexpr Point kStepper{329, 115};
constexpr Point kStepperUp{329, 109};
constexpr Point kStepperDown{329, 121};
// The main window's own background, left of the tab row, where the help windows leave it uncovered.
constexpr Point kUncovered{2, 200};

struct Input {
    const char* option;  // as gascalc-cli names it
    Point at;
    const char* initial;
    double low, high;  // the random values' range
};

struct Result {
    const char* name;  // as gascalc-cli --details names it
    Point at;
};

struct Method {
    const char* name;
    int tab;
    std::vector<Input> inputs;
    std::vector<Result> results;
};

const std::vector<Method>& methods() {
    static const std::vector<Method> all{
        {"gost",
         0,
         {{"co2", {71, 75}, "0.0004", 0, 0.2},
          {"t", {184, 75}, "15", -30, 60},
          {"pgauge", {71, 115}, "2", 0, 20},
          {"pbar", {184, 115}, "765", 700, 800}},
         {{"K", {181, 185}}}},
        {"gerg91",
         1,
         {{"pbar", {49, 75}, "0.1005", 0.09, 0.11},
          {"t", {159, 75}, "2", -30, 70},
          {"density", {289, 75}, "0.68", 0.65, 1},
          {"pgauge", {49, 115}, "1.2", 0, 15},
          {"co2", {134, 115}, "0.200", 0, 20},
          {"n2", {186, 115}, "1.000", 0, 20}},
         {{"K", {129, 186}}, {"z", {308, 186}}}},
        {"nx19",
         2,
         {{"pbar", {49, 75}, "1.03322", 0.9, 1.1},
          {"t", {159, 75}, "20", -30, 70},
          {"density", {289, 75}, "0.7", 0.65, 1},
          {"pgauge", {49, 115}, "0.1", 0, 120},
          {"co2", {134, 115}, "0.05", 0, 15},
          {"n2", {186, 115}, "0.65", 0, 15}},
         {{"K", {129, 186}}, {"z", {308, 186}}}},
    };
    return all;
}

std::string at(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// What gascalc-cli on Linux shows for a method's inputs: the named values of
// --details (the last of each name), or its messages when it fails.
struct Expected {
    bool failed = false;
    std::vector<std::string> messages;  // "String-Debug: …", one per message box
    std::string value(const std::string& name) const {
        std::string found;
        std::istringstream lines(details);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(name + "=", 0) == 0) found = line.substr(name.size() + 1);
        return found;
    }
    std::string details;
};

Expected onLinux(const std::string& method, const std::vector<std::pair<std::string, std::string>>& values,
                 int precision) {
    std::vector<std::string> argv{GASCALC_CLI, method, "--details", "--precision", std::to_string(precision)};
    for (const auto& [option, text] : values) argv.insert(argv.end(), {"--" + option, text});
    const Ran ran = run(argv);
    Expected expected;
    expected.failed = ran.status != 0;
    expected.details = ran.out;
    std::istringstream lines(ran.err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("String-Debug: ", 0) == 0) expected.messages.push_back(line);
    if (ran.status != 0 && ran.status != 1) ADD_FAILURE() << "gascalc-cli " << method << " ended with " << ran.status;
    return expected;
}

// The message boxes a probe "click" answered: "MS COUNT | CAPTION: TEXT | …",
// each box as the tool writes it (its line break a blank).
std::vector<std::string> boxesOf(const std::string& clicked) {
    std::vector<std::string> boxes;
    for (std::size_t at = clicked.find(" | "); at != std::string::npos;) {
        const std::size_t next = clicked.find(" | ", at + 3);
        const std::string shown = clicked.substr(at + 3, next == std::string::npos ? std::string::npos : next - at - 3);
        std::string box;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool lineBreak = shown.compare(i, 2, "\\n") == 0;
            box += lineBreak ? ' ' : shown[i];
            if (lineBreak) ++i;
        }
        boxes.push_back(box);
        at = next;
    }
    return boxes;
}

// The tests share one session: a display server, wine and the probe, started once.
class WindowsDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        build_ = windowsBuild();
        if (!build_) return;
        try {
            session_ = std::make_unique<WineSession>(*build_, "desktop");
        } catch (const StepFailed& failed) {
            setUpFailure_ = failed.what();
        }
    }
    static void TearDownTestSuite() { session_.reset(); }
    void SetUp() override {
        if (!build_) GTEST_SKIP() << kNoWindowsBuild;
        if (!session_) FAIL() << setUpFailure_;
        session_->beginTest(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        if (session_) session_->endPrograms();
    }

    WineSession& session() { return *session_; }
    std::string ask(const std::string& command, int seconds = 30) { return session_->ask(command, seconds); }
    std::string program() const { return onDriveZ(build_->bin("gascalc.exe")); }

    // Starts gascalc.exe; its main window's handle.
    std::string start(const std::string& arguments = {}) {
        session().step("starting gascalc.exe " + arguments);
        const std::vector<std::string> started = words(ask("start 60000 " + program() + " " + arguments, 90));
        return started.at(2);
    }
    // A real click at a point of the main window.
    void click(Point p) {
        const std::vector<std::string> screen = words(ask("screen " + at(p)));
        session().clickAt(std::stoi(screen.at(0)), std::stoi(screen.at(1)));
    }
    std::string text(Point p) { return ask("text " + at(p)); }
    // Waits for the box at p to show `expected`.
    void expectText(Point p, const std::string& expected, double seconds = 10) {
        std::string shown;
        if (!session().within(seconds, [&] { return (shown = text(p)) == expected; }))
            session().fail("the box at " + at(p) + " shows '" + shown + "', not '" + expected + "'");
    }
    // A real click on tab i; the method's panels come on view.
    void chooseTab(const Method& m) {
        session().step(std::string("choosing the tab of ") + m.name);
        const std::vector<std::string> centre = words(ask("tab " + std::to_string(m.tab)));
        session().clickAt(std::stoi(centre.at(0)), std::stoi(centre.at(1)));
        if (!session().within(10, [&] { return ask("tab selected") == std::to_string(m.tab); }))
            session().fail("the tab is not selected");
        expectText(m.inputs.front().at, m.inputs.front().initial);
    }
    // Moves the stepper from `position` to `wanted` by clicks on its arrows (as messages).
    void setPrecision(int& position, int wanted) {
        if (wanted == position) return;
        ask("scroll " + at(kStepper) + (wanted > position ? " down " : " up ") + std::to_string(std::abs(wanted - position)));
        position = wanted;
    }
    void picture(const char* name) {
        const char* shots = std::getenv("GASCALC_SHOTS");
        if (shots == nullptr) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window has painted what it shows
        const std::vector<std::string> r = words(ask("rect main"));
        const int left = std::stoi(r.at(0)), top = std::stoi(r.at(1));
        session().picture(fs::path(shots) / name, std::to_string(std::stoi(r.at(2)) - left) + "x" +
                                                      std::to_string(std::stoi(r.at(3)) - top) + "+" +
                                                      std::to_string(left) + "+" + std::to_string(top));
    }

    static inline std::optional<WindowsBuild> build_;
    static inline std::unique_ptr<WineSession> session_;
    static inline std::string setUpFailure_;
};

// Random texts as people type them: up to 12 decimals within the range.
std::string randomText(std::mt19937& random, double low, double high) {
    char text[64];
    const int decimals = std::uniform_int_distribution(0, 12)(random);
    std::snprintf(text, sizeof text, "%.*f", decimals, std::uniform_real_distribution(low, high)(random));
    return text;
}

TEST_F(WindowsDesktop, EachMethodShowsWhatTheLinuxToolComputes) {
    start();
    session().step("the start screen");
    EXPECT_EQ(ask("tab selected"), "0");
    EXPECT_EQ(text(methods()[0].inputs[0].at), "0.0004");
    EXPECT_EQ(text(methods()[0].results[0].at), "0");
    EXPECT_EQ(words(ask("at " + at(kBanner))).at(0), "Button");
    EXPECT_EQ(text(kBanner), "ВЕРЛАНТА");
    EXPECT_EQ(ask("size main"), "369 245");
    EXPECT_EQ(ask("awareness"), "2") << "the program scales its windows to each monitor";
    // The window carries the program's icon, large and small, as the display server sees it.
    const Ran window = run({"xdotool", "search", "--onlyvisible", "--name", std::string("^") + kMainCaption + "$"});
    const Ran icons = run({"xprop", "-id", window.out.substr(0, window.out.find('\n')), "_NET_WM_ICON"});
    EXPECT_NE(icons.out.find("Icon (32 x 32)"), std::string::npos) << icons.out.substr(0, 200) << icons.err;
    EXPECT_NE(icons.out.find("Icon (16 x 16)"), std::string::npos) << icons.out.substr(0, 200) << icons.err;
    EXPECT_EQ(ask("version " + program()), std::string(GASCALC_VERSION) + " gascalc");
    session().clickAt(1, 1, 1);  // the mouse away from the window
    picture("windows-start.png");

    constexpr int kSets = 50;
    std::mt19937 random(20261215);
    int compared = 0;
    for (const Method& m : methods()) {
        chooseTab(m);
        session().step(std::string("Расчитать of ") + m.name + " with its initial inputs");
        const Expected initial = onLinux(m.name, {}, 4);
        click(kCalculate);
        for (const Result& r : m.results) expectText(r.at, initial.value(r.name));
        session().clickAt(1, 1, 1);
        picture((std::string("windows-") + m.name + ".png").c_str());

        int position = 4;
        for (int set = 0; set < kSets; ++set) {
            session().step(std::string(m.name) + " random input set " + std::to_string(set));
            std::vector<std::pair<std::string, std::string>> values;
            for (const Input& input : m.inputs) {
                values.emplace_back(input.option, randomText(random, input.low, input.high));
                ask("type " + at(input.at) + " " + values.back().second);
            }
            setPrecision(position, std::uniform_int_distribution(0, 10)(random));
            const std::string clicked = ask("click " + at(kCalculate));
            const Expected expected = onLinux(m.name, values, position);
            std::string inputs;
            for (const auto& [option, value] : values) inputs += " --" + option + " " + value;
            inputs += " --precision " + std::to_string(position);
            EXPECT_EQ(boxesOf(clicked), expected.messages) << m.name << inputs;
            if (!expected.failed) {
                for (const Result& r : m.results) EXPECT_EQ(text(r.at), expected.value(r.name)) << m.name << inputs;
                EXPECT_EQ(text(kPrecisionBox), expected.value("Precision")) << m.name << inputs;
            }
            ++compared;
        }
    }
    std::printf("input sets compared with gascalc-cli: %d\n", compared);
}

TEST_F(WindowsDesktop, AFailedCalculationShowsItsMessagesAndTheProgramGoesOn) {
    const std::string main = start();
    const Method& gerg = methods()[1];
    chooseTab(gerg);
    session().step("typing a gauge pressure no gas state of GERG-91 mod has");
    ask("type " + at(gerg.inputs[3].at) + " 15");
    const Expected expected = onLinux(gerg.name, {{"pgauge", "15"}}, 4);
    ASSERT_EQ(expected.messages.size(), 3u) << expected.details;

    session().step("Расчитать, answering each message box with a real click on OK");
    std::string answer = ask("press " + at(kCalculate));
    std::vector<std::string> shown;
    while (answer.rfind("box ", 0) == 0) {
        const std::size_t bar = answer.rfind(" | ");
        shown.push_back(boxesOf("0 0 | " + answer.substr(4, bar - 4)).at(0));
        // The box is the main window's: it stays above it and keeps the user from it.
        EXPECT_NE(ask("windows").find("owner " + main + " #32770"), std::string::npos) << ask("windows");
        const std::vector<std::string> ok = words(answer.substr(bar + 3));
        session().clickAt(std::stoi(ok.at(0)), std::stoi(ok.at(1)));
        answer = ask("wait 20000");
    }
    EXPECT_EQ(words(answer).at(0), "done");
    EXPECT_EQ(shown, expected.messages);

    session().step("the program goes on: a good input computes");
    ask("type " + at(gerg.inputs[3].at) + " 1.2");
    EXPECT_EQ(words(ask("click " + at(kCalculate))).at(1), "0") << "message boxes";
    const Expected good = onLinux(gerg.name, {}, 4);
    for (const Result& r : gerg.results) EXPECT_EQ(text(r.at), good.value(r.name));
}

TEST_F(WindowsDesktop, TheStepperSetsTheRounding) {
    start();
    const Method& gost = methods()[0];
    const struct {
        const char* step;
        Point arrow;
        int clicks;
        int position;
    } moves[] = {{"a click on the up arrow", kStepperUp, 1, 3},
                 {"two clicks on the down arrow", kStepperDown, 2, 5}};
    for (const auto& move : moves) {
        session().step(move.step);
        for (int i = 0; i < move.clicks; ++i) click(move.arrow);
        const Expected expected = onLinux(gost.name, {}, move.position);
        expectText(kPrecisionBox, expected.value("Precision"));
        ask("click " + at(kCalculate));
        EXPECT_EQ(text(gost.results[0].at), expected.value("K")) << move.step;
    }
    session().step("the down arrow at the last position");
    int position = 5;
    setPrecision(position, 10);
    click(kStepperDown);
    const Expected finest = onLinux(gost.name, {}, 10);
    expectText(kPrecisionBox, finest.value("Precision"));
}

// Tab and Shift+Tab walk the controls on view in reading order, round the
// window; Tab into a box selects its text, so typing replaces it; Space on
// the focused button calculates.
TEST_F(WindowsDesktop, TheKeyboardWalksTheControlsOnViewInReadingOrder) {
    start();
    const struct {
        const char* control;
        const char* focus;  // class and top-left corner, as the probe names the focus
    } stops[] = {{"the tab row", "SysTabControl32 5 0"},
                 {"Мол. доля угл. газа", "Edit 14 65"},
                 {"Температура", "Edit 139 65"},
                 {"Pизб", "Edit 14 105"},
                 {"Рбар", "Edit 139 105"},
                 {"Точность расчета", "Edit 234 105"},
                 {"the stepper", "ScrollBar 309 105"},
                 {"Расчитать", "Button 10 135"},
                 {"the result", "Edit 14 175"}};
    constexpr std::size_t kStops = sizeof stops / sizeof stops[0];
    session().step("a click into the first box");
    click(methods()[0].inputs[0].at);
    if (!session().within(10, [&] { return ask("focus") == stops[1].focus; })) session().fail("the box has no focus");
    for (std::size_t i = 2; i < kStops + 3; ++i) {
        const auto& stop = stops[i % kStops];
        session().step(std::string("Tab to ") + stop.control);
        session().keys({"Tab"});
        if (!session().within(5, [&] { return ask("focus") == stop.focus; }))
            session().fail("the focus is on " + ask("focus") + ", not on " + stop.focus);
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        session().step(std::string("Shift+Tab back to ") + stops[2 - i].control);
        session().keys({"shift+Tab"});
        if (!session().within(5, [&] { return ask("focus") == stops[2 - i].focus; }))
            session().fail("the focus is on " + ask("focus") + ", not on " + stops[2 - i].focus);
    }

    session().step("Tab into Температура selects its text; typing replaces it");
    session().keys({"Tab", "Tab"});
    const Point temperature = methods()[0].inputs[1].at;
    EXPECT_EQ(ask("selection " + at(temperature)), "0 2");
    session().keys({"2", "5"});
    expectText(temperature, "25");
    session().step("Space on Расчитать");
    session().keys({"Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    expectText(methods()[0].results[0].at, onLinux("gost", {{"t", "25"}}, 4).value("K"));
}

// Reads the BITMAP0 strip (24 bits, rows bottom up, each padded to 4 bytes).
std::vector<unsigned char> stripSquare(int index) {
    std::ifstream file(GASCALC_BITMAP0, std::ios::binary);
    const std::string bmp{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto number = [&](std::size_t at, int bytes) {
        long value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bmp.at(at + i));
        return value;
    };
    const long offset = number(10, 4), width = number(18, 4), height = number(22, 4);
    const long stride = (width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> square;
    for (long y = 0; y < 16; ++y) {
        for (long x = 16L * index; x < 16L * index + 16; ++x) {
            const std::size_t p = static_cast<std::size_t>(offset + (height - 1 - y) * stride + x * 3);
            square.insert(square.end(), {static_cast<unsigned char>(bmp.at(p + 2)),
                                         static_cast<unsigned char>(bmp.at(p + 1)), static_cast<unsigned char>(bmp.at(p))});
        }
    }
    return square;
}

TEST_F(WindowsDesktop, BothHelpWindowsOpenWithTheirTextsCloseAndOpenAgain) {
    start();
    session().step("the menu bar's pictures");
    session().clickAt(1, 1, 1);
    const std::vector<std::string> client = words(ask("screen 0 0"));
    const int left = std::stoi(client.at(0)), top = std::stoi(client.at(1));
    // The bar lies above the client area. Each item's picture column is
    // filled with the menu's first colour (0xC0DCC0), 20 pixels wide; the
    // picture stands in it from its third pixel, magenta showing the column.
    constexpr int kBand = 40;
    const std::vector<unsigned char> band = session().pixels(left, top - kBand, 369, kBand);
    const auto column = [&](int x, int y) {
        const std::size_t p = (static_cast<std::size_t>(y) * 369 + static_cast<std::size_t>(x)) * 3;
        return band[p] == 0xC0 && band[p + 1] == 0xDC && band[p + 2] == 0xC0;
    };
    int firstRow = -1, lastRow = -1;
    for (int y = 0; y < kBand; ++y)
        for (int x = 0; x < 369; ++x)
            if (column(x, y)) {
                if (firstRow < 0) firstRow = y;
                lastRow = y;
            }
    if (firstRow < 0) session().fail("no picture column in the menu bar");
    std::vector<int> items;  // each item's left edge
    for (int x = 0; x < 369; ++x)
        if (column(x, firstRow) && (x == 0 || !column(x - 1, firstRow))) items.push_back(x - 1);
    ASSERT_EQ(items.size(), 2u);
    const int itemTop = firstRow - 1, itemHeight = lastRow + 2 - itemTop + 1;
    for (int i = 0; i < 2; ++i) {
        std::vector<unsigned char> expected = stripSquare(i);
        for (std::size_t p = 0; p < expected.size(); p += 3)
            if (expected[p] == 0xFF && expected[p + 1] == 0x00 && expected[p + 2] == 0xFF)
                expected[p] = 0xC0, expected[p + 1] = 0xDC, expected[p + 2] = 0xC0;
        std::vector<unsigned char> drawn;
        const int pictureTop = itemTop + (itemHeight - 16) / 2;
        for (int y = pictureTop; y < pictureTop + 16; ++y)
            for (int x = items[i] + 3; x < items[i] + 19; ++x)
                for (int c = 0; c < 3; ++c)
                    drawn.push_back(band[(static_cast<std::size_t>(y) * 369 + static_cast<std::size_t>(x)) * 3 + c]);
        EXPECT_EQ(drawn, expected) << "the picture of menu item " << i;
    }

    const std::string about = "     Программа расчета коэффициентов сжимаемости природного газа";
    const struct {
        const char* name;
        int item;
        const char* size;
        const char* scroll;
        std::string begins;
    } windows[] = {{"the About window", 0, "428 231", "noscroll", about},
                   {"the licence window", 1, "494 348", "scroll", ""},
                   {"the About window again", 0, "428 231", "noscroll", about}};
    std::string aboutWindow;
    for (const auto& w : windows) {
        // On its picture's column: a help window left open covers the rest of the bar.
        session().step(std::string("a click on the menu item of ") + w.name);
        session().clickAt(left + items[static_cast<std::size_t>(w.item)] + 5, top - kBand + itemTop + itemHeight / 2);
        // The window comes to the front; the About window shown again is the one shown before.
        const bool again = w.item == 0 && !aboutWindow.empty();
        std::vector<std::string> shown;
        if (!session().within(10, [&] {
                shown = words(ask("window 10000 Помощь"));
                return !again || shown.at(0) == aboutWindow;
            }))
            session().fail("the About window shown before is not in front: " + ask("windows"));
        if (w.item == 0) aboutWindow = shown.at(0);
        EXPECT_EQ(ask("size " + shown.at(0)), w.size);
        const std::string memo = ask("memo " + shown.at(0));
        EXPECT_EQ(words(memo).at(0), w.scroll);
        EXPECT_GT(memo.size(), 400u) << memo;
        EXPECT_EQ(memo.substr(std::string(w.scroll).size() + 1, w.begins.size()), w.begins);
        if (w.item == 0 && &w == &windows[0]) {
            session().step("Alt+F4 closes the About window; it hides");
            session().keys({"alt+F4"});
            if (!session().within(10, [&] { return ask("windows").find(shown.at(0) + " owner") == std::string::npos; }))
                session().fail("the About window is still shown: " + ask("windows"));
        }
    }

    session().step("closing the main window while both help windows are open");
    click(kUncovered);
    session().keys({"alt+F4"});
    EXPECT_EQ(ask("exit 20000"), "0");
}

TEST_F(WindowsDesktop, TheBannerChangesItsCaptionOnAClickAndOpensNoProgram) {
    start();
    session().step("a click on the banner");
    click(kBanner);
    expectText(kBanner, "ВЕРЛАНТА ");
    session().step("the right button presses it too");
    const std::vector<std::string> screen = words(ask("screen " + at(kBanner)));
    session().clickAt(std::stoi(screen.at(0)), std::stoi(screen.at(1)), 3);
    expectText(kBanner, "ВЕРЛАНТА ");
    EXPECT_EQ(ask("windows").find("; "), std::string::npos) << "the main window only: " << ask("windows");
}

TEST_F(WindowsDesktop, TwoCopiesRunAndClosingEachEndsItWithStatusZero) {
    start();
    const std::string second = start();
    session().step("both copies show their main windows");
    ask("use 0");
    EXPECT_EQ(text(methods()[0].inputs[0].at), "0.0004");
    ask("use 1");
    EXPECT_EQ(text(methods()[0].inputs[0].at), "0.0004");
    session().step("closing the second copy's window");
    ask("close");
    EXPECT_EQ(ask("exit 20000"), "0");
    session().step("the first copy goes on; Alt+F4 closes it");
    ask("use 0");
    ask("type " + at(methods()[0].inputs[1].at) + " 25");
    ask("click " + at(kCalculate));
    EXPECT_EQ(text(methods()[0].results[0].at), onLinux("gost", {{"t", "25"}}, 4).value("K"));
    click(kUncovered);
    session().keys({"alt+F4"});
    EXPECT_EQ(ask("exit 20000"), "0");
}

TEST_F(WindowsDesktop, SchemeInfoShowsItsBoxAlone) {
    start("/ih");
    session().step("the scheme info box");
    const std::string box = ask("box");
    EXPECT_EQ(box.substr(0, box.find(" | ")), "Scheme Info: Сделано в редакторе схем.");
    EXPECT_EQ(ask("windows").find(kMainCaption), std::string::npos) << ask("windows");
    const std::vector<std::string> ok = words(box.substr(box.find(" | ") + 3));
    session().clickAt(std::stoi(ok.at(0)), std::stoi(ok.at(1)));
    EXPECT_EQ(ask("exit 20000"), "0");
}

// A window program has no console; what it answers without a display goes
// where its standard output goes.
TEST(WindowsProgram, AnswersItsVersionOnStandardOutput) {
    const std::optional<WindowsBuild> build = windowsBuild();
    if (!build) GTEST_SKIP() << kNoWindowsBuild;
    const Ran ran = run({build->wine, build->bin("gascalc.exe").string(), "--version"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, std::string("gascalc ") + GASCALC_VERSION + "\r\n");
}

// One file: the program needs nothing beside it but Windows' own libraries,
// and opens no console.
TEST(WindowsProgram, IsOneWindowProgramThatImportsOnlyWindowsLibraries) {
    const std::optional<WindowsBuild> build = windowsBuild();
    if (!build) GTEST_SKIP() << kNoWindowsBuild;
    const Ran ran = run({"x86_64-w64-mingw32-objdump", "-p", build->bin("gascalc.exe").string()});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("(Windows GUI)"), std::string::npos);
    const std::vector<std::string> system{"KERNEL32.dll", "USER32.dll", "GDI32.dll", "COMCTL32.dll",
                                          "SHELL32.dll",  "ole32.dll",  "UxTheme.dll", "msvcrt.dll"};
    std::istringstream lines(ran.out);
    int imported = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("DLL Name: ");
        if (at == std::string::npos) continue;
        ++imported;
        const std::string dll = line.substr(at + 10);
        EXPECT_NE(std::find(system.begin(), system.end(), dll), system.end()) << dll;
    }
    EXPECT_GT(imported, 0);
}

}  // namespace
}  // namespace gascalc::testing
