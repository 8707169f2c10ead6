// The command-line tool with any arguments (NUL-separated in the input; a
// batch file other than standard input is left out, its rows are the batch
// target's). Properties: status 0 prints one Name=value line per result (and
// per detail) or one JSON object; status 1 prints the program's own messages;
// either may print warnings on stderr, which echo no control character and
// no value longer than a message shows; status 2 is a usage error that says
// how to get help.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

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
    std::istringstream warnings(err.str());
    std::string line;
    if (status == 0 || status == 1)
        while (std::getline(warnings, line)) {
            if (line.starts_with("warning: ")) FUZZ_CHECK(fuzzing::isWarning(line.substr(9)));
            else FUZZ_CHECK(status == 1 && fuzzing::isProgramMessage(line));
        }
    std::istringstream lines(out.str());
    switch (status) {
    case 0: {
        const std::string printed = out.str();
        if (printed.starts_with("Usage:") || printed.starts_with("gascalc-cli ") || printed.starts_with("{")) break;
        while (std::getline(lines, line)) {
            const auto eq = line.find('=');
            FUZZ_CHECK(eq != std::string::npos && fuzzing::isShownNumber(line.substr(eq + 1)));
        }
        break;
    }
    case 1:  // a single calculation (a batch from the empty input is a usage error)
        FUZZ_CHECK(out.str().empty());
        break;
    case 2:
        FUZZ_CHECK(err.str().starts_with("gascalc-cli: "));
        break;
    default: FUZZ_CHECK(false);
    }
    return 0;
}
