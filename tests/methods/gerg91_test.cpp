// The GERG-91 mod method end to end, headless: the main scheme built quietly
// and started, one click on the method's "Расчитать" at a time, message boxes
// collected instead of shown.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_scheme.h"
#include "methods/gerg91/description.h"
#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "platform/services.h"
#include "tests/app/scheme_fixture.h"
#include "tests/validation/pinned.h"

namespace gascalc {
namespace {

const std::string kCalcError = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

using testing::Box;
using testing::pinned;
using testing::Texts;
using testing::type;

Box calcError(int position) { return {"String-Debug", kCalcError + std::to_string(position)}; }

// The message boxes of a run the tests pin as failing.
std::vector<Box> pinnedFailure(const Texts& inputs) {
    std::vector<Box> boxes;
    for (const int position : pinned("fails", "gerg91", 4, inputs).positions) boxes.push_back(calcError(position));
    return boxes;
}

class Gerg91Scheme : public testing::MainScheme {
public:
    gerg91::InputPanel& in() { return scheme->method("gerg91").InputPanel->built<gerg91::InputPanel>(); }
    gerg91::ResultPanel& out() { return scheme->method("gerg91").ResultPanel->built<gerg91::ResultPanel>(); }

    void click() { scheme->method("gerg91").CalcButton->clicked(); }
    // Drag the stepper's thumb to a position and let go, as the control reports it.
    void moveStepper(int position) {
        in().PrecisionScroll->scrollAction(platform::ScrollCode::ThumbPosition, position);
        in().PrecisionScroll->scrollAction(platform::ScrollCode::EndScroll, 0);
    }
    std::string factor() { return out().FactorResultEdit->text(); }
    std::string coefficient() { return out().CoefficientResultEdit->text(); }
    // The inputs typed into the boxes of their options.
    void enter(const Texts& inputs) {
        for (const auto& [option, text] : inputs)
            for (const InputDescription& input : gerg91::description().inputs)
                if (input.name == option) type(input.box(*scheme->method("gerg91").InputPanel), text);
    }
    // The results shown are those the tests pin for these inputs at this step.
    void expectPinnedResults(int step, const Texts& inputs = {}) {
        const testing::Pinned& p = pinned("results", "gerg91", step, inputs);
        EXPECT_EQ(factor(), p.figure("z")) << "step " << step;
        EXPECT_EQ(coefficient(), p.figure("K")) << "step " << step;
    }
    // Every cell the tests pin for these inputs at this step, to its last digit.
    void expectPinnedCells(int step, const Texts& inputs = {}) {
        for (const auto& [name, text] : pinned("cells", "gerg91", step, inputs).figures) {
            const THIEdit* cell = testing::cellNamed(*scheme, "gerg91", name);
            ASSERT_NE(cell, nullptr) << name;
            EXPECT_EQ(cell->text(), text) << name;
        }
    }

