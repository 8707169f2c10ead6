// Warnings: a run still computes what the program computes, but says when its
// inputs describe no real gas, or when its state lies outside the ranges where
// the method's equations hold. What draws a warning is part of each method's
// description (methods/description.h); the texts are the same wherever they
// are shown. Nothing here knows of windows or of the command line.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gascalc {

struct MethodDescription;

// What a check may look at: the value typed into each input box (the box's
// own when the run gave none) and the number it reads as (nullopt for one that
// is none), and, after a run that computed, the text of each cell and the
// number it reads as and the number each result box shows (nullopt after a
// failed run, whose cells hold nothing of it).
struct RunFacts {
    std::function<std::string(std::string_view option)> input;
    std::function<std::optional<double>(std::string_view option)> inputValue;
    std::function<std::optional<std::string>(std::string_view cell)> cell;
    std::function<std::optional<double>(std::string_view cell)> cellValue;
    std::function<std::optional<double>(std::string_view result)> resultValue;
};

using Warnings = std::vector<std::string>;

// The checks every method makes: temperature and pressure above absolute
// zero, a positive density, contents from 0 to 100 % that add up to 100 % at
// most. `fractions`: CO2 is a mole fraction (0–1), not a percentage.
struct PhysicalLimits {
    double pbarToPressure;  // pbar and pgauge in a common unit: pbar*pbarToPressure + pgauge*pgaugeToPressure
    double pgaugeToPressure;
    bool fractions;
};

// Where one quantity lies: from `low` to `high`, each end in or out.
struct Interval {
    struct End {
        double value;
        bool included;
    };
    End low, high;
    bool contains(double x) const {
        return (low.included ? x >= low.value : x > low.value) && (high.included ? x <= high.value : x < high.value);
    }
};

// Where a method's equations hold, in quantities its cells carry: a state
// lies in the ranges when it lies in one of the regions, and in a region when
// each quantity lies in that region's interval for it.
struct Ranges {
    std::string_view what;                       // "F is defined": the ranges where F is defined
    std::vector<std::string_view> symbols;       // the quantities as the method writes them
    std::vector<std::vector<Interval>> regions;  // each an interval per quantity
    // Where a run holds the quantities: the cells of each state the method
    // computes, by name (empty for the working state).
    struct State {
        std::string_view name;
        std::vector<std::string_view> cells;
    };
    std::vector<State> states;

    bool contain(std::span<const double> values) const;
};

// What a run of the method calls for: its physical checks, then its ranges,
// then the ranges where GOST 30319.2-96 gives its uncertainty
// (methods/uncertainty.h), then its results: one at or below 0.
Warnings warningsOf(const MethodDescription& method, const RunFacts& facts);

}  // namespace gascalc
