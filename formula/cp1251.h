// The formula language reads code page 1251, one byte per character: a
// Cyrillic letter is one character (codes 192–255) and positions count
// characters.
#pragma once

#include <string>
#include <string_view>

namespace gascalc {

// The byte that stands for a character code page 1251 does not have; it is no
// token of the formula language.
inline constexpr char kUnmappedCharacter = '?';

// Converts UTF-8 text to code page 1251; characters the code page lacks and
// malformed sequences become kUnmappedCharacter, one per character or stray byte.
std::string utf8ToCp1251(std::string_view utf8);

}  // namespace gascalc
