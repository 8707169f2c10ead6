#include "cli/value_text.h"

#include "cli/calculator.h"

namespace gascalc::cli {

namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> precisionValue(std::string_view text) {
    std::string_view digits = withoutBlanks(text);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > 2) return std::nullopt;
    const int n = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
    if (n > kMaxPrecision) return std::nullopt;
    return n;
}

}  // namespace gascalc::cli
