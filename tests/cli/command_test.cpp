// gascalc-cli run in-process: batch files, usage errors, help and version.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/version.h"
#include "tests/cli/command_fixture.h"
#include "tests/validation/pinned.h"

namespace gascalc::cli {
namespace {

// A value as a message echoes it: a tab shown as \t.
std::string shownLike(std::string_view typed) {
    std::string s;
    for (const char c : typed) s += c == '\t' ? std::string("\\t") : std::string(1, c);
    return s;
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
    EXPECT_EQ(rows[2], (std::vector<std::string>{"1.2", "2", "0", "100", "", "", joinedMessages(noHydrocarbon.err),
                                                 joinedWarnings(noHydrocarbon.err)}));
    EXPECT_EQ(values(noHydrocarbon.err).size(), 13u);  // the fresh panel's twelve failures and N2 above 20 %

    const Ran beyondTheCubic = run({"gerg91", "--pgauge", "15", "--t", "2"});
    ASSERT_EQ(beyondTheCubic.status, 1);
    EXPECT_EQ(rows[4][6], joinedMessages(beyondTheCubic.err));
    EXPECT_EQ(rows[4][7], joinedWarnings(beyondTheCubic.err));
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

// A row after failing rows of other kinds, in any order, still answers what a
// fresh program answers: the fresh start put back must be whole.
TEST(Batch, EveryRowAnswersAsAFreshProgramWhateverCameBefore) {
    const struct {
        const char* method;
        std::vector<std::string> options;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {"gerg91",
         {"pgauge", "t", "co2", "n2", "density", "precision"},
         {{"1.2", "2", "0", "100", "0.7", ""},
          {"15", "2", "0.2", "1", "0.7", "3"},
          {"1.2", "2", "0.2", "1", "0", ""},
          {"3", "10", "0.2", "1", "0.68", "6"},
          {"1.2", "-273.15", "0.2", "1", "0.7", ""},
          {"2", "5", "0.1", "0.5", "0.72", ""}}},
        {"nx19",
         {"pgauge", "t", "co2", "n2", "density", "precision"},
         {{"5", "-350", "0.1", "1", "0.7", "2"},
          {"1e9", "10", "0.1", "1", "0.7", ""},
          {"5", "10", "0.1", "1", "0.7", ""},
          {"60", "-20", "2", "3", "0.69", "7"}}},
        {"gost",
         {"pbar", "pgauge", "t", "co2", "precision"},
         {{"750", "5", "-273.15", "0.01", ""}, {"750", "5", "10", "1e300", "1"}, {"760", "20", "-5", "0.02", ""}}},
    };
    for (const auto& c : cases) {
        std::string csv;
        for (const auto& o : c.options) csv += (csv.empty() ? "" : ",") + o;
        csv += "\n";
        // Every row after every other, failing ones included, and twice in a row.
        std::vector<std::size_t> order;
        for (std::size_t a = 0; a < c.rows.size(); ++a)
            for (std::size_t b = 0; b < c.rows.size(); ++b) order.insert(order.end(), {a, b, b});
        for (const std::size_t i : order) {
            std::string line;
            for (const auto& v : c.rows[i]) line += (line.empty() ? "" : ",") + v;
            csv += line + "\n";
        }
        const Records rows = records(run({c.method, "--batch"}, csv).out);
        ASSERT_EQ(rows.size(), order.size() + 1) << c.method;
        std::vector<std::string> fresh;  // the row's results and messages as a single run gives them
        for (const auto& row : c.rows) {
            std::vector<std::string> args = {c.method};
            for (std::size_t o = 0; o < c.options.size(); ++o)
                if (!row[o].empty()) args.insert(args.end(), {"--" + c.options[o], row[o]});
            const Ran single = run(args);
            std::string answer = single.status == 0 ? single.out : "";
            std::istringstream lines(single.err);
            for (std::string line; std::getline(lines, line);)
                if (!line.starts_with("warning: ")) answer += line + "\n";
            fresh.push_back(answer);
        }
        for (std::size_t r = 0; r < order.size(); ++r) {
            const auto& row = rows[r + 1];
            std::string answer;
            const std::size_t results = row.size() - c.options.size() - 2;
            for (std::size_t k = 0; k < results && row[row.size() - 2].empty(); ++k)
                answer += std::string(k == 0 && results == 2 ? "z=" : "K=") + row[c.options.size() + k] + "\n";
            std::string messages = row[row.size() - 2];
            for (std::size_t at; (at = messages.find("; ")) != std::string::npos;) messages.replace(at, 2, 1, '\n');
            if (!messages.empty()) answer += messages + "\n";
            EXPECT_EQ(answer, fresh[order[r]]) << c.method << " row " << order[r] << " after row " << (r ? order[r - 1] : 0);
        }
    }
}

TEST(Batch, MalformedRowsAreReportedAndTheRestIsComputed) {
    const Ran batch = run({"gost", "--batch"}, "t,co2\n\"1\"x,0.01\n20,abc\n20\n\n\"15\",\"0.01\"\n");
    EXPECT_EQ(batch.status, 1);
    const Records rows = records(batch.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1][3], "line 2: text after a closing quote");
    EXPECT_EQ(rows[2], (std::vector<std::string>{"20", "abc", "", "line 3: co2: 'abc' is not a number", ""}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"20", "", "", "line 4: expected 2 fields, found 1", ""}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"", "", "", "", ""}));  // a blank line keeps its place
    EXPECT_EQ(rows[5], (std::vector<std::string>{"15", "0.01", values(run({"gost", "--t", "15", "--co2", "0.01"}).out)[0], "", ""}));
}

