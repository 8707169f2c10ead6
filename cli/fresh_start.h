// The state a scheme has right after start-up, kept so that a run can begin
// from it again without the scheme being built anew (a build costs dozens of
// good rows; putting the states back costs a fraction of one).
#pragma once

#include <any>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "runtime/subscheme.h"

namespace gascalc::cli {

class FreshStart {
public:
    // Keeps the states of the scheme's own elements and of everything inside
    // the `reached` sub-schemes: all that the runs to come can change.
    FreshStart(const SchemeBase& scheme, std::span<const THIMultiElement* const> reached);

    // Gives every element back its state; false, with nothing changed, when a
    // sub-scheme has been built on demand since: only a new build is fresh then.
    bool restore() const;

private:
    std::vector<std::pair<Element*, std::any>> states_;  // of the elements that hold any
    std::vector<const THIMultiElement*> unbuilt_;         // sub-schemes, anywhere, not built yet
};

}  // namespace gascalc::cli
