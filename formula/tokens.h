// The tokens of a formula text. A text is split into tokens once, when it is
// set: a token depends only on the characters from where it starts, and the
// compiler always reads the next token where the last one ended, so one
// stream serves every calculation. Literal values are worked out here too.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formula/names.h"

namespace gascalc {

inline constexpr char kEndMarker = '\x01';

enum class Tok : std::uint8_t {
    Empty, End, Name, Integer, Real, Hex,
    Percent, LParen, RParen, Comma, LBracket, RBracket,
    Less, Greater, Equal, LessEqual, GreaterEqual,
    Star, Plus, Minus, Slash, Caret,
};

struct Token {
    Tok tok = Tok::Empty;
    Name name = Name::Unknown;  // of a Name token
    bool valueFault = false;    // an Integer or Real literal beyond the double range
    int end = 0;                // the characters consumed once the token is read
    std::int32_t integer = 0;   // an Integer literal as parseInt reads it
    double value = 0.0;         // a literal's value: parseReal, or parseHex for Hex
};

// The tokens of a code page 1251 text ended by kEndMarker, up to and including
// the first End or Empty token: the compiler reads no further than either.
std::vector<Token> tokenize(std::string_view text);

}  // namespace gascalc