TEST(Batch, SemicolonsDecimalCommasAndPrecision) {
    const Ran batch = run({"gerg91", "--batch", "--decimal-comma"}, "pgauge;t;precision\n1,2;2;\n1,2;2;2\n15;2;\n");
    EXPECT_EQ(batch.status, 1);
    const Ran single = run({"gerg91", "--pgauge", "15", "--t", "2"});
    EXPECT_EQ(batch.out, "pgauge;t;precision;z;K;error;warning\n"
                         "1,2;2;;0,97;0,9719;;\n"
                         "1,2;2;2;0,97;0,97;;\n"
                         "15;2;;;;\"" + joinedMessages(single.err) + "\";" + joinedWarnings(single.err) + "\n");
    EXPECT_EQ(run({"gost", "--batch", "--precision", "2"}, "t\n15\n").out, "t,K,error,warning\n15,1,,\n");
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
            EXPECT_EQ(column.out, "t,precision,K,error,warning\n20," + text + "," + c.k + ",,\n");
        } else {
            EXPECT_EQ(option.status, 2);
            EXPECT_NE(option.err.find("--precision takes a whole number from 0 to 10, not '" + text + "'"),
                      std::string::npos);
            EXPECT_EQ(column.out, "t,precision,K,error,warning\n20," + text +
                                      ",,line 2: precision: '" + text + "' is not a whole number from 0 to 10,\n");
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
    const Ran missing = run({"gost", "--batch", "/no/such/file.csv"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "gascalc-cli: cannot read '/no/such/file.csv': No such file or directory\n");
}

// A header echoed in a message cannot rewrite the terminal or flood it.
TEST(Batch, EchoedHeaderNamesAreEscapedAndCut) {
    const Ran control = run({"gost", "--batch"}, "t,\x1b[2Jowned\x07\n");
    EXPECT_EQ(control.status, 2);
    EXPECT_EQ(control.err.find('\x1b'), std::string::npos) << control.err;
    EXPECT_NE(control.err.find("'\\x1b[2Jowned\\x07'"), std::string::npos) << control.err;
    const Ran twice = run({"gost", "--batch"}, "t,t\n");
    EXPECT_EQ(twice.err, "gascalc-cli: column 't' appears twice\n");
    const Ran huge = run({"gost", "--batch"}, "t," + std::string(60'000, 'x') + "\n");
    EXPECT_EQ(huge.status, 2);
    EXPECT_LT(huge.err.size(), 200u) << huge.err.substr(0, 300);
    EXPECT_NE(huge.err.find("'" + std::string(40, 'x') + "…'"), std::string::npos);
}

// Many chunks' worth of rows of every kind (good, failing in the calculation,
// malformed, blank, with their own precision) give the same bytes and the
// same status on any number of threads as on one, for one method and for all.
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
        {"all", "pabs[MPa],t[K],density,co2[%],n2[%],precision",
         {"2.001,270,0.6799,0.0668,0.8858,", "15.1005,275.15,0.68,0.2,1,10", "2,270 bar,0.68,0.2,1,", "",
          "1.7e308,270,0.68,0.2,1,", "0.1,100,0.7,1,1,3"},
         {}},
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
        EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 2001);  // a row for every record, blank ones too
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

TEST(Batch, EveryRecordGivesOneRowInInputOrder) {
    const std::string good15 = values(run({"gost", "--t", "15"}).out)[0];
    const std::string good20 = values(run({"gost", "--t", "20"}).out)[0];
    const Ran oneColumn = run({"gost", "--batch"}, "t\n15\n\n\"\"\n20\n,\n");
    EXPECT_EQ(oneColumn.status, 0);
    EXPECT_EQ(records(oneColumn.out), (Records{{"t", "K", "error", "warning"},
                                               {"15", good15, "", ""},
                                               {"", "", "", ""},
                                               {"", "", "", ""},
                                               {"20", good20, "", ""},
                                               {"", "", "", ""}}));

    // The open quote swallows the rest of the input: the row says which lines.
    const Ran unterminated = run({"gost", "--batch"}, "t,co2\n15,0\n\"16,0\n17,0\n18,0\n");
    EXPECT_EQ(unterminated.status, 1);
    const Records rows = records(unterminated.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][3], "lines 3–5: unterminated quoted field");
    EXPECT_EQ(records(run({"gost", "--batch"}, "t\n\"15").out)[1][2], "line 2: unterminated quoted field");
}

// A blank record, as editors and spreadsheets leave at the end of a file or
// write for an empty row, gives a row of empty fields in its place: no
// error, and a good file stays a success.
TEST(Batch, BlankRecordsGiveEmptyRows) {
    const struct {
        const char* input;
        const char* rows;  // after the header
    } cases[] = {
        {"pgauge,t\n1.2,2\n\n", "1.2,2,0.97,0.9719,,\n,,,,,\n"},
        {"pgauge,t\r\n1.2,2\r\n\r\n", "1.2,2,0.97,0.9719,,\n,,,,,\n"},
        {"pgauge,t\n \t\n1.2,2\n", ",,,,,\n1.2,2,0.97,0.9719,,\n"},
        {"pgauge,t\n,\n\" \",\"\"\n1.2,2\n,,\n", ",,,,,\n,,,,,\n1.2,2,0.97,0.9719,,\n,,,,,\n"},
        {"pgauge,t\n1.2,2\n\n\n\n", "1.2,2,0.97,0.9719,,\n,,,,,\n,,,,,\n,,,,,\n"},
        {"pgauge,t\r1.2,2\r\r", "1.2,2,0.97,0.9719,,\n,,,,,\n"},
    };
    for (const auto& c : cases) {
        for (const char* jobs : {"1", "3"}) {
            const Ran r = run({"gerg91", "--batch", "--jobs", jobs}, c.input);
            EXPECT_EQ(r.status, 0) << c.input;
            EXPECT_EQ(r.out, std::string("pgauge,t,z,K,error,warning\n") + c.rows) << c.input;
        }
    }
    const Ran all = run({"all", "--batch"}, "pabs[MPa],t,density,co2[%],n2[%]\n\n");
    EXPECT_EQ(all.status, 0);
    const Records rows = records(all.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], std::vector<std::string>(rows[0].size(), ""));
}

