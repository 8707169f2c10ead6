// The GOST 8.563.2-97 result panel: one closed formula gives the
// compressibility coefficient, rounded to the chosen step, and shows it.
//
// Outer points:
//   eventIn[0]  calculate and show
//   eventIn[1]  raise the panel
//   dataIn[0 … 4]  barometric pressure (mm Hg), gauge pressure (kgf/cm²),
//                  temperature (°C), CO2 mole fraction, rounding step
#pragma once

#include "methods/method_panel.h"

namespace gascalc {

namespace gost {

class ResultPanel : public MethodPanel {
public:
    ResultPanel(THIMultiElement& owner, THIWin* parentControl);

    THIMathParse* GostFormula;
    THIEdit* GostResultEdit;

private:
    void createResult();
    void wireOuterPoints();
    void wireFormula();

    // Elements only the panel's own wiring reaches.
    THIGroupBox* GostResultBox = nullptr;
};

}  // namespace gost

// The five values the formula reads, one outer data input each.
inline constexpr std::uint16_t kGostInputCount = 5;

// K = 1.00185 + p·(0.0523625 − 20.5799/T − 0.244369·xCO2), with p the absolute
// pressure in MPa and T the absolute temperature, rounded to the step.
inline constexpr const char* kGostFormula =
    "round((1.00185+(%1*13.595+(%2*10000))*0.00000980665*(0.0523625-20.5799/(273.15+%3)-0.244369*%4)),%5)";

}  // namespace gascalc
