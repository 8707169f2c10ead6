// gascalc-cli run in-process: batch files, usage errors, help and version.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/version.h"
#include "tests/cli/command_fixture.h"

namespace gascalc::cli {
namespace {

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
    EXPECT_EQ(rows[0], (std::vector<std::string>{"pgauge", "t", "co2", "n2", "z", "K", "error"}));

    const Ran noHydrocarbon = run({"gerg91", "--pgauge", "1.2", "--t", "2", "--co2", "0", "--n2", "100"});
    ASSERT_EQ(noHydrocarbon.status, 1);
    EXPECT_EQ(rows[2], (std::vector<std::string>{"1.2", "2", "0", "100", "", "", joinedMessages(noHydrocarbon.err)}));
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
    }
    EXPECT_EQ(rows[1][4], "0.97");
    EXPECT_EQ(rows[1][5], "0.9719");
}

TEST(Batch, MalformedRowsAreReportedAndTheRestIsComputed) {
    const Ran batch = run({"gost", "--batch"}, "t,co2\n\"1\"x,0.01\n20,abc\n20\n\n\"15\",\"0.01\"\n");
    EXPECT_EQ(batch.status, 1);
    const Records rows = records(batch.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1][3], "line 2: text after a closing quote");
    EXPECT_EQ(rows[2], (std::vector<std::string>{"20", "abc", "", "line 3: co2: 'abc' is not a number"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"20", "", "", "line 4: expected 2 fields, found 1"}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"15", "0.01", values(run({"gost", "--t", "15", "--co2", "0.01"}).out)[0], ""}));
}

TEST(Batch, SemicolonsDecimalCommasAndPrecision) {
    const Ran batch = run({"gerg91", "--batch", "--decimal-comma"}, "pgauge;t;precision\n1,2;2;\n1,2;2;2\n15;2;\n");
    EXPECT_EQ(batch.status, 1);
    const std::string failure = joinedMessages(run({"gerg91", "--pgauge", "15", "--t", "2"}).err);
    EXPECT_EQ(batch.out, "pgauge;t;precision;z;K;error\n"
                         "1,2;2;;0,97;0,9719;\n"
                         "1,2;2;2;0,97;0,97;\n"
                         "15;2;;;;\"" + failure + "\"\n");
    EXPECT_EQ(run({"gost", "--batch", "--precision", "2"}, "t\n15\n").out, "t,K,error\n15,1,\n");
}

// --precision and the precision column read a precision alike: digits only,
// from 0 to 10, leading zeros allowed.
TEST(Batch, ThePrecisionColumnReadsAsTheOption) {
    struct Case {
        const char* text;
        const char* k;  // "" where it is refused
    };
    const Case cases[] = {{"0", "1"}, {"7", "0.9965023"}, {"010", "0.9965022914"}, {"11", ""},
                          {"-0", ""}, {"+1", ""},         {"1.5", ""},            {"x", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        const Ran option = run({"gost", "--t", "20", "--precision", text});
        const Ran column = run({"gost", "--batch"}, "t,precision\n20," + text + "\n");
        if (*c.k != '\0') {
            EXPECT_EQ(option.out, std::string("K=") + c.k + "\n");
            EXPECT_EQ(column.out, "t,precision,K,error\n20," + text + "," + c.k + ",\n");
        } else {
            EXPECT_EQ(option.status, 2);
            EXPECT_NE(option.err.find("--precision takes a whole number from 0 to 10, not '" + text + "'"),
                      std::string::npos);
            EXPECT_EQ(column.out, "t,precision,K,error\n20," + text +
                                      ",,line 2: precision: '" + text + "' is not a whole number from 0 to 10\n");
        }
    }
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

// Many chunks' worth of rows of every kind (good, failing in the calculation,
// malformed, blank, with their own precision) give the same bytes and the
// same status on any number of threads as on one.
TEST(Batch, AnyNumberOfJobsGivesTheOutputOfOne) {
    struct Case {
        const char* method;
        const char* header;
        std::vector<std::string> rows;  // cycled through
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"gerg91", "pgauge,t,co2,n2,precision",
         {"1.2,2,0.2,1,", "1.2,2,0,100,", "15,2,0.2,1,3", "", "2,abc,0.1,0.5,", "3,10,0.2,1,7", "2,5", "\"0.5\",-5,1,2,"},
         {}},
        {"nx19", "pgauge;t;density", {"1;2;0,7", "70;40;0,68", "1;2", "5;-10;0,72"}, {"--decimal-comma"}},
        {"gost", "t,co2", {"15,0.01", "20,1e999", "-10,0.02", "40,0"}, {"--precision", "2"}},
    };
    for (const Case& c : cases) {
        std::string input = std::string(c.header) + "\n";
        for (int i = 0; i < 2000; ++i) input += c.rows[i % c.rows.size()] + "\n";
        std::vector<std::string> args = {c.method, "--batch"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        auto withJobs = [&](const char* jobs) {
            std::vector<std::string> a = args;
            a.insert(a.end(), {"--jobs", jobs});
            return run(a, input);
        };
        const Ran one = withJobs("1");
        EXPECT_EQ(one.status, 1) << c.method;
        EXPECT_EQ(one.err, "");
        EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 2001 - 2000 / c.rows.size() * std::count(c.rows.begin(), c.rows.end(), ""));
        for (const char* jobs : {"2", "3", "8"}) {
            const Ran many = withJobs(jobs);
            EXPECT_EQ(many.status, one.status) << c.method << " --jobs " << jobs;
            EXPECT_EQ(many.err, one.err);
            EXPECT_TRUE(many.out == one.out) << c.method << " --jobs " << jobs;
        }
    }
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
    expectUsageErrors({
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
        {{"gost", "--batch", "--jobs", "0"}, "--jobs takes a whole number from 1 to 256, not '0'"},
        {{"gost", "--batch", "--jobs", "257"}, "--jobs takes a whole number from 1 to 256, not '257'"},
        {{"gost", "--batch", "--jobs=two"}, "--jobs takes a whole number from 1 to 256, not 'two'"},
        {{"gost", "--batch", "--jobs"}, "--jobs needs a value"},
        {{"gost", "--jobs", "2"}, "--jobs goes with --batch"},
    });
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
