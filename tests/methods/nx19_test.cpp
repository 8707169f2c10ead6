// The NX-19 mod panels inside the main scheme, without windows.
#include "app/main_scheme.h"
#include "methods/nx19/f_ranges.h"
#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"
#include "platform/services.h"
#include "tests/app/scheme_fixture.h"
#include "tests/validation/pinned.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace gascalc {
namespace {

// ---- an independent reference of the method, in plain double arithmetic ----

// F by range; e is written 2.718282 as the method writes it.
double referenceF(double pa, double dta) {
    const double e = 2.718282;
    // Only dta picks the branch here: for dta ≥ 0 one expression serves every pa, and the 1.3 edge
    // on pa matters only below zero. At dta = 0 the sqrt terms vanish and F = 75e-5·pa^2.3.
    if (dta >= 0)
        return 75e-5 * std::pow(pa, 2.3) * std::pow(e, -20 * dta) +
               11e-4 * std::sqrt(dta) * pa * pa * std::pow(2.17 - pa + 1.4 * std::sqrt(dta), 2);
    // Both cold branches share this term. At dta = 0 it would be 75e-5·pa^2.3·(2 − 1), the same
    // value as the warm branch, so F has no jump there.
    const double low = 75e-5 * std::pow(pa, 2.3) * (2 - std::pow(e, 20 * dta));
    // Below pa = 1.3 the correction is quartic in dta.
    if (pa < 1.3) return low + 1.317 * pa * (1.69 - pa * pa) * std::pow(dta, 4);
    const double d2 = dta * dta;
    // The polynomial in Horner form: 0.03249·dta + 2.0167·dta² + 18.028·dta³ + 42.844·dta⁴ +
    // 200·dta⁶.
    return low + 0.455 * (1.3 - pa) * (1.69 * std::pow(2, 1.25) - pa * pa) *
                     (dta * (0.03249 + 18.028 * d2) + d2 * (2.0167 + d2 * (42.844 + 200 * d2)));
}

// Computes z from reduced pressure and temperature. It takes F at dta = ta − 1.09, then the
// cubic's closed solution through q1, qo, bo, b1 and b2, and finally applies the factor (1 +
// 0.00132/ta^3.25)² to pa/10 over b1/b2 − b2 + qo.
double referenceZ(double pa, double ta) {
    const double f = referenceF(pa, ta - 1.09);
    const double q1 = std::pow(ta, 5) / (ta * ta * (6.60756 * ta - 4.42646) + 3.22706);
    const double qo = (ta * ta * (1.77218 - 0.8879 * ta) + 0.305131) * q1 / std::pow(ta, 4);
    const double bo = qo * (q1 - qo * qo) + 0.1 * q1 * pa * (f - 1);
    const double b1 = 2 * q1 / 3 - qo * qo;
    // cbrt accepts a negative base. The reference expects bo² + b1³ ≥ 0, since otherwise sqrt
    // gives NaN and so does z.
    const double b2 = std::cbrt(bo + std::sqrt(bo * bo + b1 * b1 * b1));
    return std::pow(1 + 0.00132 / std::pow(ta, 3.25), 2) / (b1 / b2 - b2 + qo) * pa / 10;
}

// EmptiedInputCountsAsZero types only N2 into the panel and compares with a Gas whose n2 alone is
// changed, so these defaults stand for the panel's initial inputs. Pressures are in kgf/cm²,
// temperature in °C, and CO2 and N2 in percent.
struct Gas {
    double barometric = 1.03322, gauge = 0.1, celsius = 20, density = 0.7, co2 = 0.05, n2 = 0.65;
};

// zfc is z at the working state and zc at the standard state; FunctionFByRange expects the
// coefficient to be their ratio.
struct Reference {
    double zfc, zc;
};

// Derives the pseudo-critical ppk and tpk from the gas, then the reduced values. Pressure is
// turned from kgf/cm² into MPa by 0.0980665 and temperature into kelvin by 273.15; the standard
// state is 0.101325 MPa and 293.15 K. With the defaults, tpk is 88.25 × 2.2113735 = 195.153711375,
// and the absolute pressure is 1.13322 kgf/cm², about 0.1111 MPa.
Reference reference(const Gas& g) {
    const double ppk = 2.9585 * (1.608 - 0.05994 * g.density + g.co2 / 100 - 0.392 * g.n2 / 100);
    const double tpk = 88.25 * (0.9915 + 1.759 * g.density - g.co2 / 100 - 1.681 * g.n2 / 100);
    const double pa = 0.6714 * (g.barometric + g.gauge) * 0.0980665 / ppk + 0.0147;
    const double ta = 0.71892 * (g.celsius + 273.15) / tpk + 0.0007;
    const double paStd = 0.6714 * 0.101325 / ppk + 0.0147;
    const double taStd = 0.71892 * 293.15 / tpk + 0.0007;
    return {referenceZ(pa, ta), referenceZ(paStd, taStd)};
}

// ---- the fixture ----

using testing::Box;
using testing::pinned;
using testing::Texts;
using testing::type;

// Counts the change notifications of a cell and hands each one on unchanged.
struct DeliveryCounter {
    int count = 0;
    Link next;
    // Counts before forwarding, and forwards only when the cell had a handler, so putting a
    // counter in place of changeEvent leaves the panel's own chain running.
    void take(TData& v) {
        ++count;
        if (next.assigned()) continueWith(v, next);
    }
};

// The main scheme built quietly and started, without windows, with the
// NX-19 mod tab chosen.
class Nx19Panels : public ::testing::Test, public testing::MainScheme {
protected:
    // Runs after MainScheme has built and started the scheme; tab 2 is NX-19.
    void SetUp() override { scheme->MethodTabs->tabSelected(2); }

