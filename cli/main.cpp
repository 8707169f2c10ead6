#include <iostream>

#include "cli/command.h"
#include "cli/output.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Output is checked where it is written; a read must not flush it unseen.
    std::cin.tie(nullptr);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = gascalc::cli::runCommand(args, std::cin, std::cout, std::cerr);
    return gascalc::cli::closeStandardOutput(status);
}
