// THIHub: fans one event out to several outputs, in order.
#pragma once

#include "runtime/subscheme.h"

namespace gascalc {

class THIHub : public Element {
public:
    // outputCount: 1 to 255; inputCount is the drawing's, informational only.
    explicit THIHub(int outputCount, int inputCount = 1);

    // Event input (any index): outputs[0 … n−1] each get a fresh copy of the value.
    void fireAll(TData& value, std::uint16_t index);

    std::vector<Link> outputs;
    const int inputCount;
};

}  // namespace gascalc
