// THISwitch: a two-state switch that carries one value per state.
#pragma once

#include "runtime/subscheme.h"

namespace gascalc {

class THISwitch : public Element {
public:
    // initialState 0 means on, anything else off.
    THISwitch(int initialState, TData onData, TData offData);

    // Event input: flip; switchEvent fires (nested) with the new state's value,
    // then onStateEvent or offStateEvent follows as a tail step.
    void toggle(TData& value);
    // Event input: toggle only when the state is on.
    void switchBack(TData& value);

    Link onDataSource, offDataSource;
    Link switchEvent, onStateEvent, offStateEvent;
    const TData onData, offData;
    bool on;
    TData current;
};

}  // namespace gascalc
