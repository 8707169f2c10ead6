// Renders the main window, as the program opens it, to a PNG file:
//   gascalc_screenshot FILE.png   (QT_QPA_PLATFORM=offscreen needs no display)
#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <string>

#include "app/entry.h"
#include "platform/qt/application.h"
#include "platform/qt/widget_view.h"

int main(int argc, char** argv) {
    using gascalc::platform::qt::Application;
    if (argc != 2) {
        std::fputs("usage: gascalc_screenshot FILE.png\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!Application::hasDisplay()) {
        std::fputs("gascalc_screenshot: no display; run it with QT_QPA_PLATFORM=offscreen\n", stderr);
        return 1;
    }
    Application application(argc, argv);
    return gascalc::app::runMainScheme([&](gascalc::TClassMainForm_1A57300& scheme) {
        QApplication::processEvents();
        QWidget* window = gascalc::platform::qt::widgetOf(scheme.MainForm->view());
        if (window == nullptr || !window->grab().save(path, "PNG")) {
            std::fprintf(stderr, "gascalc_screenshot: cannot write %s\n", qPrintable(path));
            return 1;
        }
        return 0;
    });
}
