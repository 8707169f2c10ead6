// The help windows, their menu and the title banner with real widgets, offscreen.
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/help_windows.h"
#include "tests/app/on_screen.h"

namespace gascalc::testing {
namespace {

// Help windows are found among the top-level widgets by this title, so their caption must match it
// exactly.
const QString kHelpCaption = QStringLiteral("Помощь");

class HelpAndBannerOnScreen : public SchemeOnScreen {
protected:
    void SetUp() override {
        SchemeOnScreen::SetUp();
        // Replaces the shell service with a recorder, so a banner click that would open an address
        // only appends it to opened; the previous service is kept for TearDown.
        qtShell = platform::setShellService(
            [this](std::string_view target, std::string_view) { opened.emplace_back(target); });
    }
    void TearDown() override {
        // The saved service is restored before the base teardown, so later tests get the real
        // shell back.
        platform::setShellService(std::move(qtShell));
        SchemeOnScreen::TearDown();
    }

    static QWidget* window(const THIMultiElement* help) { return widget(boxOf(help)); }
    static QPlainTextEdit* memo(const THIMultiElement* help) {
        // built throws std::bad_cast if the sub-scheme is not a HelpWindowScheme; qobject_cast
        // gives null if the memo's widget is not a QPlainTextEdit.
        return qobject_cast<QPlainTextEdit*>(widget(help->built<HelpWindowScheme>().HelpMemo));
    }
    static std::vector<QWidget*> shownHelpWindows() {
        std::vector<QWidget*> shown;
        // Only visible top-level widgets with the help title count, in the order Qt lists them;
        // hidden help windows are left out.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == kHelpCaption) shown.push_back(w);
        return shown;
    }
    QPushButton* banner() const { return qobject_cast<QPushButton*>(widget(scheme->BannerButton)); }
    // What the banner reads, as the element keeps it and as the widget shows it.
    ::testing::AssertionResult bannerReads(const char* caption) const {
        // Element and widget must agree, which catches a caption changed in one without the other;
        // the failure message shows both.
        if (scheme->BannerButton->caption() == caption && banner()->text() == QString::fromUtf8(caption))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "element \"" << scheme->BannerButton->caption() << "\", widget \""
                                             << banner()->text().toStdString() << '"';
    }

    platform::ShellService qtShell;
    std::vector<std::string> opened;
};

TEST_F(HelpAndBannerOnScreen, MenuBarOffersTheTwoItems) {
    // The menu bar is looked up as a child of the main form's widget, and exactly two items are
    // required before their texts are read.
    auto* bar = widget(scheme->MainForm)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("О программе"));
    EXPECT_EQ(bar->actions()[1]->text(), QStringLiteral("Лицензионное соглашение"));
    EXPECT_TRUE(shownHelpWindows().empty());  // none at start
}

TEST_F(HelpAndBannerOnScreen, ChoosingAnItemTwiceShowsOneWindow) {
    chooseMenuItem(*scheme, 0);
    chooseMenuItem(*scheme, 0);
    // Choosing the same item twice reuses one window instead of opening a second.
    EXPECT_EQ(shownHelpWindows(), std::vector<QWidget*>{window(scheme->AboutWindow)});
    EXPECT_EQ(window(scheme->AboutWindow)->pos(), QPoint(35, 105));  // where its frame starts
    EXPECT_EQ(window(scheme->AboutWindow)->size(), QSize(428, 231));  // 436×265 less frame and caption
    chooseMenuItem(*scheme, 1);
    EXPECT_EQ(shownHelpWindows().size(), 2u);  // both at once
    EXPECT_TRUE(window(scheme->LicenceWindow)->isVisible());
    EXPECT_TRUE(widget(scheme->MainForm)->isVisible());
}

TEST_F(HelpAndBannerOnScreen, ClosedWindowReopensAsItWasLeft) {
    chooseMenuItem(*scheme, 1);
    QWidget* licence = window(scheme->LicenceWindow);
    QPlainTextEdit* text = memo(scheme->LicenceWindow);
    // The window is shrunk until the licence overflows and is then scrolled to the end, so the
    // reopened window is checked against a state that is not the default.
    licence->setGeometry(60, 130, 300, 150);
    QApplication::processEvents();
    QScrollBar* bar = text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);  // the text no longer fits
    bar->setValue(bar->maximum());
    const QString shown = text->toPlainText();

    EXPECT_FALSE(licence->close());  // the close is consumed: hidden, not destroyed
    EXPECT_FALSE(licence->isVisible());
    EXPECT_TRUE(widget(scheme->MainForm)->isVisible());
    EXPECT_TRUE(isLive());

