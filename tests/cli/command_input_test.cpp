// The command line with input a user may get wrong: every mistake is a usage
// error that says what is wrong, never a crash or a misleading answer.
#include "cli/command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace gascalc::cli {
namespace {

struct Ran {
    int status;
    std::string out, err;
};

Ran run(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandInput, ABatchFileThatIsADirectoryIsNamedAsSuch) {
    const std::string dir = std::filesystem::temp_directory_path().string();
    const Ran r = run({"gost", "--batch", dir});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "gascalc-cli: cannot read '" + dir + "': it is a directory\n");
    EXPECT_EQ(r.out, "");
}

// A value the input box would not take is refused before anything is computed.
TEST(CommandInput, ValuesTheBoxRefusesAreUsageErrors) {
    for (const std::string value : {"1,5", "", "1e999", "1e4294967296", "--", "-"}) {
        const Ran r = run({"gost", "--t", value});
        EXPECT_EQ(r.status, 2) << value;
        EXPECT_NE(r.err.find("is not a number"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace gascalc::cli
