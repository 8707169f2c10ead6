// What the tests of the shipped gascalc.exe under wine share: one session
// (a display server, wine and the probe, started once for all of them), the
// places of the main window's boxes, and what the Linux gascalc-cli shows
// for the same inputs.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/windows/wine_session.h"

namespace gascalc::testing {

inline constexpr const char* kMainCaption = "Расчет коэфициента сжимаемости";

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

inline const std::vector<Method>& methods() {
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

inline std::string at(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

inline std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// What gascalc-cli on Linux shows for a method's inputs: the named values of
// --details and --uncertainty (the last of each name), or its messages when
// it fails.
struct Expected {
    bool failed = false;
    std::vector<std::string> messages;  // "String-Debug: …", one per message box
    std::vector<std::string> warnings;  // without their "warning: "
    std::string value(const std::string& name) const {
        std::string found;
        std::istringstream lines(details);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(name + "=", 0) == 0) found = line.substr(name.size() + 1);
        return found;
    }
    std::string details;
};

inline Expected onLinux(const std::string& method, const std::vector<std::pair<std::string, std::string>>& values,
                        int precision) {
    std::vector<std::string> argv{GASCALC_CLI, method, "--details", "--uncertainty", "--precision",
                                  std::to_string(precision)};
    for (const auto& [option, text] : values) argv.insert(argv.end(), {"--" + option, text});
    const Ran ran = run(argv);
    Expected expected;
    expected.failed = ran.status != 0;
    expected.details = ran.out;
    std::istringstream lines(ran.err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("String-Debug: ", 0) == 0) expected.messages.push_back(line);
        else if (line.rfind("warning: ", 0) == 0) expected.warnings.push_back(line.substr(9));
    if (ran.status != 0 && ran.status != 1) ADD_FAILURE() << "gascalc-cli " << method << " ended with " << ran.status;
    return expected;
}

// The message boxes a probe "click" answered: "MS COUNT | CAPTION: TEXT | …",
// each box as the tool writes it (its line break a blank).
inline std::vector<std::string> boxesOf(const std::string& clicked) {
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

}  // namespace gascalc::testing
