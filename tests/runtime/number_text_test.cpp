// parseReal and formatReal take shortcuts (exact double steps, a table of
// place values, a rounding straight to an integer); each must give what the
// plain digit-by-digit algorithm below gives, on every value.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/data.h"

namespace gascalc {
namespace {

double stored(long double x) {
    const double d = static_cast<double>(x);
    if (!std::isfinite(d)) throw ArithmeticFault();
    return d;
}

// Extended-precision arithmetic done in integers: a value is an integer times
// a power of two, rounded to the 64-bit significand (fewer below the normal
// range) to nearest, ties to even, as the FPU rounds. The long double
// operations of the code under test play no part in it.
namespace soft {

__extension__ using Wide = unsigned __int128;  // holds a product of two significands

constexpr int kMinNormalExponent = -16382;  // of the leading bit
constexpr int kMaxExponent = 16383;

int bitLength(Wide v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// value × 2^exponent, plus a little more where inexact is set.
long double round(Wide value, int exponent, bool inexact) {
    const int bits = bitLength(value);
    const int lead = exponent + bits - 1;
    if (lead > kMaxExponent) throw ArithmeticFault();
    const int precision = 64 - std::max(0, kMinNormalExponent - lead);
    const int shift = bits - precision;
    if (shift <= 0) return std::ldexp(static_cast<long double>(value), exponent);
    Wide kept = value >> shift;
    const Wide rest = value - (kept << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (inexact || (kept & 1) != 0))) ++kept;
    const long double r = std::ldexp(static_cast<long double>(kept), exponent + shift);
    if (!std::isfinite(r)) throw ArithmeticFault();
    return r;
}

struct Parts {
    std::uint64_t significand;  // leading bit set
    int exponent;
};

Parts split(long double x) {
    int e = 0;
    const long double fraction = std::frexp(x, &e);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), e - 64};
}

long double multiply(long double a, long double b) {
    const Parts x = split(a), y = split(b);
    return round(static_cast<Wide>(x.significand) * y.significand, x.exponent + y.exponent, false);
}

// a/b as (m·2^63)/n with m and n the significands, taken to 128 quotient bits
// by two long divisions; the remainder says whether anything is left over.
long double divide(long double a, long double b) {
    const Parts x = split(a), y = split(b);
    const Wide numerator = static_cast<Wide>(x.significand) << 63;
    const Wide high = numerator / y.significand;  // below 2^64
    const Wide rest = (numerator % y.significand) << 64;
    const Wide low = rest / y.significand;
    return round(high << 64 | low, x.exponent - y.exponent - 63 - 64, rest % y.significand != 0);
}

}  // namespace soft

// 10^k as the runtime forms it: repeated squaring, every product rounded to
// extended precision, a negative power as the reciprocal.
long double referencePowerOfTen(std::int32_t k) {
    std::uint32_t n = k < 0 ? 0u - static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
    long double result = 1.0L;
    long double base = 10.0L;
    while (n != 0) {
        if (n & 1u) result = soft::multiply(result, base);
        n >>= 1;
        if (n != 0) base = soft::multiply(base, base);
    }
    return k < 0 ? soft::divide(1.0L, result) : result;
}

// Every digit one extended step, every step stored as a double.
double referenceParseReal(std::string_view s) {
    if (s.empty()) return 0.0;
    std::size_t i = 0;
    const bool negative = s.front() == '-';
    if (negative) i = 1;
    double r = 0.0;
    double f = 1.0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            if (point) break;
            point = true;
        } else if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            if (!point) {
                r = stored(static_cast<long double>(r) * 10 + digit);
            } else {
                f = stored(static_cast<long double>(f) * 0.1L);
                r = stored(static_cast<long double>(r) + static_cast<long double>(digit) * f);
            }
        } else if (c == 'E' || c == 'e') {
            r = stored(static_cast<long double>(r) * referencePowerOfTen(parseInt(s.substr(i + 1))));
            break;
        }
    }
    return negative ? -r : r;
}

