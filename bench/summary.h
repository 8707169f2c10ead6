// Runs the registered benchmarks with the console report and keeps the median
// CPU time of each, so a bench program can close with a table of ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace gascalc::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // A benchmark that runs threads of its own is timed by the clock on the wall.
            // Its time type reads "real_time", or "process_time/real_time" when
            // the CPU time of every thread is measured beside it.
            const bool wall = run.run_name.time_type.ends_with("real_time");
            const double time = wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            nanoseconds[run.run_name.function_name] = time / unit * 1e9;
            cpuNanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime() / unit * 1e9;
        }
    }

    // Median CPU time (real time for benchmarks that use it) per iteration in
    // nanoseconds, by benchmark name; 0 when it did not run.
    double operator[](const std::string& name) const {
        const auto it = nanoseconds.find(name);
        return it == nanoseconds.end() ? 0.0 : it->second;
    }

    // Median CPU time per iteration in nanoseconds (of every thread of the
    // process for benchmarks that measure it so); 0 when it did not run.
    double cpu(const std::string& name) const {
        const auto it = cpuNanoseconds.find(name);
        return it == cpuNanoseconds.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> nanoseconds;
    std::map<std::string, double> cpuNanoseconds;
};

// Parses the benchmark flags over these defaults (five repetitions in random
// order, so a burst of load on a shared machine spreads over many benchmarks
// instead of spoiling one; medians only) and runs every benchmark; false when
// the arguments were not understood.
inline bool runAll(int argc, char** argv, MedianReporter& reporter, const char* minTime = "0.1") {
    std::string minTimeFlag = std::string("--benchmark_min_time=") + minTime;
    std::vector<char*> args = {argv[0], const_cast<char*>("--benchmark_repetitions=5"),
                               const_cast<char*>("--benchmark_enable_random_interleaving=true"),
                               const_cast<char*>("--benchmark_report_aggregates_only=true"), minTimeFlag.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

}  // namespace gascalc::bench
