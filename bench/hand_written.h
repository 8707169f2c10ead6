// The three methods written as plain C++ for the benchmarks only: the floor
// that a calculation through the schemes is compared with. Double arithmetic,
// no texts, no cells; results rounded to the same step.
#pragma once

namespace gascalc::bench {

struct GasInputs {
    double pbar, pgauge, t, density, co2, n2;
};

struct Compressibility {
    double z, k;
};

double gostK(double pbar, double pgauge, double t, double co2, double step);
Compressibility gerg91(const GasInputs& in, double step);
Compressibility nx19(const GasInputs& in, double step);

}  // namespace gascalc::bench