    nx19::InputPanel& in() { return scheme->method("nx19").InputPanel->built<nx19::InputPanel>(); }
    nx19::ResultPanel& out() { return scheme->method("nx19").ResultPanel->built<nx19::ResultPanel>(); }

    void calculate() { scheme->method("nx19").CalcButton->clicked(); }
    // Types all six inputs, so a Gas value fully replaces whatever an earlier case left;
    // formatReal decides the text each number becomes.
    void enter(const Gas& g) {
        type(in().BarometricPressureEdit, formatReal(g.barometric));
        type(in().GaugePressureEdit, formatReal(g.gauge));
        type(in().TemperatureEdit, formatReal(g.celsius));
        type(in().DensityEdit, formatReal(g.density));
        type(in().Co2Edit, formatReal(g.co2));
        type(in().N2Edit, formatReal(g.n2));
    }
    // The finest step, so the shown results carry ten decimals.
    void finestStep() {
        // Six presses take the stepper from its default position 4 to 10, a step of ten decimals.
        for (int i = 0; i < 6; ++i) in().PrecisionScroll->clickDownArrow();
    }
    std::string factor() { return out().FactorResultEdit->text(); }
    std::string coefficient() { return out().CoefficientResultEdit->text(); }
    // Parses the shown text, so the value carries only the digits the current step leaves.
    static double number(const THIEdit* cell) { return parseReal(cell->text()); }
    // The results shown are those the tests pin for these inputs at this step.
    void expectPinnedResults(int step, const Texts& inputs = {}) {
        const testing::Pinned& p = pinned("results", "nx19", step, inputs);
        EXPECT_EQ(factor(), p.figure("z")) << "step " << step;
        EXPECT_EQ(coefficient(), p.figure("K")) << "step " << step;
    }
};

TEST_F(Nx19Panels, DefaultInputsShowFactorAndCoefficient) {
    // Before the first press both results show 0.
    EXPECT_EQ(factor(), "0");
    EXPECT_EQ(coefficient(), "0");
    calculate();
    expectPinnedResults(4);
    // Zc is checked on the formula's own last result through agrees, not on exact cell text.
    EXPECT_TRUE(testing::agrees(formatReal(in().ZcFormula->lastResult()), pinned("cells", "nx19", 4).figure("Zc")));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Nx19Panels, FirstStageOfTheDefaults) {
    calculate();
    // Every pinned cell is looked up by name and compared through agrees rather than by exact
    // text; a name with no cell fails the test.
    for (const auto& [name, text] : pinned("cells", "nx19", 4).figures) {
        const THIEdit* cell = testing::cellNamed(*scheme, "nx19", name);
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_TRUE(testing::agrees(cell->text(), text)) << name << " = " << cell->text() << ", pinned " << text;
    }
    EXPECT_EQ(in().TaStdEdit->text(), in().TaEdit->text());  // t = 20 °C is the standard 293.15 K
}

// Zc depends only on the gas: the same cell text whatever t and the pressures are.
TEST_F(Nx19Panels, ChangedInputsAndAnUnchangedZc) {
    // Zc is taken from the first press with the defaults.
    calculate();
    const std::string zc = in().ZcEdit->text();
    struct Case {
        THIEdit* nx19::InputPanel::*box;
        Texts typed;
    };
    const Case cases[] = {
        {&nx19::InputPanel::TemperatureEdit, {{"t", "0"}}},
        {&nx19::InputPanel::GaugePressureEdit, {{"pgauge", "10"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[0].first);
        Gas defaults;
        // Each case starts again from the defaults, so only its one typed input differs.
        enter(defaults);
        type(in().*c.box, c.typed[0].second);
        calculate();
        expectPinnedResults(4, c.typed);
        EXPECT_EQ(in().ZcEdit->text(), zc);
    }
    // The gauge pressure of 10 from the last case stays, and with the barometric pressure changed
    // too, Zc still holds.
    type(in().BarometricPressureEdit, "0.5");
    calculate();
    EXPECT_EQ(in().ZcEdit->text(), zc);
}

TEST_F(Nx19Panels, PrecisionStepperSetsTheStepOfTheNextCalculation) {
    EXPECT_EQ(in().PrecisionEdit->text(), "0.0001");
    EXPECT_EQ(in().PrecisionScroll->currentPosition(), 4);
    calculate();
    // Up goes from position 4 to 3.
    in().PrecisionScroll->clickUpArrow();
    EXPECT_EQ(in().PrecisionEdit->text(), "0.001");
    EXPECT_EQ(factor(), testing::pinnedResult("nx19", 4, "z"));  // no recalculation until the button
    calculate();
    expectPinnedResults(3);

    // Two presses down from 3 reach 5.
    in().PrecisionScroll->clickDownArrow();
    in().PrecisionScroll->clickDownArrow();
    EXPECT_EQ(in().PrecisionEdit->text(), "0.00001");
    // From 5, the fifth press up reaches 0; the sixth leaves the stepper at 0 and the step at 1.
    for (int i = 0; i < 6; ++i) in().PrecisionScroll->clickUpArrow();
    EXPECT_EQ(in().PrecisionEdit->text(), "1");
    EXPECT_EQ(in().PrecisionScroll->currentPosition(), 0);
}

TEST_F(Nx19Panels, EmptiedInputCountsAsZero) {
    type(in().N2Edit, "");
    // The emptied box shows 0 and counts as 0, so the reference is the defaults with n2 = 0; the
    // finest step lets 1e-9 bound the difference.
    EXPECT_EQ(in().N2Edit->text(), "0");
    finestStep();
    calculate();
    Gas g;
    g.n2 = 0;
    const Reference r = reference(g);
    EXPECT_NEAR(parseReal(factor()), r.zfc, 1e-9);
    EXPECT_NEAR(number(in().ZcEdit), r.zc, 1e-9);
}

// Every text put into a cell counts as a change, so a second press with
// nothing changed runs all 26 steps again.
TEST_F(Nx19Panels, SecondPressRerunsEveryStep) {
    auto& p = in();
    THIEdit* const cells[] = {p.PabsEdit,   p.PpkEdit,    p.PaEdit,    p.TEdit,       p.TpkEdit,   p.TaEdit,
                              p.DTaEdit,    p.FEdit,      p.Q1Edit,    p.QoEdit,      p.VoEdit,    p.V1Edit,
                              p.V2Edit,     p.ZfcEdit,    p.TpkStdEdit, p.PaStdEdit,  p.TaStdEdit, p.DTaStdEdit,
                              p.FStdEdit,   p.Q1StdEdit,  p.QoStdEdit, p.VoStdEdit,   p.V1StdEdit, p.V2StdEdit,
                              p.ZcEdit,     p.KcEdit};
    // counters is sized once and never grows, so the addresses bound into changeEvent stay valid
    // for the whole test.
    std::vector<DeliveryCounter> counters(std::size(cells));
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        // The cell's handler is kept as next and the counter takes its place, so each notification
        // is counted and then handed on.
        counters[i].next = cells[i]->changeEvent;
        cells[i]->changeEvent = to<&DeliveryCounter::take>(&counters[i]);
    }
    // After press n every cell has been notified exactly n times: the second press notifies each
    // row once more, although no input changed.
    for (int press = 1; press <= 2; ++press) {
        calculate();
        for (std::size_t i = 0; i < std::size(cells); ++i) EXPECT_EQ(counters[i].count, press) << "row " << i + 1;
        expectPinnedResults(4);
    }
}

// A negative reduced pressure fails F on Ра^2.3: one message box, the chain
// stops after row 7 and the panel keeps the results of the last good press.
TEST_F(Nx19Panels, NegativePressureStopsTheChainAfterRowSeven) {
    calculate();
    // The texts of rows 8, 14 and 26 after a good press, so that the failed press can be shown to
    // leave them as they were.
    const std::string f = in().FEdit->text(), zfc = in().ZfcEdit->text(), kc = in().KcEdit->text();
    // Barometric 0 and gauge −10 give an absolute pressure of −10 kgf/cm². With the defaults' ppk
    // of about 4.627, pa = 0.6714 × (−10) × 0.0980665 / ppk + 0.0147 is about −0.128.
    type(in().BarometricPressureEdit, "0");
    type(in().GaugePressureEdit, "-10");
    type(in().TemperatureEdit, "30");
    calculate();
    const std::vector<int>& positions =
        pinned("fails", "nx19", 4, {{"pbar", "0"}, {"pgauge", "-10"}, {"t", "30"}}).positions;
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "String-Debug");
    // The box's owner is the main window.
    EXPECT_EQ(boxes[0].owner, platform::BoxOwner::MainWindow);
    EXPECT_EQ(boxes[0].text,
              "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции " + std::to_string(positions[0]));
    EXPECT_LT(number(in().PaEdit), 0);
    // dta = ta − 1.09, with 30 °C taken as 303.15 K and the defaults' tpk of 195.153711375; a
    // value here shows that row 7 ran before F failed.
    EXPECT_NEAR(number(in().DTaEdit), 0.71892 * 303.15 / 195.153711375 + 0.0007 - 1.09, 1e-12);  // row 7 ran
    // The rows from F on keep the texts of the earlier good press.
    EXPECT_EQ(in().FEdit->text(), f);
    EXPECT_EQ(in().ZfcEdit->text(), zfc);
    EXPECT_EQ(in().KcEdit->text(), kc);
    expectPinnedResults(4);
}

// F chooses its expression by the range of dТа and Ра; each range against the reference.
TEST_F(Nx19Panels, FunctionFByRange) {
    // Each case moves only the gauge pressure and temperature away from the defaults, to land in
    // the branch of F its name gives.
    struct Case {
        const char* name;
        double gauge, celsius;
    };
    const Case cases[] = {
        {"dTa < 0, Pa < 1.3", 0.1, 20},
        {"dTa >= 0", 0.1, 60},
        {"dTa >= 0, Pa >= 1.3", 100, 60},
        {"dTa < 0, Pa >= 1.3", 100, 0},
        {"dTa < 0, Pa well above 1.3", 150, -10},
    };
    // Set once before the loop, since enter does not move the stepper.
    finestStep();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gas g;
        g.gauge = c.gauge;
        g.celsius = c.celsius;
        enter(g);
        calculate();
        ASSERT_TRUE(boxes.empty());
        // pa is the formula's full result and dta the cell's shown text; these are the arguments
        // fed to the reference F.
        const double pa = in().PaFormula->lastResult(), dta = number(in().DTaEdit);
        EXPECT_NEAR(in().FFormula->lastResult(), referenceF(pa, dta), 1e-13);
        EXPECT_NEAR(in().FStdFormula->lastResult(),
                    referenceF(in().PaStdFormula->lastResult(), in().DTaStdFormula->lastResult()), 1e-13);
        const Reference r = reference(g);
        EXPECT_NEAR(parseReal(factor()), r.zfc, 1e-9);
        EXPECT_NEAR(in().ZcFormula->lastResult(), r.zc, 1e-12);
        // The expected K divides the factor rounded to ten decimals, as the finest step shows it,
        // by the reference zc.
        EXPECT_NEAR(parseReal(coefficient()), std::round(r.zfc * 1e10) / 1e10 / r.zc, 1e-9);
    }
}

