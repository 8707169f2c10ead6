/*
 * Implements the model's roots, logarithms, exponent and the power operator, each answering kFault
 * rather than an infinity or NaN.
 */
#include "formula/arithmetic.h"

#include <cmath>

namespace gascalc::arith {

namespace {

constexpr long double kLog2E = 1.442695040888963407359924681001892137L;

}  // namespace

long double squareRoot(long double x) { return x < 0 ? kFault : std::sqrt(x); }

long double log2Of(long double x) { return x > 0 ? std::log2(x) : kFault; }

long double lnOf(long double x) { return x > 0 ? std::log(x) : kFault; }

long double expOf(long double x) { return std::exp2(x * kLog2E); }

double wholePower(double a, std::int32_t n) {
    if (n == 2) return product(a, a);  // the one squaring, rounded once
    // For n <= 0 the base becomes 1/a, so 0^-1 and 0^0 both fault.
    long double base = n > 0 ? static_cast<long double>(a) : quotient(1.0L, a);
    if (isFault(base)) return kFault;  // a^0 of a zero base too
    // Negating in unsigned keeps INT32_MIN valid: it gives k = 2147483648.
    std::uint32_t k = n > 0 ? static_cast<std::uint32_t>(n) : 0u - static_cast<std::uint32_t>(n);
    long double result = 1.0L;
    while (k != 0) {
        if (k & 1u) result *= base;
        k >>= 1;
        // The squaring after the last bit would go unused, so it is skipped.
        if (k != 0) base *= base;
    }
    return stored(result);
}

double realPower(double a, double b) { return stored(expOf(b * lnOf(a))); }

double power(double a, double b) {
    // The range test precedes the cast, since converting an out-of-range double to int32 is
    // undefined.
    if (b == std::rint(b) && b >= -2147483648.0 && b <= 2147483647.0) {
        return wholePower(a, static_cast<std::int32_t>(b));
    }
    // 0^0.5 answers 0 here, whereas lnOf(0) would fault.
    if (a == 0 && b > 0) return 0.0;
    return realPower(a, b);
}

}  // namespace gascalc::arith
