// The GERG-91 mod formulas, in the order CalcHub runs them. Beside each, its
// arguments in order, by the names --details gives them: a name alone is an
// input box or an element's full result, "(cell)" the number a cell's text
// reads as.
#pragma once

#include "methods/formula_text.h"

namespace gascalc::gerg91 {

// The composition: Xa and Xy are N2 % and CO2 % over 100, Xe the rest.
// %1 = Xy, %2 = Xa
inline constexpr FormulaText kXeFormula = {2, "1- %1 - %2"};
// %1 = density, %2 = Xa (cell), %3 = Xy (cell)
inline constexpr FormulaText kZcFormula = {3, "1-(0.0741*%1-0.006-0.063*%2-0.0575*%3)^2"};
// %1 = Xa (cell), %2 = Xy (cell), %3 = Xe (cell), %4 = density, %5 = Zc
inline constexpr FormulaText kMeFormula = {5, "(24.05525*%5*%4-28.0135*%1-44.01*%2)/%3"};
// %1 = Me
inline constexpr FormulaText kHFormula = {2, "128.64+47.479*%1"};

// The virial coefficients of the equivalent hydrocarbon (B1, C1), nitrogen
// (B2, C2), carbon dioxide (B3, C3) and their pairs and triples, at T in K;
// B1 alone reads T as TMath's full result.
// %1 = H (cell), %2 = T
inline constexpr FormulaText kB1Formula = {
    2,
    "-0.425468 + 2.865 * (0.0010) * %2 - 4.62073*(0.000001)*(%2^2)+(8.77118*(0.0001)-5.56281*(0.000001)*"
    "%2+8.8151*(0.000000001)*%2^2)*%1+(-8.24747*(0.0000001)+4.31436*(0.000000001)*%2-6.08319*"
    "(0.000000000001)*%2^2)*%1^2"};
// %1 = T (cell)
inline constexpr FormulaText kB2Formula = {2, "-0.1446+7.4091*(0.0001)*%1-9.1195*(0.0000001)*%1^2"};
// %1 = T (cell)
inline constexpr FormulaText kB23Formula = {2, "-0.339693+1.61176*(0.001)*%1-2.04429*(0.000001)*%1^2"};
// %1 = T (cell)
inline constexpr FormulaText kB3Formula = {2, "-0.86834+4.0376*(0.001)*%1-5.1657*(0.000001)*%1^2"};
// %1 = H, %2 = T (cell)
inline constexpr FormulaText kC1Formula = {
    2,
    "-0.302488+1.95861*(0.001)*%2-3.16302*(0.000001)*%2^2+(6.46422*(0.0001)-4.22876*(0.000001)*%2+"
    "6.88157*(0.000000001)*%2^2)*%1+(-3.32805*(0.0000001)+2.2316*(0.000000001)*%2-3.67713*"
    "(0.000000000001)*%2^2)*%1^2"};
// %1 = T (cell)
inline constexpr FormulaText kC2Formula = {2, "7.8498*(0.001)-3.9895*(0.00001)*%1+6.1187*(0.00000001)*%1^2"};
// %1 = T (cell)
inline constexpr FormulaText kC3Formula = {2, "2.0513*(0.001)+3.4888*(0.00001)*%1-8.3703*(0.00000001)*%1^2"};
// %1 = T (cell)
inline constexpr FormulaText kC223Formula = {2, "5.52066*(0.001)-1.68609*(0.00001)*%1+1.57169*(0.00000001)*%1^2"};
// %1 = T (cell)
inline constexpr FormulaText kC233Formula = {2, "3.58783*(0.001)+8.06674*(0.000001)*%1-3.25798*(0.00000001)*%1^2"};
// %1 = T (cell)
inline constexpr FormulaText kBStarFormula = {2, "0.72+1.875*(0.00001)*(320-%1)^2"};
// %1 = T (cell)
inline constexpr FormulaText kCStarFormula = {2, "0.92+0.0013*(%1-270)"};

// The mixture's coefficients.
// %1 = Xa (cell), %2 = Xy (cell), %3 = Xe, %4 = B1 (cell), %5 = B2 (cell), %6 = B23 (cell), %7 = B3 (cell),
// %8 = BStar (cell)
inline constexpr FormulaText kBmFormula = {
    8,
    "(%3^2)*%4+%3*%1*%8*(%4+%5)-1.73*%3*%2*((%4*%7)^0.5)+(%1^2)*%5+2*%1*%2*%6+(%2^2)*%7"};
// %1 = Xa (cell), %2 = Xy (cell), %3 = Xe, %4 = C1, %5 = C2, %6 = C3, %7 = C223, %8 = CStar, %9 = Xy (cell),
// %10 = C233
inline constexpr FormulaText kCmFormula = {
    10,
    "(%3^3)*%4+3*(%3^2)*%1*%8*(((%4^2)*%5)^(1/3))+2.76*(%3^2)*%2*(((%4^2)*%6)^(1/3))+3*%3*(%1^2)*%8*"
    "(((%5^2)*%4)^(1/3))+6.6*%3*%1*%9*((%4*%5*%6)^(1/3))+2.76*%3*(%2^2)*(((%6^2)*%4)^(1/3))+(%1^3)*%5+3*"
    "(%1^2)*%2*%7+3*%1*(%2^2)*%10+(%2^3)*%6"};

// The cubic in z and its closed solution.
// %1 = Pabs, %2 = T (cell)
inline constexpr FormulaText kbFormula = {2, "(10^3)*%1/(2.7715*%2)"};
// %1 = Cm, %2 = b
inline constexpr FormulaText kC0Formula = {2, "(%2^2)*%1"};
// %1 = Bm, %2 = b (cell)
inline constexpr FormulaText kB0Formula = {2, "%2*%1"};
// %1 = B0
inline constexpr FormulaText kA1Formula = {2, "1+%1"};
// %1 = C0, %2 = B0 (cell)
inline constexpr FormulaText kA0Formula = {2, "1+1.5*(%2+%1)"};
// %1 = A1, %2 = A0
inline constexpr FormulaText kA2Formula = {2, "(%2-((%2^2)-(%1^3))^0.5)^(1/3)"};
// %1 = A1 (cell), %2 = A2, %3 = the rounding step
inline constexpr FormulaText kzFormula = {3, "round(((1+%2)+(%1/%2))/3,%3)"};
// %1 = Zc (cell), %2 = z, %3 = the rounding step
inline constexpr FormulaText kKFormula = {3, "round(%2/%1,%3)"};

}  // namespace gascalc::gerg91