// The standard's worked examples; pressures in MPa typed as kgf/cm².
TEST_F(Nx19Panels, WorkedExamplesOfTheStandard) {
    for (const testing::WorkedExample& c : testing::workedExamples()) {
        if (c.method != "nx19") continue;
        SCOPED_TRACE(c.megapascal);
        // MPa becomes kgf/cm² by dividing by 0.0980665, and with a barometric pressure of 0 the
        // gauge box carries the whole absolute pressure; kelvin become °C by subtracting 273.15.
        enter(Gas{.barometric = 0, .gauge = c.megapascal / 0.0980665, .celsius = c.kelvin - 273.15,
                  .density = c.density, .co2 = c.co2, .n2 = c.n2});
        calculate();
        // Trailing zeros are dropped from the standard's K so it can be compared with the box's
        // text.
        EXPECT_EQ(coefficient(), testing::withoutTrailingZeros(c.k));
    }
}

TEST_F(Nx19Panels, CaptionsInCreationOrder) {
    std::vector<std::string> captions;
    // Only labels are collected, in the box's child order; edits and other controls fail the
    // dynamic_cast and are skipped.
    for (const THIWin* w : in().Nx19InputBox->children())
        if (const auto* label = dynamic_cast<const THILabel*>(w)) captions.push_back(label->caption());
    // Latin letters are ASCII here; every other letter is Cyrillic.
    const std::vector<std::string> expected = {
        "P\u0438\u0437\u0431, \u043a\u0433\u0441/\u0441\u043c2",
        "\u0422\u0435\u043c\u043f\u0435\u0440\u0430\u0442\u0443\u0440\u0430, *\u0421",
        "\u041f\u043b\u043e\u0442\u043d\u043e\u0441\u0442\u044c, \u043a\u0433/\u043c3",
        "\u0422\u043e\u0447\u043d\u043e\u0441\u0442\u044c \u0440\u0430\u0441\u0447\u0435\u0442\u0430",
        "\u0421\u041e2, %",
        "N2, %",
        "\u0420 \u0431\u0430\u0440. \u043a\u0433\u0441/\u0441\u043c2",
        "P\u043f\u043a", "\u0420\u0430", "\u0422\u0430", "P\u0430\u0431", "MPa", "\u0422\u0430\u0431",
        "\u0422\u043f\u043a", "d\u0422\u0430", "\u0422\u043f\u043a", "\u0420\u0430", "\u0422\u0430",
        "d\u0422\u0430", "F", "\u0412\u043e", "Q1", "Q\u043e", "\u04121", "\u04122", "Zc", "\u041ac",
        "\u04122", "F", "Q\u043e", "Q1", "\u0412\u043e", "\u04121", "Z\u0444c",
    };
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(in().Nx19InputBox->caption(), "\u0418\u0441\u0445\u043e\u0434\u043d\u044b\u0435 \u0434\u0430\u043d\u043d\u044b\u0435");
    EXPECT_EQ(out().Nx19ResultBox->caption(),
              "\u041a\u043e\u044d\u0444\u0438\u0446\u0438\u0435\u043d\u0442 \u0441\u0436\u0438\u043c\u0430\u0435\u043c"
              "\u043e\u0441\u0442\u0438 \u0441\u043e\u0433\u043b\u0430\u0441\u043d\u043e NX-19");
    EXPECT_EQ(out().CoefficientLabel->caption(),
              "\u041a\u043e\u044d\u0444\u0444\u0438\u0446\u0438\u0435\u043d\u0442 \u0441\u0436\u0438\u043c\u0430\u0435"
              "\u043c\u043e\u0441\u0442\u0438");
    EXPECT_EQ(out().FactorLabel->caption(),
              "\u0424\u0430\u043a\u0442\u043e\u0440 \u0441\u0436\u0438\u043c\u0430\u0435\u043c\u043e\u0441\u0442\u0438");
}

