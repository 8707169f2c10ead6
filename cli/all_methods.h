// `gascalc-cli all`: every method on one gas state. The state is given
// once and typed into each method's boxes in that method's own units; a value
// a method does not take is left out for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"
#include "cli/methods.h"

namespace gascalc::cli {

// The options of `all`, as a method without panels of its own. Pressures and
// contents must carry a unit, as the methods' boxes take different ones; t and
// density may go without (°C and kg/m3, as in every box). --pabs alone stands
// for both pressures.
const Method& allMethods();

// What the state given by these options lacks, as a usage message naming
// options (--t) or a batch header's columns (t); empty when complete. Each
// method's boxes start from other values, so a value left out would give each
// method a different gas.
enum class Given { Options, Columns };
std::string missingFromState(const std::vector<std::string_view>& given, Given as);

struct MethodRun {
    const Method* method;
    Inputs inputs;  // the texts typed into its boxes
    Outcome outcome;
};

// Runs each method, in the order of methods(), on a complete state whose
// values come from typedValue for allMethods(). A value that cannot be put
// into a method's unit fails that method alone. Each method keeps its scheme
// from run to run, and answers as from a fresh start all the same (see
// Calculator::run), so a batch builds each scheme once.
class AllCalculator {
public:
    std::vector<MethodRun> run(const Inputs& state, bool withCells);

private:
    std::vector<std::unique_ptr<Calculator>> calculators_;  // as methods(), each made when first needed
};

}  // namespace gascalc::cli
