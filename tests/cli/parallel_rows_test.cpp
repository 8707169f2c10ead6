// The ordered pipeline on its own: order, bounds, one state per thread,
// stopping early and failures.
#include "cli/parallel_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace gascalc::cli {
namespace {

// Counts the records of which it is the state, and remembers its thread.
struct Worker {
    std::thread::id thread = std::this_thread::get_id();
    int mapped = 0;
};

struct Out {
    int value = -1;
    const Worker* worker = nullptr;
    std::thread::id thread;
};

TEST(ParallelRows, KeepsInputOrderWithinItsBoundsAndOneStatePerThread) {
    const struct {
        int jobs;
        std::size_t chunkRows;
        int records;
    } cases[] = {{1, 4, 50}, {2, 1, 300}, {2, 7, 1000}, {3, 256, 1000}, {8, 3, 2000}, {4, 16, 0}, {4, 16, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.jobs << " jobs, chunks of " << c.chunkRows);
        int next = 0;
        int written = 0;
        int mostAhead = 0;
        std::atomic<int> states = 0;
        std::vector<int> seen;
        std::map<const Worker*, std::thread::id> threadOf;
        mapInOrder<int, Out>(
            c.jobs, c.chunkRows,
            [&](int& in) {
                if (next == c.records) return false;
                in = next++;
                mostAhead = std::max(mostAhead, next - written);
                return true;
            },
            [] { return true; },
            [&] {
                ++states;
                return std::make_unique<Worker>();
            },
            [&](Worker& w, int& in, Out& out) {
                ++w.mapped;
                // Uneven work, so that later chunks often finish first.
                if (in % 97 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
                out = {in * 3, &w, std::this_thread::get_id()};
            },
            [&](Out& out) {
                seen.push_back(out.value);
                ++written;
                const auto [it, added] = threadOf.emplace(out.worker, out.thread);
                EXPECT_EQ(it->second, out.thread);  // a state never moves between threads
                EXPECT_EQ(out.worker->thread, out.thread);
                return true;
            });
        std::vector<int> expected;
        for (int i = 0; i < c.records; ++i) expected.push_back(i * 3);
        EXPECT_EQ(seen, expected);
        EXPECT_LE(states.load(), std::max(c.jobs, 1));
        EXPECT_LE(static_cast<std::size_t>(mostAhead), c.jobs * kChunksPerJob * c.chunkRows + c.chunkRows);
    }
}

TEST(ParallelRows, AWriterThatStopsEndsTheRun) {
    for (const int jobs : {1, 3}) {
        int read = 0;
        int written = 0;
        mapInOrder<int, int>(
            jobs, 5,
            [&](int& in) {
                in = read++;
                return read <= 100000;
            },
            [] { return true; },
            [] { return std::make_unique<int>(0); }, [](int&, int& in, int& out) { out = in; },
            [&](int& out) {
                EXPECT_EQ(out, written);
                return ++written < 12;
            });
        EXPECT_EQ(written, 12);
        EXPECT_LT(read, 100);  // no more than the chunks in flight were read
    }
}

// A source that has nothing more until it is asked again (a person typing, a
// live feed) gets the results of every record it gave before the pipeline
// waits on it; with input at hand the chunks fill.
TEST(ParallelRows, ASlowSourceHasEveryResultBeforeItIsWaitedOn) {
    for (const int jobs : {2, 5}) {
        int next = 0;
        int written = 0;
        auto waits = [&] { return next % 10 == 0; };  // reading record `next` would wait
        mapInOrder<int, int>(
            jobs, 256,
            [&](int& in) {
                if (next == 95) return false;
                if (waits()) {
                    EXPECT_EQ(written, next) << "record " << next << " with " << jobs << " jobs";
                }
                in = next++;
                return true;
            },
            [&] { return !waits(); },
            [] { return std::make_unique<int>(0); }, [](int&, int& in, int& out) { out = in; },
            [&](int& out) {
                EXPECT_EQ(out, written++);
                return true;
            });
        EXPECT_EQ(written, 95);
    }
}

TEST(ParallelRows, AFailureReachesTheCallerInOrder) {
    for (const int jobs : {1, 2, 5}) {
        std::vector<int> seen;
        int next = 0;
        try {
            mapInOrder<int, int>(
                jobs, 4,
                [&](int& in) {
                    in = next++;
                    return in < 1000;
                },
                [] { return true; },
                [] { return std::make_unique<int>(0); },
                [](int&, int& in, int& out) {
                    if (in == 301) throw std::runtime_error("row 301");
                    out = in;
                },
                [&](int& out) {
                    seen.push_back(out);
                    return true;
                });
            ADD_FAILURE() << "no exception with " << jobs << " jobs";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "row 301");
        }
        // Every row before the failing row's chunk was written, none after it.
        ASSERT_GE(seen.size(), 300u - 300 % 4);
        EXPECT_LE(seen.size(), 301u);
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int>(i));
    }
}

}  // namespace
}  // namespace gascalc::cli
