// Delivering a user action to an element. An element may throw (an arithmetic
// fault deep inside a chain); no exception may cross the window system's
// event dispatch, so a fault ends the action that raised it and the program
// goes on. Every window layer hands what the user does to the elements
// through this.
#pragma once

#include <exception>

namespace gascalc::platform {

template <class Action>
void deliver(Action&& action) noexcept {
    try {
        action();
    } catch (const std::exception&) {
        // The action ends here; the chain behind it has nothing to report to.
    }
}

}  // namespace gascalc::platform
