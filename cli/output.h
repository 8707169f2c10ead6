// Results that cannot be written are a failure of their own: the run stops,
// says why on standard error and exits with kWriteFailed.
#pragma once

#include <ostream>
#include <string_view>

namespace gascalc::cli {

inline constexpr int kWriteFailed = 3;

// Reports that `what` ("the results", "the help") could not be written, with
// the system's reason for `error` (an errno value), and answers kWriteFailed.
int writeFailed(std::ostream& err, int error, std::string_view what = "the results");

// Flushes `out`; a failure is reported and answers kWriteFailed, else `status`.
int flushed(std::ostream& out, std::ostream& err, int status, std::string_view what = "the results");

// The end of the process: flushes and closes standard output, so a failure the
// system reports only then is not lost.
int closeStandardOutput(int status);

}  // namespace gascalc::cli
