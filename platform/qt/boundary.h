// Delivering a user action to an element. An element may throw (an arithmetic
// fault deep inside a chain); no exception may cross Qt's event dispatch, so a
// fault ends the action that raised it and the program goes on.
#pragma once

#include <exception>

namespace gascalc::platform::qt {

template <class Action>
void deliver(Action&& action) noexcept {
    try {
        action();
    } catch (const std::exception&) {
        // The action ends here; the chain behind it has nothing to report to.
    }
}

}  // namespace gascalc::platform::qt
