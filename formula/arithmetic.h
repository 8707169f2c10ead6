// The arithmetic model of the formula engine: double operands, each operation
// computed in 80-bit extended precision and rounded once to a double. Faults
// (zero divisor, a logarithm or root outside its domain, a result outside the
// double range, a value outside the 64-bit integer range) are found by
// explicit checks and answered as kFault. A fault is never kept: whoever
// calls an operation tests its answer with isFault before storing or using
// it, so no value holds an infinity or a NaN. An operation given kFault
// answers kFault, so a chain of operations is tested once at its end.
// (Answering rather than throwing lets a failing formula end as cheaply as a
// good one: unwinding its nested levels cost many good calculations.)
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/data.h"

namespace gascalc::arith {

inline constexpr double kFault = std::numeric_limits<double>::quiet_NaN();
inline bool isFault(double x) { return std::isnan(x); }
inline bool isFault(long double x) { return std::isnan(x); }

// Rounds to a double; a result that is no finite double is a fault. An
// infinity or NaN stays one in the narrowing, so one test covers both.
inline double stored(double d) {
    if (!std::isfinite(d)) [[unlikely]]
        return kFault;
    return d;
}
inline double stored(long double x) { return stored(static_cast<double>(x)); }

namespace detail {

constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;

inline int exponentField(double x) { return static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7FF); }
inline std::uint64_t significand(double x) { return (std::bit_cast<std::uint64_t>(x) & kFraction) | kHidden; }

}  // namespace detail

// a + b and a × b rounded as the model rounds them: to the 64 bits of the
// extended format, then to a double. They take the double unit's single
// rounding wherever it provably gives the same double, inline, since
// formulas spend much of their time here.
//
// Rounding the exact result x to 64 bits and then to 53 gives RN53(x) unless
// the first rounding lands on a midpoint between two doubles: midpoints lie
// on the 64-bit grid, so it cannot step over one. The double unit computes
// RN53(x) directly, and is taken when no such landing is possible.

// Two doubles at most 10 binary orders apart have a sum of at most 64 bits,
// which the first rounding leaves exact. (A zero or subnormal operand has
// field 0, below its true order, so the test stays on the safe side.)
[[gnu::always_inline]] inline double sum(double a, double b) {
    const int apart = detail::exponentField(a) - detail::exponentField(b);
    if (apart >= -10 && apart <= 10) return stored(a + b);
    return stored(static_cast<long double>(a) + b);
}

// The exact product of two normal doubles is the 105- or 106-bit product of
// their significands; the 52 or 53 bits below the double's last place decide
// the rounding. The first rounding lands on the midpoint only when those bits
// lie within one 64-bit unit of it; elsewhere, and for a normal result, the
// double product is the model's.
[[gnu::always_inline]] inline double product(double a, double b) {
    const int ea = detail::exponentField(a);
    const int eb = detail::exponentField(b);
    const int field = ea + eb - 1023;  // of the result, or one less
    if (ea != 0 && eb != 0 && field >= 1 && field <= 2044) {
        __extension__ using Wide = unsigned __int128;
        const Wide exact = static_cast<Wide>(detail::significand(a)) * detail::significand(b);
        const int below = (exact >> 105) != 0 ? 53 : 52;
        const std::uint64_t rest = static_cast<std::uint64_t>(exact) & ((std::uint64_t{1} << below) - 1);
        const std::uint64_t half = std::uint64_t{1} << (below - 1);
        const std::uint64_t unit64 = std::uint64_t{1} << (below - 11);
        if (rest + unit64 <= half || rest >= half + unit64) return stored(a * b);
    }
    return stored(static_cast<long double>(a) * b);
}

// b = 0: fault.
inline long double quotient(long double a, long double b) { return b == 0 ? kFault : a / b; }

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

// The power operator "^" of the formula language.
double power(double a, double b);

}  // namespace gascalc::arith
