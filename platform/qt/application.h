// The desktop program's window system.
//
// Constructing an Application creates the Qt application and installs the Qt
// view factory and the Qt message box, shell and resource services in the
// services of its thread (platform/services.h), which every runtime made
// afterwards on that thread copies, so that schemes built afterwards get real
// windows; the destructor restores the headless defaults. Build the schemes
// after constructing it and free them before it ends (views left over by then
// show nothing and are harmless).
// Tests may replace the message box and shell services after construction.
#pragma once

#include <memory>

namespace gascalc::platform::qt {

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the message loop until the main form closes (THIMainForm::closeRequested
    // answered true); returns at once when no main form is open.
    int exec();
    // False when no platform plugin can open a display.
    static bool hasDisplay();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gascalc::platform::qt
