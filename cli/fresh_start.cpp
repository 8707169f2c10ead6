/*
 * Takes a snapshot of the run state of the scheme's own elements and of every element inside the
 * reached sub-schemes. It also notes which sub-schemes were still unbuilt, so that restore refuses
 * once any of them has been built.
 */
#include "cli/fresh_start.h"

namespace gascalc::cli {

FreshStart::FreshStart(const SchemeBase& scheme, std::span<const THIMultiElement* const> reached) {
    const auto keep = [this](Element& element) {
        std::any state = element.runState();
        // An empty state means the element holds none, so restore leaves that element alone.
        if (state.has_value()) states_.emplace_back(&element, std::move(state));
    };
    scheme.forEachOwnElement(keep);
    for (const THIMultiElement* holder : reached) holder->connector->scheme->forEachElement(keep);
    scheme.forEachElement([this](Element& element) {
        if (const auto* holder = dynamic_cast<const THIMultiElement*>(&element); holder && !holder->connector)
            unbuilt_.push_back(holder);
    });
}

bool FreshStart::restore() const {
    // A connector set since the snapshot means a sub-scheme was built later, and its elements have
    // no saved state.
    for (const THIMultiElement* holder : unbuilt_)
        if (holder->connector != nullptr) return false;
    for (const auto& [element, state] : states_) element->restoreRunState(state);
    return true;
}

}  // namespace gascalc::cli
