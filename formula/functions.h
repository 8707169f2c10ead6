// The built-in functions of the formula language, computed in extended
// precision and rounded once; a fault is answered as arith::kFault.
#pragma once

#include "formula/names.h"

namespace gascalc::functions {

// A function of one argument (cos … sign); the trigonometric ones take their
// argument times angleFactor and the inverse ones divide their result by it.
double unary(Name f, double x, double angleFactor);
// atan(y, x).
double atan(double y, double x, double angleFactor);
// log(base, x).
double log(double base, double x);
// round, frac and trunc with a step: the quotient x ÷ step stays in extended
// precision until it is rounded, split or truncated.
double stepped(Name f, double x, double step);

}  // namespace gascalc::functions
