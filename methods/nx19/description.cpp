/*
 * Gives NX-19 mod's entry in the program's list of methods. Each named input, result and hidden
 * cell is tied to the panel box that holds it through boxIn. The entry also carries the pressure
 * handling, the regions where F is defined and the uncertainty, and it says how the two panels are
 * created and driven by event and data index.
 */
#include "methods/nx19/description.h"

#include "methods/nx19/f_ranges.h"
#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"
#include "methods/nx19/uncertainty.h"

namespace gascalc {

// The panel numbers are point indices. raiseInput 0 and calculate 1 are the input panel's
// eventIn[0] and eventIn[1], and values 2 counts its two dataOut points, Zfc and Kc. show 1 and
// raiseResult 0 match ResultPanel's settings.
const MethodDescription& nx19::description() {
    using In = InputPanel;
    using Out = ResultPanel;
    // Built once, on the first call, and returned by reference after that. The cells include
    // PrecisionEdit from MethodInputPanel, so the rounding step has a name, Precision, like the
    // intermediate values.
    static const MethodDescription method = {
        .name = "nx19",
        .title = "NX-19 mod",
        .russianTitle = "NX-19 мод.",
        .tab = "Расчет по NX-19",
        .inputs = gasStateInputs<In>("kgf/cm2"),
        .results = {{"z", "Zfc", "Zфc", boxIn<Out, &Out::FactorResultEdit>},
                    {"K", "Kc", "Кc", boxIn<Out, &Out::CoefficientResultEdit>}},
        .cells = {{"Pabs", boxIn<In, &In::PabsEdit>},     {"Ppk", boxIn<In, &In::PpkEdit>},
                  {"Pa", boxIn<In, &In::PaEdit>},         {"T", boxIn<In, &In::TEdit>},
                  {"Tpk", boxIn<In, &In::TpkEdit>},       {"Ta", boxIn<In, &In::TaEdit>},
                  {"dTa", boxIn<In, &In::DTaEdit>},       {"F", boxIn<In, &In::FEdit>},
                  {"Q1", boxIn<In, &In::Q1Edit>},         {"Qo", boxIn<In, &In::QoEdit>},
                  {"Vo", boxIn<In, &In::VoEdit>},         {"V1", boxIn<In, &In::V1Edit>},
                  {"V2", boxIn<In, &In::V2Edit>},         {"Zfc", boxIn<In, &In::ZfcEdit>},
                  {"TpkStd", boxIn<In, &In::TpkStdEdit>}, {"PaStd", boxIn<In, &In::PaStdEdit>},
                  {"TaStd", boxIn<In, &In::TaStdEdit>},   {"dTaStd", boxIn<In, &In::DTaStdEdit>},
                  {"FStd", boxIn<In, &In::FStdEdit>},     {"Q1Std", boxIn<In, &In::Q1StdEdit>},
                  {"QoStd", boxIn<In, &In::QoStdEdit>},   {"VoStd", boxIn<In, &In::VoStdEdit>},
                  {"V1Std", boxIn<In, &In::V1StdEdit>},   {"V2Std", boxIn<In, &In::V2StdEdit>},
                  {"Zc", boxIn<In, &In::ZcEdit>},         {"Kc", boxIn<In, &In::KcEdit>},
                  {"Precision", boxIn<In, &In::PrecisionEdit>}},
        // The formulas add the two pressures as they are.
        .physical = {.pbarToPressure = 1, .pgaugeToPressure = 1, .fractions = false},
        .ranges = {fRanges()},
        .uncertainty = &uncertainty(),
        .panels = {.input = creatorOf<In>,
                   .result = creatorOf<Out>,
                   .raiseInput = 0,
                   .calculate = 1,
                   .show = 1,
                   .raiseResult = 0,
                   .values = 2},
    };
    return method;
}

}  // namespace gascalc
