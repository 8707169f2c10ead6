// The arithmetic model of the formula engine: double operands, each operation
// computed in 80-bit extended precision and rounded once to a double. Faults
// (zero divisor, a logarithm or root outside its domain, a result outside the
// double range, a value outside the 64-bit integer range) are found by
// explicit checks and thrown as ArithmeticFault, so no value holds an
// infinity or a NaN.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "runtime/data.h"

namespace gascalc::arith {

// Rounds to a double; a result that is no finite double is a fault. An
// infinity or NaN stays one in the narrowing, so one test covers both.
inline double stored(double d) {
    if (!std::isfinite(d)) throw ArithmeticFault();
    return d;
}
inline double stored(long double x) { return stored(static_cast<double>(x)); }

// a + b and a × b rounded as the model rounds them: to the 64 bits of the
// extended format, then to a double. They take the double unit's single
// rounding wherever it provably gives the same double (see arithmetic.cpp).
double sum(double a, double b);
double product(double a, double b);

// b = 0: fault.
inline long double quotient(long double a, long double b) {
    if (b == 0) throw ArithmeticFault();
    return a / b;
}

long double squareRoot(long double x);               // x < 0: fault
long double log2Of(long double x);                   // x <= 0: fault
long double lnOf(long double x);                     // natural logarithm; x <= 0: fault
// e^x computed as 2^(x·log₂ e), log₂ e at full extended precision.
long double expOf(long double x);

// a^n by repeated squaring in extended precision; for n <= 0 the base is first
// replaced by 1/a, so a zero base is a fault there.
double wholePower(double a, std::int32_t n);
// e^(b·ln a); a <= 0 is a fault.
double realPower(double a, double b);

// Truncation toward zero to a 64-bit integer; outside that range: fault.
std::int64_t truncToInt64(long double x);

// The power operator "^" of the formula language.
double power(double a, double b);

}  // namespace gascalc::arith
