// Whole calculations with no window: rows per second of each method through
// the program's own schemes (cli::Calculator, new inputs every row, as the
// batch mode runs them), beside the same method written as plain C++; then
// whole batches (CSV in, CSV out) on one thread and on two, and the gain,
// beside the gain of two one-job batches run at once (the machine's own); and
// `all` (every method on each row's gas state) on one thread and on two.
// Targets on one core: GOST 500 000 rows/s, GERG-91 mod and NX-19 mod 100 000;
// with two jobs 1.7 times one job, and 180 000 rows/s for GERG-91 mod and NX-19 mod.
// Rows the program answers with messages are timed beside them: each is
// repeated from a fresh start, and may cost at most four good rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/hand_written.h"
#include "bench/summary.h"
#include "cli/all_methods.h"
#include "cli/batch.h"
#include "cli/calculator.h"
#include "cli/parallel_rows.h"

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
    double twoJobsTarget;       // batch rows per second with two jobs; 0: only the gain counts
    std::vector<std::pair<const char*, Range>> failing;  // one option so set makes every row fail
};

constexpr double kTwoJobsGain = 1.7;

const std::vector<MethodCase>& cases() {
    static const std::vector<MethodCase> all = {
        {"gost", {{740, 780, 1}, {0, 50, 3}, {-10, 40, 2}, {0, 0.02, 4}}, 500'000, 0, {{"t", {-273.15, -273.15, 2}}}},
        {"gerg91",
         {{0.098, 0.104, 4}, {0, 7, 3}, {-10, 40, 2}, {0.67, 0.72, 3}, {0, 2.5, 2}, {0, 5, 2}},
         100'000,
         180'000,
         {{"co2", {0, 0, 0}}, {"n2", {100, 100, 0}}}},
        {"nx19",
         {{1.0, 1.05, 4}, {0, 70, 3}, {-10, 40, 2}, {0.67, 0.72, 3}, {0, 2.5, 2}, {0, 5, 2}},
         100'000,
         180'000,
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

// Takes output as a file's buffer does, copying it into a buffer of its own,
// and lets it go when that is full: the bytes are written, and no string
// grows (two batches growing strings at once contend for the process's memory map).
class Sink : public std::streambuf {
public:
    Sink() { setp(buffer_, buffer_ + sizeof buffer_); }

protected:
    int overflow(int c) override {
        setp(buffer_, buffer_ + sizeof buffer_);
        if (c != traits_type::eof()) sputc(static_cast<char>(c));
        return traits_type::not_eof(c);
    }

private:
    char buffer_[64 * 1024];
};

// A whole batch: the rows as a CSV text, read, computed on `jobs` threads and
// written; or (`side by side`) two one-job batches of those rows at once, each
// on a thread of its own, which tells the gain the machine's second core gives
// work that shares nothing: on a shared host it is not always two. With `all`
// every method computes each row, its columns headed with the units of the
// case's boxes.
void throughBatch(benchmark::State& state, const MethodCase& c, int jobs, bool sideBySide, bool all) {
    const cli::Method& boxes = *cli::findMethod(c.name);
    const cli::Method& method = all ? cli::allMethods() : boxes;
    std::string csv;
    for (std::size_t i = 0; i < c.ranges.size(); ++i) {
        csv += std::string(i ? "," : "") + std::string(boxes.options[i]);
        if (all) (csv += '[').append(boxes.units[i]) += ']';
    }
    csv += '\n';
    constexpr int kCopies = 64;  // enough rows that every thread has many chunks
    const std::vector<Row> table = rows(c, method);
    for (int copy = 0; copy < kCopies; ++copy) {
        for (const Row& row : table) {
            for (std::size_t i = 0; i < row.inputs.values.size(); ++i)
                csv += (i ? "," : "") + row.inputs.values[i].second;
            csv += '\n';
        }
    }
    cli::BatchOptions options;
    options.jobs = jobs;
    auto batch = [&] {
        std::istringstream in(csv);
        Sink sink;
        std::ostream out(&sink);
        std::ostringstream err;
        return cli::runBatch(method, in, out, err, options) == 0;
    };
    for (auto _ : state) {
        bool ok = true;
        if (sideBySide) {
            bool otherOk = true;
            std::thread other([&] {
                cli::prepareWorkerThread();
                otherOk = batch();
            });
            ok = batch();
            other.join();
            ok = ok && otherOk;
        } else {
            ok = batch();
        }
        if (!ok) state.SkipWithError("a batch row failed");
    }
    state.SetItemsProcessed(state.iterations() * kCopies * static_cast<std::int64_t>(kRows) * (sideBySide ? 2 : 1));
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

// Failing rows one after another, or (`mixed`) every other row failing: a
// failing row after a good one is first tried on the scheme as it stands.
void failingThroughSchemes(benchmark::State& state, const MethodCase& c, bool mixed) {
    const cli::Method& method = *cli::findMethod(c.name);
    const std::vector<Row> good = rows(c, method);
    const std::vector<Row> failing = failingRows(c, method);
    cli::Calculator calculator(method);
    if (calculator.run(failing[0].inputs, false).ok()) {
        state.SkipWithError("the failing rows compute");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculator.run((mixed && i % 2 == 0 ? good : failing)[i].inputs, false));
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
        for (const int jobs : {1, 2})
            benchmark::RegisterBenchmark((std::string("batch/") + c.name + "/jobs:" + std::to_string(jobs)).c_str(),
                                         throughBatch, c, jobs, false, false)
                ->UseRealTime()
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("batch/") + c.name + "/side_by_side").c_str(), throughBatch, c, 1,
                                     true, false)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
        if (c.name == std::string_view("gerg91"))
            for (const int jobs : {1, 2})
                benchmark::RegisterBenchmark(("batch/all/jobs:" + std::to_string(jobs)).c_str(), throughBatch, c, jobs,
                                             false, true)
                    ->UseRealTime()
                    ->MeasureProcessCPUTime()
                    ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("failing/") + c.name).c_str(), failingThroughSchemes, c, false);
        benchmark::RegisterBenchmark((std::string("mixed/") + c.name).c_str(), failingThroughSchemes, c, true);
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

    // On a machine where other work takes the cores the gain cannot show;
    // the CPU time of all threads per row then tells what two jobs cost.
    const double batchRows = 64.0 * kRows;
    // "machine": what two one-job batches side by side gain over one, the
    // most a second job can gain on the machine as it was.
    std::printf("\n%-8s %14s %14s %8s %10s %6s %16s %8s\n", "batch", "1 job rows/s", "2 jobs rows/s", "gain", "target",
                "ok", "CPU 2 jobs/1 job", "machine");
    for (const MethodCase& c : cases()) {
        const double one = medians[std::string("batch/") + c.name + "/jobs:1"];
        const double two = medians[std::string("batch/") + c.name + "/jobs:2"];
        if (one == 0 || two == 0) continue;
        const double gain = one / two;
        const bool ok = gain >= kTwoJobsGain && batchRows * 1e9 / two >= c.twoJobsTarget;
        const std::string base = std::string("batch/") + c.name + "/jobs:";
        const double sideBySide = medians[std::string("batch/") + c.name + "/side_by_side"];
        std::printf("%-8s %14.0f %14.0f %7.2fx %10.0f %6s %15.2fx %7.2fx\n", c.name, batchRows * 1e9 / one,
                    batchRows * 1e9 / two, gain, c.twoJobsTarget, ok ? "yes" : "NO",
                    medians.cpu(base + "2") / medians.cpu(base + "1"), sideBySide > 0 ? 2 * one / sideBySide : 0.0);
    }
    // all: rows of gas states, each computed by every method; two jobs must gain as one method's do.
    if (const double one = medians["batch/all/jobs:1"], two = medians["batch/all/jobs:2"]; one > 0 && two > 0)
        std::printf("%-8s %14.0f %14.0f %7.2fx %10s %6s %15.2fx\n", "all", batchRows * 1e9 / one, batchRows * 1e9 / two,
                    one / two, "", one / two >= kTwoJobsGain ? "yes" : "NO",
                    medians.cpu("batch/all/jobs:2") / medians.cpu("batch/all/jobs:1"));

    // Among good rows a failing row costs what a pair of mixed rows costs
    // beyond a good row (the good row after it starts afresh, and counts too).
    std::printf("\n%-8s %14s %16s %8s %18s %8s %6s\n", "method", "good rows/s", "failing rows/s", "cost",
                "failing among good", "cost", "ok");
    for (const MethodCase& c : cases()) {
        const double good = medians[std::string("schemes/") + c.name];
        const double failing = medians[std::string("failing/") + c.name];
        const double mixed = medians[std::string("mixed/") + c.name];
        if (good == 0 || failing == 0 || mixed == 0) continue;
        const double amongGood = 2 * mixed - good;
        std::printf("%-8s %14.0f %16.0f %7.1fx %18.0f %7.1fx %6s\n", c.name, 1e9 / good, 1e9 / failing,
                    failing / good, 1e9 / amongGood, amongGood / good,
                    failing <= 4 * good && amongGood <= 4 * good ? "yes" : "NO");
    }
    return 0;
}