// Scaled by single steps of 10, each rounded to extended precision in
// integers, then rounded with rint, digits by division.
std::string referenceFormatReal(double x) {
    if (x == 0.0) return "0";
    const bool negative = x < 0;
    long double e = std::fabs(static_cast<long double>(x));
    int p = 15;
    while (5e12L > e) {
        e = soft::multiply(e, 10);
        --p;
    }
    if (p == 15) {
        while (e >= 1e13L) {
            e = soft::divide(e, 10);
            ++p;
        }
    }
    long double n;
    for (;;) {
        n = std::rint(e);
        if (n >= 1e14L) break;
        e = soft::multiply(e, 10);
        --p;
    }
    char digits[15];
    auto v = static_cast<std::uint64_t>(n);
    for (int k = 14; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    std::string out = negative ? "-" : "";
    if (p >= 15) return out + std::string(digits, 15) + std::string(static_cast<std::size_t>(p - 15), '0');
    if (p <= 0) out += "0." + std::string(static_cast<std::size_t>(-p), '0') + std::string(digits, 15);
    else out += std::string(digits, static_cast<std::size_t>(p)) + '.' + std::string(digits + p, 15 - static_cast<std::size_t>(p));
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

// The bits of the parsed double, or a marker for a fault.
std::uint64_t parsed(double (*parse)(std::string_view), const std::string& text) {
    try {
        return std::bit_cast<std::uint64_t>(parse(text));
    } catch (const ArithmeticFault&) {
        return ~std::uint64_t{0};
    }
}

void expectSameParse(const std::string& text) {
    ASSERT_EQ(parsed(parseReal, text), parsed(referenceParseReal, text)) << '"' << text << '"';
}

void expectSameFormat(double x) { ASSERT_EQ(formatReal(x), referenceFormatReal(x)) << std::hexfloat << x; }

class NumberTexts : public ::testing::Test {
protected:
    // Doubles of every order, normal and subnormal, often near a decimal boundary.
    double randomDouble() {
        if (rng() % 4 == 0) {
            const double decimal = static_cast<double>(rng() % 2000000) * std::pow(10.0, static_cast<int>(rng() % 40) - 20);
            return std::nextafter(decimal, rng() % 2 == 0 ? 0.0 : 1e308);
        }
        std::uint64_t bits = rng() & ~(std::uint64_t{0x7FF} << 52);
        const std::uint64_t field = rng() % 3 == 0 ? rng() % 2047 : 1023 + rng() % 100 - 50;
        return std::bit_cast<double>(bits | field << 52);
    }

    std::string randomDigits(std::size_t count) {
        std::string s;
        for (std::size_t i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
        return s;
    }

    std::mt19937_64 rng{5};
};

// Up to 10^27 the power fits the significand: the reference must give it
// exactly, its reciprocal as one correctly rounded division, and a tenth of it exactly.
TEST(PowerOfTenReference, ExactWhileThePowerFitsTheSignificand) {
    soft::Wide exact = 1;
    for (std::int32_t k = 0; k <= 27; ++k, exact *= 10) {
        const auto power = static_cast<long double>(exact);
        EXPECT_EQ(referencePowerOfTen(k), power) << k;
        EXPECT_EQ(referencePowerOfTen(-k), 1.0L / power) << k;
        if (k > 0) {
            EXPECT_EQ(soft::divide(power, 10), static_cast<long double>(exact / 10)) << k;
        }
    }
    EXPECT_THROW(referencePowerOfTen(4933), ArithmeticFault);
}

TEST_F(NumberTexts, TheLastPlaceCases) {
    for (const char* text : {"273.15", "0.0980665", "0.1", "0.3", "101.325", "293.15", "1.03322", "0.0001", "9e14",
                             "900000000000000", "900000000000001.5", "9007199254740993", "123456789012345678901234567890",
                             "1e308", "1.7976931348623157e308", "1e309", "1e-400", "4.9e-324", "-", "-0.5", ".5", "5.",
                             "1.2.3", "1,5", " 12 ", "1e", "1e+5", "2.5E-3", "0x10", "$"}) {
        expectSameParse(text);
    }
    expectSameParse("0." + std::string(330, '0') + "1");
    expectSameParse("0." + std::string(450, '9'));
    expectSameParse(std::string(308, '9'));
    expectSameParse(std::string(309, '9'));
    for (const double x : {273.15, 0.0980665, 273.15000000000003, 0.09806650000000001, 5e12, 4.9999999999999e12, 1e13,
                           9.99999999999995e13, 1e14, 1e15, 0.1, 1.0 / 3, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()}) {
        expectSameFormat(x);
        expectSameFormat(-x);
    }
}

TEST_F(NumberTexts, RandomTextsParseAsTheDigitByDigitAlgorithm) {
    for (int i = 0; i < 200'000; ++i) {
        const std::size_t whole = rng() % 20;
        const std::size_t fraction = rng() % 25;
        std::string text(rng() % 5 == 0 ? "-" : "");
        text += randomDigits(whole);
        if (fraction > 0 || rng() % 2 == 0) {
            text += '.';
            text += randomDigits(fraction);
        }
        if (rng() % 6 == 0) {
            text += 'e';
            text += std::to_string(static_cast<int>(rng() % 640) - 320);
        }
        expectSameParse(text);
    }
}

TEST_F(NumberTexts, RandomDoublesFormatAndReadBackAsTheReference) {
    for (int i = 0; i < 200'000; ++i) {
        const double x = randomDouble();
        expectSameFormat(x);
        expectSameParse(formatReal(x));
    }
}

// Where the 15 digits are all but a tie, or all but 16 digits or 14: the
// places where a shortcut and the step-by-step scaling could part.
TEST_F(NumberTexts, DoublesNearATieOrAnotherDigitFormatAsTheReference) {
    for (int i = 0; i < 200'000; ++i) {
        const double scale = std::pow(10.0, static_cast<int>(rng() % 44) - 30);
        double x;
        switch (rng() % 3) {
        case 0: x = (1e14 + static_cast<double>(rng() % 900'000'000'000'000) + 0.5) * scale; break;
        case 1: x = (1e15 - 0.5 - static_cast<double>(rng() % 40)) * scale; break;
        default: x = (1e14 - 0.5 + static_cast<double>(rng() % 40)) * scale; break;
        }
        for (int step = static_cast<int>(rng() % 4); step > 0; --step) x = std::nextafter(x, rng() % 2 ? 0.0 : 1e308);
        expectSameFormat(x);
        expectSameParse(formatReal(x));
    }
}

// A power of ten, as a precision cell holds one, and the 15 digits just
// around 1e14 (a leading 1 and zeros), where the one product ends near the
// lower edge of the shortcut.
TEST_F(NumberTexts, PowersOfTenAndTheirNeighboursFormatAsTheReference) {
    for (int k = -30; k <= 20; ++k) {
        const double power = std::pow(10.0, k);
        for (const double offset : {-1.0, -0.7, -0.5, -0.3, -0.25, -0.2, -0.01, 0.0, 0.01, 0.2, 0.49, 0.99, 1.0, 1.5}) {
            double x = (1e14 + offset) * power * 1e-14;
            for (int step = 0; step < 3; ++step) {
                expectSameFormat(x);
                expectSameParse(formatReal(x));
                x = std::nextafter(x, step % 2 ? 0.0 : 1e308);
            }
        }
        expectSameFormat(power);
    }
}

}  // namespace
}  // namespace gascalc
