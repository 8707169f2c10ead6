// What the command-line tool may print: numbers as the result boxes show them,
// the program's own message boxes, and descriptions of a bad batch row.
#pragma once

#include <string>
#include <string_view>

namespace gascalc::fuzzing {

inline bool isDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == s.npos; }

// "-"? digits ("." digits)?: 15 significant digits at most, never an exponent.
inline bool isShownNumber(std::string_view s) {
    if (s.starts_with('-')) s.remove_prefix(1);
    const auto point = s.find('.');
    if (point == s.npos) return isDigits(s);
    return isDigits(s.substr(0, point)) && isDigits(s.substr(point + 1)) && !s.ends_with('0');
}

// The message box of a failed formula, its two lines joined by a blank.
inline bool isProgramMessage(std::string_view m) {
    for (const std::string_view head : {"String-Debug: Ошибка синтаксиса в элементе MathParser Обнаружена в позиции ",
                                        "String-Debug: Ошибка вычисления в элементе MathParser Обнаружена в позиции "}) {
        if (m.starts_with(head)) return isDigits(m.substr(head.size()));
    }
    return false;
}

// Messages joined by "; ", as a batch row reports them.
inline bool areProgramMessages(std::string_view all) {
    for (;;) {
        const auto end = all.find("; ");
        if (!isProgramMessage(all.substr(0, end))) return false;
        if (end == all.npos) return true;
        all.remove_prefix(end + 2);
    }
}

// "line N: ..." or "lines N–M: ..." — a row the tool could not type into the boxes.
inline bool isRowDescription(std::string_view m) {
    constexpr std::string_view kDash = "–";
    const bool span = m.starts_with("lines ");
    if (!span && !m.starts_with("line ")) return false;
    m.remove_prefix(span ? 6 : 5);
    const auto colon = m.find(": ");
    if (colon == m.npos || colon + 2 >= m.size()) return false;
    const std::string_view place = m.substr(0, colon);
    if (!span) return isDigits(place);
    const auto dash = place.find(kDash);
    return dash != place.npos && isDigits(place.substr(0, dash)) && isDigits(place.substr(dash + kDash.size()));
}

// A warning names values as typed: short, and with no control character.
inline bool isWarning(std::string_view w) {
    if (w.empty() || w.size() > 200) return false;
    for (const char c : w)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace gascalc::fuzzing
