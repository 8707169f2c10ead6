#include "cli/parallel_rows.h"

namespace gascalc::cli {

int defaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace gascalc::cli