// Excel's "CSV UTF-8" starts with a byte-order mark; a header ended by a lone
// CR is one record, and the delimiter is chosen from it alone.
TEST(Batch, SpreadsheetExportsReadAsTheyLook) {
    const std::string expected = run({"gost", "--batch"}, "pbar;t\n750;15\n").out;
    EXPECT_EQ(run({"gost", "--batch"}, "\xEF\xBB\xBFpbar;t\n750;15\n").out, expected);
    EXPECT_EQ(run({"gost", "--batch"}, "\xEF\xBB\xBFpbar;t\r\n750;15\r\n").out, expected);
    const Ran crLines = run({"gost", "--batch"}, "t,co2\r15,0.01\r16;0.01\r");
    EXPECT_EQ(crLines.status, 1);
    const Records rows = records(crLines.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][3], "");
    EXPECT_EQ(rows[2][3], "line 3: expected 2 fields, found 1");
}

// Nothing over the limits is kept: the row is reported on its own and the
// rows after it are computed; a header over the limit is a usage error.
TEST(Batch, RecordsAndFieldsOverTheLimitAreReportedAndSkipped) {
    const std::string good = values(run({"gost", "--t", "15"}).out)[0];
    std::string manyFields;
    for (int i = 0; i < 20; ++i) manyFields += std::string(60'000, '1') + ",";
    const struct {
        std::string row;
        const char* error;
    } cases[] = {
        {manyFields, "line 2: longer than 1 MiB"},
        {manyFields + "\"a\nb\"", "lines 2–3: longer than 1 MiB"},
        {std::string(2 << 20, '1'), "line 2: a field longer than 64 KiB"},
        {std::string(100'000, ' ') + "15", "line 2: a field longer than 64 KiB"},
        {std::string(5000, ','), "line 2: more than 1024 fields"},
    };
    for (const auto& c : cases) {
        const Ran batch = run({"gost", "--batch"}, "t\n" + c.row + "\n15\n");
        EXPECT_EQ(batch.status, 1) << c.error;
        EXPECT_EQ(records(batch.out), (Records{{"t", "K", "error", "warning"}, {"", "", c.error, ""}, {"15", good, "", ""}}));
    }
    for (const std::string& header : {std::string(2 << 20, ','), "t" + std::string(2 << 20, ' ')}) {
        const Ran batch = run({"gost", "--batch"}, header + "\n15\n");
        EXPECT_EQ(batch.status, 2);
        EXPECT_EQ(batch.out, "");
        EXPECT_EQ(batch.err, "gascalc-cli: header row: " +
                                 std::string(header[0] == ',' ? "more than 1024 fields" : "a field longer than 64 KiB") +
                                 "\n");
    }
    EXPECT_EQ(run({"gost", "--batch"}, std::string(2 << 20, 't') + "\n").err,
              "gascalc-cli: header row: a field longer than 64 KiB\n");
}

// The boxes' reader stops at a blank and would compute with part of the value.
TEST(Values, BlanksAroundAreIgnoredABlankInsideIsRefused) {
    const std::string k15 = run({"gost", "--t", "15"}).out;
    for (const char* typed : {" 15", "15 ", "\t15\t", " 15 "}) {
        const Ran r = run({"gost", "--t", typed});
        EXPECT_EQ(r.status, 0) << typed;
        EXPECT_EQ(r.out, k15) << typed;
        EXPECT_EQ(run({"gost", "--batch"}, std::string("t\n\"") + typed + "\"\n").out,
                  "t,K,error,warning\n" + std::string(typed) + "," + values(k15)[0] + ",,\n");
    }
    for (const char* typed : {"2 e 1", "1e 5", "1 5", "1\t5", "- 1"}) {
        const Ran r = run({"gost", "--t", typed});
        EXPECT_EQ(r.status, 2) << typed;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("--t: '" + shownLike(typed) + "' is not a number"), std::string::npos) << r.err;
        const Records rows = records(run({"gost", "--batch"}, std::string("t\n\"") + typed + "\"\n").out);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][2], "line 2: t: '" + shownLike(typed) + "' is not a number");
    }
}

