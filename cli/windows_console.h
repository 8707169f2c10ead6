// How gascalc-cli meets Windows (built only there): arguments arrive as
// UTF-16 and are handed on as UTF-8; standard input is read as bytes, as on
// Linux; output is UTF-8 with CR LF line ends in files and pipes, and text
// the console shows as such when it goes to a console window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gascalc::cli::windows {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> utf8Arguments(int argc, wchar_t** argv);

// The number of processors in the process's affinity mask; 0 when it cannot be read.
int processorsOfProcess();

// Whether standard output is the same disk file as `input`, or with null as
// standard input.
bool isStandardOutput(const std::filesystem::path* input);

// While it lives, std::cout and std::cerr write through the Windows handles:
// every line feed becomes CR LF, except one inside a double-quoted CSV field
// on standard output (the field's bytes are the input's own and pass as
// they are). A console gets the text as UTF-16, so Cyrillic reads right
// whatever its code page. A write that fails puts the stream into its bad
// state. Standard input, unless it is a console, is switched to binary.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gascalc::cli::windows
