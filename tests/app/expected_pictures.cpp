// Renders offscreen what the program's windows must show on a real display,
// step by step as the end-to-end test drives the shipped program:
//   gascalc_expected_pictures DIR     (QT_QPA_PLATFORM=offscreen needs no display)
// writes into DIR
//   start.png                  the main window as it opens;
//   gost.png gerg91.png nx19.png  after clicking a method's tab, then its "Расчитать";
//   keys.png                   then after Tab, Tab, Shift+Tab;
//   about.png licence.png      the help windows, after clicking their menu items;
//   points                     where those clicks go: "NAME X Y", pixels of the main window;
// and prints the results on view after each calculation.
//   gascalc_expected_pictures --tooltip FILE.png
// renders the tooltip the program shows with the text read from standard
// input (lines apart by a line break) into FILE.png.
// Each picture is the window's own area, as a display server holds it.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QToolTip>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "app/entry.h"
#include "app/main_scheme.h"
#include "platform/qt/application.h"
#include "platform/qt/widget_view.h"

namespace {

using gascalc::THIMultiElement;
using gascalc::THIWin;

QWidget* widgetOf(const THIWin* element) {
    return element ? gascalc::platform::qt::widgetOf(element->view()) : nullptr;
}
QWidget* windowOf(const THIMultiElement* sub) {
    return sub->connector ? widgetOf(sub->connector->scheme->mainControl) : nullptr;
}

class Renderer {
public:
    Renderer(QString dir, QWidget& main) : dir_(std::move(dir)), main_(main) {}

    bool save(QWidget* window, const char* name) {
        QApplication::processEvents();
        const QString path = dir_ + '/' + QLatin1String(name) + QLatin1String(".png");
        if (window != nullptr && window->isVisible() && window->grab().save(path, "PNG")) return true;
        std::fprintf(stderr, "gascalc_expected_pictures: cannot render %s\n", name);
        return false;
    }
    // A left click at `at` in `widget`, noted as a point of the main window.
    void click(const char* name, QWidget& widget, QPoint at) {
        // A display server counts device pixels (QT_SCALE_FACTOR scales the window).
        const QPoint inMain = widget.mapTo(&main_, at) * main_.devicePixelRatioF();
        points_ += QStringLiteral("%1 %2 %3\n").arg(QLatin1String(name)).arg(inMain.x()).arg(inMain.y());
        QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    }
    bool writePoints() {
        QFile file(dir_ + QLatin1String("/points"));
        const QByteArray bytes = points_.toUtf8();
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private:
    QString dir_;
    QWidget& main_;
    QString points_;
};

// The texts of the result boxes on view, left to right: "a; b".
QString resultsOn(QWidget* panel) {
    QList<QLineEdit*> edits = panel->findChildren<QLineEdit*>();
    edits.removeIf([](const QLineEdit* e) { return e->visibleRegion().isEmpty(); });
    std::sort(edits.begin(), edits.end(), [](const QLineEdit* a, const QLineEdit* b) { return a->x() < b->x(); });
    QStringList texts;
    for (const QLineEdit* edit : edits) texts << edit->text();
    return texts.join(QLatin1String("; "));
}

int render(gascalc::app::MainWindow& scheme, const QString& dir) {
    QWidget* main = widgetOf(scheme.MainForm);
    auto* tabs = qobject_cast<QTabWidget*>(widgetOf(scheme.MethodTabs));
    auto* bar = main ? main->findChild<QMenuBar*>() : nullptr;
    if (tabs == nullptr || bar == nullptr || bar->actions().size() != 2) {
        std::fputs("gascalc_expected_pictures: the main window lacks its tabs or menu\n", stderr);
        return 1;
    }
    Renderer r(dir, *main);
    if (!r.save(main, "start")) return 1;

    const struct {
        const char* name;
        THIWin* button;
        THIMultiElement* results;
    } methods[] = {{"gost", scheme.method("gost").CalcButton, scheme.method("gost").ResultPanel},
                   {"gerg91", scheme.method("gerg91").CalcButton, scheme.method("gerg91").ResultPanel},
                   {"nx19", scheme.method("nx19").CalcButton, scheme.method("nx19").ResultPanel}};
    for (int i = 0; i < 3; ++i) {
        const auto& m = methods[i];
        r.click(("tab" + std::to_string(i)).c_str(), *tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
        QWidget* button = widgetOf(m.button);
        r.click(m.name, *button, button->rect().center());
        if (!r.save(main, m.name)) return 1;
        std::printf("%s: %s\n", m.name, qPrintable(resultsOn(windowOf(m.results))));
    }
    for (const auto modifier : {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
        QApplication::processEvents();
    }
    if (!r.save(main, "keys")) return 1;

    const struct {
        const char* name;
        THIMultiElement* window;
    } help[] = {{"about", scheme.AboutWindow}, {"licence", scheme.LicenceWindow}};
    for (int i = 0; i < 2; ++i) {
        r.click(help[i].name, *bar, bar->actionGeometry(bar->actions().at(i)).center());
        if (!r.save(windowOf(help[i].window), help[i].name)) return 1;
    }
    if (r.writePoints()) return 0;
    std::fputs("gascalc_expected_pictures: cannot write the points\n", stderr);
    return 1;
}

int renderToolTip(const QString& file) {
    QString text = QTextStream(stdin).readAll();
    if (text.endsWith('\n')) text.chop(1);
    QToolTip::showText(QPoint(0, 0), text);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible() && w->grab().save(file, "PNG")) return 0;
    std::fputs("gascalc_expected_pictures: cannot render the tooltip\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using gascalc::platform::qt::Application;
    const bool toolTip = argc == 3 && std::string_view(argv[1]) == "--tooltip";
    if (argc != 2 && !toolTip) {
        std::fputs("usage: gascalc_expected_pictures DIR | --tooltip FILE.png\n", stderr);
        return 2;
    }
    if (!Application::hasDisplay()) {
        std::fputs("gascalc_expected_pictures: no display; run it with QT_QPA_PLATFORM=offscreen\n", stderr);
        return 1;
    }
    const QString target = QString::fromLocal8Bit(argv[argc - 1]);  // DIR or FILE.png
    Application application(argc, argv);
    if (toolTip) return renderToolTip(target);
    return gascalc::app::runMainScheme([&](gascalc::app::MainWindow& scheme) {
        QApplication::processEvents();
        return render(scheme, target);
    });
}