TEST(Values, APrecisionReadsTheSameAsAnOptionAndAsAColumn) {
    const std::string ten = run({"gerg91", "--precision", "10"}).out;
    for (const char* typed : {"010", " 10", "10 ", "0010"}) {
        EXPECT_EQ(run({"gerg91", "--precision", typed}).out, ten) << typed;
        const Records rows = records(run({"gerg91", "--batch"}, std::string("t,precision\n20,\"") + typed + "\"\n").out);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ((std::vector<std::string>{rows[1][2], rows[1][3]}), values(run({"gerg91", "--t", "20", "--precision", typed}).out));
    }
    for (const char* typed : {"011", "1 0", "+4", "4.0"}) {
        EXPECT_EQ(run({"gerg91", "--precision", typed}).status, 2) << typed;
        EXPECT_EQ(run({"gerg91", "--batch"}, std::string("precision\n") + typed + "\n").status, 1) << typed;
    }
}

// Inputs no real gas has still compute as the program computes them, and say so.
TEST(Warnings, ImpossibleInputsAreNamedOnStandardError) {
    const struct {
        std::vector<std::string> args;
        const char* warnings;
    } cases[] = {
        {{"gost", "--t", "-300"}, "warning: t = -300: the absolute temperature is at or below 0 K\n"},
        {{"gost", "--pbar", "-735.5", "--pgauge", "1"}, ""},  // 1 kgf/cm2 outweighs 735.5 mm Hg: above 0
        {{"gost", "--pbar", "-735.6", "--pgauge", "1"},
         "warning: pbar = -735.6, pgauge = 1: the absolute pressure is at or below 0\n"},
        {{"gost", "--co2", "1.5"}, "warning: co2 = 1.5: a mole fraction outside 0–1\n"},
        {{"gost", "--co2", "1"}, ""},
        // Far beyond the pressures GOST 8.563.2-97 is made for, K as its box shows it.
        {{"gost", "--pgauge", "1000"}, "warning: K = -0.8787: at or below 0, which no real gas has\n"},
        {{"gost", "--pgauge", "1000", "--precision", "0"}, "warning: K = -1: at or below 0, which no real gas has\n"},
        {{"gerg91", "--pbar", "0", "--pgauge", "0"},
         "warning: pbar = 0, pgauge = 0: the absolute pressure is at or below 0\n"
         "warning: GERG-91 mod: p = 0 MPa at or below 0 MPa: GOST 30319.2-96's own program refuses such a state\n"},
        {{"gerg91", "--co2", "-0.5"}, "warning: co2 = -0.5: outside 0–100 %\n"},
        {{"gerg91", "--co2", "60", "--n2", "40"},
         "warning: GERG-91 mod: N2 = 40 % above 20 %: GOST 30319.2-96's own program refuses such a state\n"
         "warning: GERG-91 mod: CO2 = 60 % above 15 %: GOST 30319.2-96's own program refuses such a state\n"},
        {{"gerg91", "--co2", "60", "--n2", "40.5"},
         "warning: co2 + n2 = 60 + 40.5: above 100 %\n"
         "warning: GERG-91 mod: N2 = 40.5 % above 20 %: GOST 30319.2-96's own program refuses such a state\n"
         "warning: GERG-91 mod: CO2 = 60 % above 15 %: GOST 30319.2-96's own program refuses such a state\n"},
        {{"gerg91", "--n2", "101", "--co2", "0"},
         "warning: n2 = 101: outside 0–100 %\nwarning: co2 + n2 = 0 + 101: above 100 %\n"
         "warning: GERG-91 mod: N2 = 101 % above 20 %: GOST 30319.2-96's own program refuses such a state\n"},
        // The absolute temperature as the method's cell holds it (t read by the box, plus 273.15).
        {{"nx19", "--density", "-0.7", "--t", "-273.15"},
         "warning: t = -273.15: the absolute temperature is at or below 0 K\nwarning: density = -0.7: at or below 0\n"
         "warning: NX-19 mod: ρc = -0.7 kg/m3 below 0.66 kg/m3: GOST 30319.2-96's own program refuses such a state\n"
         "warning: NX-19 mod: T = -0.000000000000056843418860808 K below 250 K: GOST 30319.2-96's own program "
         "refuses such a state\n"},
    };
    for (const auto& c : cases) {
        const Ran r = run(c.args);
        std::string shownWarnings;
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("warning: ")) shownWarnings += line + "\n";
        EXPECT_EQ(shownWarnings, c.warnings) << c.args[1];
        if (r.status == 0) {
            EXPECT_EQ(r.err, c.warnings);
        }
    }
    for (const char* method : {"gost", "gerg91"}) EXPECT_EQ(run({method}).err, "") << method;
    // NX-19 mod's start state, 20 °C at 0.11 MPa, lies in none of Table 1's ranges.
    EXPECT_EQ(run({"nx19"}).err, "warning: NX-19 mod: ρc = 0.7 kg/m3, T = 293.15 K, p = 0.11113091913 MPa lie outside "
                                 "the ranges where GOST 30319.2-96 establishes the uncertainty of K\n");
}

