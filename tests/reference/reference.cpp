/*
 * Computes gas compressibility by three methods from pressure, temperature, density and CO2/N2
 * percentages: gostK gives one factor k, while gerg91 and nx19 give Factors pairing z with a
 * second factor zc. The private helpers turn a division by zero, a root of a negative or a
 * fractional power of a negative into NaN, and NaN spreads through every later step. The public
 * functions test only their final values and return std::nullopt when one is not finite. For
 * NX-19, zc is the same formula taken at 0.101325 MPa and 293.15 K; for GERG-91, zc comes from
 * density and composition alone.
 */
#include "tests/reference/reference.h"

#include <cmath>
#include <limits>

namespace gascalc::reference {

namespace {

// A quiet NaN propagates through later arithmetic without raising anything.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Each helper answers NaN where the program's formula fails, so a failure
// anywhere in a chain leaves a NaN at its end.
double divide(double a, double b) { return b == 0 ? kNoValue : a / b; }
// NaN for a negative base and a fractional exponent, as the formulas fail.
double power(double base, double exponent) { return std::pow(base, exponent); }
double root(double x) { return std::sqrt(x); }
// The formulas write ^(1/3): a fractional power, so no root of a negative number.
double cubeRoot(double x) { return x < 0 ? kNoValue : std::cbrt(x); }
double sq(double x) { return x * x; }
double cube(double x) { return x * x * x; }
// a + b·t + c·t², the form of each temperature-dependent coefficient in gerg91.
double quadratic(double a, double b, double c, double t) { return a + b * t + c * t * t; }

// Also fails when zc is zero or NaN, since divide then yields NaN; for example, z = 0.98 with zc =
// 0 gives std::nullopt.
std::optional<Factors> valueOf(double z, double zc) {
    if (!std::isfinite(z) || !std::isfinite(divide(z, zc))) return std::nullopt;
    return Factors{z, zc};
}

// NX-19 mod: F chosen by the range of dТа and Ра; e written 2.718282.
double nx19F(double pa, double dta) {
    const double e = 2.718282;
    if (dta >= 0)
        return 75e-5 * divide(power(pa, 2.3), power(e, 20 * dta)) +
               11e-4 * root(dta) * sq(pa * (2.17 - pa + 1.4 * root(dta)));
    const double common = 75e-5 * power(pa, 2.3) * (2 - power(e, 20 * dta));
    // The exponent 4 is whole, so std::pow gives a real result even for the negative dta this
    // branch has.
    if (pa < 1.3) return common + 1.317 * pa * (1.69 - pa * pa) * power(dta, 4);
    const double d2 = dta * dta;
    // The polynomial in dta is nested in powers of d2 = dta².
    return common + 0.455 * (1.3 - pa) * (1.69 * power(2, 1.25) - pa * pa) *
                        (dta * (0.03249 + 18.028 * d2) + d2 * (2.0167 + d2 * (42.844 + 200 * d2)));
}

// NX-19 mod's compressibility factor at reduced pressure pa and temperature ta.
double nx19Factor(double pa, double ta) {
    // dТа is ta - 1.09.
    const double f = nx19F(pa, ta - 1.09);
    const double q1 = divide(power(ta, 5), ta * ta * (6.60756 * ta - 4.42646) + 3.22706);
    const double qo = divide((ta * ta * (1.77218 - 0.8879 * ta) + 0.305131) * q1, power(ta, 4));
    const double vo = qo * (q1 - qo * qo) + 0.1 * q1 * pa * (f - 1);
    const double v1 = 2 * q1 / 3 - qo * qo;
    // The closed-form root of the cubic: a negative radicand or a negative argument to cubeRoot
    // makes v2 NaN, and so the factor.
    const double v2 = cubeRoot(vo + root(vo * vo + cube(v1)));
    return sq(1 + divide(0.00132, power(ta, 3.25))) * divide(1, divide(v1, v2) - v2 + qo) * pa / 10;
}

}  // namespace

std::optional<double> gostK(const GostInputs& in) {
    const double p = (in.pbar * 13.595 + in.pgauge * 10000) * 0.00000980665;  // MPa
    // divide turns t = -273.15, a zero denominator, into NaN, so the call returns std::nullopt.
    const double k = 1.00185 + p * (0.0523625 - divide(20.5799, 273.15 + in.t) - 0.244369 * in.co2);
    if (!std::isfinite(k)) return std::nullopt;
    return k;
}

std::optional<Factors> gerg91(const GasInputs& in) {
    // The pressures are simply summed here, unlike the scaled sums in gostK and nx19; t is in
    // kelvin.
    const double p = in.pgauge + in.pbar;
    const double t = in.t + 273.15;
    // Fractions from percentages, with xe the remainder: n2 = 1 and co2 = 0.5 give xa = 0.01, xy =
    // 0.005 and xe = 0.985.
    const double xa = in.n2 / 100, xy = in.co2 / 100, xe = 1 - xy - xa;
    const double zc = 1 - sq(0.0741 * in.density - 0.006 - 0.063 * xa - 0.0575 * xy);
    // With no remainder (xe = 0), divide makes me NaN.
    const double me = divide(24.05525 * zc * in.density - 28.0135 * xa - 44.01 * xy, xe);
    const double h = 128.64 + 47.479 * me;

    const double b1 = quadratic(-0.425468, 2.865e-3, -4.62073e-6, t) +
                      quadratic(8.77118e-4, -5.56281e-6, 8.8151e-9, t) * h +
                      quadratic(-8.24747e-7, 4.31436e-9, -6.08319e-12, t) * h * h;
    const double c1 = quadratic(-0.302488, 1.95861e-3, -3.16302e-6, t) +
                      quadratic(6.46422e-4, -4.22876e-6, 6.88157e-9, t) * h +
                      quadratic(-3.32805e-7, 2.2316e-9, -3.67713e-12, t) * h * h;
    const double b2 = quadratic(-0.1446, 7.4091e-4, -9.1195e-7, t);
    const double b23 = quadratic(-0.339693, 1.61176e-3, -2.04429e-6, t);
    const double b3 = quadratic(-0.86834, 4.0376e-3, -5.1657e-6, t);
    const double c2 = quadratic(7.8498e-3, -3.9895e-5, 6.1187e-8, t);
    const double c3 = quadratic(2.0513e-3, 3.4888e-5, -8.3703e-8, t);
    const double c223 = quadratic(5.52066e-3, -1.68609e-5, 1.57169e-8, t);
    const double c233 = quadratic(3.58783e-3, 8.06674e-6, -3.25798e-8, t);
    const double bStar = 0.72 + 1.875e-5 * sq(320 - t);
    const double cStar = 0.92 + 0.0013 * (t - 270);

    // root(b1 * b3) is NaN when b1 and b3 differ in sign.
    const double bm = xe * xe * b1 + xe * xa * bStar * (b1 + b2) - 1.73 * xe * xy * root(b1 * b3) + xa * xa * b2 +
                      2 * xa * xy * b23 + xy * xy * b3;
    const double cm = cube(xe) * c1 + 3 * xe * xe * xa * cStar * cubeRoot(c1 * c1 * c2) +
                      2.76 * xe * xe * xy * cubeRoot(c1 * c1 * c3) + 3 * xe * xa * xa * cStar * cubeRoot(c2 * c2 * c1) +
                      6.6 * xe * xa * xy * cubeRoot(c1 * c2 * c3) + 2.76 * xe * xy * xy * cubeRoot(c3 * c3 * c1) +
                      cube(xa) * c2 + 3 * xa * xa * xy * c223 + 3 * xa * xy * xy * c233 + cube(xy) * c3;

    // The cubic in z, solved in closed form.
    const double b = divide(1000 * p, 2.7715 * t);
    // b0 and c0 scale the mixture's bm and cm by b and b².
    const double b0 = b * bm, c0 = b * b * cm;
    const double a1 = 1 + b0, a0 = 1 + 1.5 * (b0 + c0);
    // NaN when a0² < a1³ or when a0 minus the root is negative.
    const double a2 = cubeRoot(a0 - root(a0 * a0 - cube(a1)));
    // An a2 of zero fails through divide rather than giving infinity.
    const double z = (1 + a2 + divide(a1, a2)) / 3;
    return valueOf(z, zc);
}

std::optional<Factors> nx19(const GasInputs& in) {
    const double p = (in.pbar + in.pgauge) * 0.0980665;  // MPa
    const double ppk = 2.9585 * (1.608 - 0.05994 * in.density + in.co2 / 100 - 0.392 * in.n2 / 100);
    const double tpk = 88.25 * (0.9915 + 1.759 * in.density - in.co2 / 100 - 1.681 * in.n2 / 100);
    // Reduced pressure and temperature; a zero ppk or tpk fails through divide.
    const double pa = 0.6714 * divide(p, ppk) + 0.0147, ta = 0.71892 * divide(in.t + 273.15, tpk) + 0.0007;
    const double paStd = 0.6714 * divide(0.101325, ppk) + 0.0147, taStd = 0.71892 * divide(293.15, tpk) + 0.0007;
    const double z = nx19Factor(pa, ta);
    // Either factor failing gives std::nullopt through valueOf.
    return valueOf(z, nx19Factor(paStd, taStd));
}

}  // namespace gascalc::reference
