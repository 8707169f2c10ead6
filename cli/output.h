// Results that cannot be written are a failure of their own: the run stops,
// says why on standard error and exits with kWriteFailed. A batch says, too,
// how far its output got.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>

namespace gascalc::cli {

inline constexpr int kWriteFailed = 3;

// Reports that `what` ("the results", "the help") could not be written, with
// the system's reason for `error` (an errno value) and a `note` in
// parentheses when there is one, and answers kWriteFailed.
int writeFailed(std::ostream& err, int error, std::string_view what = "the results", std::string_view note = {});

// Flushes `out`; a failure is reported and answers kWriteFailed, else `status`.
int flushed(std::ostream& out, std::ostream& err, int status, std::string_view what = "the results");

// The end of the process: flushes and closes standard output, so a failure the
// system reports only then is not lost.
int closeStandardOutput(int status);

// Whether the process's standard output writes to the same regular file as
// `input` names, or with null as standard input reads: a batch that reads
// what it writes would grow its file without end.
bool isStandardOutput(const std::filesystem::path* input);

// A stream buffer over a file of the system (the tool's standard output) that
// counts the bytes handed to it that the system took: after a write refused
// part-way, what reached the file.
class CountingOutput : public std::streambuf {
public:
    virtual std::uint64_t taken() const = 0;
};

#ifndef _WIN32
// While it lives, std::cout writes to standard output through a CountingOutput.
class StandardOutput {
public:
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

private:
    std::unique_ptr<CountingOutput> buffer_;
    std::streambuf* old_;
};
#endif

// Where a row ends in a text (the offset past its line break), and the input
// line it ends on.
struct RowEnd {
    std::uint64_t end;
    std::size_t line;
};

// A batch's output: texts of whole rows handed to `out`, the header first.
// When `out` refuses a write, it knows which rows went out whole: on a
// CountingOutput those the system took, on any other stream those it accepted.
class RowOutput {
public:
    explicit RowOutput(std::ostream& out);
    // False when the output refused the text, or part of it.
    bool write(std::string_view text, std::span<const RowEnd> rows);
    // Hands on whatever the stream holds; false when the output refused it.
    bool flush();
    // After a refusal with the system's reason `error`: the report, naming the
    // last row written whole. Answers kWriteFailed.
    int failed(std::ostream& err, int error);

private:
    std::uint64_t taken() const;
    void confirm();

    std::ostream& out_;
    const CountingOutput* counting_;
    std::uint64_t takenBefore_;  // by the counting buffer, before the first text
    std::uint64_t handed_ = 0;   // bytes the stream accepted
    std::deque<RowEnd> unconfirmed_;  // rows handed on, their ends counted from the first text
    std::size_t wholeRows_ = 0;       // taken whole, the header among them
    std::size_t lastWholeLine_ = 0;
};

}  // namespace gascalc::cli
