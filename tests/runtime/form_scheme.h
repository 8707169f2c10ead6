// A live scheme inside a test: a shown main form and the elements the test
// adds to it, freed in reverse order of creation.
#pragma once

#include <optional>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/elements.h"
#include "tests/runtime/current_scheme.h"

namespace gascalc::testing {

inline WinSettings at(int left, int top, int width, int height) {
    WinSettings s;
    s.rect = {left, top, width, height};
    return s;
}

// Records every value fired at it.
struct Recorder {
    std::vector<TData> seen;
    void take(TData& v) { seen.push_back(v); }
    Link link() { return to<&Recorder::take>(this); }
};

class FormScheme {
protected:
    // Builds the main form under a runtime of its own with whatever view
    // factory is installed, goes live and starts; the runtime stays current
    // until free.
    void build() {
        host_.emplace(platform::currentServices(), nullptr, at(20, 105, 375, 297), platform::FormSpec{"Main"});
        form = &host_->scheme();
    }
    void free() {
        while (!elements_.empty()) elements_.pop_back();
        form = nullptr;
        host_.reset();
    }
    template <class T, class... Args>
    T& make(Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& e = *element;
        elements_.push_back(std::move(element));
        return e;
    }

    THIMainForm* form = nullptr;

private:
    std::optional<CurrentScheme<THIMainForm>> host_;
    std::vector<std::unique_ptr<Element>> elements_;
};

}  // namespace gascalc::testing
