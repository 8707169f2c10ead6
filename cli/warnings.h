// Warnings: a run still computes what the program computes, but says when its
// inputs describe no real gas (a method may add its own checks, for example of
// the range its equations hold in). A single run prints them on standard
// error, a batch row in its warning column, --json in a "warnings" array.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gascalc::cli {

// What a check may look at: the value typed into each input box (the box's
// own when the run gave none) and the number it reads as (nullopt for one that
// is none), and, after a run that computed, the text of each cell and the
// number it reads as (nullopt after a failed run, whose cells hold nothing of
// it).
struct RunFacts {
    std::function<std::string(std::string_view option)> input;
    std::function<std::optional<double>(std::string_view option)> inputValue;
    std::function<std::optional<std::string>(std::string_view cell)> cell;
    std::function<std::optional<double>(std::string_view cell)> cellValue;
};

using Warnings = std::vector<std::string>;
using WarningCheck = void (*)(const RunFacts& facts, Warnings& warnings);

// The checks every method shares: temperature and pressure above absolute
// zero, a positive density, contents from 0 to 100 % that add up to 100 % at
// most. `fractions`: CO2 is a mole fraction (0–1), not a percentage.
struct PhysicalLimits {
    double pbarToPressure;    // pbar and pgauge in a common unit: pbar*pbarToPressure + pgauge*pgaugeToPressure
    double pgaugeToPressure;
    bool fractions;
};
void checkPhysical(const RunFacts& facts, const PhysicalLimits& limits, Warnings& warnings);

// NX-19 mod: a state (working, and standard) whose Ра and dТа lie outside the
// ranges where the method defines F.
void checkNx19Ranges(const RunFacts& facts, Warnings& warnings);

// Lines joined by "; ", as a batch row shows its messages and its warnings.
std::string joined(const std::vector<std::string>& lines);

}  // namespace gascalc::cli
