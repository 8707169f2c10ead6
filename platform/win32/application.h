// The desktop program's window system on Windows.
//
// Constructing an Application sets the x87 unit to its full precision,
// initialises COM and the common controls, and installs the Win32 view
// factory and the Win32 message box, shell and resource services in the
// services of its thread (platform/services.h), which every runtime made
// afterwards on that thread copies; the destructor restores the headless
// defaults. Build the schemes after constructing it and free them before it
// ends.
//
// This header is free of windows.h, so the program's entry can stay free of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gascalc::platform::win32 {

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the message loop until the last main form closes; returns at once
    // when no main form is open. Tab and Shift+Tab go to the form the key was
    // pressed in.
    int exec();

    // The program's arguments as UTF-8, from the UTF-16 ones Windows gives (argv[0] included).
    static std::vector<std::string> arguments(int argc, wchar_t** argv);
    // Writes a text where standard output goes, or, when the program has none
    // (a window program started from a console), to the console it was
    // started from; line ends become CR LF.
    static void writeOut(std::string_view text);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gascalc::platform::win32
