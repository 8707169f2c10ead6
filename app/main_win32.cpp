// The desktop program on Windows: the Win32 window layer around the main scheme.
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/win32/application.h"

int wmain(int argc, wchar_t** argv) {
    using gascalc::platform::win32::Application;
    namespace app = gascalc::app;

    // args holds pointers into arguments' strings, so arguments must outlive every use of args;
    // both live to the end of wmain.
    const std::vector<std::string> arguments = Application::arguments(argc, argv);
    std::vector<const char*> args;
    for (const std::string& a : arguments) args.push_back(a.c_str());
    const int count = static_cast<int>(args.size());
    if (const auto info = app::commandLineInfo(count, args.data())) {
        Application::writeOut(*info);
        return 0;
    }
    // Made after --help and --version are answered, which need no window system, and before the
    // scheme info box, which does.
    Application application;
    if (app::wantsSchemeInfo(count, args.data())) {
        app::showSchemeInfo();
        return 0;
    }
    return app::runMainScheme([&](app::MainWindow&) { return application.exec(); });
}
