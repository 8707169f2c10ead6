// gascalc-cli run in-process: batch files, usage errors, help and version.
#include "cli/command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/version.h"
#include "cli/csv.h"

namespace gascalc::cli {
namespace {

struct Ran {
    int status;
    std::string out;
    std::string err;
};

Ran run(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

using Records = std::vector<std::vector<std::string>>;

Records records(const std::string& csv) {
    std::istringstream in(csv);
    CsvReader reader(in, 0);
    Records all;
    std::vector<std::string> fields;
    std::string error;
    while (reader.next(fields, error)) all.push_back(fields);
    return all;
}

// The messages of a single run, as a batch row's error column joins them.
std::string joinedMessages(const std::string& err) {
    std::string joined;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) joined += (joined.empty() ? "" : "; ") + line;
    return joined;
}

// The results of a single run, in output order.
std::vector<std::string> values(const std::string& out) {
    std::vector<std::string> v;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) v.push_back(line.substr(line.find('=') + 1));
    return v;
}

// With n2 = 100 and co2 = 0 the molar mass divides by zero, and which later
// elements fail depends on what the cells held before: after a good row they
// would fail fewer. The row must report what a fresh program shows, and the
// rows after it must be computed as if it had never been there.
TEST(Batch, AFailingRowLeavesNoTraceInTheRowsAfterIt) {
    const Ran batch = run({"gerg91", "--batch"},
                          "pgauge,t,co2,n2\n1.2,2,0.2,1\n1.2,2,0,100\n3,10,0.2,1\n15,2,0.2,1\n2,5,0.1,0.5\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "");
    const Records rows = records(batch.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"pgauge", "t", "co2", "n2", "z", "K", "error", "warning"}));

    const Ran noHydrocarbon = run({"gerg91", "--pgauge", "1.2", "--t", "2", "--co2", "0", "--n2", "100"});
    ASSERT_EQ(noHydrocarbon.status, 1);
    EXPECT_EQ(rows[2],
              (std::vector<std::string>{"1.2", "2", "0", "100", "", "", joinedMessages(noHydrocarbon.err), ""}));
    EXPECT_EQ(values(noHydrocarbon.err).size(), 12u);  // the fresh panel's twelve failures

    const Ran beyondTheCubic = run({"gerg91", "--pgauge", "15", "--t", "2"});
    ASSERT_EQ(beyondTheCubic.status, 1);
    EXPECT_EQ(rows[4][6], joinedMessages(beyondTheCubic.err));
    EXPECT_EQ(rows[4][4], "");

    const std::vector<std::vector<std::string>> good = {
        {"1", "1.2", "2", "0.2", "1"}, {"3", "3", "10", "0.2", "1"}, {"5", "2", "5", "0.1", "0.5"}};
    for (const auto& g : good) {
        const Ran single = run({"gerg91", "--pgauge", g[1], "--t", g[2], "--co2", g[3], "--n2", g[4]});
        ASSERT_EQ(single.status, 0);
        const auto& row = rows[static_cast<std::size_t>(std::stoi(g[0]))];
        EXPECT_EQ((std::vector<std::string>{row[4], row[5]}), values(single.out)) << "row " << g[0];
        EXPECT_EQ(row[6], "");
        EXPECT_EQ(row[7], "");
    }
    EXPECT_EQ(rows[1][4], "0.97");
    EXPECT_EQ(rows[1][5], "0.9719");
}

TEST(Batch, MalformedRowsAreReportedAndTheRestIsComputed) {
    const Ran batch = run({"gost", "--batch"}, "t,co2\n\"1\"x,0.01\n20,abc\n20\n\n\"15\",\"0.01\"\n");
    EXPECT_EQ(batch.status, 1);
    const Records rows = records(batch.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1][3], "line 2: text after a closing quote");
    EXPECT_EQ(rows[2], (std::vector<std::string>{"20", "abc", "", "line 3: co2: 'abc' is not a number", ""}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"20", "", "", "line 4: expected 2 fields, found 1", ""}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"", "", "", "line 5: expected 2 fields, found 1", ""}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"15", "0.01", values(run({"gost", "--t", "15", "--co2", "0.01"}).out)[0], "", ""}));
}