// The cells lie outside the box's 355 × 103 pixels: clipped by it, never hidden.
TEST_F(Nx19Panels, CellsLieOutsideTheVisibleArea) {
    int cells = 0;
    for (const THIWin* w : in().Nx19InputBox->children()) {
        // The rect is in the box's coordinates, and the box is 355 by 103 pixels.
        const Rect& r = w->settings().rect;
        EXPECT_TRUE(w->visible());
        // A child starting at or beyond the right or bottom edge counts as a cell or a cell's
        // label; every other child must end within the box's height.
        if (r.top >= 103 || r.left >= 355) ++cells;
        else EXPECT_LE(r.top + r.height, 103);
    }
    EXPECT_EQ(cells, 26 + 27);  // 26 cells and their 27 labels
}

// Each edge of the three ranges where F is defined: just inside, on it, just outside.
TEST(Nx19Ranges, EveryEdgeOfTheRangesOfF) {
    // below and above give the neighbouring double toward −1e9 or 1e9, one step inside or outside
    // an edge.
    const auto below = [](double x) { return std::nextafter(x, -1e9); };
    const auto above = [](double x) { return std::nextafter(x, 1e9); };
    const struct {
        double pa, dta;
        bool defined;
        const char* edge;
    } cases[] = {
        // 0 ≤ Ра ≤ 2 with 0 ≤ dТа ≤ 0.3
        {above(0), 0.1, true, "Ра above 0"},       {0, 0.1, true, "Ра = 0"},           {below(0), 0.1, false, "Ра below 0"},
        {below(2), 0.1, true, "Ра below 2"},       {2, 0.1, true, "Ра = 2"},           {above(2), 0.1, false, "Ра above 2"},
        {1, above(0), true, "dТа above 0"},        {1, 0, true, "dТа = 0"},
        {1, below(0.3), true, "dТа below 0.3"},    {1, 0.3, true, "dТа = 0.3"},        {1, above(0.3), false, "dТа above 0.3"},
        {2, 0, true, "Ра = 2, dТа = 0"},           {2, below(0), false, "Ра = 2, dТа below 0"},
        // 0 ≤ Ра < 1.3 with −0.25 ≤ dТа < 0
        {1, below(0), true, "dТа below 0"},        {above(0), -0.1, true, "cold: Ра above 0"},
        {0, -0.1, true, "cold: Ра = 0"},           {below(0), -0.1, false, "cold: Ра below 0"},
        {1, above(-0.25), true, "dТа above −0.25"}, {1, -0.25, true, "dТа = −0.25"},  {1, below(-0.25), false, "dТа below −0.25"},
        {below(1.3), -0.23, true, "Ра below 1.3"}, {1.3, -0.23, false, "Ра = 1.3, the corner"},
        // 1.3 ≤ Ра < 2 with −0.21 ≤ dТа < 0
        {1.3, -0.2, true, "Ра = 1.3"},             {below(2), -0.2, true, "cold: Ра below 2"}, {2, -0.2, false, "cold: Ра = 2"},
        {1.5, above(-0.21), true, "dТа above −0.21"}, {1.5, -0.21, true, "dТа = −0.21"},
        {1.5, below(-0.21), false, "dТа below −0.21"}, {1.5, -0.25, false, "the corner at −0.25"},
    };
    // Each case names its edge. For example, pa = 1.3 with dta = −0.23 is undefined because the
    // middle range needs pa < 1.3 and the last range needs dta ≥ −0.21.
    for (const auto& c : cases) EXPECT_EQ(nx19::hasDefinedF(c.pa, c.dta), c.defined) << c.edge;
}

}  // namespace
}  // namespace gascalc
