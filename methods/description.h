// What a method is, in one place: its names, the inputs it takes and the unit
// of each box, the results and intermediate cells it shows, where its
// equations hold, what draws a warning, how far its result may be trusted,
// and its two panels with the outer points the main scheme wires. Each
// method's folder holds its description; the ordered list of them
// (app/method_list.h) is what the desktop program, the command-line tool and
// the validation report read. Every box is found through its panel, so a
// description names no element of a built scheme.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "methods/uncertainty.h"
#include "methods/warnings.h"
#include "runtime/elements.h"

namespace gascalc {

// A number box of a built panel, found through the panel's holder.
using BoxOf = THIEdit* (*)(const THIMultiElement& holder);

template <class Panel, auto Member>
THIEdit* boxIn(const THIMultiElement& holder) {
    return holder.built<Panel>().*Member;
}

struct InputDescription {
    std::string_view name;  // the command-line option and batch column
    std::string_view unit;  // what the box's number is in, as gascalc-cli writes units ("MPa", "C", "frac")
    BoxOf box;              // in the input panel
};

// The six inputs of a panel built on GasStateInputs (GERG-91 mod and NX-19
// mod), its pressures in `pressureUnit`.
template <class Panel>
std::vector<InputDescription> gasStateInputs(std::string_view pressureUnit) {
    return {{"pbar", pressureUnit, boxIn<Panel, &Panel::BarometricPressureEdit>},
            {"pgauge", pressureUnit, boxIn<Panel, &Panel::GaugePressureEdit>},
            {"t", "C", boxIn<Panel, &Panel::TemperatureEdit>},
            {"density", "kg/m3", boxIn<Panel, &Panel::DensityEdit>},
            {"co2", "%", boxIn<Panel, &Panel::Co2Edit>},
            {"n2", "%", boxIn<Panel, &Panel::N2Edit>}};
}

struct ResultDescription {
    std::string_view name;    // "z" or "K", as gascalc-cli names results
    std::string_view term;    // what gascalc-cli --help calls it ("factor", "Kc")
    std::string_view symbol;  // as the method writes it ("Кc")
    BoxOf box;                // in the result panel
};

struct CellDescription {
    std::string_view name;  // as --details names it
    BoxOf box;              // in the input panel
};

// The method's two sub-schemes and the outer points the main scheme wires to.
// The input panel raises itself on `raiseInput`; the result panel shows the
// results on `show` and raises itself on `raiseResult`, and its data inputs
// 0 … values − 1 read the input panel's data outputs of the same numbers.
struct PanelsDescription {
    Creator input;
    Creator result;
    std::uint16_t raiseInput;
    // The input panel's event input that runs the calculation; none when the
    // result panel computes as it shows. With one, the method's button fires
    // a hub of two outputs, calculate and then show; without, `show` itself.
    std::optional<std::uint16_t> calculate;
    std::uint16_t show;
    std::uint16_t raiseResult;
    std::uint16_t values;
};

struct MethodDescription {
    std::string_view name;          // the command ("gerg91") and the prefix of its columns in `all`
    std::string_view title;         // "GERG-91 mod"
    std::string_view russianTitle;  // "GERG-91 мод."
    const char* tab;                // its tab's caption
    std::vector<InputDescription> inputs;  // in the order of the usage line
    std::vector<ResultDescription> results;
    std::vector<CellDescription> cells;  // in calculation order
    PhysicalLimits physical;
    std::vector<Ranges> ranges;
    // What GOST 30319.2-96 gives of the uncertainty of its result and of its
    // ranges (methods/uncertainty.h); null for a method it does not cover.
    const UncertaintyFacts* uncertainty;
    PanelsDescription panels;
};

}  // namespace gascalc
