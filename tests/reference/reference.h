// The three methods written once more in plain double arithmetic, straight
// from their published formulas: no formula texts, no cells, no rounding.
// The validation report holds the program against these, and the benchmarks
// time them as the floor of a calculation; they share no code with the
// formula engine or the scheme runtime.
//
// A method has no value (std::nullopt) exactly where the program's formulas
// fail: a root or a fractional power of a negative number, a division by zero.
#pragma once

#include <optional>

namespace gascalc::reference {

// GOST 8.563.2-97: barometric pressure mm Hg, gauge pressure kgf/cm²,
// temperature °C, CO2 as a mole fraction. Answers the coefficient K.
struct GostInputs {
    double pbar, pgauge, t, co2;
};
std::optional<double> gostK(const GostInputs& in);

// GERG-91 mod and NX-19 mod: temperature °C, density at standard conditions
// kg/m³, CO2 and N2 in mole per cent; pressures in MPa for GERG-91 mod and in
// kgf/cm² for NX-19 mod, as each method's input boxes take them.
struct GasInputs {
    double pbar, pgauge, t, density, co2, n2;
};

// The compressibility factor at working conditions (GERG-91 mod z, NX-19 mod
// Zфc) and at standard conditions (Zc); the coefficient K or Кc is z / zc.
struct Factors {
    double z, zc;
};
std::optional<Factors> gerg91(const GasInputs& in);
std::optional<Factors> nx19(const GasInputs& in);

}  // namespace gascalc::reference
