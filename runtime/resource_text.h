// Texts stored among the program's resources: code page 1251, CR LF line
// breaks, ended by one NUL byte.
#pragma once

#include <string>
#include <string_view>

namespace gascalc {

// The resource's text up to its NUL, as UTF-8; the empty text when the
// program has no resource of that name (names match without regard to case).
std::string loadResourceText(std::string_view name);

}  // namespace gascalc
