#include "platform/qt/qt_services.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QUrl>

#include "platform/qt/view_factory.h"
#include "platform/services.h"

namespace gascalc::platform::qt {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

void showModalBox(QtViewFactory& factory, std::string_view caption, std::string_view text, BoxOwner owner) {
    QWidget* parent = owner == BoxOwner::MainWindow ? factory.mainWindow() : nullptr;
    QMessageBox box(QMessageBox::NoIcon, qs(caption), qs(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::Ok, parent);
    box.exec();
}

// Only a web address is opened, handed to the desktop as one URL: nothing runs
// through a command line, so parameters have no place here (no scheme passes
// any), and a path or another kind of URL is never started as a program.
void openAddress(std::string_view target, std::string_view) {
    const QUrl url(qs(target), QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    if (url.isValid() && web && !url.host().isEmpty()) QDesktopServices::openUrl(url);
}

QString findResource(const QString& name) {
    QString byBaseName;
    for (QDirIterator it(QStringLiteral(":/gascalc"), QDir::Files); it.hasNext();) {
        const QFileInfo file(it.next());
        if (file.fileName().compare(name, Qt::CaseInsensitive) == 0) return file.filePath();
        if (byBaseName.isEmpty() && file.completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            byBaseName = file.filePath();
    }
    return byBaseName;
}

}  // namespace

std::string compiledResource(std::string_view name) {
    if (name.empty()) return {};
    const QString path = findResource(qs(name));
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void installQtServices(QtViewFactory& factory) {
    setMessageBoxService([&factory](std::string_view caption, std::string_view text, BoxOwner owner) {
        showModalBox(factory, caption, text, owner);
    });
    setShellService(openAddress);
    setResourceService(compiledResource);
}

void removeQtServices() {
    setMessageBoxService(nullptr);
    setShellService(nullptr);
    setResourceService(nullptr);
}

}  // namespace gascalc::platform::qt
