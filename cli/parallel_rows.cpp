#include "cli/parallel_rows.h"

#ifdef _WIN32
#include "cli/windows_console.h"
#else
#include <sched.h>
#endif

namespace gascalc::cli {

// The processors the process may run on (taskset, a container's CPU set, the
// start command's /affinity), not every core of the machine: more workers
// than those only take turns.
int defaultJobs() {
#ifdef _WIN32
    if (const int processors = windows::processorsOfProcess(); processors > 0) return processors;
#else
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
#endif
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

void prepareWorkerThread() {
#if defined(_WIN32) && (defined(__x86_64__) || defined(__i386__))
    // Windows starts every thread but the first with the x87 unit rounding to
    // double; the arithmetic needs its full 64-bit significand, as the start-up
    // code gives the main thread. fninit sets exactly that control word (0x37F).
    __asm__ __volatile__("fninit");
#endif
}

}  // namespace gascalc::cli
