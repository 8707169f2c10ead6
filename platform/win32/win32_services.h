// The system services of the desktop program on Windows: a modal MessageBoxW,
// the shell's "open" verb for web addresses, and the program's own resources.
#pragma once

#include <string>
#include <string_view>

namespace gascalc::platform::win32 {

class Win32ViewFactory;

// Installs the three services; message boxes owned by the main window use the
// factory's oldest open main form.
void installWin32Services(Win32ViewFactory& factory);
// Restores the headless defaults.
void removeWin32Services();

// The bytes of the program's resource of numeric type 100 named `name`
// (matched without regard to case); empty when there is none.
std::string moduleResource(std::string_view name);

// Whether the shell may open `target`: an http or https address with a host,
// holding no blank, quote or control character, so that it is a web page and
// never a program, a path or a command line.
bool isWebAddress(std::string_view target);

}  // namespace gascalc::platform::win32