// Outside the ranges where NX-19 mod defines F the result is an extrapolation:
// still shown, with a warning for each state it concerns. Such states lie
// beyond GOST 30319.2-96's ranges as well, whose warnings follow, with the
// state as the cells Pabs and T hold it.
TEST(Warnings, Nx19StatesOutsideTheRangesOfF) {
    const auto cell = [](const std::string& details, const std::string& name) {
        const auto at = details.find("\n" + name + "=") + name.size() + 2;
        return details.substr(at, details.find('\n', at) - at);
    };
    const struct {
        std::vector<std::string> args;
        bool working, standard;
        const char* refused;  // the limit of GOST 30319.2-96's program it crosses
        const char* density;  // where its program takes it but Table 1 has no range for it, its ρc
    } cases[] = {
        // high pressure: Ра above 2
        {{"nx19", "--pgauge", "150"}, true, false, "p = 14.81129926913 MPa above 12 MPa", nullptr},
        // cold gas: dТа below −0.25
        {{"nx19", "--t", "-60"}, true, false, "T = 213.15 K below 250 K", nullptr},
        // the corner: Ра above 1.3, dТа below −0.21
        {{"nx19", "--t", "-40", "--pgauge", "100"}, true, false, "T = 233.15 K below 250 K", nullptr},
        // the same dТа at a low Ра
        {{"nx19", "--t", "-40"}, false, false, "T = 233.15 K below 250 K", nullptr},
        {{"nx19", "--t", "10", "--pgauge", "60"}, false, false, nullptr, nullptr},
        // a light gas: dТа above 0.3 in both states
        {{"nx19", "--density", "0.3"}, true, true, "ρc = 0.3 kg/m3 below 0.66 kg/m3", nullptr},
        // warm: F is defined, but no range of Table 1 holds
        {{"nx19", "--t", "30"}, false, false, nullptr, "0.7"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        const Ran r = run(args);
        args.push_back("--details");
        std::string details(1, '\n');
        details += run(args).out;
        std::string expected;
        // The cells named as --details names them, so a search for one finds both.
        if (c.working)
            expected += "warning: NX-19 mod: Pa = " + cell(details, "Pa") + ", dTa = " + cell(details, "dTa") +
                        " lie outside the ranges where F is defined\n";
        if (c.standard)
            expected += "warning: NX-19 mod, standard state: PaStd = " + cell(details, "PaStd") + ", dTaStd = " +
                        cell(details, "dTaStd") + " lie outside the ranges where F is defined\n";
        if (c.refused)
            expected += "warning: NX-19 mod: " + std::string(c.refused) +
                        ": GOST 30319.2-96's own program refuses such a state\n";
        if (c.density)
            expected += "warning: NX-19 mod: ρc = " + std::string(c.density) + " kg/m3, T = " + cell(details, "T") +
                        " K, p = " + cell(details, "Pabs") +
                        " MPa lie outside the ranges where GOST 30319.2-96 establishes the uncertainty of K\n";
        EXPECT_EQ(r.status, 0) << c.args.back();
        EXPECT_EQ(r.err, expected) << c.args.back();
        EXPECT_EQ(values(r.out).size(), 2u);  // z and K, computed all the same
    }
    const Records rows = records(run({"nx19", "--batch"}, "pgauge,t\n150,10\n10,10\n").out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].back().rfind("NX-19 mod: Pa = ", 0), 0u) << rows[1].back();
    EXPECT_EQ(rows[2].back(), "");
}

