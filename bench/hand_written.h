// The three methods in plain double arithmetic (tests/reference), rounded as
// the panels round, for the benchmarks only: the floor that a calculation
// through the schemes is compared with.
#pragma once

#include "tests/reference/reference.h"

namespace gascalc::bench {

using GasInputs = reference::GasInputs;

struct Compressibility {
    double z, k;
};

// NaN where the method has no value.
double gostK(double pbar, double pgauge, double t, double co2, double step);
Compressibility gerg91(const GasInputs& in, double step);
Compressibility nx19(const GasInputs& in, double step);

}  // namespace gascalc::bench
