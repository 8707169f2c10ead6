// How far to trust K, as GOST 30319.2-96 gives it for GERG-91 mod and NX-19
// mod: the figures against the standard's worked examples and against
// values of formula (86) worked by hand, every edge of Table 1's ranges and
// of its program's limits, and the state a run's boxes hold.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "methods/gerg91/description.h"
#include "methods/nx19/description.h"
#include "methods/uncertainty.h"
#include "runtime/data.h"
#include "tests/validation/pinned.h"

namespace gascalc {
namespace {

const UncertaintyFacts& factsOf(const std::string& method) {
    return *(method == "gerg91" ? gerg91::description() : nx19::description()).uncertainty;
}

std::string twoDecimals(double x) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 2).ptr);
}

double below(double x) { return std::nextafter(x, -1e9); }
double above(double x) { return std::nextafter(x, 1e9); }
// A decimal as the program reads its text, not always the nearest double
// (0.7 reads as 0.70000000000000007); the ranges' ends are held so.
double read(double decimal) { return parseReal(formatReal(decimal)); }

// GOST 30319.2-96, Appendix Д: δи.д of both methods at the worked example's state.
TEST(Uncertainty, WorkedExamplesOfTheStandard) {
    const std::vector<testing::UncertaintyExample> examples = testing::uncertaintyExamples();
    ASSERT_FALSE(examples.empty());
    for (const testing::UncertaintyExample& e : examples) {
        SCOPED_TRACE(e.example.method);
        const testing::WorkedExample& w = e.example;
        const GasState state{w.density, w.kelvin, w.megapascal, w.n2, w.co2};
        const InputUncertainties u{e.dp, e.dt, e.ddensity, e.dn2, e.dco2};
        const double inputs = inputsUncertainty(factsOf(w.method).sensitivities, state, std::stod(w.k), u);
        EXPECT_EQ(twoDecimals(inputs), e.inputs);
        // The state lies in Table 1's first row, where both methods have δ = 0.11 %.
        EXPECT_EQ(methodUncertainty(factsOf(w.method), state), 0.11);
    }
}

// Formula (86) worked by hand, term by term in 40 decimal digits, at states of
// our own: negative coefficients at low pressure, the limits of the
// standard's program, a term that is zero.
TEST(Uncertainty, FormulaEightySixByHand) {
    const struct {
        const char* method;
        GasState state;
        InputUncertainties given;
        double K, expected;
    } cases[] = {
        {"gerg91", {0.72, 300, 5, 3, 1.5}, {0.5, 0.2, 0.3, 3, 5}, 0.9, 0.1896890208861680176},
        {"nx19", {0.68, 283.15, 0.5, 1, 0.5}, {2, 0.1, 0.5, std::nullopt, 1}, 0.99, 0.0125626502144155119},
        {"gerg91", {0.66, 250, 0.01, 20, 15}, {100, 100, 100, 100, 100}, 1, 1.0497374981875230697},
        {"nx19", {1, 340, 12, 0, 0}, {1, 1, 1, 1, 1}, 0.8, 2.1760809596899192574},
        {"nx19", {0.6799, 270, 2.001, 0.8858, 0.0668}, {1, 0.35, 0.25, 2, 2}, 0.952, 0.0721582020583030663},
        {"gerg91", {0.6799, 270, 2.001, 0.8858, 0.0668}, {1, 0.35, 0.25, 2, 2}, 0.9521, 0.0856401569244792383},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " at " + std::to_string(c.state.p) + " MPa");
        EXPECT_NEAR(inputsUncertainty(factsOf(c.method).sensitivities, c.state, c.K, c.given), c.expected,
                    1e-15 * c.expected);
    }
    EXPECT_EQ(inputsUncertainty(factsOf("gerg91").sensitivities, {0.68, 280, 2, 1, 1}, 0.95, {}), 0);
    // Formula (85) at Appendix Д's NX-19 mod state: √(0.11² + 0.0721582…²).
    EXPECT_NEAR(totalUncertainty(0.11, 0.0721582020583030663), 0.1315553348378046312, 1e-17);
}

