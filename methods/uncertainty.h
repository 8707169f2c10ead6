// How far to trust K where GOST 30319.2-96 covers the method (GERG-91 mod and
// NX-19 mod): the method's own uncertainty δ by range (§3.2.1, Table 1), the
// part δи.д that the inputs' measurement uncertainties bring (§4, formula
// (86)) and the total δK (formula (85)); the limits beyond which the
// standard's own program refuses a state; and where the standard recommends
// each method. A method's figures stand in its folder (<method>/uncertainty.*)
// and are reached through its description; what the methods share stands
// here. Pure functions of a gas state: no scheme, no window, no command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "methods/warnings.h"

namespace gascalc {

struct MethodDescription;

// A gas state as the standard writes it.
struct GasState {
    double density;  // ρc: density at 293.15 K and 0.101325 MPa, kg/m3
    double T;        // K
    double p;        // absolute, MPa
    double n2;       // mol %; the mole fraction xa is n2/100
    double co2;      // mol %; the mole fraction xy is co2/100
};

enum class StateQuantity { Density, Temperature, Pressure, N2, Co2 };

struct QuantityName {
    std::string_view symbol;  // as the standard writes it: "ρc", "T", "p", "N2", "CO2"
    std::string_view unit;    // as gascalc-cli writes units: "kg/m3", "K", "MPa", "%"
};
QuantityName nameOf(StateQuantity quantity);
double valueOf(const GasState& state, StateQuantity quantity);

// A region of the kind Table 1 draws: an interval of ρc, of T and of p.
struct Region {
    Interval density, T, p;
    bool contains(const GasState& state) const;
};
// The quantities of a region, in the order of Table 1's columns.
inline constexpr StateQuantity kRegionQuantities[] = {StateQuantity::Density, StateQuantity::Temperature,
                                                      StateQuantity::Pressure};
const Interval& intervalOf(const Region& region, StateQuantity quantity);

// A region where the standard establishes the method's uncertainty, and δ there.
struct Band {
    Region region;
    double delta;  // %
};

// One coefficient of formula (86), linear in p (MPa): K_x = constant + perMPa·p.
struct Sensitivity {
    double constant;
    double perMPa;
};

// K_T, K_p, K_ρc, K_xa (N2) and K_xy (CO2) of formula (86).
struct Sensitivities {
    Sensitivity T, p, density, xa, xy;
};

// What the standard gives for one method.
struct UncertaintyFacts {
    std::string_view result;      // the result it is the uncertainty of, by name ("K")
    std::vector<Band> bands;      // Table 1's rows for the method, and any range beyond the table
    Sensitivities sensitivities;  // formula (86)
    Region recommended;           // §3.2.1: where the standard recommends the method
    double pressureToMPa;         // one unit of the method's pressure boxes, in MPa, as its formulas convert
};

// Table 1's bands of one method: the table's regions with the method's
// column of δ, row by row, then any bands of its own beyond the table; their
// ends held as the program holds a decimal it reads, as a run's state is.
std::vector<Band> table1Bands(std::span<const double, 9> deltas, std::vector<Band> beyond = {});

// What the standard's own program accepts of one quantity: it refuses a
// state beyond either end. A missing end is no limit. Held as the bands' are.
struct Accepted {
    StateQuantity quantity;
    std::optional<Interval::End> low, high;
    bool contains(double x) const;
};
std::span<const Accepted> acceptedByTheProgram();
// What the program refuses of one quantity, as help texts say it: "ρc below 0.66 or above 1 kg/m3".
std::string refusedText(const Accepted& accepted);

// The relative measurement uncertainties of the inputs, %; one not given counts as 0.
struct InputUncertainties {
    std::optional<double> p, T, density, n2, co2;
};

struct UncertaintyOfK {
    std::optional<double> method;  // δ, %: none outside every band
    std::optional<double> inputs;  // δи.д, %: none without a positive K or where the standard covers no such state
    std::optional<double> total;   // δK, %: where both are
};

// δ: the largest of the bands the state lies in (they overlap), none outside them all.
std::optional<double> methodUncertainty(const UncertaintyFacts& facts, const GasState& state);
// δи.д by formula (86), for K > 0.
double inputsUncertainty(const Sensitivities& k, const GasState& state, double K, const InputUncertainties& inputs);
// δK = √(δ² + δи.д²), formula (85).
double totalUncertainty(double method, double inputs);
// All three for a state and the K computed there (none when the run gave none).
UncertaintyOfK uncertaintyOfK(const UncertaintyFacts& facts, const GasState& state, std::optional<double> K,
                              const InputUncertainties& inputs);

// "0.11%": a figure of uncertainty to two decimals, as the standard prints them.
std::string percentText(double value);

// The state a run's boxes hold: the inputs as the boxes read them, with the
// pressures added and converted to MPa and the temperature to K as the
// method's formulas do, and kept to 15 significant digits and read back as a
// cell keeps them (so −23.15 °C is 250 K, as the method computes with it).
// None when an input is no number or a sum lies beyond the double range.
std::optional<GasState> gasStateOf(const UncertaintyFacts& facts, const RunFacts& run);

// The uncertainty of a run's K; none when the standard gives none for the method.
std::optional<UncertaintyOfK> uncertaintyOf(const MethodDescription& method, const RunFacts& run,
                                            const InputUncertainties& inputs);

// The warnings of a state the standard's program refuses, one for each limit
// it crosses, or else of one outside every band (no δ there).
void checkUncertaintyRanges(std::string_view title, const UncertaintyFacts& facts, const RunFacts& run,
                            Warnings& warnings);

}  // namespace gascalc
