/*
 * Reads option and batch-column texts: blanks around a text are stripped, and a precision is read
 * as a short run of decimal digits within kMaxPrecision.
 */
#include "cli/value_text.h"

#include "cli/calculator.h"

namespace gascalc::cli {

std::string_view withoutBlanks(std::string_view text) {
    // Only spaces and tabs count as blanks; other whitespace stays part of the text.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> precisionValue(std::string_view text) {
    std::string_view digits = withoutBlanks(text);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // Over two digits is refused before any number is formed.
    if (digits.size() > 2) return std::nullopt;
    const int n = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
    if (n > kMaxPrecision) return std::nullopt;
    return n;
}

}  // namespace gascalc::cli
