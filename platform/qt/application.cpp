#include "platform/qt/application.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QStyle>

#include "platform/qt/qt_services.h"
#include "platform/qt/view_factory.h"

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace gascalc::platform::qt {

struct Application::State {
    State(int& argc, char** argv) : app(argc, argv) {
        // One style everywhere, so the fixed pixel layouts look alike on every desktop.
        QApplication::setStyle(QStringLiteral("Fusion"));
        // And its light colours: a dark desktop theme would otherwise give the
        // controls dark grounds under the black text the schemes set.
        QPalette classic = QApplication::style()->standardPalette();
        classic.setResolveMask(~QPalette::ResolveMask{0});
        QApplication::setPalette(classic);
    }
    QApplication app;
    QtViewFactory views;
};

Application::Application(int& argc, char** argv) {
    state_ = std::make_unique<State>(argc, argv);
    // Hidden help windows must not end the program; the main form does.
    QApplication::setQuitOnLastWindowClosed(false);
    setViewFactory(&state_->views);
    installQtServices(state_->views);
}

Application::~Application() {
    removeQtServices();
    setViewFactory(nullptr);
    // Windows still open go before the application object does.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

int Application::exec() {
    if (!state_->views.hasOpenMainForm()) return 0;
    return QApplication::exec();
}

bool Application::hasDisplay() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) return true;
#if defined(Q_OS_UNIX)
    // Qt ends the process when no platform plugin can start, so a child
    // process tries first.
    const pid_t child = fork();
    if (child < 0) return true;  // cannot tell; let Qt try and say why
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDERR_FILENO);
        int argc = 1;
        char name[] = "gascalc";
        char* argv[] = {name, nullptr};
        QGuiApplication probe(argc, argv);
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return true;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    return true;
#endif
}

}  // namespace gascalc::platform::qt
