// Results that cannot be written are a failure of their own: the run stops,
// says why on standard error and exits with kWriteFailed.
#pragma once

#include <ostream>

namespace gascalc::cli {

inline constexpr int kWriteFailed = 3;

// Reports that the results could not be written, with the system's reason
// for `error` (an errno value), and answers kWriteFailed.
int writeFailed(std::ostream& err, int error);

// Flushes `out`; a failure is reported and answers kWriteFailed, else `status`.
int flushed(std::ostream& out, std::ostream& err, int status);

// The end of the process: flushes and closes standard output, so a failure the
// system reports only then is not lost.
int closeStandardOutput(int status);

}  // namespace gascalc::cli
