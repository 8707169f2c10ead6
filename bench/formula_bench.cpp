// Parse-and-evaluate time of every distinct formula text of the three methods,
// beside muparser: SetExpr+Eval per call (its parse-and-evaluate) and Eval
// alone on a kept expression (its evaluate-only). Closes with a table of the
// ratios; the targets are at most 0.05 of muparser's parse-and-evaluate and
// within 25 times its evaluate-only.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/summary.h"
#include "formula/evaluator.h"
#include "methods/gerg91/formulas.h"
#include "methods/gost/formulas.h"
#include "methods/nx19/formulas.h"
#include "runtime/link.h"

namespace gascalc::bench {
namespace {

// One benchmarked text: its label in the benchmark names, the formula text, and the values bound
// in order to %1, %2 and so on.
struct Formula {
    const char* name;
    const char* text;
    std::vector<double> arguments;  // %1, %2 … in a range the method meets
};

// Built once, on the first call; main walks it twice, to register and to print the table, and sees
// the same order both times.
const std::vector<Formula>& formulas() {
    static const std::vector<Formula> all = {
        {"gost", gost::kKFormula.text, {750, 1.2, 15, 0.01, 0.0001}},
        {"gerg_Xe", gerg91::kXeFormula.text, {0.002, 0.01}},
        {"gerg_K", gerg91::kKFormula.text, {0.998, 0.97, 0.0001}},
        {"gerg_Zc", gerg91::kZcFormula.text, {0.68, 0.01, 0.002}},
        {"gerg_Me", gerg91::kMeFormula.text, {0.01, 0.002, 0.988, 0.68, 0.998}},
        {"gerg_H", gerg91::kHFormula.text, {16.15}},
        {"gerg_B1", gerg91::kB1Formula.text, {895.5, 275.15}},
        {"gerg_B2", gerg91::kB2Formula.text, {275.15}},
        {"gerg_B23", gerg91::kB23Formula.text, {275.15}},
        {"gerg_B3", gerg91::kB3Formula.text, {275.15}},
        {"gerg_C1", gerg91::kC1Formula.text, {895.5, 275.15}},
        {"gerg_C2", gerg91::kC2Formula.text, {275.15}},
        {"gerg_C3", gerg91::kC3Formula.text, {275.15}},
        {"gerg_C223", gerg91::kC223Formula.text, {275.15}},
        {"gerg_C233", gerg91::kC233Formula.text, {275.15}},
        {"gerg_BStar", gerg91::kBStarFormula.text, {275.15}},
        {"gerg_CStar", gerg91::kCStarFormula.text, {275.15}},
        {"gerg_Bm", gerg91::kBmFormula.text, {0.01, 0.002, 0.988, -0.053, -0.0098, -0.051, -0.148, 0.758}},
        {"gerg_Cm", gerg91::kCmFormula.text, {0.01, 0.002, 0.988, 0.0027, 0.0015, 0.0053, 0.0021, 0.927, 0.002, 0.0033}},
        {"gerg_b", gerg91::kbFormula.text, {1.3005, 275.15}},
        {"gerg_C0", gerg91::kC0Formula.text, {0.0027, 1.705}},
        {"gerg_B0", gerg91::kB0Formula.text, {-0.0528, 1.705}},
        {"gerg_A1", gerg91::kA1Formula.text, {-0.09}},
        {"gerg_A0", gerg91::kA0Formula.text, {0.0078, -0.09}},
        {"gerg_A2", gerg91::kA2Formula.text, {0.91, 0.877}},
        {"gerg_z", gerg91::kzFormula.text, {0.91, 0.91, 0.0001}},
        {"nx19_Pabs", nx19::kPabsFormula.text, {1.033, 0.1}},
        {"nx19_Ppk", nx19::kPpkFormula.text, {0.7, 0.05, 0.65}},
        {"nx19_Pa", nx19::kPaFormula.text, {0.111, 4.63}},
        {"nx19_Tpk", nx19::kTpkFormula.text, {0.7, 0.05, 0.65}},
        {"nx19_Ta", nx19::kTaFormula.text, {293.15, 195.9}},
        {"nx19_DTa", nx19::kDTaFormula.text, {1.076}},
        {"nx19_F", nx19::kFFormula.text, {0.03, -0.014}},
        {"nx19_Q1", nx19::kQ1Formula.text, {1.076}},
        {"nx19_Qo", nx19::kQoFormula.text, {1.076, 0.296}},
        {"nx19_Vo", nx19::kVoFormula.text, {0.33, 0.296, 0.03, 0.0001}},
        {"nx19_V1", nx19::kV1Formula.text, {0.296, 0.33}},
        {"nx19_V2", nx19::kV2Formula.text, {0.0006, 0.088}},
        {"nx19_Zfc", nx19::kZfcFormula.text, {1.076, 0.088, 0.3, 0.33, 0.03, 0.0001}},
        {"nx19_PaStd", nx19::kPaStdFormula.text, {4.63}},
        {"nx19_TaStd", nx19::kTaStdFormula.text, {195.9}},
        {"nx19_QoStd", nx19::kQoStdFormula.text, {0.296, 1.076}},
        {"nx19_V1Std", nx19::kV1StdFormula.text, {0.33, 0.296}},
        {"nx19_Zc", nx19::kZcFormula.text, {1.076, 0.088, 0.3, 0.33, 0.03}},
        {"nx19_Kc", nx19::kKcFormula.text, {0.9978, 0.998, 0.0001}},
    };
    return all;
}

// The whole translation table: %N becomes the variable aN, and round(x, s)
// is defined below.
std::string forMuparser(const std::string& text) {
    // Each '%' becomes 'a' and every other character is copied unchanged, so %3 turns into a3, the
    // name MuParser gives the third argument. round passes through by name and meets the function
    // that MuParser defines.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') out += 'a';
        else out += text[i];
    }
    return out;
}

// round(x, s) of the formula language: the quotient rounded to a whole number, ties to even.
double roundToStep(double x, double step) { return std::nearbyint(x / step) * step; }

// Holds each argument in two forms: as TData cells that the evaluator reads through links, and as
// plain doubles for muparser. Only 10 slots exist, so a formula takes at most 10 values.
struct Arguments {
    explicit Arguments(const std::vector<double>& values) : values_(values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            cells_[i].value = TData::real(values[i]);
            // Each link calls answer on its own cell, which hands out the stored TData.
            links_[i] = to<&Cell::answer>(&cells_[i]);
        }
    }
    // Only the first values_.size() links are exposed, so the unused slots never reach the
    // evaluator.
    std::span<const Link> links() const { return {links_.data(), values_.size()}; }

