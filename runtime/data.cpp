#include "runtime/data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "runtime/powers_of_ten.h"

namespace gascalc {

namespace {

constexpr std::array<std::string_view, kDataTypeCount> kTypeNames = {
    "NULL", "Integer", "String", "Data", "Combo", "StrList", "Icon", "Real",
    "Color", "Script", "Stream", "Bitmap", "Wave", "Array", "ComboEx", "Font",
    "Matrix", "Jpeg", "Menu", "Code", "Object", "Type", "Break",
};

// Storing an extended value into a double: overflow is a fault, as on the FPU.
double storeDouble(long double x) {
    const double d = static_cast<double>(x);
    if (!std::isfinite(d)) throw ArithmeticFault();
    return d;
}

long double checked(long double x) {
    if (!std::isfinite(x)) throw ArithmeticFault();
    return x;
}

// 10^n by repeated squaring in extended precision; negative n as a reciprocal.
long double powerOfTen(std::int32_t k) {
    std::uint32_t n = k < 0 ? 0u - static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
    long double result = 1.0L;
    long double base = 10.0L;
    while (n != 0) {
        if (n & 1u) result = checked(result * base);
        n >>= 1;
        if (n != 0) base = checked(base * base);
    }
    return k < 0 ? 1.0L / result : result;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The place values of the fraction digits as parseReal steps through them:
// f(0) = 1, f(k) = f(k−1) × 0.1 in extended precision, stored as a double.
// They reach zero long before the end of the table and stay there.
const std::array<double, 400>& tenthPowers() {
    static const std::array<double, 400> kPlaces = [] {
        constexpr long double kTenth = 0.1L;  // the extended value nearest to one tenth
        std::array<double, 400> t{};
        t[0] = 1.0;
        for (std::size_t j = 1; j < t.size(); ++j) t[j] = storeDouble(static_cast<long double>(t[j - 1]) * kTenth);
        return t;
    }();
    return kPlaces;
}

// One fraction digit's step of parseReal: sum + digit × place rounded to
// extended precision, then to a double. The FPU holds no double, so each step
// goes out through memory and back, a slow round trip at every link of the
// chain of digits. The plain double sum of the rounded product is the same
// value at nearly every step and is ready at once: the processor runs on with
// it while the exact step is checked beside the chain, and the exact value is
// taken where they differ.
double fractionStep(double sum, int digit, double place) {
    const double exact = static_cast<double>(static_cast<long double>(sum) + static_cast<long double>(digit) * place);
    const double guess = sum + digit * place;
    if (guess == exact) [[likely]] return guess;
    return exact;
}

// The integer nearest to e, ties to even, for 0 ≤ e < 2^62: the sum e + 2^63
// lies in [2^63, 2^64), where the last significand bit is worth one, so the
// addition is that rounding and the significand holds 2^63 plus the integer.
// Reading it off costs no switch of the FPU's rounding mode.
std::int64_t nearestInteger(long double e) {
    const long double sum = e + 0x1p63L;
    std::uint64_t significand;
    std::memcpy(&significand, &sum, sizeof significand);  // the 64 low bytes of the x87 format
    return static_cast<std::int64_t>(significand - (std::uint64_t{1} << 63));
}

// The 15 rounded digits n of a = |x| and the place p of the point after the
// first p of them, as the system finds them: a is scaled by 10 000 (exact:
// 53 + 10 bits) while that keeps it below 5e12, then by 10 at a time with each
// product rounded to 64 bits, down by 10 at a time from above 1e13, until
// its nearest integer has 15 digits.
void scaledStepByStep(long double e, std::int64_t& n, int& p) {
    p = 15;
    if (5e12L > e * 1000) {
        e *= 10000;
        p -= 4;
    }
    while (5e12L > e) {
        e *= 10;
        --p;
    }
    if (p == 15) {
        while (e >= 1e13L) {
            e /= 10;
            ++p;
        }
    }
    // e < 5e15 here, well inside nearestInteger's range.
    for (;;) {
        n = nearestInteger(e);
        if (n >= 100'000'000'000'000) break;
        e *= 10;
        --p;
    }
}

// The same digits from one product a × 10^k, where that provably agrees.
// For 1e-13 ≤ a < 5e12 the step-by-step scaling multiplies by 10 k times in
// all (the first four at once, exactly) and rounds at most 27 products, each
// by a relative 2^-64 at most, so it ends within 28 × 2^-64 × 1e15 < 0.0016 of
// a × 10^k, and the one rounded product lies within 2^-15 of it. Where that
// product is further than 1/64 from a half-integer, both round to the same
// integer; where it is at least 1e14 − 1/4 and below 1e15 − 16, the steps
// stop at the same k: there they reach 1e14 − 1/4 − 0.0017 at least, which
// rounds to 15 digits, and one step earlier the value is below 1e14 − 1.5
// (so a power of ten such as a cell's 0.0001 is found at once, from above or
// below: the one product just below 1e15 is taken one place lower). Answers
// false outside those bounds, for the step-by-step scaling to decide.
bool scaledAtOnce(double a, std::int64_t& n, int& p) {
    if (!(a >= 1e-13 && a < 5e12)) return false;
    // k = 14 − ⌊log10 a⌋, estimated from the binary exponent (off by one at most).
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;  // a is normal
    int k = 14 - ((binaryExponent * 1233) >> 12);
    if (k < 0 || k > kExactTens) return false;
    long double e = a * kExactPowersOfTen[static_cast<std::size_t>(k)];
    if (e >= 1e15L - 16 && k > 0) e = a * kExactPowersOfTen[static_cast<std::size_t>(--k)];
    else if (e < 1e14L - 0.25L && k < kExactTens) e = a * kExactPowersOfTen[static_cast<std::size_t>(++k)];
    if (!(e >= 1e14L - 0.25L && e < 1e15L - 16)) return false;
    n = nearestInteger(e);
    const long double offset = e - static_cast<long double>(n);  // exact: both lie on the grid of e's last bit
    if (std::fabs(offset) > 0.5L - 1.0L / 64) return false;
    p = 15 - k;
    return true;
}

// "00", "01", … "99" in a row.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// A sign, "0.", up to 323 zeros and 15 digits at the most.
constexpr std::size_t kRealTextCapacity = 344;

// Writes formatReal's text from `text` on; answers its end.
char* printReal(double x, char* text);

}  // namespace

std::string_view dataTypeName(std::uint8_t code) {
    return code < kTypeNames.size() ? kTypeNames[code] : std::string_view{};
}

TData& TData::makeNull() {
    typeCode = static_cast<std::uint8_t>(DataType::Null);
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

TData& TData::makeInteger(std::int32_t n) {
    typeCode = static_cast<std::uint8_t>(DataType::Integer);
    intValue = n;
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

TData& TData::makeReal(double x) {
    typeCode = static_cast<std::uint8_t>(DataType::Real);
    realValue = x;
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

TData& TData::makeText(std::string s) {
    typeCode = static_cast<std::uint8_t>(DataType::String);
    text = std::move(s);
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

TData& TData::makeBreak() {
    typeCode = static_cast<std::uint8_t>(DataType::Break);
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

std::optional<std::int64_t> nearestInt64(long double x) {
    const long double r = std::rint(x);  // default rounding: nearest, ties to even
    if (!fitsInt64(r)) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

std::int64_t roundToInt64(long double x) {
    const std::optional<std::int64_t> n = nearestInt64(x);
    if (!n) throw ArithmeticFault();
    return *n;
}

std::int32_t toInteger(const TData& d) {
    switch (d.type()) {
    case DataType::Integer: return d.intValue;
    case DataType::String: return parseInt(d.text);
    case DataType::Real:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(
            static_cast<std::uint64_t>(roundToInt64(d.realValue))));
    default: return 0;
    }
}

double toReal(const TData& d) {
    switch (d.type()) {
    case DataType::Integer: return d.intValue;
    case DataType::String: return parseReal(d.text);
    case DataType::Real: return d.realValue;
    default: return 0.0;
    }
}

std::string toText(const TData& d) {
    std::string text;
    toText(d, text);
    return text;
}

void toText(const TData& d, std::string& out) {
    switch (d.type()) {
    case DataType::Integer: out = formatInt(d.intValue); break;
    case DataType::String: out = d.text; break;
    case DataType::Real: {
        char text[kRealTextCapacity];
        out.assign(text, printReal(d.realValue, text));
        break;
    }
    default: out.clear(); break;
    }
}

std::int32_t toIndex(const TData& d) {
    switch (d.type()) {
    case DataType::Integer: return d.intValue;
    case DataType::String: {
        if (d.text.empty()) return -1;
        const std::int32_t n = parseInt(d.text);
        return (n != 0 || d.text.front() == '0') ? n : -1;
    }
    case DataType::Real: return toInteger(d);
    default: return -1;
    }
}

bool isTrue(const TData& d) { return !(d.is(DataType::Integer) && d.intValue == 0); }

double parseReal(std::string_view s) {
    if (s.empty()) return 0.0;
    const bool negative = s.front() == '-';
    const auto withSign = [negative](double r) { return negative ? -r : r; };
    const auto scaled = [s](double r, std::size_t mark) {
        return storeDouble(static_cast<long double>(r) * powerOfTen(parseInt(s.substr(mark + 1))));
    };
    // A character's distance from '0': below ten for a digit.
    const auto offset = [s](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(s[i])) - '0'; };
    std::size_t i = negative ? 1 : 0;
    double r = 0.0;
    for (; i < s.size(); ++i) {
        if (const unsigned digit = offset(i); digit < 10) {
            // Below 9e14 the product and the sum are exact in double arithmetic.
            r = r < 9e14 ? r * 10 + digit : storeDouble(static_cast<long double>(r) * 10 + digit);
        } else if (s[i] == '.') {
            break;
        } else if (s[i] == 'E' || s[i] == 'e') {
            return withSign(scaled(r, i));
        }
    }
    // After the point a double grows by less than one per digit, which never
    // leaves the double range: no step can fault. A second point ends the number.
    const std::array<double, 400>& places = tenthPowers();
    double sum = r;
    std::size_t k = 0;
    for (++i; i < s.size(); ++i) {
        if (const unsigned digit = offset(i); digit < 10) {
            ++k;
            if (digit != 0) sum = fractionStep(sum, static_cast<int>(digit), k < places.size() ? places[k] : 0.0);
        } else if (s[i] == '.') {
            break;
        } else if (s[i] == 'E' || s[i] == 'e') {
            return withSign(scaled(sum, i));
        }
    }
    return withSign(sum);
}

std::int32_t parseInt(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        i = 1;
    }
    std::uint32_t v = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) v = v * 10u + static_cast<std::uint32_t>(s[i] - '0');
    if (negative) v = 0u - v;
    return static_cast<std::int32_t>(v);
}

std::int32_t parseHex(std::string_view s) {
    std::size_t i = (!s.empty() && s.front() == '$') ? 1 : 0;
    std::uint32_t v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        std::uint32_t digit;
        if (isDigit(c)) digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else break;
        v = v * 16u + digit;
    }
    return static_cast<std::int32_t>(v);
}

std::string formatInt(std::int32_t n) {
    char buf[12];
    char* p = buf + sizeof buf;
    std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (n < 0) *--p = '-';
    return std::string(p, buf + sizeof buf);
}

std::string formatReal(double x) {
    char text[kRealTextCapacity];
    return std::string(text, printReal(x, text));
}

namespace {

char* printReal(double x, char* text) {
    char* end = text;
    if (x == 0.0) {
        *end++ = '0';
        return end;
    }
    if (!std::isfinite(x)) return end;
    const bool negative = x < 0;
    std::int64_t n;
    int p;
    if (!scaledAtOnce(std::fabs(x), n, p)) scaledStepByStep(std::fabs(static_cast<long double>(x)), n, p);
    char digits[15];
    // Two independent halves of 7 and 8 digits, two digits a step.
    auto high = static_cast<std::uint32_t>(n / 100'000'000);
    auto low = static_cast<std::uint32_t>(n % 100'000'000);
    for (int k = 13; k >= 7; k -= 2) {
        std::memcpy(digits + k, &kDigitPairs[2 * (low % 100)], 2);
        low /= 100;
    }
    for (int k = 5; k >= 1; k -= 2) {
        std::memcpy(digits + k, &kDigitPairs[2 * (high % 100)], 2);
        high /= 100;
    }
    digits[0] = static_cast<char>('0' + high);

    if (negative) *end++ = '-';
    if (p >= 15) {
        end = std::copy(digits, digits + 15, end);
        return std::fill_n(end, p - 15, '0');
    }
    if (p <= 0) {
        *end++ = '0';
        *end++ = '.';
        end = std::fill_n(end, -p, '0');
        end = std::copy(digits, digits + 15, end);
    } else {
        end = std::copy(digits, digits + p, end);
        *end++ = '.';
        end = std::copy(digits + p, digits + 15, end);
    }
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    return end;
}

}  // namespace

}  // namespace gascalc
