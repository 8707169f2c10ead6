/*
 * Runs every method on one gas state for the "all" command. For each method, the state's values
 * are matched against that method's own option list and converted into the unit of its input box.
 * They then go to a Calculator that is kept per method and reused between calls. An absolute
 * pressure given as pabs is split into a barometric part of one standard atmosphere plus the gauge
 * remainder. missingFromState checks the given option names and words the message about what is
 * absent, either as flags or as columns.
 */
#include "cli/all_methods.h"

#include <algorithm>

#include "cli/typed_value.h"

namespace gascalc::cli {

namespace {

// An absolute pressure is split into the standard atmosphere and the gauge rest.
constexpr std::int64_t kAtmospherePa = 101325;

bool has(const std::vector<std::string_view>& given, std::string_view option) {
    return std::find(given.begin(), given.end(), option) != given.end();
}

// The first entry with that name wins.
const std::string* valueOf(const Inputs& state, std::string_view option) {
    for (const auto& [name, text] : state.values)
        if (name == option) return &text;
    return nullptr;
}

// One method's inputs; false with `error` when a value lies beyond what its box takes.
bool methodInputs(const Method& method, const Inputs& state, Inputs& inputs, std::string& error) {
    inputs.precision = state.precision;
    inputs.uncertainty = state.uncertainty;
    const std::string* pabs = valueOf(state, "pabs");
    for (const std::string_view option : method.options) {
        const Unit& box = *boxUnit(method, option);
        std::string text;
        // pabs takes precedence over pbar and pgauge. For example, pabs = 300000 Pa gives pbar =
        // 101325 Pa and pgauge = 198675 Pa, each written in the box's own unit.
        if (pabs != nullptr && (option == "pbar" || option == "pgauge")) {
            const Reading absolute = readValue(*pabs, Quantity::Pressure, nullptr);
            text = option == "pbar" ? convertedText("0", *unitNamed("Pa"), box, {kAtmospherePa, 0})
                                    : convertedText(absolute.number, *absolute.unit, box, {-kAtmospherePa, 0});
        } else if (const std::string* given = valueOf(state, option); given != nullptr) {
            // The text is read in the unit that the "all" method gives this option, then rewritten
            // in this method's box unit.
            text = typedText(readValue(*given, quantityOf(option), boxUnit(allMethods(), option)), box);
        } else {
            // An option that was neither given nor derived is left out of this method's inputs.
            continue;
        }
        // An empty text marks a value the box cannot hold; the whole method is refused with that
        // message.
        if (text.empty()) {
            error = std::string(option) + ": the value lies beyond what the box takes";
            return false;
        }
        inputs.values.emplace_back(option, std::move(text));
    }
    return true;
}

}  // namespace

const Method& allMethods() {
    static const Method all = {.name = "all",
                               .options = {"pbar", "pgauge", "pabs", "t", "density", "co2", "n2"},
                               .units = {"", "", "", "C", "kg/m3", "", ""},
                               .resultNames = {},
                               .description = nullptr};
    return all;
}

// Flags are named as --name and columns as bare names. For example, flags {pabs, t, density} give
// "missing --co2, --n2", with no pabs hint because pabs was given.
std::string missingFromState(const std::vector<std::string_view>& given, Given as) {
    const bool columns = as == Given::Columns;
    const auto named = [&](std::string_view option) { return (columns ? "" : "--") + std::string(option); };
    const bool pabs = has(given, "pabs");
    if (pabs && (has(given, "pbar") || has(given, "pgauge")))
        return "all takes " + std::string(columns ? "a pabs column" : "--pabs") + " alone or " + named("pbar") +
               " with " + named("pgauge") + ", not both";
    std::string missing;
    std::size_t count = 0;
    for (const std::string_view option : {"pbar", "pgauge", "t", "density", "co2", "n2"}) {
        if (has(given, option) || (pabs && (option == "pbar" || option == "pgauge"))) continue;
        missing += (missing.empty() ? "" : ", ") + named(option);
        ++count;
    }
    // An empty string means the state is complete.
    if (missing.empty()) return {};
    return "all needs the whole gas state (each method starts from other values); missing " +
           std::string(!columns ? "" : count == 1 ? "the column " : "the columns ") + missing +
           (pabs || has(given, "pbar") || has(given, "pgauge") ? "" : " (or " + named("pabs") + " for both pressures)");
}

std::vector<MethodRun> AllCalculator::run(const Inputs& state, bool withCells) {
    // resize keeps calculators made by earlier calls. New slots stay empty until their method
    // first gets valid inputs.
    calculators_.resize(methods().size());
    std::vector<MethodRun> runs;
    for (std::size_t i = 0; i < methods().size(); ++i) {
        const Method& method = methods()[i];
        MethodRun run{&method, {}, {}};
        std::string error;
        // A method whose inputs fail carries the error in its outcome, and the other methods still
        // run.
        if (methodInputs(method, state, run.inputs, error)) {
            if (!calculators_[i]) calculators_[i] = std::make_unique<Calculator>(method);
            run.outcome = calculators_[i]->run(run.inputs, withCells);
        } else {
            run.outcome.messages.push_back(error);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace gascalc::cli
