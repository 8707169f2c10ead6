#include "bench/hand_written.h"

#include <cmath>

namespace gascalc::bench {

namespace {

double roundTo(double x, double step) { return std::nearbyint(x / step) * step; }
double square(double x) { return x * x; }
double cube(double x) { return x * x * x; }

// Quadratics in T with coefficients per unit of T and of T².
double quadratic(double c0, double c1, double c2, double t) { return c0 + c1 * t + c2 * t * t; }

double nx19F(double pa, double dta) {
    if (dta >= 0)
        return 75e-5 * std::pow(pa, 2.3) / std::pow(2.718282, 20 * dta) +
               11e-4 * std::sqrt(dta) * square(pa * (2.17 - pa + 1.4 * std::sqrt(dta)));
    if (pa < 1.3) return 75e-5 * std::pow(pa, 2.3) * (2 - std::pow(2.718282, 20 * dta)) + 1.317 * pa * (1.69 - pa * pa) * std::pow(dta, 4);
    return 75e-5 * std::pow(pa, 2.3) * (2 - std::pow(2.718282, 20 * dta)) +
           0.455 * (1.3 - pa) * (1.69 * std::pow(2, 1.25) - pa * pa) *
               (dta * (0.03249 + 18.028 * dta * dta) + dta * dta * (2.0167 + dta * dta * (42.844 + 200 * dta * dta)));
}

// The NX-19 mod compressibility factor at reduced temperature ta and pressure pa.
double nx19Factor(double ta, double pa) {
    const double f = nx19F(pa, ta - 1.09);
    const double q1 = std::pow(ta, 5) / (ta * ta * (6.60756 * ta - 4.42646) + 3.22706);
    const double qo = (ta * ta * (1.77218 - 0.8879 * ta) + 0.305131) * q1 / std::pow(ta, 4);
    const double vo = qo * (q1 - qo * qo) + 0.1 * q1 * pa * (f - 1);
    const double v1 = 2 * q1 / 3 - qo * qo;
    const double v2 = std::cbrt(vo + std::sqrt(vo * vo + cube(v1)));
    return square(1 + 0.00132 / std::pow(ta, 3.25)) / (v1 / v2 - v2 + qo) * pa / 10;
}

}  // namespace

double gostK(double pbar, double pgauge, double t, double co2, double step) {
    return roundTo(1.00185 + (pbar * 13.595 + pgauge * 10000) * 0.00000980665 *
                                 (0.0523625 - 20.5799 / (273.15 + t) - 0.244369 * co2),
                   step);
}

Compressibility gerg91(const GasInputs& in, double step) {
    const double pabs = in.pgauge + in.pbar;
    const double xa = in.n2 / 100;
    const double xy = in.co2 / 100;
    const double t = in.t + 273.15;
    const double xe = 1 - xy - xa;
    const double zc = 1 - square(0.0741 * in.density - 0.006 - 0.063 * xa - 0.0575 * xy);
    const double me = (24.05525 * zc * in.density - 28.0135 * xa - 44.01 * xy) / xe;
    const double h = 128.64 + 47.479 * me;
    const double b1 = quadratic(-0.425468, 2.865e-3, -4.62073e-6, t) +
                      quadratic(8.77118e-4, -5.56281e-6, 8.8151e-9, t) * h +
                      quadratic(-8.24747e-7, 4.31436e-9, -6.08319e-12, t) * h * h;
    const double b2 = quadratic(-0.1446, 7.4091e-4, -9.1195e-7, t);
    const double b23 = quadratic(-0.339693, 1.61176e-3, -2.04429e-6, t);
    const double b3 = quadratic(-0.86834, 4.0376e-3, -5.1657e-6, t);
    const double c1 = quadratic(-0.302488, 1.95861e-3, -3.16302e-6, t) +
                      quadratic(6.46422e-4, -4.22876e-6, 6.88157e-9, t) * h +
                      quadratic(-3.32805e-7, 2.2316e-9, -3.67713e-12, t) * h * h;
    const double c2 = quadratic(7.8498e-3, -3.9895e-5, 6.1187e-8, t);
    const double c3 = quadratic(2.0513e-3, 3.4888e-5, -8.3703e-8, t);
    const double c223 = quadratic(5.52066e-3, -1.68609e-5, 1.57169e-8, t);
    const double c233 = quadratic(3.58783e-3, 8.06674e-6, -3.25798e-8, t);
    const double bStar = 0.72 + 1.875e-5 * square(320 - t);
    const double cStar = 0.92 + 0.0013 * (t - 270);
    const double bm = xe * xe * b1 + xe * xa * bStar * (b1 + b2) - 1.73 * xe * xy * std::sqrt(b1 * b3) + xa * xa * b2 +
                      2 * xa * xy * b23 + xy * xy * b3;
    const double cm = cube(xe) * c1 + 3 * xe * xe * xa * cStar * std::cbrt(c1 * c1 * c2) +
                      2.76 * xe * xe * xy * std::cbrt(c1 * c1 * c3) + 3 * xe * xa * xa * cStar * std::cbrt(c2 * c2 * c1) +
                      6.6 * xe * xa * xy * std::cbrt(c1 * c2 * c3) + 2.76 * xe * xy * xy * std::cbrt(c3 * c3 * c1) +
                      cube(xa) * c2 + 3 * xa * xa * xy * c223 + 3 * xa * xy * xy * c233 + cube(xy) * c3;
    const double b = 1000 * pabs / (2.7715 * t);
    const double b0 = b * bm;
    const double c0 = b * b * cm;
    const double a1 = 1 + b0;
    const double a0 = 1 + 1.5 * (b0 + c0);
    const double a2 = std::cbrt(a0 - std::sqrt(a0 * a0 - cube(a1)));
    const double z = roundTo((1 + a2 + a1 / a2) / 3, step);
    return {z, roundTo(z / zc, step)};
}

Compressibility nx19(const GasInputs& in, double step) {
    const double pabs = (in.pbar + in.pgauge) * 0.0980665;
    const double ppk = 2.9585 * (1.608 - 0.05994 * in.density + in.co2 / 100 - 0.392 * in.n2 / 100);
    const double tpk = 88.25 * (0.9915 + 1.759 * in.density - in.co2 / 100 - 1.681 * in.n2 / 100);
    const double zfc = roundTo(nx19Factor(0.71892 * (in.t + 273.15) / tpk + 0.0007, 0.6714 * (pabs / ppk) + 0.0147), step);
    const double zc = nx19Factor(0.71892 * 293.15 / tpk + 0.0007, 0.6714 * 0.101325 / ppk + 0.0147);
    return {zfc, roundTo(zfc / zc, step)};
}

}  // namespace gascalc::bench