TEST(Warnings, ABatchRowAndJsonCarryThem) {
    const Ran batch = run({"gerg91", "--batch"}, "t,co2,n2\n-300,1,2\n15,70,40\n");
    const Records rows = records(batch.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].back(), "warning");
    EXPECT_EQ(rows[1].back(), "t = -300: the absolute temperature is at or below 0 K; "
                              "GERG-91 mod: T = -26.85 K below 250 K: GOST 30319.2-96's own program refuses such a "
                              "state");
    EXPECT_EQ(rows[2].back(), "co2 + n2 = 70 + 40: above 100 %; "
                              "GERG-91 mod: N2 = 40 % above 20 %: GOST 30319.2-96's own program refuses such a state; "
                              "GERG-91 mod: CO2 = 70 % above 15 %: GOST 30319.2-96's own program refuses such a state");
    EXPECT_EQ(batch.err, "");
    const Ran json = run({"gost", "--json", "--t", "-300", "--co2", "2"});
    EXPECT_EQ(json.out, "{\"method\":\"gost\",\"K\":\"" + values(run({"gost", "--t", "-300", "--co2", "2"}).out)[0] +
                            "\",\"inputs\":{\"t\":\"-300\",\"co2\":\"2\"},"
                            "\"warnings\":[\"t = -300: the absolute temperature is at or below 0 K\","
                            "\"co2 = 2: a mole fraction outside 0–1\"]}\n");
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
        {{"gost", "--t", "10", "--t", "20"}, "--t is given twice"},
        {{"gost", "--t=10", "--t", "10"}, "--t is given twice"},
        {{"gost", "--batch", "a.csv", "--batch", "b.csv"}, "--batch is given twice"},
        {{"gost", "--json", "--json"}, "--json is given twice"},
        {{"gost", "--precision", "2", "--precision=3"}, "--precision is given twice"},
        {{"gost", "--t", "\x1b[2J"}, "--t: '\\x1b[2J'"},  // control characters shown, not sent to the terminal
        {{"gost", "--t", std::string(10'000, '9') + "x"}, "--t: '" + std::string(40, '9') + "…'"},
        {{"gost", "--bo\rgus"}, "unknown option --bo\\rgus"},
    });
}

