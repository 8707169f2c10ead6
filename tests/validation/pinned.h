// The figures the tests pin and the standard's worked examples, as
// tests/validation/pinned.txt holds them (the validation report reads the same
// file): each test looks up the figures it checks instead of writing them again.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gascalc::testing {

using Texts = std::vector<std::pair<std::string, std::string>>;  // name, text

// One line of the file: what the method shows for typed inputs at a stepper position.
struct Pinned {
    std::string kind;  // "results", "fails" or "cells"
    std::string method;
    int step = 0;
    Texts inputs;  // as typed, in order
    std::string test;
    Texts figures;               // results or cells; a cell's text may begin with "≈"
    std::vector<int> positions;  // where each message of a failed run points

    const std::string& figure(std::string_view name) const;  // an empty text (and a test failure) when absent
};

// The one entry of a kind for these inputs; an empty one, and a test failure, when there is none.
const Pinned& pinned(std::string_view kind, std::string_view method, int step, const Texts& inputs = {});
inline const std::string& pinnedResult(std::string_view method, int step, std::string_view name,
                                       const Texts& inputs = {}) {
    return pinned("results", method, step, inputs).figure(name);
}
// Every entry one test file checks, by its path from the top of the tree.
std::vector<const Pinned*> pinnedBy(std::string_view test);

struct WorkedExample {
    std::string method;
    double density, n2, co2;  // kg/m³, mol %, mol %
    double megapascal, kelvin;
    std::string k;  // as the standard prints it: "0.9520"
};
std::vector<WorkedExample> workedExamples();

// A worked example of the uncertainty of K: a worked example's state and K,
// the inputs' relative uncertainties and the part of K's they bring, %.
struct UncertaintyExample {
    WorkedExample example;
    double dp, dt, ddensity, dn2, dco2;
    std::string inputs;  // as the standard prints it: "0.07"
};
std::vector<UncertaintyExample> uncertaintyExamples();

// A figure against what the program shows: the same text, or for "≈x" a
// number within half a unit of x's last digit.
bool agrees(const std::string& shown, const std::string& figure);
// A number as the program prints it, without the trailing zeros a document keeps ("0.9520" → "0.952").
std::string withoutTrailingZeros(std::string text);

}  // namespace gascalc::testing
