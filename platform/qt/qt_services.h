// The system services of the desktop program: a modal QMessageBox, the
// desktop's URL handler, and resources compiled into the program.
#pragma once

#include <string>
#include <string_view>

namespace gascalc::platform::qt {

class QtViewFactory;

// Installs the three services; message boxes owned by the main window use the
// factory's oldest open main form.
void installQtServices(QtViewFactory& factory);
// Restores the headless defaults.
void removeQtServices();

// The bytes of the program's resource `name` (the files compiled in by the
// gascalc_resources target), found without regard to case and with or without
// the file's extension; empty when there is none.
std::string compiledResource(std::string_view name);

}  // namespace gascalc::platform::qt
