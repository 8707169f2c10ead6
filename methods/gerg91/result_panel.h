// The GERG-91 mod result panel: z and K as read-only texts.
//
// Outer points:
//   eventIn[0]  show the latest z and K (each box pulls its dataIn slot)
//   eventIn[1]  raise the result box
//   dataIn[0]   z
//   dataIn[1]   K
#pragma once

#include "methods/two_box_result_panel.h"

namespace gascalc::gerg91 {

class ResultPanel : public TwoBoxResultPanel {
public:
    ResultPanel(THIMultiElement& owner, THIWin* parentControl);

    THIGroupBox* const GergResultBox = ResultBox;
};

}  // namespace gascalc::gerg91