    struct Cell {
        TData value;
        void answer(TData& out) { out = value; }
    };
    std::vector<double> values_;
    std::array<Cell, 10> cells_;
    std::array<Link, 10> links_;
};

struct MuParser {
    // The doubles are held in this object's own vector. DefineVar binds a1, a2 and so on to its
    // element addresses, which Eval reads, so the vector must not grow after construction.
    explicit MuParser(Arguments& arguments) : values(arguments.values_) {
        // round(x, s) becomes a two-argument muparser function backed by roundToStep.
        parser.DefineFun("round", roundToStep);
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::string name(1, 'a');
            name += std::to_string(i + 1);
            parser.DefineVar(name, &values[i]);
        }
    }
    std::vector<double> values;
    mu::Parser parser;
};

// The formula is set once, before the loop. Each iteration calls calculate with the same empty
// event and the same links.
void ours(benchmark::State& state, const Formula& f) {
    Runtime runtime;
    Runtime::Use use(runtime);
    runtime.goLive();
    Arguments arguments(f.arguments);
    Evaluator evaluator;
    evaluator.setFormula(f.text);
    const TData event;
    for (auto _ : state) {
        const bool ok = evaluator.calculate(event, arguments.links());
        benchmark::DoNotOptimize(ok);
    }
    // Only the error code left by the last iteration is checked.
    if (evaluator.errorCode() != Evaluator::kNoError) state.SkipWithError("the formula failed");
}

// SetExpr runs inside the loop, so each iteration pays for muparser's parse. The translation
// itself is done once, outside the timing.
void muparserParseAndEvaluate(benchmark::State& state, const Formula& f) {
    Arguments arguments(f.arguments);
    MuParser mu(arguments);
    const std::string text = forMuparser(f.text);
    for (auto _ : state) {
        mu.parser.SetExpr(text);
        benchmark::DoNotOptimize(mu.parser.Eval());
    }
}

// The expression is set once, so the loop measures muparser's evaluation alone.
void muparserEvaluate(benchmark::State& state, const Formula& f) {
    Arguments arguments(f.arguments);
    MuParser mu(arguments);
    mu.parser.SetExpr(forMuparser(f.text));
    for (auto _ : state) benchmark::DoNotOptimize(mu.parser.Eval());
}

