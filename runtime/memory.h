// THIMemory: holds a value and the initial value it can be reset to.
#pragma once

#include "runtime/subscheme.h"

namespace gascalc {

class THIMemory : public Element {
public:
    explicit THIMemory(TData initialValue);

    // Event input: current := initialValue, handed on to valueEvent as a tail
    // step; the incoming value is ignored.
    void reset(TData& value);

    std::any runState() const override { return current; }
    void restoreRunState(const std::any& state) override { current = std::any_cast<const TData&>(state); }

    Link valueEvent;
    const TData initialValue;
    TData current;
};

}  // namespace gascalc