    chooseMenuItem(*scheme, 1);
    // The same widget pointer shows the window was kept, not rebuilt, which is why its geometry,
    // text and scroll position survive.
    EXPECT_EQ(window(scheme->LicenceWindow), licence);
    EXPECT_TRUE(licence->isVisible());
    EXPECT_EQ(licence->geometry(), QRect(60, 130, 300, 150));
    EXPECT_EQ(text->toPlainText(), shown);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(HelpAndBannerOnScreen, OnlyTheLicenceHasAScrollBar) {
    chooseMenuItem(*scheme, 0);
    chooseMenuItem(*scheme, 1);
    QPlainTextEdit* about = memo(scheme->AboutWindow);
    QPlainTextEdit* licence = memo(scheme->LicenceWindow);
    EXPECT_FALSE(about->verticalScrollBar()->isVisible());
    EXPECT_EQ(about->verticalScrollBar()->maximum(), 0);  // without a scroll bar the whole text must fit
    EXPECT_TRUE(licence->verticalScrollBar()->isVisible());
    for (QPlainTextEdit* m : {about, licence}) {
        EXPECT_FALSE(m->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(m->isReadOnly());
    }
}

TEST_F(HelpAndBannerOnScreen, ResourceTextsAreDecodedFromCodePage1251) {
    const QString about = memo(scheme->AboutWindow)->toPlainText();
    EXPECT_TRUE(about.startsWith(QStringLiteral("     Программа расчета коэффициентов сжимаемости природного газа")));
    EXPECT_TRUE(about.contains(QStringLiteral("\n1) модифицированный метод NX19 мод.- при распределении газа потребителям;\n")));
    EXPECT_FALSE(about.contains(QLatin1Char('\r')));
    EXPECT_FALSE(about.contains(QChar::ReplacementCharacter));
    const QString licence = memo(scheme->LicenceWindow)->toPlainText();
    EXPECT_TRUE(licence.startsWith(QStringLiteral("ЛИЦЕНЗИОННОЕ СОГЛАШЕНИЕ")));
    EXPECT_TRUE(licence.contains(QStringLiteral("«как есть»")));
}

// The number of lines the memo breaks its first paragraph into.
int firstParagraphLines(QPlainTextEdit& memo) {
    QApplication::processEvents();
    const QTextBlock first = memo.document()->firstBlock();
    // A block with no layout yet counts as zero lines.
    return first.layout() ? first.layout()->lineCount() : 0;
}

TEST_F(HelpAndBannerOnScreen, EnlargingAHelpWindowEnlargesItsMemo) {
    chooseMenuItem(*scheme, 0);
    QWidget* about = window(scheme->AboutWindow);
    QPlainTextEdit* text = memo(scheme->AboutWindow);
    EXPECT_EQ(text->geometry(), QRect(0, 0, 428, 231));
    const int narrowLines = firstParagraphLines(*text);
    about->resize(900, 500);
    QApplication::processEvents();
    // The memo fills the window's whole client area, so it follows the resize exactly.
    EXPECT_EQ(text->size(), QSize(900, 500));
    EXPECT_LT(firstParagraphLines(*text), narrowLines);  // the text re-wraps
}

TEST_F(HelpAndBannerOnScreen, BannerCaptionFollowsEveryMouseButton) {
    EXPECT_TRUE(bannerReads("ВЕРЛАНТА"));
    const struct {
        Qt::MouseButton button;
        std::size_t opened;  // requests to the shell so far
    } presses[] = {{Qt::LeftButton, 1}, {Qt::RightButton, 1}, {Qt::MiddleButton, 1}, {Qt::LeftButton, 2}};
    for (const auto& p : presses) {
        QTest::mousePress(banner(), p.button);
        EXPECT_TRUE(bannerReads(" ВЕРЛАНТА")) << p.button;
        QTest::mouseRelease(banner(), p.button);
        EXPECT_TRUE(bannerReads("ВЕРЛАНТА ")) << p.button;
        EXPECT_EQ(opened.size(), p.opened) << p.button;
    }
    // Both left clicks open the maker's address; the recorder ignores the parameters.
    EXPECT_EQ(opened, (std::vector<std::string>{kMakerAddress, kMakerAddress}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HelpAndBannerOnScreen, BannerReleaseWithoutPressChangesNothing) {
    // A release without a press changes neither the caption nor the shell record.
    QTest::mouseRelease(banner(), Qt::LeftButton);
    EXPECT_TRUE(bannerReads("ВЕРЛАНТА"));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace gascalc::testing
