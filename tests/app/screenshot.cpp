// Renders the program's windows, as the program opens them, to PNG files:
//   gascalc_screenshot MAIN.png [ABOUT.png]   (QT_QPA_PLATFORM=offscreen needs no display)
// MAIN.png shows the main window; ABOUT.png the main window with "О программе"
// chosen from its menu bar, each window framed where it stands on the screen.
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <vector>

#include "app/entry.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/widget_view.h"

namespace {

using gascalc::platform::BorderStyle;
using gascalc::platform::qt::FormWindow;

QWidget* widgetOf(const gascalc::THIWin* element) {
    return element ? gascalc::platform::qt::widgetOf(element->view()) : nullptr;
}

// The window's outer rectangle on the screen: its client area with the frame
// and caption the window layer takes the client area from.
QRect outerRect(const QWidget& window) {
    const bool fixed = window.windowFlags() & Qt::MSWindowsFixedSizeDialogHint;
    const int frame = FormWindow::frameWidth(fixed ? BorderStyle::FixedDialog : BorderStyle::Sizeable);
    return {window.pos(), window.size() + QSize(2 * frame, 2 * frame + FormWindow::kCaptionHeight)};
}

// A plain frame and caption bar around the window's own picture.
void drawFramed(QPainter& painter, QWidget& window, QPoint origin) {
    const QRect outer = outerRect(window).translated(-origin);
    const int frame = (outer.width() - window.width()) / 2;
    painter.fillRect(outer, QColor(212, 208, 200));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    const QRect caption(outer.left() + frame, outer.top() + frame, window.width(), FormWindow::kCaptionHeight - 2);
    painter.fillRect(caption, QColor(10, 36, 106));
    const QPixmap icon = window.windowIcon().pixmap(16);
    if (!icon.isNull()) painter.drawPixmap(caption.left() + 4, caption.top() + (caption.height() - 16) / 2, icon);
    QFont font = window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(caption.adjusted(24, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, window.windowTitle());
    painter.drawPixmap(outer.left() + frame, outer.top() + frame + FormWindow::kCaptionHeight, window.grab());
}

// The windows, the first at the bottom, on a plain desktop just large enough to hold them.
QPixmap desktopWith(const std::vector<QWidget*>& windows) {
    QRect area;
    for (const QWidget* w : windows) area |= outerRect(*w);
    area.adjust(-10, -10, 10, 10);
    QPixmap picture(area.size());
    picture.fill(QColor(58, 110, 165));
    QPainter painter(&picture);
    for (QWidget* w : windows) drawFramed(painter, *w, area.topLeft());
    return picture;
}

bool save(const QPixmap& picture, const char* path) {
    if (!picture.isNull() && picture.save(QString::fromLocal8Bit(path), "PNG")) return true;
    std::fprintf(stderr, "gascalc_screenshot: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using gascalc::platform::qt::Application;
    if (argc != 2 && argc != 3) {
        std::fputs("usage: gascalc_screenshot MAIN.png [ABOUT.png]\n", stderr);
        return 2;
    }
    if (!Application::hasDisplay()) {
        std::fputs("gascalc_screenshot: no display; run it with QT_QPA_PLATFORM=offscreen\n", stderr);
        return 1;
    }
    const char* mainPath = argv[1];
    const char* aboutPath = argc == 3 ? argv[2] : nullptr;
    Application application(argc, argv);
    return gascalc::app::runMainScheme([&](gascalc::TClassMainForm_1A57300& scheme) {
        QApplication::processEvents();
        QWidget* window = widgetOf(scheme.MainForm);
        if (window == nullptr || !save(window->grab(), mainPath)) return 1;
        if (aboutPath == nullptr) return 0;

        auto* bar = window->findChild<QMenuBar*>();
        if (bar == nullptr || bar->actions().isEmpty()) {
            std::fputs("gascalc_screenshot: the main window has no menu\n", stderr);
            return 1;
        }
        bar->actions().first()->trigger();
        QApplication::processEvents();
        QWidget* about = widgetOf(scheme.AboutWindow->connector->scheme->mainControl);
        if (about == nullptr || !about->isVisible()) {
            std::fputs("gascalc_screenshot: the About window did not open\n", stderr);
            return 1;
        }
        return save(desktopWith({window, about}), aboutPath) ? 0 : 1;
    });
}
