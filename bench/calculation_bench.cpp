// Whole calculations with no window: rows per second of each method through
// the program's own schemes (cli::Calculator, new inputs every row, as the
// batch mode runs them), beside the same method written as plain C++.
// Targets on one core: GOST 500 000 rows/s, GERG-91 mod and NX-19 mod 50 000.
// Rows the program answers with messages are timed beside them: each is
// repeated from a fresh start, and may cost at most four good rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/hand_written.h"
#include "bench/summary.h"
#include "cli/calculator.h"

namespace gascalc::bench {
namespace {

constexpr std::size_t kRows = 1024;
constexpr double kStep = 0.0001;  // the panels' start: precision 4

struct Range {
    double low, high;
    int decimals;  // as a user types it
};

struct MethodCase {
    const char* name;
    std::vector<Range> ranges;  // in the method's option order
    double target;              // rows per second
    std::vector<std::pair<const char*, Range>> failing;  // one option so set makes every row fail
};

const std::vector<MethodCase>& cases() {
    static const std::vector<MethodCase> all = {
        {"gost", {{740, 780, 1}, {0, 50, 3}, {-10, 40, 2}, {0, 0.02, 4}}, 500'000, {{"t", {-273.15, -273.15, 2}}}},
        {"gerg91",
         {{0.098, 0.104, 4}, {0, 7, 3}, {-10, 40, 2}, {0.67, 0.72, 3}, {0, 2.5, 2}, {0, 5, 2}},
         50'000,
         {{"co2", {0, 0, 0}}, {"n2", {100, 100, 0}}}},
        {"nx19",
         {{1.0, 1.05, 4}, {0, 70, 3}, {-10, 40, 2}, {0.67, 0.72, 3}, {0, 2.5, 2}, {0, 5, 2}},
         50'000,
         {{"t", {-400, -300, 2}}}},
    };
    return all;
}

struct Row {
    cli::Inputs inputs;  // the typed texts
    GasInputs values;    // the same numbers for the hand-written floor
};

std::vector<Row> rows(const MethodCase& c, const cli::Method& method) {
    std::mt19937 rng(7);
    std::vector<Row> out(kRows);
    for (Row& row : out) {
        double values[6] = {};
        for (std::size_t i = 0; i < c.ranges.size(); ++i) {
            const Range& r = c.ranges[i];
            const double x = std::uniform_real_distribution<double>(r.low, r.high)(rng);
            char text[32];
            std::snprintf(text, sizeof text, "%.*f", r.decimals, x);
            values[i] = std::stod(text);
            row.inputs.values.emplace_back(method.options[i], text);
        }
        row.values = c.ranges.size() == 4 ? GasInputs{values[0], values[1], values[2], 0, values[3], 0}
                                          : GasInputs{values[0], values[1], values[2], values[3], values[4], values[5]};
    }
    return out;
}

Compressibility floorOf(const std::string& method, const GasInputs& in) {
    if (method == "gost") return {0, gostK(in.pbar, in.pgauge, in.t, in.co2, kStep)};
    return method == "gerg91" ? gerg91(in, kStep) : nx19(in, kStep);
}

// Every row must compute, and the floor must be the same method: its K may
// differ from the program's only in the last rounded place.
bool checked(const MethodCase& c) {
    const cli::Method& method = *cli::findMethod(c.name);
    cli::Calculator calculator(method);
    for (const Row& row : rows(c, method)) {
        const cli::Outcome outcome = calculator.run(row.inputs, false);
        const double k = std::stod(outcome.results.back().second);
        const double floorK = floorOf(c.name, row.values).k;
        if (!outcome.ok() || std::fabs(k - floorK) > 1.5 * kStep) {
            std::printf("%s: the program gives K=%s, the hand-written floor %.4f\n", c.name,
                        outcome.results.back().second.c_str(), floorK);
            return false;
        }
    }
    return true;
}

void throughSchemes(benchmark::State& state, const MethodCase& c) {
    const cli::Method& method = *cli::findMethod(c.name);
    const std::vector<Row> table = rows(c, method);
    cli::Calculator calculator(method);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculator.run(table[i].inputs, false));
        i = (i + 1) % kRows;
    }
    state.SetItemsProcessed(state.iterations());
}

// Rows the program answers with messages (the first row of the table proves it).
std::vector<Row> failingRows(const MethodCase& c, const cli::Method& method) {
    std::vector<Row> table = rows(c, method);
    std::mt19937 rng(11);
    for (Row& row : table)
        for (const auto& [name, r] : c.failing) {
            char text[32];
            std::snprintf(text, sizeof text, "%.*f", r.decimals, std::uniform_real_distribution<double>(r.low, r.high)(rng));
            for (auto& [option, value] : row.inputs.values)
                if (option == name) value = text;
        }
    return table;
}

void failingThroughSchemes(benchmark::State& state, const MethodCase& c) {
    const cli::Method& method = *cli::findMethod(c.name);
    const std::vector<Row> table = failingRows(c, method);
    cli::Calculator calculator(method);
    if (calculator.run(table[0].inputs, false).ok()) {
        state.SkipWithError("the failing rows compute");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculator.run(table[i].inputs, false));
        i = (i + 1) % kRows;
    }
    state.SetItemsProcessed(state.iterations());
}

void handWritten(benchmark::State& state, const MethodCase& c) {
    const std::vector<Row> table = rows(c, *cli::findMethod(c.name));
    const std::string name = c.name;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(floorOf(name, table[i].values));
        i = (i + 1) % kRows;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace
}  // namespace gascalc::bench

int main(int argc, char** argv) {
    using namespace gascalc::bench;
    for (const MethodCase& c : cases()) {
        if (!checked(c)) return 1;
        benchmark::RegisterBenchmark((std::string("schemes/") + c.name).c_str(), throughSchemes, c);
        benchmark::RegisterBenchmark((std::string("hand_written/") + c.name).c_str(), handWritten, c);
        benchmark::RegisterBenchmark((std::string("failing/") + c.name).c_str(), failingThroughSchemes, c);
    }
    MedianReporter medians;
    if (!runAll(argc, argv, medians)) return 2;

    std::printf("\n%-8s %14s %16s %14s %10s %6s\n", "method", "rows/s", "hand-written/s", "ratio", "target", "ok");
    for (const MethodCase& c : cases()) {
        const double ours = medians[std::string("schemes/") + c.name];
        const double floor = medians[std::string("hand_written/") + c.name];
        if (ours == 0 || floor == 0) continue;
        std::printf("%-8s %14.0f %16.0f %13.0fx %10.0f %6s\n", c.name, 1e9 / ours, 1e9 / floor, ours / floor, c.target,
                    1e9 / ours >= c.target ? "yes" : "NO");
    }

    std::printf("\n%-8s %14s %16s %14s %6s\n", "method", "good rows/s", "failing rows/s", "cost", "ok");
    for (const MethodCase& c : cases()) {
        const double good = medians[std::string("schemes/") + c.name];
        const double failing = medians[std::string("failing/") + c.name];
        if (good == 0 || failing == 0) continue;
        std::printf("%-8s %14.0f %16.0f %13.1fx %6s\n", c.name, 1e9 / good, 1e9 / failing, failing / good,
                    failing <= 4 * good ? "yes" : "NO");
    }
    return 0;
}
