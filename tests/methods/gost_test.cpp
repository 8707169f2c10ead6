/*
 * Builds the GOST method's input and result panels without the main window and joins them as the
 * fixture comment describes: the result panel's five data inputs read the input panel's five data
 * outputs, and a click is an event sent to the result panel's event input 0. Message boxes go into
 * a vector through the runtime's services, so a failed formula shows up as a collected box rather
 * than a window. The tests compare the shown coefficient with the values pinned for each stepper
 * position and typed input. They also check how the stepper sets the rounding step and stops at
 * its ends, how a box treats text that is not a number, that absolute zero fails once and keeps
 * the previous result, and that every control sits within its group box.
 */
#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/services.h"
#include "tests/app/scheme_fixture.h"
#include "tests/validation/pinned.h"

namespace gascalc {
namespace {

using testing::pinned;
using testing::type;

// K as the tests pin it, for the defaults or with one input typed.
const std::string& pinnedK(int step, const testing::Texts& inputs = {}) {
    // Looks K up among the pinned results of the gost method at the given stepper position, with
    // the given inputs typed over the defaults.
    return testing::pinnedResult("gost", step, "K", inputs);
}

// The two panels held and joined as the main window holds them; message boxes collected.
class GostPanels : public ::testing::Test {
protected:
    // All wiring and both creators are set before goLive.
    void SetUp() override {
        runtime.services().messageBox = testing::collecting(boxes);
        // Index i of the result panel reads index i of the input panel, for i from 0 to 4.
        for (std::uint16_t i = 0; i < 5; ++i) results.dataIn[i] = to<&THIMultiElement::dataOut>(&inputs, i);
        inputs.setCreator(&creatorOf<gost::InputPanel>);
        results.setCreator(&creatorOf<gost::ResultPanel>);
        runtime.goLive();
    }

    gost::InputPanel& in() { return inputs.built<gost::InputPanel>(); }
    gost::ResultPanel& out() { return results.built<gost::ResultPanel>(); }
    // A click is an empty TData sent to event input 0 of the result panel. The text is read
    // straight after, so it shows that calculation's K or, if it failed, the previous one.
    std::string calculate() {
        TData click;
        results.eventIn(click, 0);
        return out().GostResultEdit->text();
    }

