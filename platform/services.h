// System services the schemes use, with no window system behind them by
// default: the Qt layer (platform/qt) installs its own implementations at
// start-up, tests and the command-line tool install sinks of their own.
//
// Each thread has a set of services of its own, and a runtime (runtime/runtime.h)
// carries a copy for its scheme and puts it in force while it is current, so
// schemes on different threads never share one. Nothing here is process-wide.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gascalc::platform {

class ViewFactory;

// Who owns a modal message box.
enum class BoxOwner { MainWindow, None };

// A modal message box with one OK button; returns when it is closed.
using MessageBoxService = std::function<void(std::string_view caption, std::string_view text, BoxOwner owner)>;
// The shell's "open" verb on a document or address; the outcome is not examined.
// The target is handed over as one address, never through a command line.
using ShellService = std::function<void(std::string_view target, std::string_view parameters)>;
// The bytes of one of the program's own resources, found by name without regard
// to case; the empty text when there is no such resource.
using ResourceService = std::function<std::string(std::string_view name)>;

// One set of services. A new set holds the headless defaults: message boxes
// written to stderr as "caption: text", a shell that opens nothing, no
// resources and no window system (views null).
struct Services {
    Services();
    MessageBoxService messageBox;
    ShellService shell;
    ResourceService resources;
    ViewFactory* views;
};

// The set in force on this thread: that of the current runtime, else the
// thread's own (the headless defaults until something is installed).
Services& currentServices();

// Puts a set in force on this thread for the scope's lifetime. Scopes on one
// thread end in the reverse order of their making.
class ServicesScope {
public:
    explicit ServicesScope(Services& services);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services* previous_;
};

void showMessageBox(std::string_view caption, std::string_view text, BoxOwner owner = BoxOwner::MainWindow);
void shellOpen(std::string_view target, std::string_view parameters);
std::string resourceBytes(std::string_view name);

// Each replaces one service of the set in force and answers the one it
// replaces. An empty service restores the default.
MessageBoxService setMessageBoxService(MessageBoxService service);
ShellService setShellService(ShellService service);
ResourceService setResourceService(ResourceService service);

}  // namespace gascalc::platform
