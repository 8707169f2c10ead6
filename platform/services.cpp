/*
 * Keeps the system services per thread. Each thread's own set is made on first use and holds the
 * headless defaults, and a ServicesScope may put another set in force until it ends. Every call
 * and setter goes through currentServices, so a setter changes only the set in force at that
 * moment.
 */
#include "platform/services.h"

#include <cstdio>
#include <utility>

#include "platform/view.h"

namespace gascalc::platform {

namespace {

void writeToStderr(std::string_view caption, std::string_view text, BoxOwner) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
}

void openNothing(std::string_view, std::string_view) {}

std::string noResources(std::string_view) { return {}; }

// The set a scope has put in force; null leaves the thread's own in force.
constinit thread_local Services* tInForce = nullptr;

Services& threadServices() {
    thread_local Services own;
    return own;
}

template <class Service, class Default>
Service replace(Service& slot, Service next, Default fallback) {
    // An empty function becomes the default, so a slot never holds an empty service and a call
    // through it never throws bad_function_call; the caller gets back the old service.
    if (!next) next = fallback;
    return std::exchange(slot, std::move(next));
}

}  // namespace

Services::Services() : messageBox(writeToStderr), shell(openNothing), resources(noResources), views(nullptr) {}

Services& currentServices() { return tInForce != nullptr ? *tInForce : threadServices(); }

// The previous set comes back when the scope is destroyed, so nested scopes must end innermost
// first.
ServicesScope::ServicesScope(Services& services) : previous_(std::exchange(tInForce, &services)) {}
ServicesScope::~ServicesScope() { tInForce = previous_; }

void showMessageBox(std::string_view caption, std::string_view text, BoxOwner owner) {
    currentServices().messageBox(caption, text, owner);
}

MessageBoxService setMessageBoxService(MessageBoxService service) {
    return replace(currentServices().messageBox, std::move(service), writeToStderr);
}

void shellOpen(std::string_view target, std::string_view parameters) { currentServices().shell(target, parameters); }

ShellService setShellService(ShellService service) {
    return replace(currentServices().shell, std::move(service), openNothing);
}

std::string resourceBytes(std::string_view name) { return currentServices().resources(name); }

ResourceService setResourceService(ResourceService service) {
    return replace(currentServices().resources, std::move(service), noResources);
}

ViewFactory* viewFactory() { return currentServices().views; }
// Null removes the window system; unlike the other setters, there is no default to restore.
void setViewFactory(ViewFactory* factory) { currentServices().views = factory; }

}  // namespace gascalc::platform
