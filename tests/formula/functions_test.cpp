/*
 * Table tests of the built-in functions run through FormulaTest: trigonometry in radians and
 * degrees, hyperbolic functions, logarithms and exponent, algebraic functions, rounding with a
 * step, and min and max. Each line evaluates a text and compares the printed value, the exact
 * double or the failure. Every calculation failure here has class 1 and the position of the
 * closing parenthesis, which is the end of the text.
 */
#include "tests/formula/formula_fixture.h"

namespace gascalc::testing {
namespace {

using Functions = FormulaTest;

TEST_F(Functions, Trigonometry) {
    CHECK_EVAL("cos(0)", "1");
    CHECK_EVAL("cos(1)", "0.54030230586814");
    CHECK_EVAL("sin(1)", "0.841470984807897");
    CHECK_EVAL("sin(pi/2)", "1");
    CHECK_EVAL("tg(1)", "1.5574077246549");
    CHECK_EVAL("ctg(1)", "0.642092615934331");
    CHECK_EVAL("arccos(-1)", "3.14159265358979");
    CHECK_EVAL("arcsin(1)", "1.5707963267949");
    CHECK_EVAL("arctg(1)", "0.785398163397448");
    CHECK_EVAL("arcctg(-1)", "2.35619449019234");
    CHECK_EVAL("arcctg(0)", "1.5707963267949");
    CHECK_EVAL("atan(1, -1)", "2.35619449019234");
    // atan(0, 0) gives 0 rather than failing.
    CHECK_EVAL("atan(0, 0)", "0");
    CHECK_EVAL("cos(1e19)", "0");  // beyond 2^63
    CHECK_EVAL("sin(-1e19)", "0");
    CHECK_ERROR("ctg(0)", 1, 6);
    CHECK_ERROR("arccos(2)", 1, 9);
    CHECK_ERROR("arcsin(-1.5)", 1, 12);
}

TEST_F(Functions, TrigonometryInDegrees) {
    // The setting holds for the rest of this test's calculations: arguments are taken in degrees
    // and inverse functions answer in degrees.
    evaluator.setDegrees(true);
    CHECK_EVAL("sin(90)", "1");
    CHECK_EVAL("cos(60)", "0.5");
    CHECK_EVAL("arcsin(1)", "90");
    CHECK_EVAL("atan(1, 1)", "45");
}

TEST_F(Functions, Hyperbolic) {
    CHECK_EVAL("ch(0)", "1");
    CHECK_EVAL("sh(0)", "0");
    CHECK_EVAL("th(0)", "0");
    CHECK_EVAL("ch(1)", "1.54308063481524");
    CHECK_EVAL("sh(1)", "1.1752011936438");
    CHECK_EVAL("th(1)", "0.761594155955765");
    CHECK_EVAL("cth(1)", "1.31303528549933");
    CHECK_EVAL("sh(-2)", "-3.62686040784702");
    CHECK_EVAL("arcch(1)", "0");
    CHECK_EVAL("arcch(2)", "1.31695789692482");
    CHECK_EVAL("arcsh(1)", "0.881373587019543");
    CHECK_EVAL("arcth(0.5)", "0.549306144334055");
    CHECK_EVAL("arccth(2)", "0.549306144334055");
    CHECK_ERROR("cth(0)", 1, 6);
    CHECK_ERROR("ch(-800)", 1, 8);  // e^x rounds to 0 as a double
    CHECK_ERROR("th(400)", 1, 7);   // e^(2x) leaves the double range
    CHECK_ERROR("arcch(0.5)", 1, 10);
    CHECK_ERROR("arcth(1)", 1, 8);
    CHECK_ERROR("arccth(0.5)", 1, 11);
}

TEST_F(Functions, LogarithmsAndExponent) {
    // The first argument is the base: log(2, 8) = 3.
    CHECK_EVAL("log(2, 8)", "3");
    CHECK_EVAL("log(3, 10)", "2.09590327428938");
    CHECK_EVAL("lg(1000)", "3");
    CHECK_EVAL("lg(2)", "0.301029995663981");
    CHECK_EVAL("ln(10)", "2.30258509299405");
    CHECK_EVAL("exp(1)", "2.71828182845905");
    CHECK_EVAL("exp(0)", "1");
    // exp underflowing to 0 is no fault, unlike ch(-800).
    CHECK_EVAL("exp(-1000)", "0");
    // ln divides by log2 of the 80-bit literal 2.718281828459045, not of e;
    // exp goes through 2^(x·log2 e): both show in the last place.
    CHECK_EXACT("ln(2)", 0.6931471805599454);
    CHECK_EXACT("exp(519)", 2.5051636865639765e+225);
    CHECK_ERROR("ln(0)", 1, 5);
    CHECK_ERROR("lg(-1)", 1, 6);
    // Base 1 and base 0 both fail.
    CHECK_ERROR("log(1, 5)", 1, 9);
    CHECK_ERROR("log(0, 5)", 1, 9);
    CHECK_ERROR("exp(1000)", 1, 9);
}

TEST_F(Functions, Algebraic) {
    CHECK_EVAL("sqr(-3)", "9");
    CHECK_EVAL("sqrt(2)", "1.4142135623731");
    CHECK_EVAL("sqrt(0)", "0");
    CHECK_EVAL("abs(-2.5)", "2.5");
    CHECK_EVAL("abs(3)", "3");
    CHECK_EVAL("sign(-3)", "-1");
    CHECK_EVAL("sign(0)", "0");
    CHECK_EVAL("sign(5)", "1");
    CHECK_ERROR("sqrt(-1)", 1, 8);
    // The square of 1e200 leaves the double range.
    CHECK_ERROR("sqr(1e200)", 1, 10);
}

TEST_F(Functions, RoundFracTruncTakeAStep) {
    // Halves round to even: 2.5 to 2, 3.5 to 4, -2.5 to -2.
    CHECK_EVAL("round(2.5)", "2");
    CHECK_EVAL("round(3.5)", "4");
    CHECK_EVAL("round(-2.5)", "-2");
    // The second argument is a step: 17 / 5 = 3.4 rounds to 3, times 5 gives 15.
    CHECK_EVAL("round(17, 5)", "15");
    // 0.125 / 0.25 = 0.5 is a tie that goes to even, 0.
    CHECK_EVAL("round(0.125, 0.25)", "0");
    CHECK_EXACT("round(1234.5678, 0.01)", 1234.57);
    // trunc cuts toward zero: 7.5 / 2 = 3.75 becomes 3, times 2 is 6; frac(7.5, 2) is the
    // remainder 7.5 - 6 = 1.5.
    CHECK_EVAL("trunc(7.5, 2)", "6");
    CHECK_EVAL("trunc(-7.5)", "-7");
    CHECK_EVAL("frac(7.5, 2)", "1.5");
    CHECK_EVAL("frac(-7.5)", "-0.5");
    // frac of a value with no fraction is 0, even beyond 64-bit integers.
    CHECK_EVAL("frac(1e300)", "0");
    // 0.5 / 0.1 is just below 5 in extended precision (0.1 is a little
    // more than a tenth) and would round up to 5 as a double.
    CHECK_EVAL("trunc(0.5, 0.1)", "0.4");
    CHECK_ERROR("round(1, 0)", 1, 11);
    CHECK_ERROR("frac(1, 0)", 1, 10);
    // Rounding without a step fails once the value leaves 64-bit integers.
    CHECK_ERROR("round(1e19)", 1, 11);
    CHECK_ERROR("trunc(-1e19)", 1, 12);
}

TEST_F(Functions, MinAndMaxTakeAnyNumberOfArguments) {
    // A single argument is accepted.
    CHECK_EVAL("min(5)", "5");
    CHECK_EVAL("min(3, 1, 2)", "1");
    CHECK_EVAL("max(3, 1, 2)", "3");
    CHECK_EVAL("max(-1, -2)", "-1");
    // On ties the earlier argument stays; atan shows the sign of the zero kept.
    CHECK_EVAL("atan(min(0, -0), -1)", "3.14159265358979");
    CHECK_EVAL("atan(min(-0, 0), -1)", "-3.14159265358979");
    CHECK_EVAL("atan(max(-0, 0), -1)", "-3.14159265358979");
}

}  // namespace
}  // namespace gascalc::testing
