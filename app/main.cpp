// The desktop program: the Qt window layer around the main scheme.
#include <cstdio>

#include "app/entry.h"
#include "platform/qt/application.h"

int main(int argc, char** argv) {
    using gascalc::platform::qt::Application;
    namespace app = gascalc::app;

    // Answered before Qt starts, so they need no display.
    if (const auto info = app::commandLineInfo(argc, argv)) {
        std::fputs(info->c_str(), stdout);
        return 0;
    }
    const bool schemeInfo = app::wantsSchemeInfo(argc, argv);
    if (!Application::hasDisplay()) {
        if (schemeInfo) {
            app::showSchemeInfo();  // without windows the box's text goes to stderr
            return 0;
        }
        std::fputs("gascalc: no display to open the main window on; run it on a desktop\n"
                   "(with DISPLAY or WAYLAND_DISPLAY set).\n",
                   stderr);
        return 1;
    }
    // Any other argument starts the program as usual, so Qt gets none of
    // them: its own options would change the window (-reverse) or, with a
    // platform that does not exist, abort the program.
    static char name[] = "gascalc";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : name, nullptr};
    Application application(qtArgc, qtArgv);
    if (schemeInfo) {
        app::showSchemeInfo();
        return 0;
    }
    return app::runMainScheme([&](gascalc::app::MainWindow&) { return application.exec(); });
}