    // The texts of every edit box of the input panel, cells included.
    std::vector<std::string> inputTexts() {
        std::vector<std::string> texts;
        for (THIWin* child : in().GergInputBox->children())
            if (auto* edit = dynamic_cast<THIEdit*>(child)) texts.push_back(edit->text());
        return texts;
    }
};

class Gerg91 : public ::testing::Test, public Gerg91Scheme {};

TEST_F(Gerg91, BeforeTheFirstClick) {
    EXPECT_EQ(factor(), "0");
    EXPECT_EQ(coefficient(), "0");
    EXPECT_EQ(in().PrecisionEdit->text(), "0.0001");
    EXPECT_EQ(in().zEdit->text(), "0");
}

// Every cell to its last digit: the digits depend on which argument reads a
// cell (a value that went through text) and which an element's full result.
TEST_F(Gerg91, OneClickWithInitialInputs) {
    click();
    EXPECT_TRUE(boxes.empty());
    expectPinnedCells(4);
    expectPinnedResults(4);
}

// Near A1 = 0 the cubic's closed solution cancels almost all of A0, so the
// last bits of every quantity that reaches B0, A1 and A0 show in A2 and z.
TEST(Gerg91Cubic, NearlyDegenerate) {
    const Texts cases[] = {{{"pgauge", "14.33"}, {"t", "2"}, {"n2", "1.000"}, {"co2", "0.200"}},
                           {{"pgauge", "18.66"}, {"t", "21.7"}, {"n2", "1.1"}, {"co2", "0.7"}}};
    for (const Texts& inputs : cases) {
        SCOPED_TRACE(inputs[0].second);
        Gerg91Scheme scheme;
        scheme.enter(inputs);
        scheme.moveStepper(10);
        scheme.click();
        EXPECT_TRUE(scheme.boxes.empty());
        scheme.expectPinnedCells(10, inputs);
        scheme.expectPinnedResults(10, inputs);
        const testing::Pinned& results = pinned("results", "gerg91", 10, inputs);
        EXPECT_EQ(scheme.in().zEdit->text(), results.figure("z"));
        EXPECT_EQ(scheme.in().KEdit->text(), results.figure("K"));
    }
}

TEST_F(Gerg91, FirstStageFromTypedInputs) {
    const testing::Pinned& pinnedCells =
        pinned("cells", "gerg91", 4, {{"n2", "0"}, {"co2", "1.5"}, {"pgauge", "-0.05"}, {"t", "-20"}});
    struct Case {
        THIEdit* input;
        const char* typed;
        const char* shown;
        const char* cell;
    };
    const Case cases[] = {
        {in().N2Edit, "", "0", "Xa"},
        {in().Co2Edit, "1.5", "1.5", "Xy"},
        {in().GaugePressureEdit, "-0.05", "-0.05", "Pabs"},
        {in().TemperatureEdit, "-20", "-20", "T"},
    };
    for (const Case& c : cases) {
        type(c.input, c.typed);
        EXPECT_EQ(c.input->text(), c.shown) << c.typed;
        click();
        EXPECT_EQ(testing::cellNamed(*scheme, "gerg91", c.cell)->text(), pinnedCells.figure(c.cell)) << c.typed;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Gerg91, RoundingStepOfTheStepper) {
    struct Case {
        int position;
        const char* step;
    };
    const Case cases[] = {{3, "0.001"}, {5, "0.00001"}, {0, "1"}, {1, "0.1"}, {4, "0.0001"}};
    for (const Case& c : cases) {
        moveStepper(c.position);
        EXPECT_EQ(in().PrecisionEdit->text(), c.step) << c.position;
        click();
        expectPinnedResults(c.position);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Gerg91, StepperStaysWithinItsRange) {
    moveStepper(0);
    in().PrecisionScroll->clickUpArrow();
    EXPECT_EQ(in().PrecisionEdit->text(), "1");
    moveStepper(10);
    in().PrecisionScroll->clickDownArrow();
    EXPECT_EQ(in().PrecisionEdit->text(), "0.0000000001");
}

TEST_F(Gerg91, MovingTheStepperDoesNotRecalculate) {
    click();
    type(in().N2Edit, "50");
    moveStepper(6);
    EXPECT_EQ(in().PrecisionEdit->text(), "0.000001");
    EXPECT_EQ(in().XaEdit->text(), pinned("cells", "gerg91", 4).figure("Xa"));
    EXPECT_EQ(in().zEdit->text(), pinned("cells", "gerg91", 4).figure("z"));
    expectPinnedResults(4);
}

TEST_F(Gerg91, ClickingTwiceRewritesTheSameTexts) {
    click();
    const std::vector<std::string> first = inputTexts();
    click();
    EXPECT_EQ(inputTexts(), first);
    expectPinnedResults(4);
    EXPECT_TRUE(boxes.empty());
}

// GOST 30319.2-96, Appendix Г.2: the worked examples of GERG-91 mod, the
// absolute pressure typed into the gauge box.
TEST_F(Gerg91, WorkedExamplesOfTheStandard) {
    int examples = 0;
    for (const testing::WorkedExample& c : testing::workedExamples()) {
        if (c.method != "gerg91") continue;
        ++examples;
        SCOPED_TRACE(c.megapascal);
        enter({{"pbar", "0"},
               {"pgauge", formatReal(c.megapascal)},
               {"t", formatReal(c.kelvin - 273.15)},
               {"density", formatReal(c.density)},
               {"co2", formatReal(c.co2)},
               {"n2", formatReal(c.n2)}});
        click();
        EXPECT_EQ(coefficient(), testing::withoutTrailingZeros(c.k));
    }
    EXPECT_GT(examples, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Gerg91, HighGaugePressure) {
    type(in().GaugePressureEdit, "12");
    click();
    EXPECT_TRUE(boxes.empty());
    expectPinnedResults(4, {{"pgauge", "12"}});
}

// B0 falls below −1, so A1 is negative and the cube root in A2 has a negative
// base; z and K read A2's failed result and fail in turn. The boxes keep the
// last good values.
TEST_F(Gerg91, GaugePressureBeyondTheCubicsRange) {
    click();
    type(in().GaugePressureEdit, "15");
    click();
    EXPECT_EQ(boxes, pinnedFailure({{"pgauge", "15"}}));
    EXPECT_EQ(in().A2Formula->errorCode(), 1);
    EXPECT_EQ(in().zEdit->text(), pinned("cells", "gerg91", 4).figure("z"));
    expectPinnedResults(4);
}

// The typed -273.15 reads as -273.15000000000003 and TMath adds the nearest
// double to 273.15, so T is about -5.7e-14, not 0: bFormula does not divide by
// zero, b is about -8.3e15 and the cubic gives a finite, meaningless z.
TEST_F(Gerg91, AbsoluteZeroIsNotQuiteZero) {
    type(in().TemperatureEdit, "-273.15");
    click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(in().bFormula->errorCode(), -1);
    expectPinnedCells(4, {{"t", "-273.15"}});
    expectPinnedResults(4, {{"t", "-273.15"}});
}

// A text that reads as exactly -273.15 makes T exactly 0: bFormula divides by
// zero and C0 fails through its result, while B0 goes on with the previous
// text of bEdit.
TEST_F(Gerg91, ExactAbsoluteZero) {
    type(in().TemperatureEdit, "-2.7315e2");
    click();
    EXPECT_EQ(in().TEdit->text(), "0");
    EXPECT_EQ(boxes, pinnedFailure({{"t", "-2.7315e2"}}));
    EXPECT_EQ(in().bFormula->errorCode(), 1);
    EXPECT_EQ(in().C0Formula->errorCode(), 1);
    EXPECT_EQ(in().B0Formula->errorCode(), -1);
    EXPECT_EQ(in().A1Edit->text(), "1");
}

// Xэ = 0: MeFormula divides by zero. Every element that reads a failed
// element's result fails in turn with its own message; one that reads a cell
// goes on with the cell's previous text. B1 reads the Н cell: still "0" on a
// fresh panel, which makes B1·B3 negative and Bm fail too (the pinned
// failure: Me, H, C1, Bm, Cm, C0, B0, A1, A0, A2, z and K); after a good
// calculation the stale Н keeps B1·B3 positive, and Bm, B0 and A1 succeed.
TEST(Gerg91Failures, NoHydrocarbonCascadesFromTheMolarMass) {
    const std::vector<Box> freshPanel = pinnedFailure({{"n2", "100"}, {"co2", "0"}});
    const std::vector<Box> afterGoodCalculation = {calcError(39), calcError(16), calcError(124),
                                                   calcError(10), calcError(9),  calcError(13),
                                                   calcError(4),  calcError(13), calcError(9)};
    for (bool calculatedBefore : {false, true}) {
        SCOPED_TRACE(calculatedBefore ? "after a good calculation" : "fresh panel");
        Gerg91Scheme scheme;
        if (calculatedBefore) scheme.click();
        type(scheme.in().N2Edit, "100");
        type(scheme.in().Co2Edit, "0");
        scheme.click();
        EXPECT_EQ(scheme.in().XeEdit->text(), "0");
        EXPECT_EQ(scheme.boxes, calculatedBefore ? afterGoodCalculation : freshPanel);
        EXPECT_EQ(scheme.in().BmFormula->errorCode(), calculatedBefore ? -1 : 1);
        EXPECT_EQ(scheme.factor(), calculatedBefore ? testing::pinnedResult("gerg91", 4, "z") : std::string("0"));
    }
}

}  // namespace
}  // namespace gascalc
