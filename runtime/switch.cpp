#include "runtime/switch.h"

namespace gascalc {

THISwitch::THISwitch(int initialState, TData onValue, TData offValue)
    : onData(std::move(onValue)), offData(std::move(offValue)), on(initialState == 0), current(on ? onData : offData) {}

void THISwitch::toggle(TData& value) {
    on = !on;
    TData v;
    readValue(value, on ? onDataSource : offDataSource, on ? &onData : &offData, v);
    current = v;
    const Link& tail = on ? onStateEvent : offStateEvent;
    // switchEvent and everything behind it run first, nested; the state's own
    // output runs after toggle returns.
    value = current;
    fire(switchEvent, value);
    continueWith(value, current, tail);
}

void THISwitch::switchBack(TData& value) {
    if (on) toggle(value);
}

}  // namespace gascalc
