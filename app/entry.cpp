#include "app/entry.h"

#include <memory>
#include <string_view>

#include "platform/services.h"

namespace gascalc::app {

bool wantsSchemeInfo(int argc, const char* const* argv) {
    return argc > 1 && std::string_view(argv[1]) == "/ih";
}

void showSchemeInfo() {
    platform::showMessageBox("Scheme Info", "Сделано в редакторе схем.", platform::BoxOwner::None);
}

int runMainScheme(const std::function<int(TClassMainForm_1A57300&)>& messageLoop) {
    goQuiet();
    auto scheme = std::make_unique<TClassMainForm_1A57300>();
    goLive();
    runStartup();
    const int result = messageLoop(*scheme);
    // The main window's closing has made the hooks quiet already; a loop that
    // ended otherwise must not let the freeing deliver anything either.
    goQuiet();
    scheme.reset();
    return result;
}

}  // namespace gascalc::app
