// gascalc-cli run in-process, readers for what it prints, and a check of usage errors.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/csv.h"

namespace gascalc::cli {

struct Ran {
    int status;
    std::string out;
    std::string err;
};

inline Ran run(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

using Records = std::vector<std::vector<std::string>>;

inline Records records(const std::string& csv) {
    std::istringstream in(csv);
    CsvReader reader(in, 0);
    Records all;
    std::vector<std::string> fields;
    std::string error;
    while (reader.next(fields, error)) all.push_back(fields);
    return all;
}

// The messages of a single run, without its warnings, as a batch row's error column joins them.
inline std::string joinedMessages(const std::string& err) {
    std::string joined;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("warning: ")) joined += (joined.empty() ? "" : "; ") + line;
    return joined;
}

// The warnings of a single run, as a batch row's warning column joins them.
inline std::string joinedWarnings(const std::string& err) {
    std::string joined;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("warning: ")) joined += (joined.empty() ? "" : "; ") + line.substr(9);
    return joined;
}

// The messages on a run's stderr (its lines but the warnings) as the strings
// of a JSON array: "a","b".
inline std::string jsonStrings(const std::string& err) {
    std::string strings;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("warning: ", 0) != 0) strings += (strings.empty() ? "\"" : ",\"") + line + "\"";
    return strings;
}

// The results of a single run, in output order.
inline std::vector<std::string> values(const std::string& out) {
    std::vector<std::string> v;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) v.push_back(line.substr(line.find('=') + 1));
    return v;
}

struct UsageCase {
    std::vector<std::string> args;
    std::string message;
};

// Each is a usage error whose message holds the case's text and that prints nothing on stdout.
inline void expectUsageErrors(const std::vector<UsageCase>& cases) {
    for (const UsageCase& c : cases) {
        const Ran r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace gascalc::cli
