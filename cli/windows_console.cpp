#include "cli/windows_console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iostream>
#include <optional>
#include <streambuf>

#include "cli/output.h"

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
// console. It holds at most about kChunk bytes, and counts the bytes handed
// to it whose every byte out (a line feed's CR too) the handle took.
class HandleBuffer : public CountingOutput {
public:
    HandleBuffer(HANDLE handle, bool csv) : handle_(handle), console_(isConsole(handle)), csv_(csv) {}

    // Whatever is left, half a character included: the end has come.
    bool close() { return write(pending_.size()); }

    std::uint64_t taken() const override { return taken_; }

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
        if (c == '\n' && !quoted_) {
            added_.push_back(pending_.size());
            pending_.push_back('\r');
        }
        pending_.push_back(c);
        return pending_.size() < kChunk || sync() == 0;
    }

    // Writes the first n pending bytes; on failure drops them all. Of the
    // bytes the handle took, those but the CRs added are the caller's.
    bool write(std::size_t n) {
        const std::size_t done = console_ ? (writeConsole(n) ? n : 0) : writeFile(n);
        const auto addedDone = static_cast<std::size_t>(
            std::lower_bound(added_.begin(), added_.end(), done) - added_.begin());
        taken_ += done - addedDone;
        if (done < n) {
            pending_.clear();
            added_.clear();
            return false;
        }
        pending_.erase(0, n);
        added_.erase(added_.begin(), added_.begin() + static_cast<std::ptrdiff_t>(addedDone));
        for (std::size_t& at : added_) at -= n;
        return true;
    }

    // Answers how many of the first n pending bytes the handle took.
    std::size_t writeFile(std::size_t n) const {
        std::size_t done = 0;
        while (done < n) {
            DWORD written = 0;
            if (!WriteFile(handle_, pending_.data() + done, static_cast<DWORD>(n - done), &written, nullptr) ||
                written == 0)
                break;
            done += written;
        }
        return done;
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
    std::vector<std::size_t> added_;  // where a CR was put before a line feed, in pending_
    std::uint64_t taken_ = 0;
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

namespace {

// A disk file, as the system knows it whatever its name or handle.
struct FileIdentity {
    std::uint64_t volume;
    std::array<BYTE, 16> id;
    bool operator==(const FileIdentity&) const = default;
};

// The file's id needs no access to the file (a redirection opened for writing
// only has none to read its attributes); volumes that keep no such id answer
// the older index.
std::optional<FileIdentity> diskFile(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK)
        return std::nullopt;
    FILE_ID_INFO id;
    if (GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
        FileIdentity identity{id.VolumeSerialNumber, {}};
        std::copy(std::begin(id.FileId.Identifier), std::end(id.FileId.Identifier), identity.id.begin());
        return identity;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info)) return std::nullopt;
    FileIdentity identity{info.dwVolumeSerialNumber, {}};
    std::memcpy(identity.id.data(), &info.nFileIndexLow, sizeof info.nFileIndexLow);
    std::memcpy(identity.id.data() + sizeof info.nFileIndexLow, &info.nFileIndexHigh, sizeof info.nFileIndexHigh);
    return identity;
}

}  // namespace

bool isStandardOutput(const std::filesystem::path* input) {
    const std::optional<FileIdentity> out = diskFile(GetStdHandle(STD_OUTPUT_HANDLE));
    if (!out) return false;
    if (input == nullptr) return diskFile(GetStdHandle(STD_INPUT_HANDLE)) == out;
    const HANDLE file = CreateFileW(input->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const std::optional<FileIdentity> in = diskFile(file);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return in == out;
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