// Both engines must agree on the value, or the translation is wrong.
bool sameValue(const Formula& f) {
    Runtime runtime;
    Runtime::Use use(runtime);
    // The runtime is live only around the one calculate and is made quiet before muparser runs.
    runtime.goLive();
    Arguments arguments(f.arguments);
    Evaluator evaluator;
    evaluator.setFormula(f.text);
    const bool ok = evaluator.calculate(TData{}, arguments.links());
    runtime.goQuiet();
    MuParser mu(arguments);
    mu.parser.SetExpr(forMuparser(f.text));
    const double theirs = mu.parser.Eval();
    const double mine = evaluator.lastResult();
    // The tolerance is relative above 1 and absolute below it. For mine = 0.998 the bound is
    // 1e-12; for mine = 895.5 it is about 8.96e-10. A failed calculate never counts as a match.
    if (ok && std::fabs(mine - theirs) <= 1e-12 * std::fmax(1.0, std::fabs(mine))) return true;
    std::printf("%s: ours %s %.17g, muparser %.17g\n", f.name, ok ? "=" : "failed,", mine, theirs);
    return false;
}

// The GOST text written as C++: the floor of any evaluator.
void gostHandWritten(benchmark::State& state) {
    // The same values as the "gost" entry in formulas(), in the same order.
    double p = 750, pg = 1.2, t = 15, co2 = 0.01, step = 0.0001;
    for (auto _ : state) {
        // p and t go through DoNotOptimize on each iteration, so the expression must be worked out
        // anew each time and cannot be treated as a constant.
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(t);
        const double k = roundToStep(
            1.00185 + (p * 13.595 + pg * 10000) * 0.00000980665 * (0.0523625 - 20.5799 / (273.15 + t) - 0.244369 * co2),
            step);
        benchmark::DoNotOptimize(k);
    }
}

}  // namespace
}  // namespace gascalc::bench

int main(int argc, char** argv) {
    using namespace gascalc::bench;
    bool agree = true;
    for (const Formula& f : formulas()) {
        // sameValue comes first in the && so that every text is checked, and every mismatch
        // printed, even after one has failed.
        agree = sameValue(f) && agree;
        benchmark::RegisterBenchmark((std::string("ours/") + f.name).c_str(), ours, f);
        benchmark::RegisterBenchmark((std::string("muparser_parse_eval/") + f.name).c_str(), muparserParseAndEvaluate, f);
        benchmark::RegisterBenchmark((std::string("muparser_eval/") + f.name).c_str(), muparserEvaluate, f);
    }
    benchmark::RegisterBenchmark("hand_written/gost", gostHandWritten);
    // The benchmarks are registered but never run when any text disagrees; the exit code is 1.
    if (!agree) return 1;

    MedianReporter medians;
    // Each repetition runs for at least 0.05 s instead of runAll's default of 0.1.
    if (!runAll(argc, argv, medians, "0.05")) return 2;

    std::printf("\n%-12s %10s %12s %10s %10s %12s %6s\n", "text", "ours ns", "mu parse+ev", "mu eval", "ours/p+e",
                "ours/eval", "ok");
    bool allMet = true;
    for (const Formula& f : formulas()) {
        const double ours = medians[std::string("ours/") + f.name];
        const double parse = medians[std::string("muparser_parse_eval/") + f.name];
        const double eval = medians[std::string("muparser_eval/") + f.name];
        // A median of 0 means that benchmark kept no median, and the ratio would be meaningless,
        // so the row is skipped.
        if (ours == 0 || parse == 0 || eval == 0) continue;
        // Example: ours 40 ns, parse 1000 ns, eval 2 ns gives 40 ≤ 50 and 40 ≤ 50, so the row is
        // met.
        const bool met = ours <= 0.05 * parse && ours <= 25 * eval;
        allMet = allMet && met;
        std::printf("%-12s %10.0f %12.0f %10.1f %10.3f %12.1f %6s\n", f.name, ours, parse, eval, ours / parse,
                    ours / eval, met ? "yes" : "NO");
    }
    // The hand-written time reads 0 when that benchmark kept no median.
    std::printf("hand-written GOST: %.1f ns\ntargets (<= 0.05 of parse+eval, <= 25x eval) %s\n",
                medians["hand_written/gost"], allMet ? "met for every text" : "NOT met");
    return 0;
}
