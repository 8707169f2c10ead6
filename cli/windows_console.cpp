#include "cli/windows_console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <iostream>
#include <streambuf>

namespace gascalc::cli::windows {

namespace {

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The length of the longest prefix of `s` that ends with a whole UTF-8
// character, so that a console never gets half of one.
std::size_t wholeCharacters(const std::string& s) {
    for (std::size_t back = 1; back <= 4 && back <= s.size(); ++back) {
        const auto byte = static_cast<unsigned char>(s[s.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? s.size() - back : s.size();
    }
    return s.size();
}

// A stream buffer over a Windows handle: CR LF line ends, UTF-16 for a
// console. It holds at most about kChunk bytes.
class HandleBuffer : public std::streambuf {
public:
    HandleBuffer(HANDLE handle, bool csv) : handle_(handle), console_(isConsole(handle)), csv_(csv) {}

    // Whatever is left, half a character included: the end has come.
    bool close() { return write(pending_.size()); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
        return put(traits_type::to_char_type(c)) ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i)
            if (!put(s[i])) return i;
        return n;
    }

    int sync() override { return write(console_ ? wholeCharacters(pending_) : pending_.size()) ? 0 : -1; }

private:
    static constexpr std::size_t kChunk = 8192;

    bool put(char c) {
        if (csv_ && c == '"') quoted_ = !quoted_;
        if (c == '\n' && !quoted_) pending_.push_back('\r');
        pending_.push_back(c);
        return pending_.size() < kChunk || sync() == 0;
    }

    // Writes the first n pending bytes; on failure drops them all.
    bool write(std::size_t n) {
        const bool ok = console_ ? writeConsole(n) : writeFile(n);
        pending_.erase(0, ok ? n : pending_.size());
        return ok;
    }

    bool writeFile(std::size_t n) const {
        for (std::size_t done = 0; done < n;) {
            DWORD written = 0;
            if (!WriteFile(handle_, pending_.data() + done, static_cast<DWORD>(n - done), &written, nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    bool writeConsole(std::size_t n) const {
        if (n == 0) return true;
        const int bytes = static_cast<int>(n);
        const int length = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), bytes, nullptr, 0);
        std::wstring text(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, pending_.data(), bytes, text.data(), length);
        for (std::size_t done = 0; done < text.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(handle_, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                               nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    HANDLE handle_;
    bool console_;
    bool csv_;
    bool quoted_ = false;
    std::string pending_;
};

std::string utf8(const wchar_t* text) {
    const int length = static_cast<int>(std::wcslen(text));
    if (length == 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::vector<std::string> utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(utf8(argv[i]));
    return args;
}

int processorsOfProcess() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 0;
    return std::popcount(static_cast<std::uint64_t>(process));
}

struct StandardStreams::State {
    // Only standard output carries CSV; a message may quote a lone '"'.
    HandleBuffer out{GetStdHandle(STD_OUTPUT_HANDLE), true};
    HandleBuffer err{GetStdHandle(STD_ERROR_HANDLE), false};
    std::streambuf* oldOut = nullptr;
    std::streambuf* oldErr = nullptr;
};

StandardStreams::StandardStreams() : state_(std::make_unique<State>()) {
    // Typed input keeps the console's own ways (Ctrl+Z ends it); a file or
    // pipe is read byte for byte, CR LF and BOM as they are.
    if (!isConsole(GetStdHandle(STD_INPUT_HANDLE))) _setmode(_fileno(stdin), _O_BINARY);
    state_->oldOut = std::cout.rdbuf(&state_->out);
    state_->oldErr = std::cerr.rdbuf(&state_->err);
}

StandardStreams::~StandardStreams() {
    state_->out.close();
    state_->err.close();
    std::cout.rdbuf(state_->oldOut);
    std::cerr.rdbuf(state_->oldErr);
}

}  // namespace gascalc::cli::windows
