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

// A field or record exactly at a limit is kept, one byte more is not, whether
// the bytes come from a stream or are held (as a batch's workers read them).
TEST(CsvReader, LimitsHoldToTheByte) {
    const CsvLimits limits{.recordBytes = 32, .fieldBytes = 16, .fields = 8};
    const struct {
        std::string record;
        std::string error;
    } cases[] = {
        {std::string(16, 'x'), ""},
        {std::string(17, 'x'), "a field longer than 16 bytes"},
        {std::string(16, 'x') + "," + std::string(15, 'y'), ""},
        {std::string(16, 'x') + "," + std::string(16, 'y'), "longer than 32 bytes"},
        {"\"" + std::string(16, 'x') + "\"", ""},
        {"\"" + std::string(17, 'x') + "\"", "a field longer than 16 bytes"},
    };
    for (const auto& c : cases) {
        const std::string text = c.record + "\n";
        std::istringstream in(text);
        CsvReader fromStream(in, ',', limits);
        CsvReader held(text, ',', limits, 1);
        for (CsvReader* reader : {&fromStream, &held}) {
            std::vector<std::string> fields;
            std::string error;
            ASSERT_TRUE(reader->next(fields, error)) << c.record;
            EXPECT_EQ(error, c.error) << c.record;
            EXPECT_EQ(fields.empty(), !c.error.empty()) << c.record;
        }
    }
}

// What a reader gives of each record, in order.
struct Seen {
    std::vector<std::string> fields;
    std::string error;
    std::size_t line, lastLine;
    bool overLimit;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> readDirectly(const std::string& text, CsvLimits limits) {
    std::istringstream in(text);
    CsvReader reader(in, ',', limits);
    std::vector<Seen> seen;
    Seen s{};
    while (reader.next(s.fields, s.error))
        seen.push_back({s.fields, s.error, reader.line(), reader.lastLine(), reader.overLimit()});
    return seen;
}

// Records split off in runs of `perRun`, none longer than `most` bytes
// (a longer one read at once), and read again from their bytes.
std::vector<Seen> readSplit(const std::string& text, CsvLimits limits, std::size_t most, std::size_t perRun) {
    std::istringstream in(text);
    CsvReader reader(in, ',', limits);
    std::vector<Seen> seen;
    Seen s{};
    auto readRun = [&](const std::string& records, std::size_t firstLine) {
        CsvReader again(records, ',', limits, firstLine);
        while (again.next(s.fields, s.error))
            seen.push_back({s.fields, s.error, again.line(), again.lastLine(), again.overLimit()});
    };
    for (bool end = false; !end;) {
        std::string records;
        const std::size_t firstLine = reader.nextLine();
        std::size_t count = 0;
        CsvReader::Split split = CsvReader::Split::Record;
        while (count < perRun && (split = reader.splitOff(records, most)) == CsvReader::Split::Record) ++count;
        readRun(records, firstLine);
        if (split == CsvReader::Split::TooLong && reader.next(s.fields, s.error))
            seen.push_back({s.fields, s.error, reader.line(), reader.lastLine(), reader.overLimit()});
        end = split == CsvReader::Split::End;
    }
    return seen;
}

// A worker reads the records the reading thread split off: it must find every
// field, fault, limit and line exactly where the reader itself would.
TEST(CsvReader, RecordsSplitOffReadAsTheReaderWould) {
    const std::string inputs[] = {
        "a,b\n1,2\n",
        "a,b\r\n1,2\r\n3,4",
        "lone\rcr\r\rx\n",
        "\"q,\"\"x\"\"\",2\n\"two\nlines\",3\r\n\"\",\n\n",
        "1\"x,2\n\"1\"x,2\n\"open,5\nstill\n",
        "\"ends in a quote\"",
        "\"unterminated\nat the end\n",
        "1,2\n" + std::string(40, 'x') + ",3\n4,5\n",             // a record over the limits
        "1,2\n\"" + std::string(30, 'y') + "\n\",1\n7,8\n",      // one over them across lines
        "1,2,3,4,5,6,7,8,9\n1\n",                                   // more fields than allowed
        "\xEF\xBB\xBF" "a\n\xEF\xBB\xBF" "b\n",                // only the first mark is the input's
    };
    const CsvLimits limits{.recordBytes = 32, .fieldBytes = 16, .fields = 8};
    std::vector<std::string> texts(std::begin(inputs), std::end(inputs));
    for (std::size_t n = 14; n <= 18; ++n) {  // a field, and a record, at each side of its limit
        texts.push_back(std::string("1\n").append(n, 'x').append("\n2\n"));
        texts.push_back(std::string("1\n").append(15, 'x').append(",").append(n, 'y').append(",z\n2\n"));
    }
    for (const std::string& text : texts) {
        const std::vector<Seen> direct = readDirectly(text, limits);
        for (std::size_t most = 1; most <= text.size() + 1; ++most)  // a record cut at every byte
            for (const std::size_t perRun : {1, 2, 100})
                EXPECT_EQ(readSplit(text, limits, most, perRun), direct)
                    << "most " << most << ", per run " << perRun << ": " << text;
    }
}

}  // namespace
}  // namespace gascalc::cli
