// The command-line tool with any arguments (NUL-separated in the input; a
// batch file other than standard input is left out, its rows are the batch
// target's). Properties: status 0 prints one Name=value line per result (and
// per detail) or one JSON object; status 1 prints the program's own messages
// (and with --json the failed method's object all the same);
// either may print warnings on stderr, which echo no control character and
// no value longer than a message shows; status 2 is a usage error that says
// how to get help.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calculator.h"
#include "cli/command.h"
#include "fuzz/check.h"
#include "fuzz/outputs.h"

namespace {

bool namesABatchFile(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].starts_with("--batch=") && args[i] != "--batch=-") return true;
        if (args[i] == "--batch" && i + 1 < args.size() && args[i + 1] != "-" && !args[i + 1].starts_with("--"))
            return true;
    }
    return false;
}

bool isMethodName(std::string_view s) { return s == "gost" || s == "gerg91" || s == "nx19"; }

// A result or cell shows a number as the boxes print it; a typed value may
// also be the text the user wrote, which the box accepts.
bool isPair(std::string_view pair) {
    const auto eq = pair.find('=');
    if (eq == pair.npos) return false;
    const std::string_view name = pair.substr(0, eq);
    const std::string_view value = pair.substr(eq + 1);
    static constexpr std::string_view kTyped[] = {"pbar", "pgauge", "t", "density", "co2", "n2"};
    const bool typed = std::find(std::begin(kTyped), std::end(kTyped), name) != std::end(kTyped);
    return gascalc::fuzzing::isShownNumber(value) || (typed && gascalc::cli::acceptsNumber(value));
}

// "method Name=value Name=value …"
bool isMethodLine(std::string_view line) {
    const auto blank = line.find(' ');
    if (blank == line.npos || !isMethodName(line.substr(0, blank))) return false;
    for (line.remove_prefix(blank + 1);;) {
        const auto end = line.find(' ');
        if (!isPair(line.substr(0, end))) return false;
        if (end == line.npos) return true;
        line.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gascalc;
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back().push_back(static_cast<char>(data[i]));
    }
    if (namesABatchFile(args)) return 0;
    std::istringstream in;  // an empty standard input
    std::ostringstream out, err;
    const int status = cli::runCommand(args, in, out, err);
    const bool all = !args.empty() && args[0] == "all";
    const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
    std::istringstream messages(err.str());
    std::string line;
    if (status == 0 || status == 1)
        while (std::getline(messages, line)) {
            if (all) {  // each line headed by its method
                const auto colon = line.find(": ");
                FUZZ_CHECK(colon != line.npos && isMethodName(line.substr(0, colon)));
                line.erase(0, colon + 2);
            }
            if (line.starts_with("warning: ")) FUZZ_CHECK(fuzzing::isWarning(line.substr(9)));
            else FUZZ_CHECK(status == 1 && (fuzzing::isProgramMessage(line) ||
                                            (all && line.ends_with(": the value lies beyond what the box takes"))));
        }
    std::istringstream lines(out.str());
    switch (status) {
    case 0: {
        const std::string printed = out.str();
        if (printed.starts_with("Usage:") || printed.starts_with("gascalc-cli ") || printed.starts_with("{")) break;
        while (std::getline(lines, line)) FUZZ_CHECK(all ? isMethodLine(line) : isPair(line));
        break;
    }
    case 1:  // a calculation (a batch from the empty input is a usage error)
        if (!all && !json) FUZZ_CHECK(out.str().empty());
        while (std::getline(lines, line)) FUZZ_CHECK(isMethodLine(line) || line.starts_with("{\"method\":"));
        break;
    case 2:
        FUZZ_CHECK(err.str().starts_with("gascalc-cli: "));
        break;
    default: FUZZ_CHECK(false);
    }
    return 0;
}
