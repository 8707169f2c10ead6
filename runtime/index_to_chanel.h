// THIIndexToChanel: routes an event to one of several outputs by number.
#pragma once

#include "runtime/subscheme.h"

namespace gascalc {

class THIIndexToChanel : public Element {
public:
    explicit THIIndexToChanel(int channelCount, TData defaultValue = TData::null());

    // Event input: the channel number from indexSource or the event's first part,
    // the value from valueSource, defaultValue or the event's rest; a number
    // outside 0 … channelCount − 1 ends the event here.
    void select(TData& value);

    Link indexSource;
    Link valueSource;
    std::vector<Link> channels;
    TData defaultValue;
};

}  // namespace gascalc
