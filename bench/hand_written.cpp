#include "bench/hand_written.h"

#include <cmath>
#include <limits>

namespace gascalc::bench {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

double roundTo(double x, double step) { return std::nearbyint(x / step) * step; }

// z is rounded first, and the coefficient is the rounded z over Zc, rounded again.
Compressibility rounded(const std::optional<reference::Factors>& f, double step) {
    if (!f) return {kNoValue, kNoValue};
    const double z = roundTo(f->z, step);
    return {z, roundTo(z / f->zc, step)};
}

}  // namespace

double gostK(double pbar, double pgauge, double t, double co2, double step) {
    const std::optional<double> k = reference::gostK({pbar, pgauge, t, co2});
    return k ? roundTo(*k, step) : kNoValue;
}

Compressibility gerg91(const GasInputs& in, double step) { return rounded(reference::gerg91(in), step); }

Compressibility nx19(const GasInputs& in, double step) { return rounded(reference::nx19(in), step); }

}  // namespace gascalc::bench
