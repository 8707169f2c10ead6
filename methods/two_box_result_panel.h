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

#include "runtime/elements.h"

namespace gascalc {

struct ResultEvents {
    std::uint16_t show;
    std::uint16_t raise;
};

class TwoBoxResultPanel : public TClassMultiBase {
public:
    THIGroupBox* ResultBox;
    THILabel* CoefficientLabel;
    THIEdit* FactorResultEdit;
    THILabel* FactorLabel;
    THIEdit* CoefficientResultEdit;

protected:
    TwoBoxResultPanel(THIMultiElement& owner, THIWin* parentControl, const char* caption, ResultEvents events);

private:
    void create(THIWin* parentControl, const char* caption);
    void wire(ResultEvents events);

    THIHub* ResultHub = nullptr;
};

}  // namespace gascalc
