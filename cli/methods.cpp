#include "cli/methods.h"

#include <array>

#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"
#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"

namespace gascalc::cli {

namespace {

// GERG-91 mod and NX-19 mod take the same six inputs, under the same names.
constexpr std::array<std::string_view, 6> kSixOptions = {"pbar", "pgauge", "t", "density", "co2", "n2"};

std::vector<NamedBox> sixInputs(const GasStateInputs& in) {
    THIEdit* const boxes[] = {in.BarometricPressureEdit, in.GaugePressureEdit, in.TemperatureEdit,
                              in.DensityEdit,            in.Co2Edit,           in.N2Edit};
    std::vector<NamedBox> named;
    for (std::size_t i = 0; i < kSixOptions.size(); ++i) named.push_back({kSixOptions[i], boxes[i]});
    return named;
}

MethodPanels gostPanels(app::MainWindow& s) {
    auto& in = s.GostInputPanel->built<gost::InputPanel>();
    auto& out = s.GostResultPanel->built<gost::ResultPanel>();
    return {
        .inputs = {{"pbar", in.BarometricPressureEdit},
                   {"pgauge", in.GaugePressureEdit},
                   {"t", in.TemperatureEdit},
                   {"co2", in.Co2FractionEdit}},
        .results = {{"K", out.GostResultEdit}},
        .cells = {{"Precision", in.PrecisionEdit}},
        .precision = in.PrecisionScroll,
        .calcButton = s.GostCalcButton,
        .reached = {s.GostInputPanel, s.GostResultPanel},
    };
}

MethodPanels gergPanels(app::MainWindow& s) {
    auto& in = s.GergInputPanel->built<gerg91::InputPanel>();
    auto& out = s.GergResultPanel->built<gerg91::ResultPanel>();
    return {
        .inputs = sixInputs(in),
        .results = {{"z", out.FactorResultEdit}, {"K", out.CoefficientResultEdit}},
        .cells = {{"Pabs", in.PabsEdit}, {"Xa", in.XaEdit},     {"Xy", in.XyEdit},     {"Xe", in.XeEdit},
                  {"Zc", in.ZcEdit},     {"Me", in.MeEdit},     {"H", in.HEdit},       {"T", in.TEdit},
                  {"B1", in.B1Edit},     {"B2", in.B2Edit},     {"B23", in.B23Edit},   {"B3", in.B3Edit},
                  {"C1", in.C1Edit},     {"C2", in.C2Edit},     {"C3", in.C3Edit},     {"C223", in.C223Edit},
                  {"C233", in.C233Edit}, {"BStar", in.BStarEdit}, {"CStar", in.CStarEdit}, {"Bm", in.BmEdit},
                  {"Cm", in.CmEdit},     {"b", in.bEdit},       {"C0", in.C0Edit},     {"B0", in.B0Edit},
                  {"A1", in.A1Edit},     {"A0", in.A0Edit},     {"A2", in.A2Edit},     {"z", in.zEdit},
                  {"K", in.KEdit},       {"Precision", in.PrecisionEdit}},
        .precision = in.PrecisionScroll,
        .calcButton = s.GergCalcButton,
        .reached = {s.GergInputPanel, s.GergResultPanel},
    };
}

MethodPanels nx19Panels(app::MainWindow& s) {
    auto& in = s.Nx19InputPanel->built<nx19::InputPanel>();
    auto& out = s.Nx19ResultPanel->built<nx19::ResultPanel>();
    return {
        .inputs = sixInputs(in),
        .results = {{"z", out.FactorResultEdit}, {"K", out.CoefficientResultEdit}},
        .cells = {{"Pabs", in.PabsEdit},   {"Ppk", in.PpkEdit},     {"Pa", in.PaEdit},       {"T", in.TEdit},
                  {"Tpk", in.TpkEdit},     {"Ta", in.TaEdit},       {"dTa", in.DTaEdit},     {"F", in.FEdit},
                  {"Q1", in.Q1Edit},       {"Qo", in.QoEdit},       {"Vo", in.VoEdit},       {"V1", in.V1Edit},
                  {"V2", in.V2Edit},       {"Zfc", in.ZfcEdit},     {"TpkStd", in.TpkStdEdit}, {"PaStd", in.PaStdEdit},
                  {"TaStd", in.TaStdEdit}, {"dTaStd", in.DTaStdEdit}, {"FStd", in.FStdEdit}, {"Q1Std", in.Q1StdEdit},
                  {"QoStd", in.QoStdEdit}, {"VoStd", in.VoStdEdit}, {"V1Std", in.V1StdEdit}, {"V2Std", in.V2StdEdit},
                  {"Zc", in.ZcEdit},       {"Kc", in.KcEdit},       {"Precision", in.PrecisionEdit}},
        .precision = in.PrecisionScroll,
        .calcButton = s.Nx19CalcButton,
        .reached = {s.Nx19InputPanel, s.Nx19ResultPanel},
    };
}

// The absolute pressure as each method's formulas form it: GOST from mm Hg and
// kgf/cm2 (13.595 and 10000 to kgf/m2), the others as a plain sum.
void gostWarnings(const RunFacts& facts, Warnings& warnings) {
    checkPhysical(facts, {.pbarToPressure = 13.595, .pgaugeToPressure = 10000, .fractions = true}, warnings);
}

// GERG-91 mod and NX-19 mod add the two pressures as they are.
void gergWarnings(const RunFacts& facts, Warnings& warnings) {
    checkPhysical(facts, {.pbarToPressure = 1, .pgaugeToPressure = 1, .fractions = false}, warnings);
}

void nx19Warnings(const RunFacts& facts, Warnings& warnings) {
    gergWarnings(facts, warnings);
    checkNx19Ranges(facts, warnings);
}

}  // namespace

const std::vector<Method>& methods() {
    static const std::vector<Method> all = {
        {"gost", {"pbar", "pgauge", "t", "co2"}, {"mmHg", "kgf/cm2", "C", "frac"}, {"K"}, gostPanels, gostWarnings},
        {"gerg91",
         {kSixOptions.begin(), kSixOptions.end()},
         {"MPa", "MPa", "C", "kg/m3", "%", "%"},
         {"z", "K"},
         gergPanels,
         gergWarnings},
        {"nx19",
         {kSixOptions.begin(), kSixOptions.end()},
         {"kgf/cm2", "kgf/cm2", "C", "kg/m3", "%", "%"},
         {"z", "K"},
         nx19Panels,
         nx19Warnings},
    };
    return all;
}

const Method* findMethod(std::string_view name) {
    for (const Method& m : methods())
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace gascalc::cli
