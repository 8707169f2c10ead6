// The text of gascalc-cli --help. What it says of each method (its options,
// the units of its boxes, its results and columns) and the units a value may
// carry come from the method list and the unit table, so they cannot fall
// behind them; the manual page says the same (a test compares them).
#pragma once

#include <string>

namespace gascalc::cli {

std::string usageText();

// "gost, gerg91, nx19 or all": what may come first.
std::string methodNames();

}  // namespace gascalc::cli
