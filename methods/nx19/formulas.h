// The NX-19 mod formulas. Beside each, its arguments in order, by the names
// --details gives them: a name alone is an input box or an element's full
// result, "(cell)" the number a cell's text reads as.
#pragma once

#include "methods/formula_text.h"

namespace gascalc::nx19 {

// The absolute pressure in MPa, and the pseudo-critical pressure of the gas.
// %1 = pbar, %2 = pgauge
inline constexpr FormulaText kPabsFormula = {2, "(%1 + %2)*0.0980665"};
// %1 = density, %2 = co2, %3 = n2
inline constexpr FormulaText kPpkFormula = {3, "2.9585*(1.608-0.05994*%1+%2/100-0.392*%3/100)"};

// The two chains side by side: the same steps at working conditions (the
// measured state) and at standard conditions (0.101325 MPa and 293.15 K,
// written into the standard texts). Where both have the same text, one
// constant serves, its arguments given for each (working; standard). Qo and V1
// take their two arguments in the other order at standard conditions: those
// elements were drawn with their argument points wired the other way round,
// and each text keeps the order of its drawing, since a failure's message
// gives a position in the text. Zfc is rounded to the step, Zc is not.

// The pseudo-critical temperature: %1 = density, %2 = co2, %3 = n2 (both)
inline constexpr FormulaText kTpkFormula = {3, "88.25*(0.9915+1.759*%1-%2/100-1.681*%3/100)"};
// The reduced pressure and temperature, and dTa = Ta − 1.09.
// %1 = Pabs (cell), %2 = Ppk
inline constexpr FormulaText kPaFormula = {2, "0.6714*(%1/%2)+0.0147"};
// %1 = Ppk (cell)
inline constexpr FormulaText kPaStdFormula = {1, "0.6714*0.101325/%1+0.0147"};
// %1 = T, %2 = Tpk
inline constexpr FormulaText kTaFormula = {2, "0.71892*%1/%2+0.0007"};
// %1 = TpkStd
inline constexpr FormulaText kTaStdFormula = {1, "0.71892*293.15/%1+0.0007"};
// %1 = Ta; TaStd
inline constexpr FormulaText kDTaFormula = {1, "%1-1.09"};
// F by the range of dTa and Pa, all three branches in one text: the formula
// language has no conditional, so each branch is weighted by its 0-or-1 range
// test, and abs() keeps the root of the dTa ≥ 0 branch defined when dTa < 0.
// %1 = Pa, %2 = dTa (cell); %1 = PaStd, %2 = dTaStd
inline constexpr FormulaText kFFormula = {
    2,
    "(%2>=0)*(75*10^(-5)*%1^2.3/2.718282^(20*%2)+11*10^(-4)*abs(%2)^0.5*(%1*(2.17-%1+1.4*abs(%2)^0.5))^2)"
    "+(%2<0)*(%1<1.3)*(75*10^(-5)*%1^2.3*(2-2.718282^(20*%2))+1.317*%1*(1.69-%1^2)*%2^4)"
    "+(%2<0)*(%1>=1.3)*(75*10^(-5)*%1^2.3*(2-2.718282^(20*%2))+0.455*(1.3-%1)*(1.69*2^1.25-%1^2)"
    "*(%2*(0.03249+18.028*%2^2)+%2^2*(2.0167+%2^2*(42.844+200*%2^2))))"};
// The cubic's coefficients and its closed root.
// %1 = Ta (cell); TaStd (cell)
inline constexpr FormulaText kQ1Formula = {1, "%1^5/(%1^2*(6.60756*%1-4.42646)+3.22706)"};
// %1 = Ta (cell), %2 = Q1
inline constexpr FormulaText kQoFormula = {2, "(%1^2*(1.77218-0.8879*%1)+0.305131)*%2/%1^4"};
// %1 = Q1Std, %2 = TaStd (cell)
inline constexpr FormulaText kQoStdFormula = {2, "(%2^2*(1.77218-0.8879*%2)+0.305131)*%1/%2^4"};
// %1 = Qo, %2 = Q1 (cell), %3 = Pa (cell), %4 = F; %1 = QoStd, %2 = Q1Std (cell), %3 = PaStd (cell), %4 = FStd
inline constexpr FormulaText kVoFormula = {4, "%1*(%2-%1^2)+0.1*%2*%3*(%4-1)"};
// %1 = Q1, %2 = Qo (cell)
inline constexpr FormulaText kV1Formula = {2, "2*%1/3-%2^2"};
// %1 = QoStd (cell), %2 = Q1Std
inline constexpr FormulaText kV1StdFormula = {2, "2*%2/3-%1^2"};
// %1 = Vo, %2 = V1; VoStd, V1Std
inline constexpr FormulaText kV2Formula = {2, "(%1+(%1^2+%2^3)^0.5)^(1/3)"};
// The compressibility factor.
// %1 = Ta (cell), %2 = V1 (cell), %3 = V2, %4 = Qo, %5 = Pa (cell), %6 = the rounding step
inline constexpr FormulaText kZfcFormula = {6, "round((1+0.00132/%1^3.25)^2/(%2/%3-%3+%4)*%5/10,%6)"};
// %1 = TaStd (cell), %2 = V1Std (cell), %3 = V2Std, %4 = QoStd (cell), %5 = PaStd (cell)
inline constexpr FormulaText kZcFormula = {5, "(1+0.00132/(%1^3.25))^2/(%2/%3-%3+%4)*%5/10"};

// Kc = Zfc/Zc. %1 = Zfc, %2 = Zc, %3 = the rounding step
inline constexpr FormulaText kKcFormula = {3, "round(%1/%2,%3)"};

}  // namespace gascalc::nx19