// Table 1 as the standard prints it, row by row, with GERG-91 mod's range
// beyond it (12–30 MPa at 260–340 K, δ = 3.0 %, for the table's gases).
struct Row {
    double density[2], T[2], p[2];
    double nx19, gerg91;
};
constexpr Row kTable1[] = {
    {{0.67, 0.70}, {250, 290}, {0.1, 3}, 0.11, 0.11},  {{0.67, 0.70}, {270, 310}, {2.5, 8}, 0.18, 0.11},
    {{0.67, 0.70}, {290, 330}, {6.0, 12}, 0.21, 0.11}, {{0.69, 0.76}, {270, 290}, {0.1, 3}, 0.13, 0.12},
    {{0.69, 0.76}, {270, 310}, {2.5, 8}, 0.40, 0.15},  {{0.69, 0.76}, {290, 330}, {6.0, 12}, 0.52, 0.16},
    {{0.75, 0.82}, {270, 290}, {0.1, 3}, 0.52, 0.14},  {{0.75, 0.82}, {270, 310}, {2.5, 8}, 1.48, 0.15},
    {{0.75, 0.82}, {290, 330}, {6.0, 12}, 1.72, 0.18},
};

bool within(const double (&range)[2], double x) { return read(range[0]) <= x && x <= read(range[1]); }

// The largest δ of the rows the state lies in, as the standard's reader takes it.
std::optional<double> tableDelta(const std::string& method, const GasState& s) {
    std::optional<double> delta;
    for (const Row& r : kTable1)
        if (within(r.density, s.density) && within(r.T, s.T) && within(r.p, s.p))
            delta = std::max(delta.value_or(0), method == "nx19" ? r.nx19 : r.gerg91);
    if (method == "gerg91" && within({0.67, 0.82}, s.density) && within({260, 340}, s.T) && s.p > 12 && s.p <= 30)
        delta = std::max(delta.value_or(0), 3.0);
    return delta;
}

// Where bands overlap the larger δ holds; the range beyond the table starts
// just above 12 MPa.
TEST(Uncertainty, TheLargestDeltaOfTheBandsAStateLiesIn) {
    const struct {
        GasState state;
        std::optional<double> nx19, gerg91;
    } cases[] = {
        {{0.6799, 270, 2.001, 0, 0}, 0.11, 0.11},          // Appendix Д: row 1 alone
        {{0.695, 280, 2.8, 0, 0}, 0.40, 0.15},             // rows 1, 2, 4 and 5
        {{0.755, 300, 7, 0, 0}, 1.72, 0.18},               // rows 5, 6, 8 and 9
        {{0.68, 300, 1, 0, 0}, std::nullopt, std::nullopt},  // 300 K at 1 MPa: no row
        {{0.68, 300, 12, 0, 0}, 0.21, 0.11},               // row 3's top
        {{0.68, 300, above(12), 0, 0}, std::nullopt, 3.0},
        {{0.85, 300, 20, 0, 0}, std::nullopt, std::nullopt},  // beyond the table's gases
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state.density) + ", " + std::to_string(c.state.T) + " K, " +
                     std::to_string(c.state.p) + " MPa");
        EXPECT_EQ(methodUncertainty(factsOf("nx19"), c.state), c.nx19);
        EXPECT_EQ(methodUncertainty(factsOf("gerg91"), c.state), c.gerg91);
    }
    // Table 1 grows δ from row to row where rows overlap; the larger wins in any order.
    const Region wide{{{0, true}, {1, true}}, {{200, true}, {400, true}}, {{0, true}, {30, true}}};
    const Region narrow{{{0.5, true}, {0.9, true}}, {{250, true}, {350, true}}, {{1, true}, {10, true}}};
    UncertaintyFacts facts = factsOf("gerg91");
    facts.bands = {{narrow, 0.5}, {wide, 0.2}};
    EXPECT_EQ(methodUncertainty(facts, {0.7, 300, 5, 0, 0}), 0.5);
    EXPECT_EQ(methodUncertainty(facts, {0.7, 300, 20, 0, 0}), 0.2);
}

