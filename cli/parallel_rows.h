// An ordered, bounded pipeline: records read on the calling thread go in
// chunks to worker threads, each with a state of its own made on that thread,
// and the results come back to the calling thread in input order, each chunk
// as soon as it and every chunk before it are done.
//
// Memory stays bounded whatever the input's length: at most kChunksPerJob
// chunks per worker are read ahead of the writer. With one job nothing is
// handed over: read, map and write alternate on the calling thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace gascalc::cli {

// The number of worker threads when none is asked for: one per processor the process may run on.
int defaultJobs();
// Called first on each worker thread: the floating-point unit as the main thread has it.
void prepareWorkerThread();

inline constexpr std::size_t kChunksPerJob = 3;

// read(In&) fills the next record and answers false at the end of the input;
// ready() answers whether read can go on without waiting for input (a chunk
// is handed over short rather than keep the records read so far, and their
// results, waiting on a slow source); makeState() makes one worker's state; map(State&, In&, Out&) fills the
// result of one record; write(Out&) takes the results in input order and
// answers false to stop (nothing more is read or written). An exception from
// any of them reaches the caller after every worker has stopped.
template <class In, class Out, class Read, class Ready, class MakeState, class Map, class Write>
void mapInOrder(int jobs, std::size_t chunkRows, Read&& read, Ready&& ready, MakeState&& makeState, Map&& map,
                Write&& write) {
    if (jobs <= 1) {
        auto state = makeState();
        In in;
        Out out;
        while (read(in)) {
            map(*state, in, out);
            if (!write(out)) return;
        }
        return;
    }

    // A chunk's records are used again for later chunks, so that reading and
    // mapping fill texts that already have room instead of allocating anew
    // on one thread what another frees.
    struct Chunk {
        std::vector<In> in;
        std::vector<Out> out;
        std::size_t count = 0;  // records in use
        std::exception_ptr error;
        bool done = false;
    };
    std::mutex mutex;
    std::condition_variable work;  // a chunk is waiting, or the pipeline stops
    std::condition_variable done;  // a chunk is done
    std::deque<Chunk*> waiting;
    bool stopping = false;

    auto worker = [&] {
        prepareWorkerThread();
        std::optional<decltype(makeState())> state;
        for (;;) {
            Chunk* chunk;
            {
                std::unique_lock lock(mutex);
                work.wait(lock, [&] { return stopping || !waiting.empty(); });
                if (stopping) return;
                chunk = waiting.front();
                waiting.pop_front();
            }
            try {
                if (!state) state.emplace(makeState());
                for (std::size_t i = 0; i < chunk->count; ++i) map(**state, chunk->in[i], chunk->out[i]);
            } catch (...) {
                chunk->error = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                chunk->done = true;
            }
            done.notify_all();
        }
    };

    // In input order; the front is written next. Declared before the crew, so
    // that no chunk goes while a worker may still be on it.
    std::deque<std::unique_ptr<Chunk>> inFlight;
    std::vector<std::unique_ptr<Chunk>> spare;  // written, to be filled again
    // Stops and joins the workers however the caller's loop ends.
    struct Crew {
        std::mutex& mutex;
        std::condition_variable& work;
        bool& stopping;
        std::vector<std::thread> threads;
        ~Crew() {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            work.notify_all();
            for (std::thread& t : threads) t.join();
        }
    } crew{mutex, work, stopping, {}};

    const std::size_t limit = static_cast<std::size_t>(jobs) * kChunksPerJob;
    bool more = true;
    for (;;) {
        // Reading may wait for input only when no result waits to be written.
        while (more && inFlight.size() < limit && (inFlight.empty() || ready())) {
            std::unique_ptr<Chunk> chunk;
            if (spare.empty()) {
                chunk = std::make_unique<Chunk>();
                chunk->in.resize(chunkRows);
                chunk->out.resize(chunkRows);
            } else {
                chunk = std::move(spare.back());
                spare.pop_back();
            }
            chunk->count = 0;
            chunk->done = false;
            while (chunk->count < chunkRows && (chunk->count == 0 || ready())) {
                if (!(more = read(chunk->in[chunk->count]))) break;
                ++chunk->count;
            }
            if (chunk->count == 0) break;
            {
                std::lock_guard lock(mutex);
                waiting.push_back(chunk.get());
            }
            work.notify_one();
            inFlight.push_back(std::move(chunk));
            // Workers start only once there is something to do, and never more than the chunks read.
            if (crew.threads.size() < static_cast<std::size_t>(jobs)) crew.threads.emplace_back(worker);
        }
        if (inFlight.empty()) return;
        Chunk& next = *inFlight.front();
        {
            std::unique_lock lock(mutex);
            done.wait(lock, [&] { return next.done; });
        }
        if (next.error) std::rethrow_exception(next.error);
        for (std::size_t i = 0; i < next.count; ++i)
            if (!write(next.out[i])) return;
        spare.push_back(std::move(inFlight.front()));
        inFlight.pop_front();
    }
}

}  // namespace gascalc::cli
