// How the tool reads a text given as an option or in a batch column: blanks
// around it are ignored (a number with a blank inside is refused where it is
// read with its unit, cli/units.h).
#pragma once

#include <optional>
#include <string_view>

namespace gascalc::cli {

// A precision: a whole number from 0 to 10, leading zeros allowed ("010" is 10).
std::optional<int> precisionValue(std::string_view text);

// The text without the blanks around it.
std::string_view withoutBlanks(std::string_view text);

}  // namespace gascalc::cli
