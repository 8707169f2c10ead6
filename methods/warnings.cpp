/*
 * Gathers the warnings of a method's run by appending to one list in a fixed order. The order is
 * the typed inputs' physical checks, then each computed state against the method's ranges, then
 * GOST 30319.2-96's uncertainty ranges, then the result boxes. No check stops the others. An
 * input, cell or result that reads as no number skips only the check that needs it.
 */
#include "methods/warnings.h"

#include "methods/description.h"
#include "methods/uncertainty.h"
#include "runtime/data.h"
#include "runtime/text_escape.h"

namespace gascalc {

namespace {

constexpr double kZeroCelsius = 273.15;

std::string named(std::string_view option, const std::string& text) {
    return std::string(option) + " = " + shown(text);
}

void checkPhysical(const RunFacts& facts, const PhysicalLimits& limits, Warnings& warnings) {
    const auto& value = facts.inputValue;
    const auto t = value("t");
    // t is in °C, so t = −273.15 gives exactly 0 K and warns, as does anything lower.
    if (t && *t + kZeroCelsius <= 0)
        warnings.push_back(named("t", facts.input("t")) + ": the absolute temperature is at or below 0 K");
    const auto pbar = value("pbar");
    const auto pgauge = value("pgauge");
    // The method's factors bring both pressures into one unit before they are summed. With both
    // factors 1, pbar = 0.5 and pgauge = −0.5 sum to 0 and warn.
    if (pbar && pgauge && *pbar * limits.pbarToPressure + *pgauge * limits.pgaugeToPressure <= 0)
        warnings.push_back(named("pbar", facts.input("pbar")) + ", " + named("pgauge", facts.input("pgauge")) +
                           ": the absolute pressure is at or below 0");
    // With mole fractions only CO2 is checked, against 0–1. The return skips the density and
    // percentage checks below.
    if (limits.fractions) {
        const auto co2 = value("co2");
        if (co2 && (*co2 < 0 || *co2 > 1))
            warnings.push_back(named("co2", facts.input("co2")) + ": a mole fraction outside 0–1");
        return;
    }
    const auto density = value("density");
    if (density && *density <= 0) warnings.push_back(named("density", facts.input("density")) + ": at or below 0");
    const auto co2 = value("co2");
    const auto n2 = value("n2");
    // Each content that is out of range draws its own warning. The sum check after the loop can
    // warn as well, e.g. co2 = 60 and n2 = 50 give 110.
    for (const auto& [option, content] : {std::pair{"co2", co2}, std::pair{"n2", n2}})
        if (content && (*content < 0 || *content > 100))
            warnings.push_back(named(option, facts.input(option)) + ": outside 0–100 %");
    if (co2 && n2 && *co2 + *n2 > 100)
        warnings.push_back("co2 + n2 = " + shown(facts.input("co2")) + " + " + shown(facts.input("n2")) +
                           ": above 100 %");
}

// "NX-19 mod, standard state: PaStd = …, dTaStd = … lie outside the ranges where F
// is defined": the cells named as --details names them.
void checkRanges(std::string_view title, const Ranges& ranges, const RunFacts& facts, Warnings& warnings) {
    std::vector<double> values;
    for (const Ranges::State& state : ranges.states) {
        values.clear();
        for (const std::string_view cell : state.cells)
            if (const std::optional<double> v = facts.cellValue(cell)) values.push_back(*v);
        // A state is judged only when every one of its cells reads as a number, never on part of
        // its values. The values buffer is cleared and reused for each state.
        if (values.size() != state.cells.size() || ranges.contain(values)) continue;
        std::string warning(title);
        if (!state.name.empty()) warning += ", " + std::string(state.name);
        for (std::size_t i = 0; i < state.cells.size(); ++i)
            warning +=
                (i == 0 ? ": " : ", ") + std::string(state.cells[i]) + " = " + shown(*facts.cell(state.cells[i]));
        warnings.push_back(warning + " lie outside the ranges where " + std::string(ranges.what));
    }
}

// A result no real gas gives (K ≤ 0 far beyond the pressures a method is
// made for): none of the checks above need have seen the state.
void checkResults(const MethodDescription& method, const RunFacts& facts, Warnings& warnings) {
    // Each result the method declares is read from its result box and gets its own warning. The
    // number is printed through formatReal, not as typed text.
    for (const ResultDescription& result : method.results)
        if (const std::optional<double> value = facts.resultValue(result.name); value && *value <= 0)
            warnings.push_back(std::string(result.name) + " = " + formatReal(*value) +
                               ": at or below 0, which no real gas has");
}

}  // namespace

// A region matches only when each of its intervals contains the value at the same index, so values
// must follow the region's order of quantities. The first matching region ends the search. With no
// regions, nothing is contained.
bool Ranges::contain(std::span<const double> values) const {
    for (const std::vector<Interval>& region : regions) {
        bool inside = true;
        for (std::size_t i = 0; i < region.size() && inside; ++i) inside = region[i].contains(values[i]);
        if (inside) return true;
    }
    return false;
}

Warnings warningsOf(const MethodDescription& method, const RunFacts& facts) {
    Warnings warnings;
    checkPhysical(facts, method.physical, warnings);
    for (const Ranges& ranges : method.ranges) checkRanges(method.title, ranges, facts, warnings);
    if (method.uncertainty != nullptr) checkUncertaintyRanges(method.title, *method.uncertainty, facts, warnings);
    checkResults(method, facts, warnings);
    return warnings;
}

}  // namespace gascalc
