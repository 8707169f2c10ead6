// Where NX-19 mod defines F. The method gives F as three texts, each for one
// range of the reduced pressure Ра and of dТа = Та − 1.09 (as the method's
// implementations in GOST flow computers have them); the scheme's F text
// joins the three and, outside them all, extrapolates one of its branches.
#pragma once

namespace gascalc::nx19 {

// 0 ≤ Ра ≤ 2 with 0 ≤ dТа ≤ 0.3;
// 0 ≤ Ра < 1.3 with −0.25 ≤ dТа < 0;
// 1.3 ≤ Ра < 2 with −0.21 ≤ dТа < 0.
constexpr bool hasDefinedF(double pa, double dta) {
    if (dta >= 0) return pa >= 0 && pa <= 2 && dta <= 0.3;
    if (pa >= 0 && pa < 1.3) return dta >= -0.25;
    return pa >= 1.3 && pa < 2 && dta >= -0.21;
}

}  // namespace gascalc::nx19
