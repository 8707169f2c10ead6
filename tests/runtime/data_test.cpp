/*
 * Pins down the runtime's conversions between text and numbers with exact expected values: the
 * lenient real, integer and hex scanners, the fifteen-digit plain formatter, the conversions
 * between TData kinds, and the type-name table. Doubles are compared with EXPECT_EQ rather than a
 * tolerance. A change in how digits are accumulated or rounded therefore fails here by one unit in
 * the last place.
 */
#include "runtime/data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gascalc {
namespace {

struct ParseCase {
    const char* text;
    double expected;
};

TEST(ParseReal, LenientScan) {
    // The scan never rejects text. A comma is passed over ("1,5" gives 15), and a second point or
    // a stray letter ends the scan ("1.2.3" gives 1.2, "12abc" gives 12). An exponent mark with no
    // digits adds nothing ("1e" gives 1), a minus counts only as the very first character (" -5"
    // gives 5), and text with no digits gives 0.
    const ParseCase cases[] = {
        {"12.5", 12.5}, {".5", 0.5},   {"5.", 5},     {"1,5", 15},     {"1.2.3", 1.2},
        {" -5", 5},     {"+5", 5},     {"-2e3", -2000}, {"1E-2", 0.01}, {"2e3x", 2000},
        {"1e", 1},      {"1e2.5", 100}, {"abc", 0},    {"", 0},         {"12abc", 12},
        {"20", 20},     {"0.1", 0.1},  {"1 e 2", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(parseReal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseReal, AccumulatesDigitByDigit) {
    // One unit in the last place above the nearest double, as the digit-by-digit scan gives.
    EXPECT_EQ(parseReal("273.15"), std::nextafter(273.15, 1e300));
    EXPECT_EQ(parseReal("273.15"), 273.15000000000003);
    EXPECT_EQ(parseReal("0.0980665"), 0.09806650000000001);
    // A correctly rounded conversion would give exactly 0.0980665 and fail here, so this line
    // holds the scan to its own rounding.
    EXPECT_NE(parseReal("0.0980665"), 0.0980665);
}

TEST(ParseReal, LoneMinusIsNegativeZero) {
    const double z = parseReal("-");
    EXPECT_EQ(z, 0.0);
    EXPECT_TRUE(std::signbit(z));
    // The formatter drops the sign of negative zero.
    EXPECT_EQ(formatReal(z), "0");
}

TEST(ParseReal, OverflowIsAFault) {
    EXPECT_THROW(parseReal("1e400"), ArithmeticFault);
    EXPECT_THROW(parseReal("1e999"), ArithmeticFault);
    EXPECT_THROW(parseReal("1e-99999"), ArithmeticFault);  // 10^99999 overflows before the reciprocal
    // Four hundred nines lies far above the largest double (about 1.8e308), so the digits alone
    // overflow.
    EXPECT_THROW(parseReal(std::string(400, '9')), ArithmeticFault);
    EXPECT_EQ(parseReal("1e-400"), 0.0);  // underflow is not a fault
    EXPECT_EQ(parseReal("1e308"), 1e308);
}

TEST(ParseInt, WrapsAndStops) {
    // Integers wrap modulo 2^32 and stop at the first non-digit, and no leading blank is skipped
    // (" 5" gives 0). For example, 4294967297 is 2^32 + 1 and wraps to 1, and 2147483648 wraps to
    // the most negative int32.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"42", 42}, {"-7x", -7}, {"+3", 3}, {" 5", 0}, {"", 0}, {"4294967297", 1}, {"-", 0},
        {"2147483648", -2147483647 - 1},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseInt(text), expected) << text;
}

TEST(ParseHex, DigitsAndWrap) {
    // A leading $ is optional and digits of either case count. The scan stops at the first non-hex
    // character, and eight Fs wrap to -1.
    EXPECT_EQ(parseHex("$FF"), 255);
    EXPECT_EQ(parseHex("1f"), 31);
    EXPECT_EQ(parseHex("FFFFFFFF"), -1);
    EXPECT_EQ(parseHex("$"), 0);
    EXPECT_EQ(parseHex("12g4"), 0x12);
}

TEST(FormatReal, FifteenDigitsNoExponent) {
    // The formatter gives at most fifteen significant digits, rounded, with trailing zeros dropped
    // and never an exponent. So 2/3 ends in ...667, 99.99999999999999 rounds up to 100, and the
    // scanner's one-ulp results for 273.15 and 0.0980665 print back as the texts they came from.
    const std::pair<double, const char*> cases[] = {
        {100, "100"},
        {0.1, "0.1"},
        {2.5, "2.5"},
        {-0.05, "-0.05"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e20, "100000000000000000000"},
        {1.2345678901234568e17, "123456789012346000"},
        {1e-5, "0.00001"},
        {12345.678901234567, "12345.6789012346"},
        {99.99999999999999, "100"},
        {-0.0, "0"},
        {123456.7, "123456.7"},
        {1e15, "1000000000000000"},
        {0.1 + 0.2, "0.3"},
        {273.15000000000003, "273.15"},
        {0.09806650000000001, "0.0980665"},
        {3.0, "3"},
        {1e-10, "0.0000000001"},
        {5e12, "5000000000000"},
        {2e13, "20000000000000"},
        {-2147483648.0, "-2147483648"},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(formatReal(x), expected) << x;
}

TEST(FormatReal, ExtremesStayPlain) {
    const std::string big = formatReal(std::numeric_limits<double>::max());
    // The largest double prints as all 309 integer digits, of which only the first fifteen are
    // significant.
    EXPECT_EQ(big.size(), 309u);
    EXPECT_EQ(big.substr(0, 15), "179769313486232");
    const std::string tiny = formatReal(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(tiny.substr(0, 2), "0.");
    EXPECT_EQ(tiny.find('e'), std::string::npos);
}

// The digit loops would never end on these; a display must show neither.
TEST(FormatReal, NonFiniteValuesPrintAsNothing) {
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(formatReal(x), "") << x;
        EXPECT_EQ(toText(TData::real(x)), "") << x;
    }
}

TEST(FormatInt, Digits) {
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(-15), "-15");
    // The most negative int32 has no positive counterpart, so it is checked on its own.
    EXPECT_EQ(formatInt(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(formatInt(2147483647), "2147483647");
}

TEST(Conversions, ByType) {
    EXPECT_EQ(toText(TData::integer(-15)), "-15");
    EXPECT_EQ(toText(TData::real(3.0)), "3");
    EXPECT_EQ(toText(TData::real(0.1 + 0.2)), "0.3");
    EXPECT_EQ(toText(TData::null()), "");
    // Reals round half to even: 2.5 gives 2, 3.5 gives 4, and the same holds on the negative side.
    EXPECT_EQ(toInteger(TData::real(2.5)), 2);
    EXPECT_EQ(toInteger(TData::real(3.5)), 4);
    EXPECT_EQ(toInteger(TData::real(-2.5)), -2);
    EXPECT_EQ(toInteger(TData::real(-3.5)), -4);
    EXPECT_EQ(toInteger(TData::real(0.5)), 0);
    EXPECT_EQ(toInteger(TData::real(4294967297.0)), 1);  // low 32 bits of the 64-bit result
    // A string is read as integer text that stops at the point, so "3.9" gives 3, not 4.
    EXPECT_EQ(toInteger(TData::string("3.9")), 3);
    EXPECT_EQ(toInteger(TData::null()), 0);
    // 9.3e18 lies above the int64 maximum of about 9.22e18, so the conversion faults rather than
    // wrapping.
    EXPECT_THROW(toInteger(TData::real(9.3e18)), ArithmeticFault);
    EXPECT_EQ(toReal(TData::string("3,14")), 314);
    EXPECT_EQ(toReal(TData::integer(5)), 5.0);
    EXPECT_EQ(toReal(TData::breakValue()), 0.0);
    // -1 marks text that is not an index; "0" is a valid index, so it cannot serve as that marker.
    EXPECT_EQ(toIndex(TData::string("0")), 0);
    EXPECT_EQ(toIndex(TData::string("abc")), -1);
    EXPECT_EQ(toIndex(TData::string("")), -1);
    EXPECT_EQ(toIndex(TData::string("7")), 7);
    EXPECT_EQ(toIndex(TData::null()), -1);
    // Only the integer zero is false here; a real zero, an empty string and null all count as
    // true.
    EXPECT_FALSE(isTrue(TData::integer(0)));
    EXPECT_TRUE(isTrue(TData::integer(2)));
    EXPECT_TRUE(isTrue(TData::real(0.0)));
    EXPECT_TRUE(isTrue(TData::string("")));
    EXPECT_TRUE(isTrue(TData::null()));
}

TEST(Conversions, MakersKeepUnselectedPayloads) {
    // The makers change only the type and leave the old payload fields in place, so code must
    // check the type before trusting a payload.
    TData d = TData::string("kept");
    d.makeReal(1.5);
    EXPECT_EQ(d.text, "kept");
    d.makeNull();
    EXPECT_EQ(d.realValue, 1.5);
    EXPECT_TRUE(d.isNull());
}

TEST(DataTypeNames, TableInOrder) {
    EXPECT_EQ(dataTypeName(0), "NULL");
    EXPECT_EQ(dataTypeName(7), "Real");
    EXPECT_EQ(dataTypeName(13), "Array");
    EXPECT_EQ(dataTypeName(16), "Matrix");
    EXPECT_EQ(dataTypeName(22), "Break");
    // The table ends at code 22; a code past it names nothing.
    EXPECT_EQ(dataTypeName(23), "");
}

}  // namespace
}  // namespace gascalc
