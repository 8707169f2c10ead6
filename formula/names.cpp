/*
 * Maps a name token to its Name by lowering Latin capitals into a small buffer and comparing it
 * with each entry of a fixed table; any other text is Name::Unknown.
 */
#include "formula/names.h"

#include <array>

namespace gascalc {

namespace {

struct Entry {
    std::string_view text;
    Name name;
};

constexpr std::array<Entry, 37> kNames = {{
    {"div", Name::Div}, {"mod", Name::Mod}, {"and", Name::And}, {"or", Name::Or}, {"xor", Name::Xor},
    {"pi", Name::Pi}, {"e", Name::E},
    {"cos", Name::Cos}, {"sin", Name::Sin}, {"tg", Name::Tg}, {"ctg", Name::Ctg},
    {"arccos", Name::Arccos}, {"arcsin", Name::Arcsin}, {"arctg", Name::Arctg},
    {"arcctg", Name::Arcctg}, {"atan", Name::Atan},
    {"ch", Name::Ch}, {"sh", Name::Sh}, {"th", Name::Th}, {"cth", Name::Cth},
    {"arcch", Name::Arcch}, {"arcsh", Name::Arcsh}, {"arcth", Name::Arcth}, {"arccth", Name::Arccth},
    {"log", Name::Log}, {"lg", Name::Lg}, {"ln", Name::Ln}, {"exp", Name::Exp},
    {"sqr", Name::Sqr}, {"sqrt", Name::Sqrt}, {"abs", Name::Abs}, {"sign", Name::Sign},
    {"round", Name::Round}, {"frac", Name::Frac}, {"trunc", Name::Trunc},
    {"min", Name::Min}, {"max", Name::Max},
}};

constexpr std::size_t kLongest = 6;

}  // namespace

Name lookupName(std::string_view token) {
    // This also keeps the copy within lower: no entry is longer than six characters, so a longer
    // token cannot match.
    if (token.size() > kLongest) return Name::Unknown;
    char lower[kLongest];
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        // Only A–Z are lowered, so code page 1251 letters stay as they are and never match an
        // entry.
        lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view key(lower, token.size());
    for (const Entry& e : kNames) {
        if (e.text == key) return e.name;
    }
    return Name::Unknown;
}

}  // namespace gascalc
