/*
 * Answers the command line before any window exists, and runs the main scheme. The argument checks
 * read only argv[1]. runMainScheme keeps the host, its runtime use and the result warnings alive
 * around the caller's message loop.
 */
#include "app/entry.h"

#include <string_view>

#include "app/result_warnings.h"
#include "app/version.h"
#include "platform/services.h"

namespace gascalc::app {

bool wantsSchemeInfo(int argc, const char* const* argv) {
    // argc is checked first so argv[1] is read only when it exists; the whole argument must equal
    // "/ih", so a longer one such as "/ihx" does not match.
    return argc > 1 && std::string_view(argv[1]) == "/ih";
}

std::optional<std::string> commandLineInfo(int argc, const char* const* argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view first(argv[1]);
    if (first == "--version") return std::string("gascalc ") + GASCALC_VERSION + "\n";
    if (first == "--help" || first == "-h")
        return "Usage: gascalc [--help | --version | /ih]\n"
               "Computes the compressibility of natural gas of unknown composition by GOST 8.563.2-97,\n"
               "GERG-91 mod and NX-19 mod in a window on the desktop.\n"
               "\n"
               "  --help, -h  show this text\n"
               "  --version   show the version\n"
               "  /ih         show only the scheme info box\n"
               "\n"
               "gascalc-cli computes the same from the command line (gascalc-cli --help).\n";
    return std::nullopt;
}

void showSchemeInfo() {
    platform::showMessageBox("Scheme Info", "Сделано в редакторе схем.", platform::BoxOwner::None);
}

int runMainScheme(const std::function<int(app::MainWindow&)>& messageLoop) {
    // The main window's closing makes the runtime quiet; a loop that ended
    // otherwise is made quiet by the host before the scheme is freed.
    SchemeHost<app::MainWindow> host;
    // Declared before warnings, so it is destroyed after them: the buttons get their links back
    // while this use is still in force, and the host frees the scheme last.
    auto use = host.use();
    const ResultWarnings warnings(host.scheme());
    return messageLoop(host.scheme());
}

}  // namespace gascalc::app
