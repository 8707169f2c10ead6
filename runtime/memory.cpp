/*
 * Keeps a value; reset restores its initial value and hands it on as a tail step.
 */
#include "runtime/memory.h"

namespace gascalc {

THIMemory::THIMemory(TData initial) : initialValue(initial), current(std::move(initial)) {}

void THIMemory::reset(TData& value) {
    current = initialValue;
    continueWith(value, current, valueEvent);
}

}  // namespace gascalc