// Every end of every row, and of GERG-91 mod's range beyond the table: just
// inside it, on it (as the program reads it) and just outside, the other
// quantities a quarter and three quarters into the row (so that a row that
// overlaps with a larger δ does not hide its ends everywhere).
TEST(Uncertainty, EveryEdgeOfTheBands) {
    std::vector<Row> rows(std::begin(kTable1), std::end(kTable1));
    rows.push_back({{0.67, 0.82}, {260, 340}, {12, 30}, 0, 3.0});
    for (const Row& r : rows) {
        const double(*ranges[3])[2] = {&r.density, &r.T, &r.p};
        const auto into = [&](int q, double f) { return (*ranges[q])[0] + f * ((*ranges[q])[1] - (*ranges[q])[0]); };
        for (int q = 0; q < 3; ++q) {
            const int a = (q + 1) % 3, b = (q + 2) % 3;
            for (const double end : *ranges[q]) {
                for (const double x : {below(read(end)), read(end), above(read(end))}) {
                    for (const double fa : {0.25, 0.75}) {
                        for (const double fb : {0.25, 0.75}) {
                            double v[3];
                            v[q] = x;
                            v[a] = into(a, fa);
                            v[b] = into(b, fb);
                            const GasState s{v[0], v[1], v[2], 1, 1};
                            SCOPED_TRACE(formatReal(v[0]) + " kg/m3, " + formatReal(v[1]) + " K, " + formatReal(v[2]) +
                                         " MPa");
                            for (const char* method : {"nx19", "gerg91"})
                                EXPECT_EQ(methodUncertainty(factsOf(method), s), tableDelta(method, s)) << method;
                        }
                    }
                }
            }
        }
    }
}

// What the standard's program refuses: each limit just inside, on it (as the
// program reads it) and just outside.
TEST(Uncertainty, EveryLimitOfTheStandardsProgram) {
    const auto accepts = [](StateQuantity q, double x) {
        for (const Accepted& a : acceptedByTheProgram())
            if (a.quantity == q) return a.contains(x);
        return true;
    };
    using enum StateQuantity;
    const struct {
        StateQuantity quantity;
        double limit;
        bool below, on, above;
    } cases[] = {
        {Density, 0.66, false, true, true}, {Density, 1.0, true, true, false}, {N2, 20, true, true, false},
        {Co2, 15, true, true, false},       {Pressure, 0, false, false, true}, {Pressure, 12, true, true, false},
        {Temperature, 250, false, true, true}, {Temperature, 340, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.quantity).symbol) + " at " + std::to_string(c.limit));
        EXPECT_EQ(accepts(c.quantity, below(read(c.limit))), c.below);
        EXPECT_EQ(accepts(c.quantity, read(c.limit)), c.on);
        EXPECT_EQ(accepts(c.quantity, above(read(c.limit))), c.above);
    }
    EXPECT_TRUE(accepts(N2, -1e300));  // only an upper limit: a negative content is a physical warning's
}

// δи.д needs a positive K, and a state the standard covers: one its program
// takes, or one it gives δ for; the total needs both.
TEST(Uncertainty, WhatIsGivenWhere) {
    const InputUncertainties given{1, 1, 1, 1, 1};
    const UncertaintyFacts& gerg = factsOf("gerg91");
    const GasState inBand{0.68, 270, 2, 1, 1};
    const GasState acceptedOutsideTheBands{0.68, 300, 1, 1, 1};
    const GasState beyondTheTable{0.68, 300, 20, 1, 1};  // refused by the program, δ = 3.0 %
    const GasState nowhere{0.68, 345, 20, 1, 1};
    const struct {
        GasState state;
        std::optional<double> K;
        bool method, inputs;
    } cases[] = {
        {inBand, 0.95, true, true},       {inBand, std::nullopt, true, false},
        {inBand, 0, true, false},         {inBand, -0.5, true, false},
        {acceptedOutsideTheBands, 0.95, false, true},
        {beyondTheTable, 0.7, true, true}, {nowhere, 0.7, false, false},
    };
    for (const auto& c : cases) {
        const UncertaintyOfK u = uncertaintyOfK(gerg, c.state, c.K, given);
        EXPECT_EQ(u.method.has_value(), c.method) << c.state.T << " K, " << c.state.p << " MPa, K " << c.K.value_or(-1);
        EXPECT_EQ(u.inputs.has_value(), c.inputs) << c.state.T << " K, " << c.state.p << " MPa";
        EXPECT_EQ(u.total.has_value(), c.method && c.inputs);
        if (u.total) {
            EXPECT_EQ(*u.total, totalUncertainty(*u.method, *u.inputs));
        }
    }
    // A negative content beyond any double's square still gives no infinity.
    EXPECT_FALSE(uncertaintyOfK(gerg, {0.68, 270, 2, -1e306, 1}, 1e-10, given).inputs);
}

