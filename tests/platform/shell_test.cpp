// The desktop's shell service: what reaches the desktop's URL handling.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <string>
#include <vector>

#include "platform/services.h"
#include "tests/platform/qt_test.h"

namespace gascalc::testing {
namespace {

// Stands in for the desktop's handlers, so no browser or program starts.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Registers this object's open slot for each listed scheme, so a URL with one of them reaches
    // the slot instead of a browser or another program.
    explicit OpenedUrls(const QStringList& schemes) : schemes_(schemes) {
        for (const QString& s : schemes_) QDesktopServices::setUrlHandler(s, this, "open");
    }
    // Removes every handler set in the constructor, so the desktop's own handlers come back once
    // the test ends.
    ~OpenedUrls() override {
        for (const QString& s : schemes_) QDesktopServices::unsetUrlHandler(s);
    }
    std::vector<std::string> urls;

public Q_SLOTS:
    // Keeps the URL in its string form, so each case compares the exact text that arrived.
    void open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }

private:
    QStringList schemes_;
};

TEST(QtShell, OpensOnlyWebAddressesAndPassesNothingElse) {
    qtApplication();  // its shell service is installed
    // The refused schemes are registered too: had shellOpen passed one on, it would show up here
    // as an opened URL.
    OpenedUrls desktop({"https", "http", "file", "mailto", "ftp", ""});
    const struct {
        const char* target;
        const char* parameters;
        const char* opened;  // null: refused
    } cases[] = {
        {"https://gascalc.example.org/", "", "https://gascalc.example.org/"},
        {"http://example.org/page?a=1", "", "http://example.org/page?a=1"},
        {"https://example.org/", "--new-window", "https://example.org/"},
        {"/bin/sh", "-c true", nullptr},
        {"file:///bin/sh", "", nullptr},
        {"calc.exe", "", nullptr},
        {"mailto:someone@example.org", "", nullptr},
        {"ftp://example.org/", "", nullptr},
        {"https://", "", nullptr},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        // Emptied before each case so the check sees only that case's URLs.
        desktop.urls.clear();
        platform::shellOpen(c.target, c.parameters);
        // Exactly one URL equal to opened, or none at all; the --new-window case shows the
        // parameters never reach the handler.
        EXPECT_EQ(desktop.urls, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{}) << c.target;
    }
}

}  // namespace
}  // namespace gascalc::testing

#include "shell_test.moc"
