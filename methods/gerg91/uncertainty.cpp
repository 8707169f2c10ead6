#include "methods/gerg91/uncertainty.h"

namespace gascalc {

const UncertaintyFacts& gerg91::uncertainty() {
    // GOST 30319.2-96, Table 1, the GERG-91 mod column, row by row.
    static constexpr double kTable1[9] = {0.11, 0.11, 0.11, 0.12, 0.15, 0.16, 0.14, 0.15, 0.18};
    static const UncertaintyFacts facts = {
        .result = "K",
        // §3.2.1 allows GERG-91 mod beyond the table too: 12–30 MPa at 260–340 K,
        // with δ = 3.0 %; taken for the gases the table covers (ρc 0.67–0.82),
        // above the table's 12 MPa.
        .bands = table1Bands(kTable1, {{.region = {.density = {{0.67, true}, {0.82, true}},
                                                   .T = {{260, true}, {340, true}},
                                                   .p = {{12, false}, {30, true}}},
                                        .delta = 3.0}}),
        // §4, formula (86), the coefficients of GERG-91 mod.
        .sensitivities = {.T = {-0.38e-4, 0.41e-3},
                          .p = {-0.8e-4, 0.29e-2},
                          .density = {-0.01, 0.1},
                          .xa = {-0.74e-2, 0.075},
                          .xy = {-0.85e-2, 0.085}},
        // §3.2.1: for main pipelines, ρc 0.668–0.70 kg/m3, 250–330 K, p up to 12 MPa.
        .recommended = {.density = {{0.668, true}, {0.70, true}},
                        .T = {{250, true}, {330, true}},
                        .p = {{0, false}, {12, true}}},
        // The pressure boxes are in MPa.
        .pressureToMPa = 1,
    };
    return facts;
}

}  // namespace gascalc
