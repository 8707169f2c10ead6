#include "methods/uncertainty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "methods/description.h"
#include "runtime/data.h"
#include "runtime/text_escape.h"

namespace gascalc {

namespace {

constexpr double kZeroCelsius = 273.15;

constexpr Interval closed(double low, double high) { return {{low, true}, {high, true}}; }

// GOST 30319.2-96, §3.2.1, Table 1 (rows without H2S; the program takes no
// H2S): the ranges of ρc (kg/m3), T (K) and p (MPa, absolute) of its rows,
// in the table's order. The methods' δ stand in their own columns.
constexpr Region kTable1Regions[9] = {
    {closed(0.67, 0.70), closed(250, 290), closed(0.1, 3)},
    {closed(0.67, 0.70), closed(270, 310), closed(2.5, 8)},
    {closed(0.67, 0.70), closed(290, 330), closed(6.0, 12)},
    {closed(0.69, 0.76), closed(270, 290), closed(0.1, 3)},
    {closed(0.69, 0.76), closed(270, 310), closed(2.5, 8)},
    {closed(0.69, 0.76), closed(290, 330), closed(6.0, 12)},
    {closed(0.75, 0.82), closed(270, 290), closed(0.1, 3)},
    {closed(0.75, 0.82), closed(270, 310), closed(2.5, 8)},
    {closed(0.75, 0.82), closed(290, 330), closed(6.0, 12)},
};

// GOST 30319.2-96: its own program refuses a state with ρc below 0.66 or above
// 1.0 kg/m3, N2 above 20 mol %, CO2 above 15 mol %, p at or below 0 or above
// 12 MPa, T below 250 or above 340 K.
constexpr Accepted kAcceptedByTheProgram[] = {
    {StateQuantity::Density, Interval::End{0.66, true}, Interval::End{1.0, true}},
    {StateQuantity::N2, std::nullopt, Interval::End{20, true}},
    {StateQuantity::Co2, std::nullopt, Interval::End{15, true}},
    {StateQuantity::Pressure, Interval::End{0, false}, Interval::End{12, true}},
    {StateQuantity::Temperature, Interval::End{250, true}, Interval::End{340, true}},
};

// A number as the program holds a decimal: its text of 15 significant digits
// (a cell's), read back by the program's own reader, which does not always
// give the nearest double (0.7 reads as 0.70000000000000007). Every bound is
// held so, as are the state's computed quantities, and the boxes read the
// typed ones with the same reader: a state typed on an edge lies on it, and
// one computed there (−23.15 °C is 250 K) is what the method's cell holds.
double held(long double x) { return parseReal(formatReal(static_cast<double>(x))); }
Interval::End held(Interval::End end) { return {held(end.value), end.included}; }
Interval held(const Interval& i) { return {held(i.low), held(i.high)}; }
Region held(const Region& r) { return {held(r.density), held(r.T), held(r.p)}; }

long double at(const Sensitivity& k, double p) { return k.constant + static_cast<long double>(k.perMPa) * p; }

bool fromLow(const Interval::End& low, double x) { return low.included ? x >= low.value : x > low.value; }
bool toHigh(const Interval::End& high, double x) { return high.included ? x <= high.value : x < high.value; }

// A value as a warning shows it: a number of 15 digits, and beyond them, never a long one.
std::string shownValue(StateQuantity quantity, double value) {
    const QuantityName name = nameOf(quantity);
    return std::string(name.symbol) + " = " + shown(formatReal(value)) + " " + std::string(name.unit);
}

// " below 0.66": what lies beyond one end of what is accepted.
std::string beyondEnd(const Interval::End& end, bool low) {
    return (low ? (end.included ? " below " : " at or below ") : (end.included ? " above " : " at or above ")) +
           formatReal(end.value);
}

// "p = 15.1005 MPa above 12 MPa": the quantity and the end of what is accepted that it lies beyond.
std::string beyond(const Accepted& accepted, double value) {
    const bool low = accepted.low && !fromLow(*accepted.low, value);
    return shownValue(accepted.quantity, value) + beyondEnd(low ? *accepted.low : *accepted.high, low) + " " +
           std::string(nameOf(accepted.quantity).unit);
}

}  // namespace

QuantityName nameOf(StateQuantity quantity) {
    switch (quantity) {
    case StateQuantity::Density: return {"ρc", "kg/m3"};
    case StateQuantity::Temperature: return {"T", "K"};
    case StateQuantity::Pressure: return {"p", "MPa"};
    case StateQuantity::N2: return {"N2", "%"};
    case StateQuantity::Co2: return {"CO2", "%"};
    }
    return {};
}

double valueOf(const GasState& state, StateQuantity quantity) {
    switch (quantity) {
    case StateQuantity::Density: return state.density;
    case StateQuantity::Temperature: return state.T;
    case StateQuantity::Pressure: return state.p;
    case StateQuantity::N2: return state.n2;
    case StateQuantity::Co2: return state.co2;
    }
    return 0;
}

const Interval& intervalOf(const Region& region, StateQuantity quantity) {
    using enum StateQuantity;
    return quantity == Density ? region.density : quantity == Temperature ? region.T : region.p;
}

bool Region::contains(const GasState& state) const {
    return density.contains(state.density) && T.contains(state.T) && p.contains(state.p);
}

bool Accepted::contains(double x) const { return (!low || fromLow(*low, x)) && (!high || toHigh(*high, x)); }

std::vector<Band> table1Bands(std::span<const double, 9> deltas, std::vector<Band> beyond) {
    std::vector<Band> bands;
    for (std::size_t row = 0; row < deltas.size(); ++row) bands.push_back({held(kTable1Regions[row]), deltas[row]});
    for (const Band& band : beyond) bands.push_back({held(band.region), band.delta});
    return bands;
}

std::span<const Accepted> acceptedByTheProgram() {
    static const std::vector<Accepted> accepted = [] {
        const auto heldEnd = [](const std::optional<Interval::End>& end) {
            return end ? std::optional(held(*end)) : std::nullopt;
        };
        std::vector<Accepted> all;
        for (const Accepted& a : kAcceptedByTheProgram) all.push_back({a.quantity, heldEnd(a.low), heldEnd(a.high)});
        return all;
    }();
    return accepted;
}

std::string refusedText(const Accepted& accepted) {
    std::string text(nameOf(accepted.quantity).symbol);
    if (accepted.low) text += beyondEnd(*accepted.low, true);
    if (accepted.low && accepted.high) text += " or";
    if (accepted.high) text += beyondEnd(*accepted.high, false);
    return text + " " + std::string(nameOf(accepted.quantity).unit);
}

std::optional<double> methodUncertainty(const UncertaintyFacts& facts, const GasState& state) {
    std::optional<double> largest;
    for (const Band& band : facts.bands)
        if (band.region.contains(state)) largest = std::max(largest.value_or(band.delta), band.delta);
    return largest;
}

double inputsUncertainty(const Sensitivities& k, const GasState& s, double K, const InputUncertainties& u) {
    const auto term = [&](const Sensitivity& sensitivity, double x, const std::optional<double>& delta) {
        const long double t = at(sensitivity, s.p) * x * delta.value_or(0);
        return t * t;
    };
    const long double sum = term(k.T, s.T, u.T) + term(k.p, s.p, u.p) + term(k.density, s.density, u.density) +
                            term(k.xa, s.n2 / 100, u.n2) + term(k.xy, s.co2 / 100, u.co2);
    return static_cast<double>(std::sqrt(sum) / K);
}

double totalUncertainty(double method, double inputs) { return std::hypot(method, inputs); }

UncertaintyOfK uncertaintyOfK(const UncertaintyFacts& facts, const GasState& state, std::optional<double> K,
                              const InputUncertainties& inputs) {
    UncertaintyOfK u;
    u.method = methodUncertainty(facts, state);
    // Formula (86) is the standard's for the states its program takes and
    // for those it gives δ for; beyond them its coefficients are nobody's.
    const bool accepted = std::ranges::all_of(acceptedByTheProgram(), [&](const Accepted& a) {
        return a.contains(valueOf(state, a.quantity));
    });
    if (K && *K > 0 && (accepted || u.method)) {
        const double d = inputsUncertainty(facts.sensitivities, state, *K, inputs);
        if (std::isfinite(d)) u.inputs = d;
    }
    if (u.method && u.inputs) u.total = totalUncertainty(*u.method, *u.inputs);
    return u;
}

std::string percentText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return std::string(text, end) + "%";
}

