/*
 * Builds the one GERG-91 mod MethodDescription that the program's method list reads, and returns a
 * reference to it. Its inputs and cells are found through InputPanel members and its two results
 * through ResultPanel. Its panel numbers match the outer points that InputPanel wires: event input
 * 0 raises the input box, event input 1 fires CalcHub, and data outputs 0 and 1 carry z and K.
 */
#include "methods/gerg91/description.h"

#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "methods/gerg91/uncertainty.h"

namespace gascalc {

// The cells follow CalcHub's outputs 0–28 in order, Pabs through K, with the precision box added
// last, so they are listed in calculation order.
const MethodDescription& gerg91::description() {
    using In = InputPanel;
    using Out = ResultPanel;
    // This is a function-local static, built on the first call, so every caller shares one object.
    // In .panels, values 2 means the result panel's data inputs 0 and 1 read z and K from the
    // connector's data outputs 0 and 1.
    static const MethodDescription method = {
        .name = "gerg91",
        .title = "GERG-91 mod",
        .russianTitle = "GERG-91 мод.",
        .tab = "Расчет по GERG-91",
        .inputs = gasStateInputs<In>("MPa"),
        .results = {{"z", "factor", "z", boxIn<Out, &Out::FactorResultEdit>},
                    {"K", "coefficient", "K", boxIn<Out, &Out::CoefficientResultEdit>}},
        .cells = {{"Pabs", boxIn<In, &In::PabsEdit>},   {"Xa", boxIn<In, &In::XaEdit>},
                  {"Xy", boxIn<In, &In::XyEdit>},       {"Xe", boxIn<In, &In::XeEdit>},
                  {"Zc", boxIn<In, &In::ZcEdit>},       {"Me", boxIn<In, &In::MeEdit>},
                  {"H", boxIn<In, &In::HEdit>},         {"T", boxIn<In, &In::TEdit>},
                  {"B1", boxIn<In, &In::B1Edit>},       {"B2", boxIn<In, &In::B2Edit>},
                  {"B23", boxIn<In, &In::B23Edit>},     {"B3", boxIn<In, &In::B3Edit>},
                  {"C1", boxIn<In, &In::C1Edit>},       {"C2", boxIn<In, &In::C2Edit>},
                  {"C3", boxIn<In, &In::C3Edit>},       {"C223", boxIn<In, &In::C223Edit>},
                  {"C233", boxIn<In, &In::C233Edit>},   {"BStar", boxIn<In, &In::BStarEdit>},
                  {"CStar", boxIn<In, &In::CStarEdit>}, {"Bm", boxIn<In, &In::BmEdit>},
                  {"Cm", boxIn<In, &In::CmEdit>},       {"b", boxIn<In, &In::bEdit>},
                  {"C0", boxIn<In, &In::C0Edit>},       {"B0", boxIn<In, &In::B0Edit>},
                  {"A1", boxIn<In, &In::A1Edit>},       {"A0", boxIn<In, &In::A0Edit>},
                  {"A2", boxIn<In, &In::A2Edit>},       {"z", boxIn<In, &In::zEdit>},
                  {"K", boxIn<In, &In::KEdit>},         {"Precision", boxIn<In, &In::PrecisionEdit>}},
        // The formulas add the two pressures as they are.
        .physical = {.pbarToPressure = 1, .pgaugeToPressure = 1, .fractions = false},
        .ranges = {},
        .uncertainty = &uncertainty(),
        .panels = {.input = creatorOf<In>,
                   .result = creatorOf<Out>,
                   .raiseInput = 0,
                   .calculate = 1,
                   .show = 0,
                   .raiseResult = 1,
                   .values = 2},
    };
    return method;
}

}  // namespace gascalc
