// The runtime of one scheme, and the owner that builds, starts and frees a
// scheme under it.
//
// A runtime holds what the scheme's elements share: whether links deliver
// (live) or do nothing (quiet), the start routines waiting to run, whether the
// scheme has started, and the services its elements use (platform/services.h).
// Each scheme has its own, so schemes on different threads share nothing.
//
// Elements fire and read through plain Link records {handler, target, index},
// millions of times a second in a batch. Handing the runtime to every element
// or widening every Link would cost a pointer in each record and an argument
// in every routine; instead a runtime is made current on its thread by a Use
// scope, and fire/read cost one thread-local load and one test of the live
// flag, no more than the indirect hook call they replace. A scheme is used on
// the thread that built it, inside a Use of its runtime; with no runtime
// current, links deliver nothing, as while quiet.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace gascalc {

using StartRoutine = void (*)(void* object);

class Runtime {
public:
    // Quiet, nothing started, with a copy of the services in force on this thread.
    Runtime();
    explicit Runtime(platform::Services services);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Makes the runtime and its services current on this thread until the
    // scope ends, then restores what was current; Use scopes nest.
    class Use {
    public:
        explicit Use(Runtime& runtime);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Runtime* previous_;
        platform::ServicesScope services_;
    };

    // This thread's current runtime, or null.
    static Runtime* current();

    platform::Services& services() { return services_; }
    void goLive() { live_ = true; }
    void goQuiet() { live_ = false; }
    bool live() const { return live_; }

    // Forms register their start routines; runStartup runs them in order, also
    // the ones registered while it runs, and marks the scheme started.
    void registerStartup(StartRoutine routine, void* object);
    void runStartup();
    bool started() const { return started_; }
    void setStarted(bool value) { started_ = value; }

private:
    struct StartEntry {
        StartRoutine routine;
        void* object;
    };
    bool live_ = false;
    bool started_ = false;
    std::vector<StartEntry> startup_;
    platform::Services services_;
};

// Owns a scheme and its runtime: builds the scheme quietly, goes live and runs
// the start routines; frees it quietly. Use the scheme inside a Use of
// runtime() (for example `auto use = host.use();`).
template <class Scheme>
class SchemeHost {
public:
    SchemeHost() : SchemeHost(platform::currentServices()) {}
    template <class... Args>
    explicit SchemeHost(platform::Services services, Args&&... args) : runtime_(std::move(services)) {
        Runtime::Use use(runtime_);
        scheme_ = std::make_unique<Scheme>(std::forward<Args>(args)...);
        runtime_.goLive();
        runtime_.runStartup();
    }
    ~SchemeHost() {
        Runtime::Use use(runtime_);
        runtime_.goQuiet();
        scheme_.reset();
    }
    SchemeHost(const SchemeHost&) = delete;
    SchemeHost& operator=(const SchemeHost&) = delete;

    [[nodiscard]] Runtime::Use use() { return Runtime::Use(runtime_); }
    Runtime& runtime() { return runtime_; }
    Scheme& scheme() { return *scheme_; }
    Scheme* operator->() { return scheme_.get(); }

private:
    Runtime runtime_;
    std::unique_ptr<Scheme> scheme_;
};

}  // namespace gascalc
