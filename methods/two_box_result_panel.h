// The result panel GERG-91 mod and NX-19 mod share: a group box with the
// compressibility factor (right) and coefficient (left) in read-only boxes,
// each beside its label. The two methods differ in the caption and in which
// outer event input shows the results and which raises the panel.
//
// Outer points:
//   eventIn[events.show]   each result box pulls its number through its dataIn slot
//   eventIn[events.raise]  raise the panel
//   dataIn[0]   the factor, shown in FactorResultEdit
//   dataIn[1]   the coefficient, shown in CoefficientResultEdit
#pragma once

#include <cstdint>

#include "methods/method_panel.h"

namespace gascalc {

struct ResultEvents {
    std::uint16_t show;
    std::uint16_t raise;
};

class TwoBoxResultPanel : public MethodPanel {
public:
    THIGroupBox* ResultBox;
    THILabel* CoefficientLabel;
    THIEdit* FactorResultEdit;
    THILabel* FactorLabel;
    THIEdit* CoefficientResultEdit;

protected:
    TwoBoxResultPanel(THIMultiElement& owner, THIWin* parentControl, const char* caption, ResultEvents events);

private:
    void createResults();
    void wireOuterPoints(ResultEvents events);
    void wireResults();

    THIHub* ResultHub = nullptr;
};

}  // namespace gascalc
