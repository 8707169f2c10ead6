// The text of gascalc-cli --help. The lines that name each method's options
// and the units of its boxes come from the methods() table, so they cannot
// fall behind it; the manual page says the same (a test compares them).
#pragma once

#include <string>

namespace gascalc::cli {

std::string usageText();

}  // namespace gascalc::cli
