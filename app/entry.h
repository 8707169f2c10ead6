// The program's run, free of any window system: the entry file supplies the
// message loop.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/main_scheme.h"

namespace gascalc::app {

// The first argument, exactly "/ih", asks only for the scheme info box.
bool wantsSchemeInfo(int argc, const char* const* argv);
// The first argument "--version" or "--help" (or "-h") asks for a text for
// stdout that needs no display; any other first argument asks for none.
std::optional<std::string> commandLineInfo(int argc, const char* const* argv);
// The scheme info box, with no owner window.
void showSchemeInfo();

// Builds the main scheme under a runtime of its own with the services in
// force on this thread, runs its start routines, then the message loop until
// the main window closes, with the window's word on its results
// (app/result_warnings.h), and frees the scheme quietly. Answers what the
// loop answers.
int runMainScheme(const std::function<int(app::MainWindow&)>& messageLoop);

}  // namespace gascalc::app
