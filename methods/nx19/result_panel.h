// The NX-19 mod result panel: Кc and Zфc as read-only texts.
//
// Outer points:
//   eventIn[0]  raise the panel (fired together with the input panel's eventIn[0])
//   eventIn[1]  display: each result box pulls its number through its dataIn slot
//   dataIn[0]   Zфc, shown in FactorResultEdit (the right-hand box)
//   dataIn[1]   Кc, shown in CoefficientResultEdit (the left-hand box)
#pragma once

#include "methods/two_box_result_panel.h"

namespace gascalc::nx19 {

class ResultPanel : public TwoBoxResultPanel {
public:
    ResultPanel(THIMultiElement& owner, THIWin* parentControl);

    THIGroupBox* const Nx19ResultBox = ResultBox;
};

}  // namespace gascalc::nx19
