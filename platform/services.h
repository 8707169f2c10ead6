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
