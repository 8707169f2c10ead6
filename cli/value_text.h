// How the tool reads a value given as an option or in a batch column: blanks
// around it are ignored, a blank inside refuses it. The input boxes' own
// reader stops at a blank (it takes "2 e 1" for 2), so a value is handed to a
// box only once it is whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gascalc::cli {

// The value as it is typed into its box; nullopt when the boxes' reader would
// not take it, or would take only part of it.
std::optional<std::string> numberValue(std::string_view text);

// A precision: a whole number from 0 to 10, leading zeros allowed ("010" is 10).
std::optional<int> precisionValue(std::string_view text);

// The text without the blanks around it.
std::string_view withoutBlanks(std::string_view text);

}  // namespace gascalc::cli
