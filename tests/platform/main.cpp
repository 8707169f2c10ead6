// The GUI tests run real widgets; without a display they go offscreen.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstdio>

#include "tests/platform/qt_test.h"

namespace gascalc::testing {

namespace {
platform::qt::Application* application = nullptr;
platform::ViewFactory* installed = nullptr;

// The offscreen platform cannot raise windows or pass size hints to a window
// manager, and says so for every window.
void quietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

platform::qt::Application& qtApplication() { return *application; }
platform::ViewFactory& qtFactory() { return *installed; }

int run(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreen);
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        platform::qt::Application app(argc, argv);
        application = &app;
        installed = platform::viewFactory();
        result = RUN_ALL_TESTS();
    }
    if (platform::viewFactory() != nullptr) {
        std::fprintf(stderr, "the Application left its view factory installed\n");
        return 1;
    }
    return result;
}

}  // namespace gascalc::testing

int main(int argc, char** argv) { return gascalc::testing::run(argc, argv); }
