// The GOST 8.563.2-97 formula.
#pragma once

#include "methods/formula_text.h"

namespace gascalc::gost {

// K = 1.00185 + p·(0.0523625 − 20.5799/T − 0.244369·xCO2), with p the absolute
// pressure in MPa and T the absolute temperature, rounded to the step.
// %1 = pbar (mm Hg), %2 = pgauge (kgf/cm²), %3 = t (°C), %4 = CO2 mole fraction, %5 = the rounding step
inline constexpr FormulaText kKFormula = {
    5, "round((1.00185+(%1*13.595+(%2*10000))*0.00000980665*(0.0523625-20.5799/(273.15+%3)-0.244369*%4)),%5)"};

}  // namespace gascalc::gost
