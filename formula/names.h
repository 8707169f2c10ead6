// The names of the formula language: the operator words, then the constants
// and built-in functions in their lookup order. Names are case-insensitive for
// Latin letters only.
#pragma once

#include <cstdint>
#include <string_view>

namespace gascalc {

enum class Name : std::uint8_t {
    Unknown,
    Div, Mod, And, Or, Xor,
    Pi, E,
    Cos, Sin, Tg, Ctg, Arccos, Arcsin, Arctg, Arcctg, Atan,
    Ch, Sh, Th, Cth, Arcch, Arcsh, Arcth, Arccth,
    Log, Lg, Ln, Exp, Sqr, Sqrt, Abs, Sign,
    Round, Frac, Trunc, Min, Max,
};

// What a name stands for, given the text of a name token.
Name lookupName(std::string_view token);

}  // namespace gascalc
