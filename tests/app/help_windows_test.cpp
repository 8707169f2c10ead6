/*
 * Checks the two help windows, each built as a sub-scheme under a main form. Each starts hidden
 * and is shown by an empty event on its holder's input 0. It takes its memo text from a resource
 * and is hidden, not destroyed, when closed. SetUp installs the resource service, parents both
 * holders to the main form and gives each its creator. It then makes the runtime live and runs
 * startup, so every test finds both schemes already built.
 */
#include "app/help_windows.h"

#include <gtest/gtest.h>

#include "platform/services.h"
#include "runtime/cp1251.h"

namespace gascalc {
namespace {

class HelpWindows : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.services().resources = [](std::string_view name) -> std::string {
            // The NUL followed by more bytes checks that the memo text stops at the string's end.
            // Every other name, the licence's included, yields an empty string.
            if (name == "Str1") return utf8ToCp1251("     Первая строка\r\nвторая") + '\0' + "after the end";
            return {};  // no "Str2": an empty memo
        };
        main = std::make_unique<THIMainForm>(nullptr, WinSettings{.rect = {20, 105, 375, 297}, .font = {}},
                                             platform::FormSpec{.caption = "main"});
        about.parentControl = main.get();
        licence.parentControl = main.get();
        about.setCreator(&creatorOf<app::AboutWindow>);
        licence.setCreator(&creatorOf<app::LicenceWindow>);
        runtime.goLive();
        runtime.runStartup();
    }
    static HelpWindowScheme& scheme(THIMultiElement& holder) {
        return holder.built<HelpWindowScheme>();
    }
    void open(THIMultiElement& holder) {
        TData v;
        holder.eventIn(v, 0);
    }

    Runtime runtime;
    // Declared after runtime, so it is constructed after it and destroyed before it.
    Runtime::Use use{runtime};
    std::unique_ptr<THIMainForm> main;
    THIMultiElement about{nullptr, 0, 0};
    THIMultiElement licence{nullptr, 0, 0};
};

TEST_F(HelpWindows, HiddenAtStartShownByTheirItem) {
    EXPECT_TRUE(main->visible());
    EXPECT_FALSE(scheme(about).HelpForm->visible());
    EXPECT_FALSE(scheme(licence).HelpForm->visible());
    open(about);
    open(about);
    EXPECT_TRUE(scheme(about).HelpForm->visible());
    open(licence);
    EXPECT_TRUE(scheme(licence).HelpForm->visible());  // both at once
}

TEST_F(HelpWindows, TextIsDecodedUpToItsEnd) {
    EXPECT_EQ(scheme(about).HelpMemo->text(), "     Первая строка\r\nвторая");
    EXPECT_EQ(scheme(licence).HelpMemo->text(), "");
    EXPECT_FALSE(scheme(about).HelpMemo->hasVerticalScrollBar());
    EXPECT_TRUE(scheme(licence).HelpMemo->hasVerticalScrollBar());
}

TEST_F(HelpWindows, ClosingHidesAndReopeningShowsTheSameWindow) {
    open(about);
    THIMainForm* form = scheme(about).HelpForm;
    // Returns false: the help form consumes the close and only hides itself, and the same form
    // object comes back on the next open.
    EXPECT_FALSE(form->closeRequested());  // the close is consumed
    EXPECT_FALSE(form->visible());
    open(about);
    EXPECT_EQ(scheme(about).HelpForm, form);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->settings().rect.width, 436);
}

TEST_F(HelpWindows, ClosingTheMainWindowClosesThem) {
    open(about);
    open(licence);
    EXPECT_TRUE(main->closeRequested());
    EXPECT_FALSE(scheme(about).HelpForm->visible());
    EXPECT_FALSE(scheme(licence).HelpForm->visible());
    EXPECT_FALSE(isLive());
}

}  // namespace
}  // namespace gascalc
