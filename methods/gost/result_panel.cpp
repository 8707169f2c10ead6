/*
 * Builds the GOST 8.563.2-97 result panel: one formula reads its five arguments from the outer
 * data inputs, and outer event 0 runs it, writing the rounded K into the readout.
 */
#include "methods/gost/result_panel.h"

namespace gascalc {

gost::ResultPanel::ResultPanel(THIMultiElement& owner, THIWin* parentControl) {
    GostResultBox = makeResultBox(parentControl, "Коэфициент сжимаемости согласно ГОСТ 8.563.2-97");
    connector = make<THIEditMulti>(2, 0);
    createResult();
    attach(connector, owner);
    wireOuterPoints();
    wireFormula();
    mainControl = GostResultBox;
}

void gost::ResultPanel::createResult() {
    GostFormula = formula(kKFormula);
    GostResultEdit = readout({5, 15, 335, 20});
}

void gost::ResultPanel::wireOuterPoints() {
    connector->eventIn[0] = calcOf(GostFormula);
    connector->eventIn[1] = to<&THIWin::show>(GostResultBox);
}

void gost::ResultPanel::wireFormula() {
    // kGostInputCount is the formula text's argument count, so the loop always binds exactly as
    // many inputs as the text has placeholders.
    for (std::uint16_t i = 0; i < kGostInputCount; ++i) GostFormula->argSources[i] = outerInput(i);
    GostFormula->resultEvent = setTextOf(GostResultEdit);
}

}  // namespace gascalc