TEST(Batch, SemicolonsDecimalCommasAndPrecision) {
    const Ran batch = run({"gerg91", "--batch", "--decimal-comma"}, "pgauge;t;precision\n1,2;2;\n1,2;2;2\n15;2;\n");
    EXPECT_EQ(batch.status, 1);
    const std::string failure = joinedMessages(run({"gerg91", "--pgauge", "15", "--t", "2"}).err);
    EXPECT_EQ(batch.out, "pgauge;t;precision;z;K;error;warning\n"
                         "1,2;2;;0,97;0,9719;;\n"
                         "1,2;2;2;0,97;0,97;;\n"
                         "15;2;;;;\"" + failure + "\";\n");
    EXPECT_EQ(run({"gost", "--batch", "--precision", "2"}, "t\n15\n").out, "t,K,error,warning\n15,1,,\n");
}

TEST(Batch, AHeaderItCannotUseIsAUsageError) {
    const Ran unknown = run({"gost", "--batch"}, "pbar,density\n750,0.7\n");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("'density'"), std::string::npos) << unknown.err;
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(run({"gost", "--batch"}, "t,t\n1,2\n").status, 2);
    EXPECT_EQ(run({"gost", "--batch"}, "").status, 2);
    EXPECT_EQ(run({"gost", "--batch", "/no/such/file.csv"}).status, 2);
}

// A directory reads as no text at all; say so rather than "the input is empty".
TEST(Batch, ABatchFileThatIsADirectoryIsNamedAsSuch) {
    const std::string dir = std::filesystem::temp_directory_path().string();
    const Ran r = run({"gost", "--batch", dir});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "gascalc-cli: cannot read '" + dir + "': it is a directory\n");
    EXPECT_EQ(r.out, "");
}

TEST(Usage, BadArgumentsExitTwoNamingTheOption) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"gost", "--t", "1,5"}, "--t: '1,5'"},
        {{"gost", "--t", "-"}, "--t: '-'"},
        {{"gost", "--pbar", "abc"}, "--pbar: 'abc'"},
        {{"gost", "--co2", ""}, "--co2: ''"},
        {{"gost", "--co2=1e999"}, "--co2: '1e999'"},
        {{"gost", "--t", "1e4294967296"}, "--t: '1e4294967296'"},  // no wrapped-round exponent
        {{"gost", "--t"}, "--t needs a value"},
        {{"gost", "--density", "0.7"}, "unknown option --density"},
        {{"nx19", "--bogus", "1"}, "unknown option --bogus"},
        {{"gost5", "--t", "1"}, "unknown method 'gost5'"},
        {{}, "no method given"},
        {{"gost", "--precision", "11"}, "--precision"},
        {{"gost", "--precision", "-1"}, "--precision"},
        {{"gost", "--details", "--batch"}, "--batch"},
        {{"gost", "--decimal-comma"}, "--decimal-comma"},
        {{"gost", "15"}, "unexpected argument '15'"},
    };
    for (const auto& c : cases) {
        const Ran r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.named;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(Usage, HelpAndVersion) {
    const Ran help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage:\n", 0), 0u);
    for (const char* method : {"gost", "gerg91", "nx19", "--batch", "--decimal-comma"})
        EXPECT_NE(help.out.find(method), std::string::npos) << method;
    EXPECT_EQ(run({"gerg91", "--t", "abc", "-h"}).out, help.out);  // help wins over any error

    const Ran version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("gascalc-cli ") + GASCALC_VERSION + "\n");
}

TEST(SingleRun, DetailsAndJson) {
    const Ran details = run({"gost", "--details"});
    EXPECT_EQ(details.status, 0);
    EXPECT_EQ(details.out, "K=0.9961\nPrecision=0.0001\n");
    EXPECT_EQ(run({"gerg91", "--json"}).out, "{\"method\":\"gerg91\",\"z\":\"0.97\",\"K\":\"0.9719\"}\n");
}

}  // namespace
}  // namespace gascalc::cli
