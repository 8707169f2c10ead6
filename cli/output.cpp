#include "cli/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include "cli/windows_console.h"
#else
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#endif

namespace gascalc::cli {

int writeFailed(std::ostream& err, int error, std::string_view what, std::string_view note) {
    err << "gascalc-cli: cannot write " << what << ": "
        << (error != 0 ? std::strerror(error) : "the output refused them");
    if (!note.empty()) err << " (" << note << ')';
    err << '\n';
    return kWriteFailed;
}

// A stream that failed earlier keeps errno as its failed write left it.
int flushed(std::ostream& out, std::ostream& err, int status, std::string_view what) {
    if (status == kWriteFailed) return status;
    if (out) {
        errno = 0;
        out.flush();
    }
    return out ? status : writeFailed(err, errno, what);
}

int closeStandardOutput(int status) {
    status = flushed(std::cout, std::cerr, status);
    errno = 0;
    // Closing a standard output that was never open loses nothing: any write
    // to it has failed already.
    if (std::fclose(stdout) != 0 && errno != EBADF && status != kWriteFailed) return writeFailed(std::cerr, errno);
    return status;
}

bool isStandardOutput(const std::filesystem::path* input) {
#ifdef _WIN32
    return windows::isStandardOutput(input);
#else
    struct stat out {};
    struct stat in {};
    if (fstat(STDOUT_FILENO, &out) != 0 || !S_ISREG(out.st_mode)) return false;
    const int read = input != nullptr ? stat(input->c_str(), &in) : fstat(STDIN_FILENO, &in);
    return read == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino;
#endif
}

#ifndef _WIN32
namespace {

// Standard output held in a buffer of its own and written with write(2), which
// tells how much of each write the system took.
class DescriptorOutput final : public CountingOutput {
public:
    explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) { empty(); }
    std::uint64_t taken() const override { return taken_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    // Large texts (a batch's runs of rows) go out as they are, past the buffer.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (n > epptr() - pptr()) {
            if (!drain()) return 0;
            if (n >= static_cast<std::streamsize>(buffer_.size())) return written(s, n);
        }
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }

    int sync() override { return drain() ? 0 : -1; }

private:
    void empty() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

    // Writes what the buffer holds; what a refusal leaves is dropped, as the stream has failed.
    bool drain() {
        const std::streamsize held = pptr() - pbase();
        const bool all = written(pbase(), held) == held;
        empty();
        return all;
    }

    // Writes until done or refused; answers how much the system took.
    std::streamsize written(const char* s, std::streamsize n) {
        std::streamsize done = 0;
        while (done < n) {
            const ssize_t w = ::write(descriptor_, s + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;
            done += w;
            taken_ += static_cast<std::uint64_t>(w);
        }
        return done;
    }

    int descriptor_;
    std::uint64_t taken_ = 0;
    std::array<char, 64 * 1024> buffer_;
};

}  // namespace

StandardOutput::StandardOutput()
    : buffer_(std::make_unique<DescriptorOutput>(STDOUT_FILENO)), old_(std::cout.rdbuf(buffer_.get())) {}

StandardOutput::~StandardOutput() { std::cout.rdbuf(old_); }
#endif

RowOutput::RowOutput(std::ostream& out)
    : out_(out),
      counting_(dynamic_cast<const CountingOutput*>(out.rdbuf())),
      takenBefore_(counting_ != nullptr ? counting_->taken() : 0) {}

std::uint64_t RowOutput::taken() const { return counting_ != nullptr ? counting_->taken() - takenBefore_ : handed_; }

bool RowOutput::write(std::string_view text, std::span<const RowEnd> rows) {
    for (const RowEnd& row : rows) unconfirmed_.push_back({handed_ + row.end, row.line});
    const auto size = static_cast<std::streamsize>(text.size());
    const std::streamsize accepted = out_.rdbuf()->sputn(text.data(), size);
    handed_ += static_cast<std::uint64_t>(accepted);
    confirm();
    if (accepted == size) return true;
    out_.setstate(std::ios::badbit);
    return false;
}

bool RowOutput::flush() {
    const bool flushed = out_.rdbuf()->pubsync() == 0;
    confirm();
    if (!flushed) out_.setstate(std::ios::badbit);
    return flushed;
}

// Rows the system has taken are known whole; the rest wait for the next look.
void RowOutput::confirm() {
    const std::uint64_t through = taken();
    for (; !unconfirmed_.empty() && unconfirmed_.front().end <= through; unconfirmed_.pop_front()) {
        ++wholeRows_;
        lastWholeLine_ = unconfirmed_.front().line;
    }
}

int RowOutput::failed(std::ostream& err, int error) {
    confirm();
    const std::string note = wholeRows_ == 0   ? "no row was written whole"
                             : wholeRows_ == 1 ? "only the header row was written"
                                               : "rows up to line " + std::to_string(lastWholeLine_) + " were written";
    return writeFailed(err, error, "the results", note);
}

}  // namespace gascalc::cli
