// The GERG-91 mod method end to end, headless: the input and result
// sub-schemes held and wired as the main scheme holds them, one click on
// "Расчитать" at a time, message boxes collected instead of shown.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "platform/services.h"

namespace gascalc {
namespace {

const std::string kCalcError = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

struct Box {
    std::string caption;
    std::string text;
    bool operator==(const Box&) const = default;
};

Box calcError(int position) { return {"String-Debug", kCalcError + std::to_string(position)}; }

void type(THIEdit* box, const std::string& text) { box->userEdited(text, static_cast<int>(text.size())); }

// The two sub-schemes held and wired as the main scheme holds them, live.
class Gerg91Scheme {
public:
    Gerg91Scheme() {
        resetRuntime();
        previousBoxes_ = platform::setMessageBoxService(
            [this](std::string_view caption, std::string_view text, platform::BoxOwner) {
                boxes.push_back({std::string(caption), std::string(text)});
            });
        calcButton.clickEvent = to<&THIHub::fireAll>(&buttonHub);
        buttonHub.outputs[0] = to<&THIMultiElement::eventIn>(&inputPanel, 1);
        buttonHub.outputs[1] = to<&THIMultiElement::eventIn>(&resultPanel, 0);
        resultPanel.dataIn[0] = to<&THIMultiElement::dataOut>(&inputPanel, 0);
        resultPanel.dataIn[1] = to<&THIMultiElement::dataOut>(&inputPanel, 1);
        inputPanel.setCreator(&creatorOf<TClassChildGroupBox_1C44DD0>);
        resultPanel.setCreator(&creatorOf<TClassChildGroupBox_1C46530>);
        goLive();
        runStartup();
    }

    Gerg91Scheme(const Gerg91Scheme&) = delete;
    Gerg91Scheme& operator=(const Gerg91Scheme&) = delete;
    ~Gerg91Scheme() {
        goQuiet();
        platform::setMessageBoxService(previousBoxes_);
        resetRuntime();
    }

    TClassChildGroupBox_1C44DD0& in() { return *static_cast<TClassChildGroupBox_1C44DD0*>(inputPanel.connector->scheme); }
    TClassChildGroupBox_1C46530& out() { return *static_cast<TClassChildGroupBox_1C46530*>(resultPanel.connector->scheme); }

    void click() { calcButton.clicked(); }
    // Drag the stepper's thumb to a position and let go, as the control reports it.
    void moveStepper(int position) {
        in().PrecisionScroll->scrollAction(platform::ScrollCode::ThumbPosition, position);
        in().PrecisionScroll->scrollAction(platform::ScrollCode::EndScroll, 0);
    }
    std::string factor() { return out().FactorResultEdit->text(); }
    std::string coefficient() { return out().CoefficientResultEdit->text(); }

    // The texts of every edit box of the input panel, cells included.
    std::vector<std::string> inputTexts() {
        std::vector<std::string> texts;
        for (THIWin* child : in().GergInputBox->children())
            if (auto* edit = dynamic_cast<THIEdit*>(child)) texts.push_back(edit->text());
        return texts;
    }

