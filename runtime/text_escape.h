// Input echoed in a message: control characters shown escaped, so a stray
// byte cannot rewrite the terminal or split a CSV cell, and a long value cut,
// so a megabyte of header does not land on standard error.
#pragma once

#include <string>
#include <string_view>

namespace gascalc {

inline constexpr std::size_t kShownCharacters = 40;

// \t \n \r as such, other control characters as \xHH; beyond kShownCharacters
// characters the text is cut and ends in "…".
std::string shown(std::string_view text);

}  // namespace gascalc
