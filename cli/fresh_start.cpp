#include "cli/fresh_start.h"

namespace gascalc::cli {

FreshStart::FreshStart(const SchemeBase& scheme) {
    scheme.forEachElement([this](Element& element) {
        if (const auto* holder = dynamic_cast<const THIMultiElement*>(&element); holder && !holder->connector)
            unbuilt_.push_back(holder);
        std::any state = element.runState();
        if (state.has_value()) states_.emplace_back(&element, std::move(state));
    });
}

bool FreshStart::restore() const {
    for (const THIMultiElement* holder : unbuilt_)
        if (holder->connector != nullptr) return false;
    for (const auto& [element, state] : states_) element->restoreRunState(state);
    return true;
}

}  // namespace gascalc::cli
