// Shared by the main-window tests with real widgets, offscreen: one Qt
// application per test suite, message boxes collected instead of shown, and
// the main scheme built quietly and started as the program does.
#pragma once

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_scheme.h"
#include "platform/qt/application.h"
#include "platform/qt/widget_view.h"
#include "platform/services.h"
#include "tests/runtime/current_scheme.h"

namespace gascalc::testing {

inline QWidget* widget(const THIWin* element) {
    return element ? platform::qt::widgetOf(element->view()) : nullptr;
}

// Picks a menu item as the user does: a click at the item on the main window's menu bar.
inline void chooseMenuItem(const app::MainWindow& scheme, int item) {
    auto* bar = widget(scheme.MainForm)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_LT(item, bar->actions().size());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(item)).center());
}

class OnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "app_gui_tests";
        static char* argv[] = {name, nullptr};
        application = new platform::qt::Application(argc, argv);
    }
    static void TearDownTestSuite() {
        delete application;
        application = nullptr;
    }
    void SetUp() override {
        qtBox = platform::setMessageBoxService(
            [this](std::string_view caption, std::string_view text, platform::BoxOwner) {
                boxes.push_back(std::string(caption) + ": " + std::string(text));
            });
    }
    void TearDown() override {
        platform::setMessageBoxService(std::move(qtBox));
    }

    static inline platform::qt::Application* application = nullptr;
    platform::MessageBoxService qtBox;
    std::vector<std::string> boxes;
};

// The main scheme built quietly and started, as the program does.
class SchemeOnScreen : public OnScreen {
protected:
    void SetUp() override {
        OnScreen::SetUp();
        host.emplace();
        scheme = &host->scheme();
        QApplication::processEvents();
    }
    void TearDown() override {
        host.reset();
        OnScreen::TearDown();
    }

    // A sub-scheme's outermost control, or null while its class is not built.
    static THIWin* boxOf(const THIMultiElement* panel) {
        return panel->connector ? panel->connector->scheme->mainControl : nullptr;
    }
    QWidget* client() const { return platform::qt::containerOf(scheme->MainForm->view()); }

    std::optional<CurrentScheme<app::MainWindow>> host;
    app::MainWindow* scheme = nullptr;
};

}  // namespace gascalc::testing
