/*
 * Builds the GOST 8.563.2-97 method description once, on first call, and hands every caller the
 * same object. The four inputs and the one result are bound to boxes of the two panels, and the
 * Precision cell is exposed by name. The unit factors match the formula's own constants. With
 * calculate empty, there is no separate calculate event: the result panel's show event, 0, runs
 * the formula itself.
 */
#include "methods/gost/description.h"

#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"

namespace gascalc {

const MethodDescription& gost::description() {
    using In = InputPanel;
    using Out = ResultPanel;
    static const MethodDescription method = {
        .name = "gost",
        .title = "GOST 8.563.2-97",
        .russianTitle = "ГОСТ 8.563.2-97",
        .tab = "Расчет по ГОСТ 8.563.2-97",
        .inputs = {{"pbar", "mmHg", boxIn<In, &In::BarometricPressureEdit>},
                   {"pgauge", "kgf/cm2", boxIn<In, &In::GaugePressureEdit>},
                   {"t", "C", boxIn<In, &In::TemperatureEdit>},
                   {"co2", "frac", boxIn<In, &In::Co2FractionEdit>}},
        .results = {{"K", "coefficient", "K", boxIn<Out, &Out::GostResultEdit>}},
        .cells = {{"Precision", boxIn<In, &In::PrecisionEdit>}},
        // The absolute pressure as the formula forms it, in kgf/m2: mm Hg × 13.595 plus kgf/cm2 × 10000.
        .physical = {.pbarToPressure = 13.595, .pgaugeToPressure = 10000, .fractions = true},
        .ranges = {},
        // GOST 30319.2-96 gives no uncertainty for GOST 8.563.2-97.
        .uncertainty = nullptr,
        .panels = {.input = creatorOf<In>,
                   .result = creatorOf<Out>,
                   .raiseInput = 0,
                   .calculate = std::nullopt,
                   .show = 0,
                   .raiseResult = 1,
                   .values = kGostInputCount},
    };
    return method;
}

}  // namespace gascalc
