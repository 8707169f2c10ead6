/*
 * Turns input uncertainties and the uncertainty of K into the texts the tool writes: option
 * lookup, percentage parsing, result columns, the "given" list and the JSON member. One table
 * pairs each option name with the InputUncertainties member it sets, and lookup, givenText and the
 * JSON "given" array all walk it, so its order is the order of every listing. Percentages go
 * through the boxes' own number reader and are then bounded. The JSON writer reuses
 * uncertaintyTexts with an empty placeholder, so a missing figure becomes null.
 */
#include "cli/uncertainty.h"

#include <charconv>

#include "cli/calculator.h"
#include "cli/json.h"
#include "cli/value_text.h"
#include "runtime/text_escape.h"

namespace gascalc::cli {

namespace {

// The order here is the order givenText and the JSON "given" array list options in.
constexpr UncertaintyOption kOptions[] = {
    {"dp", &InputUncertainties::p},           {"dt", &InputUncertainties::T},
    {"ddensity", &InputUncertainties::density}, {"dn2", &InputUncertainties::n2},
    {"dco2", &InputUncertainties::co2},
};

// An option counts as given when its optional holds a value, so an explicit 0 is listed too.
std::vector<std::string_view> given(const InputUncertainties& inputs) {
    std::vector<std::string_view> names;
    for (const UncertaintyOption& option : kOptions)
        if (inputs.*option.of) names.push_back(option.name);
    return names;
}

}  // namespace

const UncertaintyOption* findUncertaintyOption(std::string_view name) {
    for (const UncertaintyOption& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}

std::optional<double> percentage(std::string_view text) {
    std::string_view number = withoutBlanks(text);
    // One trailing '%' goes, then blanks again, so "1 %" reads as "1".
    if (number.ends_with('%')) number = withoutBlanks(number.substr(0, number.size() - 1));
    const std::optional<double> value = boxValue(number);
    // Both bounds are inclusive: "0" and "100" are accepted, "100.01" is not.
    if (!value || *value < 0 || *value > 100) return std::nullopt;
    return value;
}

std::string percentageFault(std::string_view text) {
    return "takes a percentage from 0 to 100, not '" + shown(text) + "'";
}

Texts uncertaintyTexts(const UncertaintyOfK& u, std::string_view none) {
    Texts texts;
    // The figures run in the order of kUncertaintyColumns, and i indexes both arrays.
    const std::optional<double> figures[] = {u.method, u.inputs, u.total};
    for (std::size_t i = 0; i < std::size(figures); ++i)
        texts.emplace_back(kUncertaintyColumns[i], figures[i] ? percentText(*figures[i]) : std::string(none));
    return texts;
}

std::string givenText(const InputUncertainties& inputs) {
    std::string text;
    for (const std::string_view name : given(inputs)) {
        if (!text.empty()) text += ',';
        text += name;
    }
    return text.empty() ? "none" : text;
}

void writeUncertaintyJson(std::ostream& out, const std::optional<UncertaintyOfK>& u, const InputUncertainties& inputs) {
    out << ",\"uncertainty\":";
    if (!u) {
        out << "null";
        return;
    }
    out << '{';
    // An empty text here stands for a missing figure and is written as null; the comma after every
    // figure is always followed by "given".
    for (const auto& [name, text] : uncertaintyTexts(*u, "")) {
        writeJsonString(out, name);
        out << ':';
        if (text.empty()) out << "null";
        else writeJsonString(out, text);
        out << ',';
    }
    out << "\"given\":";
    writeJsonArray(out, given(inputs));
    out << '}';
}

void noteWithoutUncertainty(std::ostream& err, const Method& method, bool headed) {
    if (method.description->uncertainty != nullptr) return;
    std::string covered;
    // The note names every method that has an uncertainty, joined by " and ", so it stays right as
    // methods are added.
    for (const Method& m : methods())
        if (m.description->uncertainty != nullptr)
            covered += (covered.empty() ? "" : " and ") + std::string(m.description->title);
    if (headed) err << method.name << ": ";
    err << "note: GOST 30319.2-96 gives the uncertainty of K for " << covered << ", none for "
        << method.description->title << '\n';
}

}  // namespace gascalc::cli
