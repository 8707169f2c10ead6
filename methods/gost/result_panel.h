// The GOST 8.563.2-97 result panel: one closed formula gives the
// compressibility coefficient, rounded to the chosen step, and shows it.
//
// Outer points:
//   eventIn[0]  calculate and show
//   eventIn[1]  raise the panel
//   dataIn[0 … 4]  barometric pressure (mm Hg), gauge pressure (kgf/cm²),
//                  temperature (°C), CO2 mole fraction, rounding step
#pragma once

#include "methods/gost/formulas.h"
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
inline constexpr std::uint16_t kGostInputCount = gost::kKFormula.args;

}  // namespace gascalc
