// Results that cannot be written: every way out of gascalc-cli reports the
// failure with the system's reason and exits 3, and a batch stops there. An
// input that fails to read is not taken for its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/parallel_rows.h"

namespace gascalc::cli {
namespace {

// Takes `room` bytes, then refuses every write as a full disk does.
class FillingDisk : public std::streambuf {
public:
    explicit FillingDisk(std::size_t room) : room_(room) {}
    std::string written;

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return 0;
        const char ch = static_cast<char>(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const auto taken = static_cast<std::streamsize>(std::min<std::size_t>(room_ - written.size(), n));
        written.append(s, static_cast<std::size_t>(taken));
        if (taken < n) errno = ENOSPC;
        return taken;
    }

private:
    std::size_t room_;
};

constexpr const char* kNoSpace = "gascalc-cli: cannot write the results: No space left on device\n";

TEST(Output, NoWayOutReportsSuccessWhenNothingCouldBeWritten) {
    const struct {
        std::vector<std::string> args;
        const char* what;
    } runs[] = {
        {{"gost"}, "the results"},         {{"gerg91", "--json"}, "the results"},
        {{"nx19", "--details", "--t", "10"}, "the results"}, {{"--help"}, "the help"},
        {{"--version"}, "the version"},    {{"gost", "--methods"}, "the list of methods"},
        {{"gost", "--batch"}, "the results"},
    };
    for (const auto& r : runs) {
        FillingDisk disk(0);
        std::ostream out(&disk);
        std::istringstream in("t\n15\n");
        std::ostringstream err;
        EXPECT_EQ(runCommand(r.args, in, out, err), 3) << r.args[0];
        const std::string message = std::string("gascalc-cli: cannot write ") + r.what + ": No space left on device";
        EXPECT_EQ(err.str().rfind(message, 0), 0u) << err.str();
    }
}

// Nothing more is read once a row is lost: the batch does not go on computing
// rows that cannot be written. With several jobs only the chunks already in
// flight are read ahead.
TEST(Output, ABatchStopsAtTheFirstRowItCannotWrite) {
    constexpr int kRows = 5000;
    std::string csv = "t\n";
    for (int i = 0; i < kRows; ++i) csv += "15\n";
    const struct {
        const char* jobs;
        long readAhead;  // rows that may be read beyond the lost one
    } cases[] = {{"1", 100}, {"2", 2 * kChunksPerJob * 256 + 256}};
    for (const auto& c : cases) {
        FillingDisk disk(200);
        std::ostream out(&disk);
        std::istringstream in(csv);
        std::ostringstream err;
        EXPECT_EQ(runCommand({"gost", "--batch", "--jobs", c.jobs}, in, out, err), 3) << c.jobs;
        // The header's 18 bytes and fifteen rows of 12 whole, of the sixteenth two bytes.
        EXPECT_EQ(err.str(), "gascalc-cli: cannot write the results: No space left on device "
                             "(rows up to line 16 were written)\n") << c.jobs;
        EXPECT_EQ(disk.written.size(), 200u) << c.jobs;
        EXPECT_GT(in.rdbuf()->in_avail(), 3 * (kRows - c.readAhead)) << c.jobs;  // the rows after stay unread
    }
}

// A write refused part-way names the last row that went out whole, by the
// input line it ends on: the rows after it are the ones to write again.
TEST(Output, AFailedBatchNamesTheLastRowWrittenWhole) {
    // Out: the header (22 bytes), line 2's row (to byte 36), the row of
    // lines 3–4 with its quoted line break (to 80), line 5's row (to 94).
    const std::string csv = "t,co2\n15,0\n\"16\n\",0\n17,0\n";
    const struct {
        std::size_t room;
        const char* note;
    } cases[] = {
        {0, "no row was written whole"},         {21, "no row was written whole"},
        {22, "only the header row was written"}, {35, "only the header row was written"},
        {36, "rows up to line 2 were written"},  {79, "rows up to line 2 were written"},
        {80, "rows up to line 4 were written"},  {93, "rows up to line 4 were written"},
    };
    for (const auto& c : cases) {
        for (const char* jobs : {"1", "3"}) {
            FillingDisk disk(c.room);
            std::ostream out(&disk);
            std::istringstream in(csv);
            std::ostringstream err;
            EXPECT_EQ(runCommand({"gost", "--batch", "--jobs", jobs}, in, out, err), 3) << c.room;
            EXPECT_EQ(err.str(), std::string("gascalc-cli: cannot write the results: No space left on device (") +
                                     c.note + ")\n")
                << c.room << " --jobs " << jobs;
        }
    }
    FillingDisk enough(94);
    std::ostream out(&enough);
    std::istringstream in(csv);
    std::ostringstream err;
    EXPECT_EQ(runCommand({"gost", "--batch"}, in, out, err), 1);  // line 3's row failed, and every row went out
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(enough.written.size(), 94u);
}

// Gives `text`, then fails as a disk with a bad sector does.
class FailingDisk : public std::streambuf {
public:
    explicit FailingDisk(std::string text) : text_(std::move(text)) { setg(text_.data(), text_.data(), text_.data() + text_.size()); }

protected:
    int underflow() override {
        errno = EIO;
        throw std::ios_base::failure("read error");
    }

private:
    std::string text_;
};

TEST(Input, AReadErrorIsNotTheEndOfTheInput) {
    const struct {
        std::string readable;
        std::size_t rows;  // written before the failure
    } cases[] = {{"", 0}, {"t,co", 0}, {"t\n15\n16\n", 3}};
    for (const auto& c : cases) {
        FailingDisk disk(c.readable);
        std::istream in(&disk);
        std::ostringstream out, err;
        EXPECT_EQ(runCommand({"gost", "--batch"}, in, out, err), 2) << c.readable;
        EXPECT_EQ(err.str(), "gascalc-cli: cannot read the batch input: Input/output error\n") << c.readable;
        const std::string written = out.str();
        EXPECT_EQ(static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n')), c.rows) << c.readable;
    }
}

}  // namespace
}  // namespace gascalc::cli
