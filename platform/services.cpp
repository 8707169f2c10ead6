#include "platform/services.h"

#include <cstdio>
#include <utility>

namespace gascalc::platform {

namespace {

void writeToStderr(std::string_view caption, std::string_view text, BoxOwner) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
}

MessageBoxService& messageBoxService() {
    static MessageBoxService service = writeToStderr;
    return service;
}

}  // namespace

void showMessageBox(std::string_view caption, std::string_view text, BoxOwner owner) {
    messageBoxService()(caption, text, owner);
}

MessageBoxService setMessageBoxService(MessageBoxService service) {
    if (!service) service = writeToStderr;
    return std::exchange(messageBoxService(), std::move(service));
}

}  // namespace gascalc::platform
