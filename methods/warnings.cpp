#include "cli/warnings.h"

#include "cli/calculator.h"
#include "cli/text_escape.h"
#include "methods/nx19/f_ranges.h"

namespace gascalc::cli {

namespace {

constexpr double kZeroCelsius = 273.15;

std::string named(std::string_view option, const std::string& text) {
    return std::string(option) + " = " + shown(text);
}

}  // namespace

void checkPhysical(const RunFacts& facts, const PhysicalLimits& limits, Warnings& warnings) {
    const auto& value = facts.inputValue;
    const auto t = value("t");
    if (t && *t + kZeroCelsius <= 0)
        warnings.push_back(named("t", facts.input("t")) + ": the absolute temperature is at or below 0 K");
    const auto pbar = value("pbar");
    const auto pgauge = value("pgauge");
    if (pbar && pgauge && *pbar * limits.pbarToPressure + *pgauge * limits.pgaugeToPressure <= 0)
        warnings.push_back(named("pbar", facts.input("pbar")) + ", " + named("pgauge", facts.input("pgauge")) +
                           ": the absolute pressure is at or below 0");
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
    for (const auto& [option, content] : {std::pair{"co2", co2}, std::pair{"n2", n2}})
        if (content && (*content < 0 || *content > 100))
            warnings.push_back(named(option, facts.input(option)) + ": outside 0–100 %");
    if (co2 && n2 && *co2 + *n2 > 100)
        warnings.push_back("co2 + n2 = " + shown(facts.input("co2")) + " + " + shown(facts.input("n2")) +
                           ": above 100 %");
}

void checkNx19Ranges(const RunFacts& facts, Warnings& warnings) {
    const struct {
        const char* pa;
        const char* dta;
        const char* state;
    } states[] = {{"Pa", "dTa", ""}, {"PaStd", "dTaStd", ", standard state"}};
    for (const auto& s : states) {
        const std::optional<double> pa = facts.cellValue(s.pa);
        const std::optional<double> dta = facts.cellValue(s.dta);
        if (pa && dta && !nx19::hasDefinedF(*pa, *dta))
            warnings.push_back(std::string("NX-19 mod") + s.state + ": Ра = " + shown(*facts.cell(s.pa)) +
                               ", dТа = " + shown(*facts.cell(s.dta)) + " lie outside the ranges where F is defined");
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& w : lines) {
        if (!all.empty()) all += "; ";
        all += w;
    }
    return all;
}

}  // namespace gascalc::cli