std::optional<GasState> gasStateOf(const UncertaintyFacts& facts, const RunFacts& run) {
    const auto pbar = run.inputValue("pbar");
    const auto pgauge = run.inputValue("pgauge");
    const auto t = run.inputValue("t");
    const auto density = run.inputValue("density");
    const auto n2 = run.inputValue("n2");
    const auto co2 = run.inputValue("co2");
    if (!pbar || !pgauge || !t || !density || !n2 || !co2) return std::nullopt;
    const long double pressure = (static_cast<long double>(*pbar) + *pgauge) * facts.pressureToMPa;
    const long double kelvin = static_cast<long double>(*t) + kZeroCelsius;
    // Beyond the double range a sum has no cell's text.
    if (std::fabs(pressure) > std::numeric_limits<double>::max() || kelvin > std::numeric_limits<double>::max())
        return std::nullopt;
    return GasState{*density, held(kelvin), held(pressure), *n2, *co2};
}

std::optional<UncertaintyOfK> uncertaintyOf(const MethodDescription& method, const RunFacts& run,
                                            const InputUncertainties& inputs) {
    if (method.uncertainty == nullptr) return std::nullopt;
    const UncertaintyFacts& facts = *method.uncertainty;
    const std::optional<GasState> state = gasStateOf(facts, run);
    if (!state) return UncertaintyOfK{};
    return uncertaintyOfK(facts, *state, run.resultValue(facts.result), inputs);
}

// "GERG-91 mod: p = 15.1005 MPa above 12 MPa: GOST 30319.2-96's own program refuses such a state", a
// warning for each limit crossed; for a state it takes, "GERG-91 mod: ρc = 0.68 kg/m3, T = 300 K,
// p = 1.3005 MPa lie outside the ranges where …". A refused state is beyond the ranges as it is.
void checkUncertaintyRanges(std::string_view title, const UncertaintyFacts& facts, const RunFacts& run,
                            Warnings& warnings) {
    const std::optional<GasState> state = gasStateOf(facts, run);
    if (!state) return;
    bool refused = false;
    for (const Accepted& accepted : acceptedByTheProgram()) {
        const double value = valueOf(*state, accepted.quantity);
        if (accepted.contains(value)) continue;
        refused = true;
        warnings.push_back(std::string(title) + ": " + beyond(accepted, value) +
                           ": GOST 30319.2-96's own program refuses such a state");
    }
    if (refused || methodUncertainty(facts, *state)) return;
    std::string outside(title);
    for (const StateQuantity q : kRegionQuantities)
        outside += (q == kRegionQuantities[0] ? ": " : ", ") + shownValue(q, valueOf(*state, q));
    warnings.push_back(outside + " lie outside the ranges where GOST 30319.2-96 establishes the uncertainty of " +
                       std::string(facts.result));
}

}  // namespace gascalc