// What is wrong, in the user's terms: the character refused, a number too
// large rather than none, the quote or line break a delimiter cannot be.
TEST(Usage, MessagesSayWhatIsWrong) {
    expectUsageErrors({
        {{"gost", "--pgauge", "0x10"}, "gascalc-cli: --pgauge: '0x10' is not a number: it stops at 'x'\n"},
        {{"gost", "--pgauge", "12a5 kPa"}, "gascalc-cli: --pgauge: '12a5 kPa' is not a number: it stops at 'a'\n"},
        {{"gost", "--t", "1,5"}, "gascalc-cli: --t: '1,5' is not a number (use a decimal point, for example 1.5)\n"},
        {{"gost", "--pgauge", "1e309"}, "gascalc-cli: --pgauge: '1e309' is out of range (beyond about 1.8e308)\n"},
        {{"gost", "--t", "-" + std::string(400, '9')}, "is out of range (beyond about 1.8e308)\n"},
        {{"gost", "--t", "1e-5000"}, "gascalc-cli: --t: '1e-5000' is out of range (an exponent below -4932)\n"},
        {{"gost", "--batch", "--delimiter", "\""},
         "gascalc-cli: --delimiter cannot be '\"', the quote around fields\n"},
        {{"gost", "--batch", "--delimiter", "\n"}, "gascalc-cli: --delimiter cannot be a line break\n"},
        {{"gost", "--batch", "--delimiter", "§"},
         "gascalc-cli: --delimiter takes a one-byte (ASCII) character, not '§'\n"},
    });
    EXPECT_EQ(run({"gost", "--t", "1e-4932"}).status, 0);  // the smallest exponent the boxes read
    EXPECT_EQ(run({"gost", "--batch"}, "t\n15,1\n1e999\n0x1\n").out,
              "t,K,error,warning\n"
              "15,,\"line 2: expected 1 field, found 2\",\n"
              "1e999,,line 3: t: '1e999' is out of range (beyond about 1.8e308),\n"
              "0x1,,line 4: t: '0x1' is not a number: it stops at 'x',\n");
    // With a decimal comma a message quotes the field as it stands.
    EXPECT_EQ(records(run({"gost", "--batch", "--decimal-comma"}, "t;co2\n1,5e999;0\n").out)[1][3],
              "line 2: t: '1,5e999' is out of range (beyond about 1.8e308)");
}

