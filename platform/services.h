// System services the schemes use, with no window system behind them by
// default: the Qt layer (platform/qt) installs its own implementations at
// start-up, tests and the command-line tool install sinks of their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gascalc::platform {

// Who owns a modal message box.
enum class BoxOwner { MainWindow, None };

// A modal message box with one OK button; returns when it is closed.
using MessageBoxService = std::function<void(std::string_view caption, std::string_view text, BoxOwner owner)>;
void showMessageBox(std::string_view caption, std::string_view text, BoxOwner owner = BoxOwner::MainWindow);
// Installs a service and answers the one it replaces. An empty service
// restores the default, which writes "caption: text" to stderr.
MessageBoxService setMessageBoxService(MessageBoxService service);

}  // namespace gascalc::platform

namespace gascalc::platform {

// The shell's "open" verb on a document or address; the outcome is not examined.
// The target is handed over as one address, never through a command line.
using ShellService = std::function<void(std::string_view target, std::string_view parameters)>;
void shellOpen(std::string_view target, std::string_view parameters);
// An empty service restores the default, which opens nothing.
ShellService setShellService(ShellService service);

// The bytes of one of the program's own resources, found by name without regard
// to case; the empty text when there is no such resource.
using ResourceService = std::function<std::string(std::string_view name)>;
std::string resourceBytes(std::string_view name);
// An empty service restores the default, which has no resources.
ResourceService setResourceService(ResourceService service);

}  // namespace gascalc::platform
