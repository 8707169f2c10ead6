#include "formula/arithmetic.h"

#include <cmath>

namespace gascalc::arith {

namespace {

constexpr long double kLog2E = 1.442695040888963407359924681001892137L;

constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;

int exponentField(double x) { return static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7FF); }
std::uint64_t significand(double x) { return (std::bit_cast<std::uint64_t>(x) & kFraction) | kHidden; }

}  // namespace

// Rounding the exact result x to 64 bits and then to 53 gives RN53(x) unless
// the first rounding lands on a midpoint between two doubles: midpoints lie
// on the 64-bit grid, so it cannot step over one. The double unit computes
// RN53(x) directly, and is taken when no such landing is possible.

// Two doubles at most 10 binary orders apart have a sum of at most 64 bits,
// which the first rounding leaves exact. (A zero or subnormal operand has
// field 0, below its true order, so the test stays on the safe side.)
double sum(double a, double b) {
    const int apart = exponentField(a) - exponentField(b);
    if (apart >= -10 && apart <= 10) return stored(a + b);
    return stored(static_cast<long double>(a) + b);
}

// The exact product of two normal doubles is the 105- or 106-bit product of
// their significands; the 52 or 53 bits below the double's last place decide
// the rounding. The first rounding lands on the midpoint only when those bits
// lie within one 64-bit unit of it; elsewhere, and for a normal result, the
// double product is the model's.
double product(double a, double b) {
    const int ea = exponentField(a);
    const int eb = exponentField(b);
    const int field = ea + eb - 1023;  // of the result, or one less
    if (ea != 0 && eb != 0 && field >= 1 && field <= 2044) {
        __extension__ using Wide = unsigned __int128;
        const Wide exact = static_cast<Wide>(significand(a)) * significand(b);
        const int below = (exact >> 105) != 0 ? 53 : 52;
        const std::uint64_t rest = static_cast<std::uint64_t>(exact) & ((std::uint64_t{1} << below) - 1);
        const std::uint64_t half = std::uint64_t{1} << (below - 1);
        const std::uint64_t unit64 = std::uint64_t{1} << (below - 11);
        if (rest + unit64 <= half || rest >= half + unit64) return stored(a * b);
    }
    return stored(static_cast<long double>(a) * b);
}

long double squareRoot(long double x) {
    if (x < 0) throw ArithmeticFault();
    return std::sqrt(x);
}

long double log2Of(long double x) {
    if (!(x > 0)) throw ArithmeticFault();
    return std::log2(x);
}

long double lnOf(long double x) {
    if (!(x > 0)) throw ArithmeticFault();
    return std::log(x);
}

long double expOf(long double x) { return std::exp2(x * kLog2E); }

double wholePower(double a, std::int32_t n) {
    if (n == 2) return product(a, a);  // the one squaring, rounded once
    long double base = n > 0 ? static_cast<long double>(a) : quotient(1.0L, a);
    std::uint32_t k = n > 0 ? static_cast<std::uint32_t>(n) : 0u - static_cast<std::uint32_t>(n);
    long double result = 1.0L;
    while (k != 0) {
        if (k & 1u) result *= base;
        k >>= 1;
        if (k != 0) base *= base;
    }
    return stored(result);
}

double realPower(double a, double b) { return stored(expOf(b * lnOf(a))); }

std::int64_t truncToInt64(long double x) {
    const long double t = std::trunc(x);
    if (!(t >= -9223372036854775808.0L && t < 9223372036854775808.0L)) throw ArithmeticFault();
    return static_cast<std::int64_t>(t);
}

double power(double a, double b) {
    if (b == std::rint(b) && b >= -2147483648.0 && b <= 2147483647.0) {
        return wholePower(a, static_cast<std::int32_t>(b));
    }
    if (a == 0 && b > 0) return 0.0;
    return realPower(a, b);
}

}  // namespace gascalc::arith
