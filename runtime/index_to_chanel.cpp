/*
 * Routes an event's value to the output channel its number picks, as a tail step.
 */
#include "runtime/index_to_chanel.h"

namespace gascalc {

THIIndexToChanel::THIIndexToChanel(int channelCount, TData def)
    : channels(static_cast<std::size_t>(channelCount)), defaultValue(std::move(def)) {}

void THIIndexToChanel::select(TData& value) {
    // Read first, so the index takes the event's first part and the value its rest.
    const std::int32_t n = readInt(value, indexSource, 0);
    TData v;
    readValue(value, valueSource, &defaultValue, v);
    value = std::move(v);
    if (n >= 0 && static_cast<std::size_t>(n) < channels.size()) continueWith(value, channels[static_cast<std::size_t>(n)]);
}

}  // namespace gascalc