// A run as the boxes hold it: the inputs as the boxes read their texts, the result box's K.
RunFacts runOf(const std::map<std::string, double, std::less<>>& inputs, std::optional<double> K = std::nullopt) {
    const auto value = [inputs](std::string_view option) -> std::optional<double> {
        const auto it = inputs.find(option);
        return it == inputs.end() ? std::nullopt : std::optional<double>(read(it->second));
    };
    return {.input = [value](std::string_view option) { return formatReal(*value(option)); },
            .inputValue = value,
            .cell = [](std::string_view) -> std::optional<std::string> { return std::nullopt; },
            .cellValue = [](std::string_view) -> std::optional<double> { return std::nullopt; },
            .resultValue = [K](std::string_view result) { return result == "K" ? K : std::nullopt; }};
}

const std::map<std::string, double, std::less<>> kGergStart = {{"pbar", 0.1005}, {"pgauge", 1.2}, {"t", 2},
                                                               {"density", 0.68}, {"co2", 0.2}, {"n2", 1}};

std::map<std::string, double, std::less<>> with(std::map<std::string, double, std::less<>> inputs,
                                                const std::string& option, double value) {
    inputs[option] = value;
    return inputs;
}

// The pressures added and converted to MPa, the temperature to K, each kept
// to 15 digits as the method's cell keeps it: −23.15 °C is 250 K exactly,
// 0.1 + 2.9 MPa is 3 MPa, as the method computes with them.
TEST(Uncertainty, TheStateTheBoxesHold) {
    const auto state = [](const std::map<std::string, double, std::less<>>& inputs, const std::string& method) {
        return *gasStateOf(factsOf(method), runOf(inputs));
    };
    EXPECT_EQ(state(with(kGergStart, "t", -23.15), "gerg91").T, 250);
    EXPECT_EQ(state(with(with(kGergStart, "pbar", 0.1), "pgauge", 2.9), "gerg91").p, 3);
    const GasState nx = state({{"pbar", 1.03322}, {"pgauge", 0.1}, {"t", 20}, {"density", 0.7}, {"co2", 0.05},
                               {"n2", 0.65}}, "nx19");
    EXPECT_EQ(nx.p, read(0.11113091913));  // NX-19 mod's Pabs cell
    EXPECT_EQ(nx.T, read(293.15));
    EXPECT_EQ(nx.density, read(0.7));
    // Two pressures whose sum no double holds give no state, and no warning of one.
    EXPECT_FALSE(gasStateOf(factsOf("gerg91"), runOf(with(with(kGergStart, "pgauge", 1.7e308), "pbar", 1.7e308))));
    std::map<std::string, double, std::less<>> noTemperature = kGergStart;
    noTemperature.erase("t");  // a box whose text is no number
    EXPECT_FALSE(gasStateOf(factsOf("gerg91"), runOf(noTemperature)));
}