// A spreadsheet's "Unicode text" is UTF-16: said so, rather than an unknown
// column of stray bytes.
TEST(Batch, AUtf16FileIsNamedAsSuch) {
    const std::string header = "pgauge,t\r\n";
    std::string le = "\xFF\xFE";
    std::string be = "\xFE\xFF";
    std::string bare;
    for (const char c : header) {
        le += {c, '\0'};
        be += {'\0', c};
        bare += {c, '\0'};
    }
    for (const std::string& input : {le, be, bare}) {
        const Ran r = run({"gerg91", "--batch"}, input);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "gascalc-cli: the file looks like UTF-16: save it as UTF-8 (CSV UTF-8)\n");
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

// The list of methods for scripts: one JSON object with each method's options
// and the units of their boxes, results, cells and ranges, all's options and
// every unit's size; asked for anywhere among the arguments, as --version.
TEST(Usage, MethodsListsWhatEachMethodTakesAndGives) {
    const Ran listed = run({"--methods"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out.rfind("{\"methods\":[\n{\"name\":\"gost\",\"title\":\"GOST 8.563.2-97\",", 0), 0u) << listed.out;
    for (const char* fact :
         {"\"options\":[{\"name\":\"pbar\",\"unit\":\"mmHg\"},{\"name\":\"pgauge\",\"unit\":\"kgf/cm2\"},"
          "{\"name\":\"t\",\"unit\":\"C\"},{\"name\":\"co2\",\"unit\":\"frac\"}]",
          "\"results\":[{\"name\":\"z\",\"symbol\":\"Zфc\"},{\"name\":\"K\",\"symbol\":\"Кc\"}]",
          "\"details\":[\"Pabs\",\"Ppk\",\"Pa\",",
          "\"ranges\":[{\"where\":\"F is defined\",\"symbols\":[\"Ра\",\"dТа\"],\"states\":[{\"name\":\"\",\"cells\":"
          "[\"Pa\",\"dTa\"]},{\"name\":\"standard state\",\"cells\":[\"PaStd\",\"dTaStd\"]}],\"regions\":"
          "[[{\"from\":0,\"from_included\":true,\"to\":2,\"to_included\":true},{\"from\":0,\"from_included\":true,"
          "\"to\":0.3,\"to_included\":true}],[{\"from\":0,\"from_included\":true,\"to\":1.3,\"to_included\":false},"
          "{\"from\":-0.25,\"from_included\":true,\"to\":0,\"to_included\":false}],",
          "\"all\":{\"options\":[{\"name\":\"pbar\",\"unit\":null},{\"name\":\"pgauge\",\"unit\":null},"
          "{\"name\":\"pabs\",\"unit\":null},{\"name\":\"t\",\"unit\":\"C\"},",
          "{\"name\":\"kgf/cm2\",\"quantity\":\"pressure\",\"scale\":98066.5,\"zero\":0}",
          "{\"name\":\"C\",\"quantity\":\"temperature\",\"scale\":1,\"zero\":273.15}",
          "{\"name\":\"%\",\"quantity\":\"contents\",\"scale\":0.01,\"zero\":0}"})
        EXPECT_NE(listed.out.find(fact), std::string::npos) << fact;
    EXPECT_EQ(run({"nx19", "--t", "abc", "--methods"}).out, listed.out);
}

// The figures this file pins: a method's results on typed inputs at a step.
TEST(SingleRun, PinnedFigures) {
    const std::vector<const testing::Pinned*> figures = testing::pinnedBy("tests/cli/command_test.cpp");
    ASSERT_FALSE(figures.empty());
    for (const testing::Pinned* p : figures) {
        std::vector<std::string> args = {p->method, "--precision", std::to_string(p->step)};
        for (const auto& [option, text] : p->inputs) args.insert(args.end(), {"--" + option, text});
        ASSERT_EQ(p->kind, "results");
        std::string expected;
        for (const auto& [name, text] : p->figures) expected += name + "=" + text + "\n";
        const Ran r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected);
    }
}

// A script that reads --json gets a document however the run ends: a failed
// run's messages, in order, stand as "errors" in place of its results (and
// still go to stderr, with the same status).
TEST(SingleRun, AFailedRunStillWritesItsJson) {
    constexpr const char* kAbove12MPa =
        "GERG-91 mod: p = 15.1005 MPa above 12 MPa: GOST 30319.2-96's own program refuses such a state";
    const Ran plain = run({"gerg91", "--pgauge", "15", "--t", "2"});
    ASSERT_EQ(plain.status, 1);
    const Ran json = run({"gerg91", "--pgauge", "15", "--t", "2", "--json", "--details"});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, plain.err);
    EXPECT_EQ(json.out,
              "{\"method\":\"gerg91\",\"errors\":[" + jsonStrings(plain.err) +
                  "],\"inputs\":{\"pgauge\":\"15\",\"t\":\"2\"},\"warnings\":[\"" + kAbove12MPa + "\"]}\n");
}

TEST(SingleRun, DetailsAndJson) {
    const Ran details = run({"gost", "--details"});
    EXPECT_EQ(details.status, 0);
    EXPECT_EQ(details.out, "K=0.9961\nPrecision=0.0001\n");
    EXPECT_EQ(run({"gerg91", "--json"}).out, "{\"method\":\"gerg91\",\"z\":\"0.97\",\"K\":\"0.9719\"}\n");
}

}  // namespace
}  // namespace gascalc::cli
