/*
 * Sends the value read from dataSource, or storedData, onward on sendEvent.
 */
#include "runtime/do_data.h"

namespace gascalc {

void THIDoData::send(TData& value) {
    value.makeNull();
    TData out;
    readValue(value, dataSource, &storedData, out);
    continueWith(value, out, sendEvent);
}

}  // namespace gascalc
