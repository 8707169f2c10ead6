/*
 * Lists F's three regions, each a Ра interval paired with a dТа interval; a true flag includes
 * that bound. hasDefinedF(1.3, −0.1) lies only in the third.
 */
#include "methods/nx19/f_ranges.h"

namespace gascalc::nx19 {

const Ranges& fRanges() {
    static const Ranges ranges = {
        .what = "F is defined",
        .symbols = {"Ра", "dТа"},
        .regions = {{{{0, true}, {2, true}}, {{0, true}, {0.3, true}}},
                    {{{0, true}, {1.3, false}}, {{-0.25, true}, {0, false}}},
                    {{{1.3, true}, {2, false}}, {{-0.21, true}, {0, false}}}},
        .states = {{"", {"Pa", "dTa"}}, {"standard state", {"PaStd", "dTaStd"}}},
    };
    return ranges;
}

}  // namespace gascalc::nx19
