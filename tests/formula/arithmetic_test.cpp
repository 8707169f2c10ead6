#include "tests/formula/formula_fixture.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "formula/arithmetic.h"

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

// arith::sum and arith::product take the double unit's single rounding where
// it gives the model's double; both must agree bit for bit with the model's
// two roundings everywhere, faults included.
class ModelRounding : public ::testing::Test {
protected:
    // The double's bits, or a marker for a fault.
    template <class F>
    static std::uint64_t outcome(F f) {
        const double x = f();
        return arith::isFault(x) ? ~std::uint64_t{0} : std::bit_cast<std::uint64_t>(x);
    }

    // Random signs, orders across the whole range (zero and subnormal ones
    // included) and significands, often short ones.
    double randomDouble() {
        const std::uint64_t sign = rng() & 1;
        const std::uint64_t field = rng() % 8 == 0 ? rng() % 2047 : 1023 + rng() % 120 - 60;
        std::uint64_t fraction = rng() & ((std::uint64_t{1} << 52) - 1);
        if (rng() % 4 == 0) fraction &= ~((std::uint64_t{1} << (rng() % 53)) - 1);
        return std::bit_cast<double>(sign << 63 | field << 52 | fraction);
    }

    std::mt19937_64 rng{20240601};
};

TEST_F(ModelRounding, SumAndProductEqualTheTwoRoundingsBitForBit) {
    int sumsThatDiffer = 0;  // where the double unit alone would be wrong
    int productsThatDiffer = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        const double a = randomDouble();
        // Near orders, so that sums cancel, carry and fall on the 10-order boundary.
        const double b = i % 2 == 0 ? randomDouble() : std::ldexp(randomDouble(), static_cast<int>(rng() % 30) - 15);
        const auto modelSum = outcome([&] { return arith::stored(static_cast<long double>(a) + b); });
        const auto modelProduct = outcome([&] { return arith::stored(static_cast<long double>(a) * b); });
        ASSERT_EQ(outcome([&] { return arith::sum(a, b); }), modelSum) << a << " + " << b;
        ASSERT_EQ(outcome([&] { return arith::product(a, b); }), modelProduct) << a << " * " << b;
        if (modelSum != outcome([&] { return arith::stored(a + b); })) ++sumsThatDiffer;
        if (modelProduct != outcome([&] { return arith::stored(a * b); })) ++productsThatDiffer;
    }
    EXPECT_GT(sumsThatDiffer, 0);
    EXPECT_GT(productsThatDiffer, 0);
}

TEST_F(ModelRounding, ProductsNearTheMidpointBetweenDoubles) {
    // 1 + 2^-52·k squared: the bits below the last place of the square pass
    // close to the midpoint for many k; each must match the model.
    for (std::uint64_t k = 1; k < 200'000; ++k) {
        const double a = 1.0 + std::ldexp(static_cast<double>(k), -52);
        const double b = 1.0 + std::ldexp(static_cast<double>(k * 3 + 1), -40);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(arith::product(a, a)),
                  std::bit_cast<std::uint64_t>(arith::stored(static_cast<long double>(a) * a)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(arith::product(a, b)),
                  std::bit_cast<std::uint64_t>(arith::stored(static_cast<long double>(a) * b)));
    }
}

}  // namespace
}  // namespace gascalc::testing