// The warnings of GOST 30319.2-96's ranges, through the method's
// description, at the edges as a user types them; the start state otherwise.
TEST(Uncertainty, RangeWarningsAtTheEdges) {
    const std::string outside = " lie outside the ranges where GOST 30319.2-96 establishes the uncertainty of K";
    const std::string refuses = ": GOST 30319.2-96's own program refuses such a state";
    const struct {
        std::vector<std::pair<std::string, double>> typed;
        std::vector<std::string> warnings;
    } cases[] = {
        {{{"t", -23.15}}, {}},  // 250 K: on the program's limit and on row 1's edge
        {{{"t", -23.1500001}}, {"GERG-91 mod: T = 249.9999999 K below 250 K" + refuses}},
        {{{"t", 16.85}}, {}},  // 290 K: row 1's top
        {{{"t", 16.8500001}}, {"GERG-91 mod: ρc = 0.68 kg/m3, T = 290.0000001 K, p = 1.3005 MPa" + outside}},
        {{{"density", 0.67}}, {}},
        {{{"density", 0.6699999}}, {"GERG-91 mod: ρc = 0.6699999 kg/m3, T = 275.15 K, p = 1.3005 MPa" + outside}},
        {{{"density", 0.7}, {"t", -23.15}}, {}},  // rows 1's corner, as 0.7 reads
        {{{"density", 0.7000001}, {"t", -23.15}},
         {"GERG-91 mod: ρc = 0.7000001 kg/m3, T = 250 K, p = 1.3005 MPa" + outside}},
        {{{"density", 0.66}}, {"GERG-91 mod: ρc = 0.66 kg/m3, T = 275.15 K, p = 1.3005 MPa" + outside}},
        {{{"density", 0.6599999}}, {"GERG-91 mod: ρc = 0.6599999 kg/m3 below 0.66 kg/m3" + refuses}},
        {{{"density", 1}}, {"GERG-91 mod: ρc = 1 kg/m3, T = 275.15 K, p = 1.3005 MPa" + outside}},
        {{{"density", 1.0000001}}, {"GERG-91 mod: ρc = 1.0000001 kg/m3 above 1 kg/m3" + refuses}},
        {{{"n2", 20}}, {}},
        {{{"n2", 20.0000001}}, {"GERG-91 mod: N2 = 20.0000001 % above 20 %" + refuses}},
        {{{"co2", 15}}, {}},
        {{{"co2", 15.0000001}}, {"GERG-91 mod: CO2 = 15.0000001 % above 15 %" + refuses}},
        {{{"pgauge", -0.0005}}, {}},  // 0.1 MPa: row 1's bottom
        {{{"pgauge", -0.0005001}}, {"GERG-91 mod: ρc = 0.68 kg/m3, T = 275.15 K, p = 0.0999999 MPa" + outside}},
        {{{"pgauge", -0.1005}},
         {"pbar = 0.1005, pgauge = -0.1005: the absolute pressure is at or below 0",
          "GERG-91 mod: p = 0 MPa at or below 0 MPa" + refuses}},
        {{{"pbar", 0}, {"pgauge", 0.0000001}}, {"GERG-91 mod: ρc = 0.68 kg/m3, T = 275.15 K, p = 0.0000001 MPa" + outside}},
        {{{"pgauge", 2.8995}, {"t", -10}}, {}},  // 3 MPa: row 1's top, below row 2's 270 K
        {{{"pgauge", 2.8995001}, {"t", -10}},
         {"GERG-91 mod: ρc = 0.68 kg/m3, T = 263.15 K, p = 3.0000001 MPa" + outside}},
        {{{"pgauge", 11.8995}, {"t", 26.85}}, {}},  // 12 MPa at 300 K: on the limit, row 3's top
        // just above it, where the range beyond the table takes over
        {{{"pgauge", 11.8995001}, {"t", 26.85}}, {"GERG-91 mod: p = 12.0000001 MPa above 12 MPa" + refuses}},
        {{{"pgauge", 29.8995}}, {"GERG-91 mod: p = 30 MPa above 12 MPa" + refuses}},
        {{{"pgauge", 29.8995001}}, {"GERG-91 mod: p = 30.0000001 MPa above 12 MPa" + refuses}},
        // every limit crossed, each its own warning, a value beyond 15 digits cut as typed values are
        {{{"density", 0.5}, {"n2", 21}, {"co2", 16}, {"pgauge", 1e45}, {"t", -100}},
         {"GERG-91 mod: ρc = 0.5 kg/m3 below 0.66 kg/m3" + refuses, "GERG-91 mod: N2 = 21 % above 20 %" + refuses,
          "GERG-91 mod: CO2 = 16 % above 15 %" + refuses,
          "GERG-91 mod: p = " + std::string(40, '0').replace(0, 1, "1") + "… MPa above 12 MPa" + refuses,
          "GERG-91 mod: T = 173.15 K below 250 K" + refuses}},
    };
    for (const auto& c : cases) {
        std::map<std::string, double, std::less<>> inputs = kGergStart;
        std::string typed;
        for (const auto& [option, value] : c.typed) {
            inputs[option] = value;
            typed += option + " = " + formatReal(value) + " ";
        }
        SCOPED_TRACE(typed);
        EXPECT_EQ(warningsOf(gerg91::description(), runOf(inputs)), c.warnings);
    }
}

}  // namespace
}  // namespace gascalc
