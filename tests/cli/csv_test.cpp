#include "cli/csv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gascalc::cli {
namespace {

using Records = std::vector<std::vector<std::string>>;

struct Read {
    Records records;
    std::vector<std::string> errors;
    char delimiter;
};

Read readAll(const std::string& text, char delimiter = ',') {
    std::istringstream in(text);
    CsvReader reader(in, delimiter);
    Read r{{}, {}, 0};
    std::vector<std::string> fields;
    std::string error;
    while (reader.next(fields, error)) {
        r.records.push_back(fields);
        r.errors.push_back(error);
    }
    r.delimiter = reader.delimiter();
    return r;
}

TEST(CsvReader, PlainAndQuotedFields) {
    const Read r = readAll("t,co2\n15,\"0,5\"\r\n\"a \"\"q\"\"\",\"two\nlines\"\n,\n");
    EXPECT_EQ(r.records, (Records{{"t", "co2"}, {"15", "0,5"}, {"a \"q\"", "two\nlines"}, {"", ""}}));
    for (const auto& e : r.errors) EXPECT_EQ(e, "");
}

TEST(CsvReader, LastLineWithoutBreakAndEmptyInput) {
    EXPECT_EQ(readAll("a,b\n1,2").records, (Records{{"a", "b"}, {"1", "2"}}));
    EXPECT_TRUE(readAll("").records.empty());
}

TEST(CsvReader, MalformedRecordsAreReportedAndReadingGoesOn) {
    const Read r = readAll("a,b\n\"1\"x,2\n3,4\n\"open,5\n");
    ASSERT_EQ(r.records.size(), 4u);
    EXPECT_EQ(r.errors[1], "text after a closing quote");
    EXPECT_EQ(r.records[2], (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(r.errors[2], "");
    EXPECT_EQ(r.errors[3], "unterminated quoted field");
}

// A read error (a directory given as the file) must not look like an empty header line.
TEST(CsvReader, AStreamThatCannotBeReadHasNoRecord) {
    for (const char delimiter : {'\0', ','}) {
        std::istream broken(nullptr);
        CsvReader reader(broken, delimiter);
        std::vector<std::string> fields;
        std::string error;
        EXPECT_FALSE(reader.next(fields, error)) << int{delimiter};
    }
}

TEST(CsvReader, ChoosesTheDelimiterFromTheHeader) {
    const Read semi = readAll("t;co2\n1,5;2\n", 0);
    EXPECT_EQ(semi.delimiter, ';');
    EXPECT_EQ(semi.records, (Records{{"t", "co2"}, {"1,5", "2"}}));
    EXPECT_EQ(readAll("\"a;b\",c\n", 0).delimiter, ',');
    EXPECT_EQ(readAll("t\n", 0).delimiter, ',');
}

TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
    std::ostringstream out;
    writeCsvRecord(out, {"1.5", "a;b", "say \"x\"", ""}, ';');
    EXPECT_EQ(out.str(), "1.5;\"a;b\";\"say \"\"x\"\"\";\n");
    std::ostringstream round;
    writeCsvRecord(round, {"x,y", "line\nbreak"}, ',');
    EXPECT_EQ(readAll(round.str()).records, (Records{{"x,y", "line\nbreak"}}));
}

}  // namespace
}  // namespace gascalc::cli
