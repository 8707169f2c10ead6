// The GOST 8.563.2-97 input panel: the four measured quantities and the
// precision stepper. It computes nothing but the rounding step.
//
// Outer points:
//   eventIn[0]  raise the panel
//   dataOut[0]  barometric pressure, mm Hg
//   dataOut[1]  gauge pressure, kgf/cm²
//   dataOut[2]  temperature, °C
//   dataOut[3]  mole fraction of carbon dioxide
//   dataOut[4]  rounding step, as text
#pragma once

#include "methods/method_panel.h"

namespace gascalc::gost {

class InputPanel : public MethodInputPanel {
public:
    InputPanel(THIMultiElement& owner, THIWin* parentControl);

    THIEdit* Co2FractionEdit;
    THIEdit* GaugePressureEdit;
    THIEdit* BarometricPressureEdit;
    THIEdit* TemperatureEdit;

private:
    void createInputs();
    void wireOuterPoints();

    // Elements only the panel's own wiring reaches.
    THIGroupBox* GostInputBox = nullptr;
};

}  // namespace gascalc::gost
