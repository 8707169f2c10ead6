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

// The services of this process; one window thread uses them.
struct Services {
    MessageBoxService messageBox = writeToStderr;
    ShellService shell = openNothing;
    ResourceService resources = noResources;
    ViewFactory* views = nullptr;
};

Services& services() {
    static Services s;
    return s;
}

template <class Service, class Default>
Service replace(Service& slot, Service next, Default fallback) {
    if (!next) next = fallback;
    return std::exchange(slot, std::move(next));
}

}  // namespace

void showMessageBox(std::string_view caption, std::string_view text, BoxOwner owner) {
    services().messageBox(caption, text, owner);
}

MessageBoxService setMessageBoxService(MessageBoxService service) {
    return replace(services().messageBox, std::move(service), writeToStderr);
}

void shellOpen(std::string_view target, std::string_view parameters) { services().shell(target, parameters); }

ShellService setShellService(ShellService service) {
    return replace(services().shell, std::move(service), openNothing);
}

std::string resourceBytes(std::string_view name) { return services().resources(name); }

ResourceService setResourceService(ResourceService service) {
    return replace(services().resources, std::move(service), noResources);
}

ViewFactory* viewFactory() { return services().views; }
void setViewFactory(ViewFactory* factory) { services().views = factory; }

}  // namespace gascalc::platform
