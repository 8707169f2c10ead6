#include "tests/formula/formula_fixture.h"

#include <cmath>

namespace gascalc::testing {
namespace {

using Arithmetic = FormulaTest;

TEST_F(Arithmetic, BasicOperations) {
    CHECK_EVAL("0.1 + 0.2", "0.3");
    CHECK_EXACT("0.1 + 0.2", 0.30000000000000004);
    CHECK_EVAL("2/3", "0.666666666666667");
    CHECK_EVAL("1/3", "0.333333333333333");
    CHECK_EVAL("7 - 10", "-3");
    CHECK_EVAL("-0", "0");
    CHECK_EVAL("(20 + 1)*0.0980665", "2.0593965");
    CHECK_EVAL("99999999999999999999", "100000000000000000000");
}

// Each operation is computed in extended precision and rounded once: the
// exact sum 1 + 2^-53 + 2^-75 becomes 1 + 2^-53 in extended precision, a tie
// that rounds to 1, where a double addition would give 1 + 2^-52.
TEST_F(Arithmetic, OperationsRoundThroughExtendedPrecision) {
    provide(0, TData::real(1.0));
    provide(1, TData::real(std::ldexp(1.0, -53) + std::ldexp(1.0, -75)));
    CHECK_EXACT("%1 + %2", 1.0);
}

TEST_F(Arithmetic, IntegerDivisionRoundsOperandsToEven) {
    CHECK_EVAL("7 div 2", "3");
    CHECK_EVAL("-7 div 2", "-3");
    CHECK_EVAL("-7 mod 2", "-1");
    CHECK_EVAL("7.5 div 2", "4");
    CHECK_EVAL("6.5 div 2", "3");
    CHECK_EVAL("7 div 2.5", "3");
    CHECK_ERROR("5 div 0", 1, 7);
    CHECK_ERROR("5 mod 0.4", 1, 9);
    CHECK_ERROR("9.3e18 div 1", 1, 12);
    CHECK_EVAL("7 mod -2", "1");  // a sign may follow a word operator
    CHECK_ERROR("-9223372036854775808 div -1", 1, 27);
    CHECK_ERROR("-9223372036854775808 mod -1", 1, 27);
}

TEST_F(Arithmetic, PowerRule) {
    CHECK_EVAL("(-2)^3", "-8");
    CHECK_EVAL("0^2", "0");
    CHECK_EVAL("0^0.5", "0");
    CHECK_EVAL("2^0.5", "1.4142135623731");
    CHECK_EVAL("2^(-2)", "0.25");
    CHECK_EVAL("5^0", "1");
    CHECK_EVAL("(-5)^0", "1");
    CHECK_EVAL("10^(-3)", "0.001");
    CHECK_EVAL("2^10", "1024");
    CHECK_EVAL("4^(1/2)", "2");
    CHECK_EVAL("1^1e20", "1");
    CHECK_EXACT("2^(-1074)", std::ldexp(1.0, -1074));
    CHECK_ERROR("0^0", 1, 3);
    CHECK_ERROR("0^(-1)", 1, 6);
    CHECK_ERROR("(-8)^(1/3)", 1, 10);
    CHECK_ERROR("(-2)^4294967296", 1, 15);  // whole, but beyond 32 bits
    CHECK_ERROR("10^400", 1, 6);
    CHECK_ERROR("2^0.5^4000", 1, 10);
}

TEST_F(Arithmetic, FaultsAreCalculationErrors) {
    CHECK_ERROR("1/0", 1, 3);
    CHECK_ERROR("1/(2-2)", 1, 7);
    CHECK_ERROR("1e400", 1, 5);
    CHECK_ERROR("1e308*10", 1, 8);
    CHECK_ERROR("1e308+1e308", 1, 11);
    CHECK_ERROR("-1e308-1e308", 1, 12);
    CHECK_ERROR("1e300/1e-300", 1, 12);
    CHECK_EVAL("1e-300/1e300", "0");  // underflow is no fault
}

}  // namespace
}  // namespace gascalc::testing
