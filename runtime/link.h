// Links: the record behind every event link and data link, firing and reading
// along them, the continuation that hands a value on without nesting, the
// reading rules with defaults, and the current runtime's live/quiet switch and
// start-up list (runtime/runtime.h).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "runtime/data.h"
#include "runtime/runtime.h"

namespace gascalc {

// Every routine a link can name: an event input (receives the fired value) or
// a data output (fills the record it is given).
using Routine = void (*)(void* target, TData& value, std::uint16_t index);

struct Link {
    Routine handler = nullptr;
    void* target = nullptr;
    std::uint16_t index = 0;

    bool assigned() const { return handler != nullptr; }
};

// A link to a member routine of an element: `to<&THIHub::fireAll>(hub)`.
// The member takes (TData&, std::uint16_t index) or just (TData&).
template <auto Member, class T>
Link to(T* target, std::uint16_t index = 0) {
    Routine r = [](void* t, TData& v, std::uint16_t i) {
        auto* self = static_cast<T*>(t);
        if constexpr (std::is_invocable_v<decltype(Member), T*, TData&, std::uint16_t>) {
            (self->*Member)(v, i);
        } else {
            (void)i;
            (self->*Member)(v);
        }
    };
    return Link{r, target, index};
}

// Firing and reading deliver while this thread's current runtime is live, and
// do nothing while it is quiet or when there is none.
void fire(const Link& link, TData& value);
void read(const Link& link, TData& value);
// Like read, but an unassigned link answers Break.
void readRaw(const Link& link, TData& value);

// Fire a fresh value built for the purpose, then discard it.
void fireCopy(const Link& link, const TData& value);
void fireNull(const Link& link);
void fireInteger(const Link& link, std::int32_t n);
void fireReal(const Link& link, double x);
void fireText(const Link& link, std::string s);

// Mark the value so the live fire routine delivers the same record to `next`
// after the current handler returns (a tail step at constant call depth).
void continueWith(TData& value, const Link& next);
void continueWith(TData& value, const TData& replacement, const Link& next);

// The reading rules: the link first; if it is unassigned or answers Break, the
// default when set; otherwise the event value, which is then consumed.
std::int32_t readInt(TData& event, const Link& link, std::int32_t def);
double readReal(TData& event, const Link& link, double def);
std::string readText(TData& event, const Link& link, const std::string& def);
void readText(TData& event, const Link& link, const std::string& def, std::string& out);  // out's storage reused
void readValue(TData& event, const Link& link, const TData* def, TData& out);

// The live/quiet switch and the start-up list of this thread's current
// runtime, for the elements (see Runtime); with no runtime current they do
// nothing and answer false.
void goLive();
void goQuiet();
bool isLive();
void registerStartup(StartRoutine routine, void* object);
void runStartup();
bool started();
void setStarted(bool value);

}  // namespace gascalc
