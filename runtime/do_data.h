// THIDoData: sends a value on an event.
#pragma once

#include "runtime/subscheme.h"

namespace gascalc {

class THIDoData : public Element {
public:
    explicit THIDoData(TData stored) : storedData(std::move(stored)) {}

    // Event input: the incoming value is ignored; sends dataSource's answer or
    // storedData on sendEvent as a tail step.
    void send(TData& value);

    Link dataSource;
    Link sendEvent;
    const TData storedData;
};

}  // namespace gascalc
