// A live scheme inside a test: a shown main form and the elements the test
// adds to it, freed in reverse order of creation.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "runtime/elements.h"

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
    // Builds the main form with whatever view factory is installed, then goes live and starts.
    void build() {
        resetRuntime();
        form = std::make_unique<THIMainForm>(nullptr, at(20, 105, 375, 297), platform::FormSpec{"Main"});
        goLive();
        runStartup();
    }
    void free() {
        while (!elements_.empty()) elements_.pop_back();
        form.reset();
        resetRuntime();
    }
    template <class T, class... Args>
    T& make(Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& e = *element;
        elements_.push_back(std::move(element));
        return e;
    }

    std::unique_ptr<THIMainForm> form;

private:
    std::vector<std::unique_ptr<Element>> elements_;
};

}  // namespace gascalc::testing
