/*
 * Fans one event out to each output in order; every output gets its own copy of the value.
 */
#include "runtime/hub.h"

namespace gascalc {

THIHub::THIHub(int outputCount, int inputs) : outputs(static_cast<std::size_t>(outputCount)), inputCount(inputs) {}

void THIHub::fireAll(TData& value, std::uint16_t) {
    for (const Link& out : outputs) fireCopy(out, value);
}

}  // namespace gascalc
