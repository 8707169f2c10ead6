// A session of the Windows build under wine, for the tests that drive the
// desktop program as a user does: a display server of its own (Xvfb), the
// build's wine prefix, the probe (windows_probe.exe) to start programs and to
// read, type and click through Win32 messages, and xdotool for real mouse
// clicks and keys where a message cannot stand in for the user.
//
// A step that fails keeps a picture of the screen, names the step and ends
// the test (a StepFailed exception, which GoogleTest reports). Every wait is
// bounded.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gascalc::testing {

namespace fs = std::filesystem;

struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The Windows build named by GASCALC_WINDOWS_BUILD (`make test-windows` sets
// it), with wine set up to run in its prefix; nothing when it is not set.
struct WindowsBuild {
    fs::path dir;
    std::string wine;
    fs::path bin(const std::string& name) const { return dir / "bin" / name; }
};
std::optional<WindowsBuild> windowsBuild();
inline constexpr const char* kNoWindowsBuild = "GASCALC_WINDOWS_BUILD not set: `make test-windows` runs this";

// A Windows path to the same file, through wine's drive Z: (the root).
std::string onDriveZ(const fs::path& path);

// What a program wrote and how it ended.
struct Ran {
    int status = -1;  // -1: it did not end within the time given
    std::string out, err;
};
// Runs a program to its end, at most `seconds`, in `dir` (or here);
// standard input is empty.
Ran run(const std::vector<std::string>& argv, int seconds = 120, const fs::path& dir = {});

// One session serves several tests, one after another: each starts the
// programs it drives, and the programs still running when it ends are ended.
class WineSession {
public:
    // `name` names the pictures a failing step keeps, in a temporary directory
    // that is removed when the session ends without a failure.
    WineSession(const WindowsBuild& build, std::string name);
    ~WineSession();
    WineSession(const WineSession&) = delete;
    WineSession& operator=(const WineSession&) = delete;

    // The test and the step that run now; a failure names them.
    void beginTest(std::string name);
    void step(std::string name) { step_ = std::move(name); }
    // Ends every program the probe started that still runs.
    void endPrograms();
    // Fails the current step: keeps a picture of the screen and throws.
    [[noreturn]] void fail(const std::string& what);

    // One probe command (see probe.cpp); the answer after "ok". A "fail"
    // answer, or none within `seconds`, fails the step.
    std::string ask(const std::string& command, int seconds = 30);
    // Real input through the display server.
    void clickAt(int x, int y, int button = 1);
    void keys(const std::vector<std::string>& keys);
    // Polls `holds` 20 times a second for at most `seconds`.
    bool within(double seconds, const std::function<bool()>& holds);

    // A picture of the screen, or of an area of it (WIDTHxHEIGHT+LEFT+TOP).
    void picture(const fs::path& file, const std::string& area = {});
    // The colours of a screen rectangle, row by row (red, green, blue).
    std::vector<unsigned char> pixels(int x, int y, int width, int height);

    const WindowsBuild& build() const { return build_; }
    // A directory for the test's own files, removed with the session.
    const fs::path& scratch() const { return scratch_; }

private:
    std::string display() const { return std::string(":").append(std::to_string(display_)); }
    void runX(const std::vector<std::string>& argv);

    WindowsBuild build_;
    std::string name_;
    std::string step_ = "setting up";
    fs::path scratch_;
    bool failed_ = false;
    pid_t xvfb_ = -1;
    int display_ = -1;
    pid_t probe_ = -1;
    int toProbe_ = -1, fromProbe_ = -1;
    std::string pending_;  // bytes read from the probe past the last answer
};

}  // namespace gascalc::testing
