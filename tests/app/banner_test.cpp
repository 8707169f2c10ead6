/*
 * Tests the banner sub-scheme through its holder alone, as the main scheme uses it. Button press
 * and release drive the holder's two event inputs, the holder's second output sets the button
 * caption, and its first output carries a step of plus or minus one. The fixture wires everything
 * before goLive.
 */
#include "app/banner.h"

#include <gtest/gtest.h>

namespace gascalc {
namespace {

// The banner sub-scheme held as the main scheme holds it, with its caption
// output led to a button.
class Banner : public ::testing::Test {
protected:
    void SetUp() override {
        panel.setCreator(&creatorOf<app::Banner>);
        button.mouseDownEvent = to<&THIMultiElement::eventIn>(&panel, 0);
        button.mouseUpEvent = to<&THIMultiElement::eventIn>(&panel, 1);
        // Only outer output 1 is wired here; output 0 is wired by the adder test alone.
        panel.eventOut[1] = to<&THIButton::setCaption>(&button);
        runtime.goLive();
    }

    Runtime runtime;
    Runtime::Use use{runtime};
    THIMultiElement panel{nullptr, 2, 1};
    THIButton button{nullptr, WinSettings{.rect = {15, 200, 335, 25}, .font = {}}, "ВЕРЛАНТА"};
};

TEST_F(Banner, CaptionFollowsPressAndRelease) {
    EXPECT_EQ(button.caption(), "ВЕРЛАНТА");
    button.mouseDown(MouseButton::Left);
    EXPECT_EQ(button.caption(), " ВЕРЛАНТА");
    button.mouseUp(MouseButton::Left);
    EXPECT_EQ(button.caption(), "ВЕРЛАНТА ");
}

TEST_F(Banner, EveryMouseButtonActsAlike) {
    for (const MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
        button.mouseDown(b);
        EXPECT_EQ(button.caption(), " ВЕРЛАНТА");
        button.mouseUp(b);
        EXPECT_EQ(button.caption(), "ВЕРЛАНТА ");
    }
}

TEST_F(Banner, ReleaseWithoutPressChangesNothing) {
    // A release with no press before it leaves the caption as built.
    button.mouseUp(MouseButton::Left);
    EXPECT_EQ(button.caption(), "ВЕРЛАНТА");
}

TEST_F(Banner, LostReleaseLeavesItPressedUntilTheNextPress) {
    button.mouseDown(MouseButton::Left);  // its release went elsewhere
    EXPECT_EQ(button.caption(), " ВЕРЛАНТА");
    // A second press in a row gives the released caption, so the state changes per press instead
    // of following the physical button.
    button.mouseDown(MouseButton::Left);
    EXPECT_EQ(button.caption(), "ВЕРЛАНТА ");
    button.mouseUp(MouseButton::Left);
    EXPECT_EQ(button.caption(), "ВЕРЛАНТА ");
}

TEST_F(Banner, AdderSendsPlusAndMinusOne) {
    std::vector<double> sums;
    struct Sink {
        std::vector<double>* out;
        void take(TData& v) { out->push_back(toReal(v)); }
    } sink{&sums};
    panel.eventOut[0] = to<&Sink::take>(&sink);
    button.mouseDown(MouseButton::Left);
    button.mouseUp(MouseButton::Left);
    // The press sends +1 and the release -1, in that order.
    EXPECT_EQ(sums, (std::vector<double>{1, -1}));
}

}  // namespace
}  // namespace gascalc
