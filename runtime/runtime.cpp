/*
 * Holds the thread's current runtime and delivers fires and reads through it. A fire runs the
 * handler and then follows any continuation the handler marked, in a loop, so chained tail steps
 * never deepen the call stack; a read calls its handler once. Start routines run in registration
 * order.
 */
#include "runtime/runtime.h"

#include "runtime/link.h"

namespace gascalc {

namespace {

// Constant-initialised, so reaching it is one load from the thread's block:
// no guard and no wrapper call on the way to every fire and read.
constinit thread_local Runtime* tCurrent = nullptr;

void liveFire(const Link& first, TData& value) {
    const Link* link = &first;
    for (;;) {
        // An unassigned link, first or continued, ends the chain.
        if (!link->assigned()) return;
        link->handler(link->target, value, link->index);
        if ((value.typeCode & kContinuationMark) == 0) return;
        // Subtracting is safe here because the mark bit is known to be set.
        value.typeCode = static_cast<std::uint8_t>(value.typeCode - kContinuationMark);
        link = value.continuationLink;
        if (link == nullptr) return;
    }
}

}  // namespace

Runtime::Runtime() : Runtime(platform::currentServices()) {}
Runtime::Runtime(platform::Services services) : services_(std::move(services)) {}

// Swaps this runtime in and keeps the old one for the destructor to restore.
Runtime::Use::Use(Runtime& runtime) : previous_(std::exchange(tCurrent, &runtime)), services_(runtime.services_) {}
Runtime::Use::~Use() { tCurrent = previous_; }

Runtime* Runtime::current() { return tCurrent; }

void Runtime::registerStartup(StartRoutine routine, void* object) { startup_.push_back({routine, object}); }

void Runtime::runStartup() {
    for (std::size_t i = 0; i < startup_.size(); ++i) {
        // Copied by value: a routine that registers another may grow the vector and move its
        // elements.
        const StartEntry entry = startup_[i];  // the list may grow during the call
        entry.routine(entry.object);
    }
    // Cleared so a later call does not run the same routines again.
    startup_.clear();
    started_ = true;
}

void fire(const Link& link, TData& value) {
    const Runtime* runtime = tCurrent;
    if (runtime != nullptr && runtime->live()) liveFire(link, value);
}

void read(const Link& link, TData& value) {
    const Runtime* runtime = tCurrent;
    // With no runtime, a quiet one or an unassigned link, value stays as the caller set it.
    if (runtime != nullptr && runtime->live() && link.assigned()) link.handler(link.target, value, link.index);
}

void goLive() {
    if (tCurrent != nullptr) tCurrent->goLive();
}
void goQuiet() {
    if (tCurrent != nullptr) tCurrent->goQuiet();
}
bool isLive() { return tCurrent != nullptr && tCurrent->live(); }

void registerStartup(StartRoutine routine, void* object) {
    if (tCurrent != nullptr) tCurrent->registerStartup(routine, object);
}
void runStartup() {
    if (tCurrent != nullptr) tCurrent->runStartup();
}
bool started() { return tCurrent != nullptr && tCurrent->started(); }
void setStarted(bool value) {
    if (tCurrent != nullptr) tCurrent->setStarted(value);
}

}  // namespace gascalc
