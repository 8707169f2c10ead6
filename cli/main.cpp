#include <iostream>

#include "cli/command.h"
#include "cli/output.h"
#ifdef _WIN32
#include "cli/windows_console.h"
#endif

namespace {

int run(const std::vector<std::string>& args) {
    // Output is checked where it is written; a read must not flush it unseen.
    std::cin.tie(nullptr);
    const int status = gascalc::cli::runCommand(args, std::cin, std::cout, std::cerr);
    return gascalc::cli::closeStandardOutput(status);
}

}  // namespace

#ifdef _WIN32
// Windows hands the arguments over as UTF-16; the tool works in UTF-8.
int wmain(int argc, wchar_t** argv) {
    std::ios::sync_with_stdio(false);
    const gascalc::cli::windows::StandardStreams streams;
    return run(gascalc::cli::windows::utf8Arguments(argc, argv));
}
#else
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const gascalc::cli::StandardOutput output;
    return run({argv + 1, argv + argc});
}
#endif
