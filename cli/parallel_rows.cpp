#include "cli/parallel_rows.h"

namespace gascalc::cli {

int defaultJobs() {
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
