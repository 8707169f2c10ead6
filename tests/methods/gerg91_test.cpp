// The GERG-91 mod method end to end, headless: the main scheme built quietly
// and started, one click on the method's "Расчитать" at a time, message boxes
// collected instead of shown.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_scheme.h"
#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "platform/services.h"
#include "tests/app/scheme_fixture.h"

namespace gascalc {
namespace {

const std::string kCalcError = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

using testing::Box;
using testing::type;

Box calcError(int position) { return {"String-Debug", kCalcError + std::to_string(position)}; }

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

struct CellText {
    const char* name;
    THIEdit* cell;
    const char* text;
};

void expectTexts(const std::vector<CellText>& cells) {
    for (const CellText& c : cells) EXPECT_EQ(c.cell->text(), c.text) << c.name;
}

// Every cell to its last digit: the digits depend on which argument reads a
// cell (a value that went through text) and which an element's full result.
TEST_F(Gerg91, OneClickWithInitialInputs) {
    click();
    EXPECT_TRUE(boxes.empty());
    expectTexts({
        {"P", in().PabsEdit, "1.3005"},
        {"Xa", in().XaEdit, "0.01"},
        {"Xy", in().XyEdit, "0.002"},
        {"Xe", in().XeEdit, "0.988"},
        {"Zc", in().ZcEdit, "0.998095288551"},
        {"Me", in().MeEdit, "16.1520835517644"},
        {"H", in().HEdit, "895.52477495422"},
        {"T", in().TEdit, "275.15"},
        {"B1", in().B1Edit, "-0.053305384585664"},
        {"B2", in().B2Edit, "-0.009780088643875"},
        {"B23", in().B23Edit, "-0.0509853671715251"},
        {"B3", in().B3Edit, "-0.14847670897825"},
        {"C1", in().C1Edit, "0.00269284370775897"},
        {"C2", in().C2Edit, "0.0015050069292075"},
        {"C3", in().C3Edit, "0.0053137864441825"},
        {"C223", in().C223Edit, "0.00207127092538025"},
        {"C233", in().C233Edit, "0.0033408575694545"},
        {"B*", in().BStarEdit, "0.757716046875"},
        {"C*", in().CStarEdit, "0.926695"},
        {"Bm", in().BmEdit, "-0.0528137372488832"},
        {"Cm", in().CmEdit, "0.00267636847053193"},
        {"b", in().bEdit, "1.70539881334797"},
        {"C0", in().C0Edit, "0.0077839102154432"},
        {"B0", in().B0Edit, "-0.0900684848327169"},
        {"A1", in().A1Edit, "0.909931515167283"},
        {"A0", in().A0Edit, "0.876573138074089"},
        {"A2", in().A2Edit, "0.91024587845196"},
        {"z", in().zEdit, "0.97"},
        {"K", in().KEdit, "0.9719"},
    });
    EXPECT_EQ(factor(), "0.97");
    EXPECT_EQ(coefficient(), "0.9719");
}

// Near A1 = 0 the cubic's closed solution cancels almost all of A0, so the
// last bits of every quantity that reaches B0, A1 and A0 show in A2 and z.
TEST(Gerg91Cubic, NearlyDegenerate) {
    struct Case {
        const char* gauge;
        const char* temperature;
        const char* n2;
        const char* co2;
        const char* a1;
        const char* a0;
        const char* a2;
        const char* z;
        const char* k;
    };
    const Case cases[] = {
        {"14.33", "2", "1.000", "0.200", "0.000589565260653235", "0.938461368875301", "0.000477950685387771",
         "0.7446684463", "0.7460895316"},
        {"18.66", "21.7", "1.1", "0.7", "0.00004699423359944", "1.42624692654468", "0.0000331457632886399",
         "0.8059460957", "0.807459469"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        Gerg91Scheme scheme;
        auto& in = scheme.in();
        type(in.GaugePressureEdit, c.gauge);
        type(in.TemperatureEdit, c.temperature);
        type(in.N2Edit, c.n2);
        type(in.Co2Edit, c.co2);
        scheme.moveStepper(10);
        scheme.click();
        EXPECT_TRUE(scheme.boxes.empty());
        expectTexts({{"A1", in.A1Edit, c.a1},
                     {"A0", in.A0Edit, c.a0},
                     {"A2", in.A2Edit, c.a2},
                     {"z", in.zEdit, c.z},
                     {"K", in.KEdit, c.k}});
        EXPECT_EQ(scheme.factor(), c.z);
        EXPECT_EQ(scheme.coefficient(), c.k);
    }
}

TEST_F(Gerg91, FirstStageFromTypedInputs) {
    struct Case {
        THIEdit* input;
        const char* typed;
        const char* shown;
        THIEdit* cell;
        const char* written;
    };
    const Case cases[] = {
        {in().N2Edit, "", "0", in().XaEdit, "0"},
        {in().Co2Edit, "1.5", "1.5", in().XyEdit, "0.015"},
        {in().GaugePressureEdit, "-0.05", "-0.05", in().PabsEdit, "0.0505"},
        {in().TemperatureEdit, "-20", "-20", in().TEdit, "253.15"},
    };
    for (const Case& c : cases) {
        type(c.input, c.typed);
        EXPECT_EQ(c.input->text(), c.shown) << c.typed;
        click();
        EXPECT_EQ(c.cell->text(), c.written) << c.typed;
    }
    EXPECT_TRUE(boxes.empty());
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

// The typed -273.15 reads as -273.15000000000003 and TMath adds the nearest
// double to 273.15, so T is about -5.7e-14, not 0: bFormula does not divide by
// zero, b is about -8.3e15 and the cubic gives a finite, meaningless z.
TEST_F(Gerg91, AbsoluteZeroIsNotQuiteZero) {
    type(in().TemperatureEdit, "-273.15");
    click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(in().TEdit->text(), "-0.000000000000056843418860808");
    EXPECT_EQ(in().bFormula->errorCode(), -1);
    EXPECT_EQ(in().bEdit->text(), "-8254965885175180");
    EXPECT_EQ(factor(), "4134099785.3438");
    EXPECT_EQ(coefficient(), "4141989079.3649");
}

// A text that reads as exactly -273.15 makes T exactly 0: bFormula divides by
// zero and C0 fails through its result, while B0 goes on with the previous
// text of bEdit.
TEST_F(Gerg91, ExactAbsoluteZero) {
    type(in().TemperatureEdit, "-2.7315e2");
    click();
    EXPECT_EQ(in().TEdit->text(), "0");
    const std::vector<Box> expected = {calcError(21), calcError(4),  calcError(13),
                                       calcError(4),  calcError(13), calcError(9)};
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(in().bFormula->errorCode(), 1);
    EXPECT_EQ(in().C0Formula->errorCode(), 1);
    EXPECT_EQ(in().B0Formula->errorCode(), -1);
    EXPECT_EQ(in().A1Edit->text(), "1");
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
