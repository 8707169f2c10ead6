/*
 * Builds the result panel that GERG-91 mod and NX-19 mod share. The constructor makes the group
 * box, the connector, and the labels, edits and hub. It then wires the connector's two event
 * inputs to the hub and the box, and wires the hub outputs and outer data inputs to the edits.
 */
#include "methods/two_box_result_panel.h"

namespace gascalc {

TwoBoxResultPanel::TwoBoxResultPanel(THIMultiElement& owner, THIWin* parentControl, const char* caption,
                                     ResultEvents events) {
    ResultBox = makeResultBox(parentControl, caption);
    connector = make<THIEditMulti>(2, 0);
    // This must run before both wiring steps, because they use ResultHub and the two edits that
    // only createResults makes.
    createResults();
    attach(connector, owner);
    wireOuterPoints(events);
    wireResults();
    mainControl = ResultBox;
}

void TwoBoxResultPanel::createResults() {
    CoefficientLabel = fixedLabel("Коэффициент сжимаемости", {4, 11, 74, 27});
    FactorResultEdit = readout({259, 16, 80, 20});
    FactorLabel = fixedLabel("Фактор сжимаемости", {184, 11, 74, 27});
    CoefficientResultEdit = readout({80, 16, 80, 20});
    ResultHub = make<THIHub>(2, 1);
}

void TwoBoxResultPanel::wireOuterPoints(ResultEvents events) {
    connector->eventIn[events.show] = to<&THIHub::fireAll>(ResultHub);
    connector->eventIn[events.raise] = to<&THIWin::show>(ResultBox);
}

void TwoBoxResultPanel::wireResults() {
    // Output and data index agree for each edit: 0 is the factor and 1 is the coefficient.
    // Changing one side alone would show the wrong number in a box.
    ResultHub->outputs[0] = setTextOf(FactorResultEdit);
    ResultHub->outputs[1] = setTextOf(CoefficientResultEdit);
    FactorResultEdit->textSource = outerInput(0);
    CoefficientResultEdit->textSource = outerInput(1);
}

}  // namespace gascalc
