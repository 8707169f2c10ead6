// THIGetData: a relay for reads; it keeps nothing.
#pragma once

#include "runtime/subscheme.h"

namespace gascalc {

class THIGetData : public Element {
public:
    // outputCount is the drawing's number of readers, informational only.
    explicit THIGetData(int outputs) : outputCount(outputs) {}

    // Data output (any index): whatever source answers, or Break when it is unwired.
    void value(TData& out) { readRaw(source, out); }

    Link source;
    const int outputCount;
};

}  // namespace gascalc
