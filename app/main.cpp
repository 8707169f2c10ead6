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
    // Decided before Qt takes its own options out of argv.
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
    Application application(argc, argv);
    if (schemeInfo) {
        app::showSchemeInfo();
        return 0;
    }
    return app::runMainScheme([&](gascalc::TClassMainForm_1A57300&) { return application.exec(); });
}
