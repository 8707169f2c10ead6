// The runtime a fuzz target's elements run under: one for the whole run,
// current on the fuzzing thread.
#pragma once

#include "runtime/runtime.h"

namespace gascalc::fuzz {

inline Runtime& liveRuntime() {
    static Runtime runtime;
    static Runtime::Use use(runtime);
    return runtime;
}

}  // namespace gascalc::fuzz
