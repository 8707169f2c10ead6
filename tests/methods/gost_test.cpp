#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/services.h"
#include "tests/app/scheme_fixture.h"

namespace gascalc {
namespace {

using testing::type;

// The two panels held and joined as the main window holds them; message boxes collected.
class GostPanels : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.services().messageBox = testing::collecting(boxes);
        for (std::uint16_t i = 0; i < 5; ++i) results.dataIn[i] = to<&THIMultiElement::dataOut>(&inputs, i);
        inputs.setCreator(&creatorOf<gost::InputPanel>);
        results.setCreator(&creatorOf<gost::ResultPanel>);
        runtime.goLive();
    }

    gost::InputPanel& in() { return inputs.built<gost::InputPanel>(); }
    gost::ResultPanel& out() { return results.built<gost::ResultPanel>(); }
    std::string calculate() {
        TData click;
        results.eventIn(click, 0);
        return out().GostResultEdit->text();
    }

    Runtime runtime;
    Runtime::Use use{runtime};
    std::vector<testing::Box> boxes;
    THIMultiElement inputs{nullptr, 0, 0};
    THIMultiElement results{nullptr, 0, 5};
};

TEST_F(GostPanels, InitialInputsGiveTheCoefficient) {
    EXPECT_EQ(out().GostResultEdit->text(), "0");
    EXPECT_EQ(calculate(), "0.9961");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GostPanels, StepperSetsTheRoundingStep) {
    struct Case {
        int position;
        const char* step;
        const char* result;
    };
    const Case cases[] = {
        {3, "0.001", "0.996"},
        {0, "1", "1"},
        {10, "0.0000000001", "0.9961391285"},
        {4, "0.0001", "0.9961"},
    };
    for (const Case& c : cases) {
        in().PrecisionScroll->scrollAction(platform::ScrollCode::ThumbPosition, c.position);
        EXPECT_EQ(in().PrecisionEdit->text(), c.step) << c.position;
        EXPECT_EQ(calculate(), c.result) << c.position;
    }
}

TEST_F(GostPanels, ArrowsStepAndStopAtTheEnds) {
    EXPECT_EQ(calculate(), "0.9961");
    in().PrecisionScroll->clickUpArrow();
    EXPECT_EQ(in().PrecisionEdit->text(), "0.001");
    EXPECT_EQ(out().GostResultEdit->text(), "0.9961");  // the step waits for the next calculation
    EXPECT_EQ(calculate(), "0.996");
    for (int i = 0; i < 12; ++i) in().PrecisionScroll->clickDownArrow();
    EXPECT_EQ(in().PrecisionScroll->currentPosition(), 10);
    EXPECT_EQ(in().PrecisionEdit->text(), "0.0000000001");
}

TEST_F(GostPanels, InputsThatAreNotNumbers) {
    struct Case {
        THIEdit* gost::InputPanel::*box;
        const char* typed;
        const char* shown;   // what the box holds afterwards
        const char* result;  // with the other inputs at their defaults
    };
    const Case cases[] = {
        {&gost::InputPanel::GaugePressureEdit, "", "0", "0.9999"},        // emptied: "0", counted as 0
        {&gost::InputPanel::TemperatureEdit, "15,", "15.", "0.9961"},      // a comma is the decimal point
        {&gost::InputPanel::TemperatureEdit, "1,5", "1.5", "0.9951"},
        {&gost::InputPanel::TemperatureEdit, "1,5,", "15", "0.9961"},      // no number: undone
        {&gost::InputPanel::TemperatureEdit, "-", "-", "0.995"},           // unfinished: counted as 0
        {&gost::InputPanel::BarometricPressureEdit, "765x", "765", "0.9961"},
    };
    for (const Case& c : cases) {
        THIEdit* box = in().*c.box;
        const std::string before = box->text();
        type(box, c.typed);
        EXPECT_EQ(box->text(), c.shown) << '"' << c.typed << '"';
        EXPECT_EQ(calculate(), c.result) << '"' << c.typed << '"';
        type(box, before);
    }
    EXPECT_TRUE(boxes.empty());
}

// "-273.15" reads as -273.15000000000003, and so does the formula's 273.15:
// the absolute temperature is exactly 0 and the division by it fails.
TEST_F(GostPanels, AbsoluteZeroFailsAndKeepsThePreviousResult) {
    EXPECT_EQ(calculate(), "0.9961");
    type(in().TemperatureEdit, "-273.15");
    TData t;
    in().TemperatureEdit->value(t);
    EXPECT_EQ(t.realValue, std::nextafter(-273.15, -300.0));

    EXPECT_EQ(calculate(), "0.9961");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "String-Debug");
    EXPECT_EQ(boxes[0].text, "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 83");
    EXPECT_EQ(out().GostFormula->errorCode(), 1);

    type(in().TemperatureEdit, "15");
    EXPECT_EQ(calculate(), "0.9961");
    EXPECT_EQ(boxes.size(), 1u);
}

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
