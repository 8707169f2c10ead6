#include "methods/nx19/uncertainty.h"

namespace gascalc {

const UncertaintyFacts& nx19::uncertainty() {
    // GOST 30319.2-96, Table 1, the NX-19 mod column, row by row.
    static constexpr double kTable1[9] = {0.11, 0.18, 0.21, 0.13, 0.40, 0.52, 0.52, 1.48, 1.72};
    static const UncertaintyFacts facts = {
        .result = "K",
        .bands = table1Bands(kTable1),
        // §4, formula (86), the coefficients of NX-19 mod.
        .sensitivities = {.T = {-0.26e-4, 0.34e-3},
                          .p = {0.14e-2, 0.24e-2},
                          .density = {-0.83e-2, 0.084},
                          .xa = {-0.56e-2, 0.057},
                          .xy = {-0.46e-2, 0.047}},
        // §3.2.1: for gas distribution to consumers, ρc 0.668–0.70 kg/m3, 250–290 K, p up to 3 MPa.
        .recommended = {.density = {{0.668, true}, {0.70, true}},
                        .T = {{250, true}, {290, true}},
                        .p = {{0, false}, {3, true}}},
        // The pressure boxes are in kgf/cm2, which the method's Pabs formula turns into MPa so.
        .pressureToMPa = 0.0980665,
    };
    return facts;
}

}  // namespace gascalc
