// gascalc-cli as a function of its arguments and streams, so tests can run it
// in-process.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace gascalc::cli {

// Exit status: 0 success, 1 a calculation failed, 2 a usage error, 3 the results
// could not be written.
int runCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace gascalc::cli
