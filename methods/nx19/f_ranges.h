// Where NX-19 mod defines F. The method gives F as three texts, each for one
// range of the reduced pressure Ра and of dТа = Та − 1.09 (as the method's
// implementations in GOST flow computers have them); the scheme's F text
// joins the three and, outside them all, extrapolates one of its branches.
#pragma once

#include "methods/warnings.h"

namespace gascalc::nx19 {

// 0 ≤ Ра ≤ 2 with 0 ≤ dТа ≤ 0.3;
// 0 ≤ Ра < 1.3 with −0.25 ≤ dТа < 0;
// 1.3 ≤ Ра < 2 with −0.21 ≤ dТа < 0;
// in the cells Pa and dTa at working conditions, PaStd and dTaStd at standard ones.
const Ranges& fRanges();

inline bool hasDefinedF(double pa, double dta) {
    const double state[] = {pa, dta};
    return fRanges().contain(state);
}

}  // namespace gascalc::nx19
