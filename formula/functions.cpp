#include "formula/functions.h"

#include <cmath>

#include "formula/arithmetic.h"

namespace gascalc::functions {

namespace {

using namespace arith;

// The base of "ln" and of the inverse hyperbolic functions: the extended value
// of the literal, not e itself.
constexpr long double kBaseE = 2.718281828459045L;
// Beyond this magnitude the sine and cosine of the hardware give 0.
constexpr long double kTrigLimit = 9223372036854775808.0L;

long double ln(long double x) { return log2Of(x) / std::log2(kBaseE); }

long double cosine(long double a) { return std::fabs(a) >= kTrigLimit ? 0.0L : std::cos(a); }
long double sine(long double a) { return std::fabs(a) >= kTrigLimit ? 0.0L : std::sin(a); }

// e^x as the hyperbolic functions take it: rounded to a double.
long double roundedExp(long double x) { return stored(expOf(x)); }

long double value(Name f, long double x, long double angle) {
    switch (f) {
    case Name::Cos: return cosine(x * angle);
    case Name::Sin: return sine(x * angle);
    case Name::Tg: return std::tan(x * angle);
    case Name::Ctg: return quotient(1.0L, std::tan(x * angle));
    case Name::Arccos: return std::atan2(squareRoot(1 - x * x), x) / angle;
    case Name::Arcsin: return std::atan2(x, squareRoot(1 - x * x)) / angle;
    case Name::Arctg: return std::atan2(x, 1.0L) / angle;
    case Name::Arcctg: return std::atan2(1.0L, x) / angle;
    case Name::Ch: {
        const long double t = roundedExp(x);
        return (t + quotient(1.0L, t)) / 2;
    }
    case Name::Sh: {
        const long double t = roundedExp(x);
        return (t - quotient(1.0L, t)) / 2;
    }
    case Name::Th: {
        const long double u = roundedExp(2 * x);
        return (u - 1) / (u + 1);
    }
    case Name::Cth: {
        const long double u = roundedExp(2 * x);
        return quotient(u + 1, u - 1);
    }
    case Name::Arcch: return ln(x + squareRoot(x * x - 1));
    case Name::Arcsh: return ln(x + squareRoot(x * x + 1));
    case Name::Arcth: return ln(quotient(1 + x, 1 - x)) / 2;
    case Name::Arccth: return ln(quotient(x + 1, x - 1)) / 2;
    case Name::Lg: return log2Of(x) / std::log2(10.0L);
    case Name::Ln: return ln(x);
    case Name::Exp: return expOf(x);
    case Name::Sqr: return x * x;
    case Name::Sqrt: return squareRoot(x);
    case Name::Abs: return x >= 0 ? x : -x;
    case Name::Sign: return x < 0 ? -1.0L : (x > 0 ? 1.0L : x);
    default: return kFault;  // not a function of one argument
    }
}

}  // namespace

double unary(Name f, double x, double angleFactor) { return stored(value(f, x, angleFactor)); }

double atan(double y, double x, double angleFactor) {
    return stored(std::atan2(static_cast<long double>(y), static_cast<long double>(x)) / angleFactor);
}

double log(double base, double x) { return stored(quotient(log2Of(x), log2Of(base))); }

double stepped(Name f, double x, double step) {
    const long double q = quotient(x, step);
    long double whole;
    switch (f) {
    case Name::Round:
    case Name::Trunc: {
        const long double n = f == Name::Round ? std::rint(q) : std::trunc(q);
        if (!fitsInt64(n)) return kFault;
        // Through the integer, as the hardware stores it: a zero comes back unsigned.
        whole = static_cast<long double>(static_cast<std::int64_t>(n));
        break;
    }
    default: whole = q - std::trunc(q); break;
    }
    return stored(whole * step);
}

}  // namespace gascalc::functions
