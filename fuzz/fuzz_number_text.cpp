// The text and number routines. A finite double is printed and read back: the
// text is its 15-digit rounding without an exponent, and reading it back gives
// that decimal within the rounding of the digit-by-digit reading. Any other
// text is read by every routine: a result is a finite number, and the only
// fault is ArithmeticFault for a value beyond the double range.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/check.h"
#include "runtime/data.h"
#include "runtime/edit.h"

namespace gascalc {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-"?, digits, and a fraction with no trailing zero; 15 significant digits at most.
bool isPlainDecimal(const std::string& s) {
    std::size_t i = s.starts_with('-') ? 1 : 0;
    const std::size_t intStart = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == intStart) return false;
    if (i < s.size()) {
        if (s[i] != '.' || i + 1 == s.size() || s.back() == '0') return false;
        for (++i; i < s.size(); ++i)
            if (!isDigit(s[i])) return false;
    }
    const std::size_t first = s.find_first_not_of("-0.");
    if (first == std::string::npos) return s == "0";
    std::size_t significant = 0;
    for (std::size_t k = first; k < s.size(); ++k) significant += isDigit(s[k]);
    const std::size_t trailingZeros = s.find('.') == std::string::npos ? s.size() - 1 - s.find_last_not_of('0') : 0;
    return significant - trailingZeros <= 15;
}

// "1", "10", "0.01", "-1000": a 1 and zeros.
bool isPowerOfTen(const std::string& s) {
    const std::size_t one = s.find('1');
    return one != std::string::npos && s.find_first_not_of("-0.", 0) == one &&
           s.find_first_not_of("0.", one + 1) == std::string::npos;
}

// One unit in the 15th significant digit of x.
long double digitUnit(double x) {
    return std::pow(10.0L, std::floor(std::log10(std::fabs(static_cast<long double>(x)))) - 14);
}

void checkRoundTrip(double x) {
    const std::string text = formatReal(x);
    FUZZ_CHECK(isPlainDecimal(text));
    if (x == 0) {
        FUZZ_CHECK(text == "0");
        return;
    }
    FUZZ_CHECK(text.starts_with('-') == std::signbit(x));
    // The text is x rounded to 15 digits (the printer's own extended steps
    // aside). The printer's digit loop stops as soon as the rounded integer has
    // 15 digits, so a value whose first fourteen digits are all 9 shows the next
    // power of ten: 99999999999999.7 rounds at the 14th digit, to 100000000000000.
    const long double decimal = std::strtold(text.c_str(), nullptr);
    const long double unit = digitUnit(x);
    const long double slack = std::fabs(x) * 0x1p-56L;
    const bool nextPowerOfTen = std::fabs(decimal) > std::fabs(x) && isPowerOfTen(text);
    FUZZ_CHECK(std::fabs(decimal - x) <= (nextPowerOfTen ? 5 * unit : unit / 2) + slack);
    // Reading rounds to a double at every character; below the normal range a
    // step can lose up to the smallest subnormal ten times over.
    const long double reading = text.size() * (std::fabs(decimal) * 0x1p-52L + 10 * DBL_TRUE_MIN);
    try {
        const double back = parseReal(text);
        FUZZ_CHECK(std::fabs(back - decimal) <= reading);
    } catch (const ArithmeticFault&) {
        FUZZ_CHECK(std::fabs(decimal) + reading > DBL_MAX);  // the 15-digit rounding lies beyond the range
    }
}

void readAnyText(const std::string& text) {
    parseInt(text);
    parseHex(text);
    toInteger(TData::string(text));
    toIndex(TData::string(text));
    try {
        const double x = parseReal(text);
        FUZZ_CHECK(std::isfinite(x));
        FUZZ_CHECK(isPlainDecimal(formatReal(x)));
    } catch (const ArithmeticFault&) {
    }
    double value = 0;
    if (THIEdit::isNumberText(text, &value)) FUZZ_CHECK(std::isfinite(value));
}

}  // namespace
}  // namespace gascalc

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gascalc;
    FuzzedDataProvider in(data, size);
    const double x = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    if (std::isfinite(x)) checkRoundTrip(x);
    const TData real = TData::real(x);
    try {
        toInteger(real);
        toIndex(real);
    } catch (const ArithmeticFault&) {
        FUZZ_CHECK(!(std::fabs(x) < 0x1p63));
    }
    readAnyText(in.ConsumeRemainingBytesAsString());
    return 0;
}
