/*
 * Tests the grammar of the formula language: precedence levels, comparisons and logical words,
 * where a sign may stand, number forms, how literals are rounded, case rules for names and
 * malformed texts. A syntax error has class 0 and the position where reading stopped, which is 0
 * for the empty text and the text's length when the end is reached.
 */
#include "tests/formula/formula_fixture.h"

namespace gascalc::testing {
namespace {

using Syntax = FormulaTest;

TEST_F(Syntax, PrecedenceIsComparisonAdditiveMultiplicativePowerSignLogical) {
    // The sign binds tighter than the power: (-2)^2 = 4.
    CHECK_EVAL("-2^2", "4");
    // Power groups left to right: (2^3)^2 = 64.
    CHECK_EVAL("2^3^2", "64");
    CHECK_EVAL("1 < 2 and 3 < 4", "1");
    CHECK_EVAL("-1 and 0", "0");
    // Logical words bind tightest: 1 + (2 and 0) = 1.
    CHECK_EVAL("1 + 2 and 0", "1");
    // 2 * (3 or 0) = 2 * 1 = 2.
    CHECK_EVAL("2 * 3 or 0", "2");
    // Comparisons group left to right: (3 > 2) > 1 is 1 > 1, so 0.
    CHECK_EVAL("3 > 2 > 1", "0");
    CHECK_EVAL("1 + 2 * 3 ^ 2", "19");
    CHECK_EVAL("10 - 2 - 3", "5");
    CHECK_EVAL("8 / 2 / 2", "2");
    // mod shares the multiplicative level, left to right: 14 mod 4 = 2.
    CHECK_EVAL("2 * 7 mod 4", "2");
    CHECK_EVAL("1 + 1 = 2", "1");
}

TEST_F(Syntax, ComparisonsAndLogicalWords) {
    CHECK_EVAL("3 >= 3", "1");
    CHECK_EVAL("1=1", "1");
    CHECK_EVAL("2 <= 1", "0");
    CHECK_EVAL("2 < 1", "0");
    CHECK_EVAL("2 > 1", "1");
    CHECK_EVAL("1 xor 1", "0");
    CHECK_EVAL("0 xor 3", "1");
    CHECK_EVAL("0 or 2", "1");
    CHECK_EVAL("0 or 0", "0");
    CHECK_EVAL("2 AND 3", "1");
}

TEST_F(Syntax, SignOnlyWhereNoOperatorPrecedesIt) {
    CHECK_EVAL("2*(-3)", "-6");
    CHECK_EVAL("10^(-5)", "0.00001");
    CHECK_EVAL("+3", "3");
    CHECK_EVAL("-(2)", "-2");
    CHECK_EVAL("1<-2", "0");
    CHECK_EVAL("max(1, -2)", "1");
    // A sign after an operator fails before the sign: at 2 here, at 3 when a blank precedes it.
    CHECK_ERROR("2*-3", 0, 2);
    CHECK_ERROR("10^-5", 0, 3);
    CHECK_ERROR("2--3", 0, 2);
    CHECK_ERROR("2+-3", 0, 2);
    CHECK_ERROR("2* -3", 0, 3);
    CHECK_ERROR("--3", 0, 1);
}

TEST_F(Syntax, Numbers) {
    // Blanks may stand between the mantissa, E, the exponent's sign and its digits.
    CHECK_EVAL("2 e3", "2000");
    CHECK_EVAL("1.5 E - 2", "0.015");
    CHECK_EVAL("1.5e+2", "150");
    CHECK_EVAL("5.", "5");
    CHECK_EVAL(".5", "0.5");
    // A lone e is the constant.
    CHECK_EVAL("2*e", "5.43656365691809");
    CHECK_EVAL("$FF", "255");
    CHECK_EVAL("$ff", "255");
    CHECK_EVAL("0x1F", "31");
    // Hexadecimal wraps to a signed 32-bit value, so eight F's give -1.
    CHECK_EVAL("$FFFFFFFF", "-1");
    CHECK_EVAL("\t1 +\t2 ", "3");
    // Only a lowercase x starts hexadecimal.
    CHECK_ERROR("0X1F", 0, 4);
    CHECK_ERROR("2 e", 0, 3);
    CHECK_ERROR("1e+", 0, 3);
    CHECK_ERROR(".", 0, 1);
    CHECK_ERROR("..5", 0, 1);
    CHECK_ERROR("$", 0, 1);
    CHECK_ERROR("$G", 0, 1);
    CHECK_ERROR("0x", 0, 2);
}

// Literals carry the last place the lenient number reader gives them.
TEST_F(Syntax, LiteralsCarryTheReadersLastPlace) {
    // Exact comparison sees 273.15000000000003, while printing at 15 digits shows 273.15.
    CHECK_EXACT("273.15", 273.15000000000003);
    CHECK_EXACT("0.0980665", 0.09806650000000001);
    CHECK_EVAL("273.15", "273.15");
    CHECK_EXACT("0.1", 0.1);
    CHECK_EXACT("20", 20.0);
}

TEST_F(Syntax, NamesAreCaseInsensitiveForLatinLettersOnly) {
    CHECK_EVAL("PI", "3.14159265358979");
    CHECK_EVAL("Pi", "3.14159265358979");
    CHECK_EVAL("Sin(0)", "0");
    CHECK_EVAL("SQRT (4)", "2");
    // An unknown name fails at its end.
    CHECK_ERROR("x1", 0, 2);
    CHECK_ERROR("пи", 0, 2);  // a Cyrillic letter is one character
    CHECK_ERROR("ПИ", 0, 2);
    CHECK_ERROR("sinф(0)", 0, 4);
    CHECK_ERROR("1+ё", 0, 2);  // not a letter of the language
    CHECK_ERROR("div", 0, 3);
}

TEST_F(Syntax, MalformedTexts) {
    // The empty text fails at 0 and a blank-only text at its length.
    CHECK_ERROR("", 0, 0);
    CHECK_ERROR("   ", 0, 3);
    CHECK_ERROR("1 2", 0, 3);
    CHECK_ERROR("5 <> 3", 0, 4);
    CHECK_ERROR("2(3)", 0, 2);
    CHECK_ERROR(")", 0, 1);
    CHECK_ERROR("(1", 0, 2);
    CHECK_ERROR("1+(2", 0, 4);
    CHECK_ERROR("1 & 2", 0, 2);
    CHECK_ERROR("!", 0, 0);
    CHECK_ERROR("1 div", 0, 5);
    CHECK_ERROR("sin 1", 0, 5);
    CHECK_ERROR("sin(1", 0, 5);
    // A wrong number of arguments fails at the separator or closing parenthesis where the count is
    // exceeded or falls short.
    CHECK_ERROR("sin(1,2)", 0, 6);
    CHECK_ERROR("atan(1)", 0, 7);
    CHECK_ERROR("log(2)", 0, 6);
    CHECK_ERROR("e(1)", 0, 2);
    CHECK_ERROR("1\x01+x", 0, 1);  // only the appended marker ends a text
}

}  // namespace
}  // namespace gascalc::testing
