// The GERG-91 mod result sub-scheme: two read-only boxes that show K and z.
//
// Outer points:
//   eventIn[0]  show the latest z and K (each box pulls its dataIn slot)
//   eventIn[1]  raise the result box
//   dataIn[0]   z
//   dataIn[1]   K
#pragma once

#include "runtime/elements.h"

namespace gascalc {

namespace gerg91 {
class ResultPanel : public TClassMultiBase {
public:
    ResultPanel(THIMultiElement& owner, THIWin* parentControl);

    // The elements in creation order; the two labels have no field.
    THIGroupBox* GergResultBox = nullptr;
    THIEdit* FactorResultEdit = nullptr;
    THIEdit* CoefficientResultEdit = nullptr;
    THIHub* ResultHub = nullptr;
};
}  // namespace gerg91

}  // namespace gascalc
