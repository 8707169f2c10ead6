// A scheme built under a runtime of its own (SchemeHost) whose runtime stays
// current on the test's thread while the object lives, so a test can act on
// the scheme's elements directly.
#pragma once

#include <utility>

#include "runtime/runtime.h"

namespace gascalc::testing {

template <class Scheme>
class CurrentScheme {
public:
    CurrentScheme() : CurrentScheme(platform::currentServices()) {}
    template <class... Args>
    explicit CurrentScheme(platform::Services services, Args&&... args)
        : host_(std::move(services), std::forward<Args>(args)...) {}

    Scheme& scheme() { return host_.scheme(); }
    Runtime& runtime() { return host_.runtime(); }

private:
    SchemeHost<Scheme> host_;
    Runtime::Use use_{host_.runtime()};
};

}  // namespace gascalc::testing