    // Members are destroyed in reverse order of declaration, so the panels go before use, and use
    // goes before runtime.
    Runtime runtime;
    Runtime::Use use{runtime};
    std::vector<testing::Box> boxes;
    // results is built with 5 where inputs has 0, and SetUp fills exactly five of its dataIn
    // slots.
    THIMultiElement inputs{nullptr, 0, 0};
    THIMultiElement results{nullptr, 0, 5};
};

// Before any event the result box shows 0; the first click at the default stepper position 4 gives
// the pinned K.
TEST_F(GostPanels, InitialInputsGiveTheCoefficient) {
    EXPECT_EQ(out().GostResultEdit->text(), "0");
    EXPECT_EQ(calculate(), pinnedK(4));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GostPanels, StepperSetsTheRoundingStep) {
    struct Case {
        int position;
        const char* step;
    };
    // The step is 10 to the minus position: 3 gives 0.001, 0 gives 1, and 10 gives ten decimals.
    // The last case brings the stepper back to the default 4.
    const Case cases[] = {{3, "0.001"}, {0, "1"}, {10, "0.0000000001"}, {4, "0.0001"}};
    for (const Case& c : cases) {
        // Only a ThumbPosition action is sent, with no EndScroll, and the step text already
        // follows it.
        in().PrecisionScroll->scrollAction(platform::ScrollCode::ThumbPosition, c.position);
        EXPECT_EQ(in().PrecisionEdit->text(), c.step) << c.position;
        EXPECT_EQ(calculate(), pinnedK(c.position)) << c.position;
    }
}

TEST_F(GostPanels, ArrowsStepAndStopAtTheEnds) {
    EXPECT_EQ(calculate(), pinnedK(4));
    // Up moves the stepper from position 4 to 3, a coarser step.
    in().PrecisionScroll->clickUpArrow();
    EXPECT_EQ(in().PrecisionEdit->text(), "0.001");
    EXPECT_EQ(out().GostResultEdit->text(), pinnedK(4));  // the step waits for the next calculation
    EXPECT_EQ(calculate(), pinnedK(3));
    // Twelve presses down from position 3 would pass 10, but the stepper stops there.
    for (int i = 0; i < 12; ++i) in().PrecisionScroll->clickDownArrow();
    EXPECT_EQ(in().PrecisionScroll->currentPosition(), 10);
    EXPECT_EQ(in().PrecisionEdit->text(), "0.0000000001");
}

// A member pointer per case lets one table cover several boxes of the same panel.
TEST_F(GostPanels, InputsThatAreNotNumbers) {
    struct Case {
        THIEdit* gost::InputPanel::*box;
        const char* typed;
        const char* shown;      // what the box holds afterwards
        testing::Texts counts;  // what it counts as, the other inputs at their defaults
    };
    const Case cases[] = {
        {&gost::InputPanel::GaugePressureEdit, "", "0", {{"pgauge", "0"}}},  // emptied: "0", counted as 0
        {&gost::InputPanel::TemperatureEdit, "15,", "15.", {}},               // a comma is the decimal point
        {&gost::InputPanel::TemperatureEdit, "1,5,", "15", {}},               // no number: undone
        {&gost::InputPanel::TemperatureEdit, "-", "-", {{"t", "0"}}},         // unfinished: counted as 0
        {&gost::InputPanel::BarometricPressureEdit, "765x", "765", {}},
    };
    for (const Case& c : cases) {
        // The box's text is saved and typed back after each case, so every case starts from the
        // defaults and its expected K differs from them only by c.counts.
        THIEdit* box = in().*c.box;
        const std::string before = box->text();
        type(box, c.typed);
        EXPECT_EQ(box->text(), c.shown) << '"' << c.typed << '"';
        EXPECT_EQ(calculate(), pinnedK(4, c.counts)) << '"' << c.typed << '"';
        type(box, before);
    }
    EXPECT_TRUE(boxes.empty());
}

// "-273.15" reads as -273.15000000000003, and so does the formula's 273.15:
// the absolute temperature is exactly 0 and the division by it fails.
TEST_F(GostPanels, AbsoluteZeroFailsAndKeepsThePreviousResult) {
    EXPECT_EQ(calculate(), pinnedK(4));
    type(in().TemperatureEdit, "-273.15");
    TData t;
    in().TemperatureEdit->value(t);
    EXPECT_EQ(t.realValue, std::nextafter(-273.15, -300.0));

    // The failed calculation leaves the result box at the K of the last good one.
    EXPECT_EQ(calculate(), pinnedK(4));
    const std::vector<int>& positions = pinned("fails", "gost", 4, {{"t", "-273.15"}}).positions;
    // Exactly one box is raised, and the pinned failure has exactly one position to put into its
    // text.
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "String-Debug");
    EXPECT_EQ(boxes[0].text, "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции " +
                                 std::to_string(positions[0]));
    EXPECT_EQ(out().GostFormula->errorCode(), 1);

    // With 15 typed back, K equals the defaults' pinned value again and no further box appears.
    type(in().TemperatureEdit, "15");
    EXPECT_EQ(calculate(), pinnedK(4));
    EXPECT_EQ(boxes.size(), 1u);
}

// A child's rect is in its box's coordinates, so it fits when it starts at or after 0 and ends
// within the box's width and height. The ASSERT_FALSE keeps an empty child list from passing with
// nothing checked.
TEST_F(GostPanels, EveryControlLiesInsideItsBox) {
    for (const THIWin* box : {in().mainControl, out().mainControl}) {
        const Rect& outer = box->settings().rect;
        ASSERT_FALSE(box->children().empty());
        for (const THIWin* child : box->children()) {
            const Rect& r = child->settings().rect;
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.left + r.width, outer.width);
            EXPECT_LE(r.top + r.height, outer.height);
        }
    }
}

}  // namespace
}  // namespace gascalc
