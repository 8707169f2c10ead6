// A formula as a method draws it: how many argument points its element has
// (one may go unwired), and its text, which stays exactly as drawn: a failure's
// message gives a position in it.
#pragma once

namespace gascalc {

struct FormulaText {
    int args;
    const char* text;
};

}  // namespace gascalc