    std::vector<Box> boxes;
    THIMultiElement inputPanel{nullptr, nullptr, 0, 0};
    THIMultiElement resultPanel{nullptr, nullptr, 0, 2};
    THIHub buttonHub{2};
    THIButton calcButton{nullptr, WinSettings{}, "Расчитать"};

private:
    platform::MessageBoxService previousBoxes_;
};

class Gerg91 : public ::testing::Test, public Gerg91Scheme {};

TEST_F(Gerg91, ShowsZeroAndRecalculatesOnlyOnClick) {
    EXPECT_EQ(factor(), "0");
    EXPECT_EQ(coefficient(), "0");
    EXPECT_EQ(in().PrecisionEdit->text(), "0.0001");
    EXPECT_EQ(in().zEdit->text(), "0");
}

TEST_F(Gerg91, OneClickWithInitialInputs) {
    click();
    EXPECT_TRUE(boxes.empty());
    const std::map<std::string, std::pair<THIEdit*, std::string>> cells = {
        {"P", {in().PabsEdit, "1.3005"}},
        {"Xa", {in().XaEdit, "0.01"}},
        {"Xy", {in().XyEdit, "0.002"}},
        {"Xe", {in().XeEdit, "0.988"}},
        {"T", {in().TEdit, "275.15"}},
        {"z", {in().zEdit, "0.97"}},
        {"K", {in().KEdit, "0.9719"}},
    };
    for (const auto& [name, cell] : cells) EXPECT_EQ(cell.first->text(), cell.second) << name;
    EXPECT_EQ(factor(), "0.97");
    EXPECT_EQ(coefficient(), "0.9719");
}

TEST_F(Gerg91, RoundingStepOfTheStepper) {
    struct Case {
        int position;
        const char* step;
        const char* factor;
        const char* coefficient;
    };
    const Case cases[] = {
        {3, "0.001", "0.97", "0.972"},
        {5, "0.00001", "0.96997", "0.97182"},
        {0, "1", "1", "1"},
        {1, "0.1", "1", "1"},
        {4, "0.0001", "0.97", "0.9719"},
    };
    for (const Case& c : cases) {
        moveStepper(c.position);
        EXPECT_EQ(in().PrecisionEdit->text(), c.step) << c.position;
        click();
        EXPECT_EQ(factor(), c.factor) << c.position;
        EXPECT_EQ(coefficient(), c.coefficient) << c.position;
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
    EXPECT_EQ(in().XaEdit->text(), "0.01");
    EXPECT_EQ(in().zEdit->text(), "0.97");
    EXPECT_EQ(factor(), "0.97");
    EXPECT_EQ(coefficient(), "0.9719");
}

TEST_F(Gerg91, ClickingTwiceRewritesTheSameTexts) {
    click();
    const std::vector<std::string> first = inputTexts();
    click();
    EXPECT_EQ(inputTexts(), first);
    EXPECT_EQ(factor(), "0.97");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Gerg91, HighGaugePressure) {
    type(in().GaugePressureEdit, "12");
    click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(factor(), "0.7624");
    EXPECT_EQ(coefficient(), "0.7639");
}

// B0 falls below −1, so A1 is negative and the cube root in A2 has a negative
// base; z and K read A2's failed result and fail in turn. The boxes keep the
// last good values.
TEST_F(Gerg91, GaugePressureBeyondTheCubicsRange) {
    click();
    type(in().GaugePressureEdit, "15");
    click();
    const std::vector<Box> expected = {calcError(30), calcError(13), calcError(9)};
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(in().A2Formula->errorCode(), 1);
    EXPECT_EQ(in().zEdit->text(), "0.97");
    EXPECT_EQ(factor(), "0.97");
    EXPECT_EQ(coefficient(), "0.9719");
}

// Xэ = 0: MeFormula divides by zero. Every element that reads a failed
// element's result fails in turn with its own message; one that reads a cell
// goes on with the cell's previous text. B1 reads the Н cell: still "0" on a
// fresh panel, which makes B1·B3 negative and Bm fail too; after a good
// calculation the stale Н keeps B1·B3 positive, and Bm, B0 and A1 succeed.
TEST(Gerg91Failures, NoHydrocarbonCascadesFromTheMolarMass) {
    struct Failure {
        const char* element;
        int position;
    };
    const std::vector<Failure> freshPanel = {{"Me", 39}, {"H", 16}, {"C1", 124}, {"Bm", 51}, {"Cm", 10}, {"C0", 9},
                                             {"B0", 5},  {"A1", 4},  {"A0", 13},  {"A2", 4},  {"z", 13},  {"K", 9}};
    const std::vector<Failure> afterGoodCalculation = {{"Me", 39}, {"H", 16}, {"C1", 124}, {"Cm", 10}, {"C0", 9},
                                                       {"A0", 13}, {"A2", 4},  {"z", 13},   {"K", 9}};
    for (bool calculatedBefore : {false, true}) {
        SCOPED_TRACE(calculatedBefore ? "after a good calculation" : "fresh panel");
        Gerg91Scheme scheme;
        if (calculatedBefore) scheme.click();
        type(scheme.in().N2Edit, "100");
        type(scheme.in().Co2Edit, "0");
        scheme.click();
        EXPECT_EQ(scheme.in().XeEdit->text(), "0");
        std::vector<Box> expected;
        for (const Failure& f : calculatedBefore ? afterGoodCalculation : freshPanel)
            expected.push_back(calcError(f.position));
        EXPECT_EQ(scheme.boxes, expected);
        EXPECT_EQ(scheme.in().BmFormula->errorCode(), calculatedBefore ? -1 : 1);
        EXPECT_EQ(scheme.factor(), calculatedBefore ? "0.97" : "0");
    }
}

}  // namespace
}  // namespace gascalc
