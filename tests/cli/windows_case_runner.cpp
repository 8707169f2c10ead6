// Runs gascalc-cli.exe once per prepared case inside one Windows (wine)
// session, so a whole table costs one start of wine.
//
//   windows_case_runner.exe PROGRAM DIR
//
// For N = 0, 1, ... while DIR\N.args exists: the arguments are the UTF-8
// strings in N.args, each ended by a NUL; standard input is N.in; standard
// output, standard error and the exit status go to N.out, N.err and N.status.
// The program runs in the runner's own working directory. Where N.stdin or
// N.stdout exists, it names a file of that directory (UTF-8): standard input
// is that file, or standard output is appended to it, and what the run
// appended is copied to N.out.
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/win32/text.h"

namespace {

using gascalc::platform::win32::wide;

// One argument as the C runtime's command-line parser reads it back.
std::wstring quoted(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
    std::wstring q = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        q.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        q.push_back(c);
    }
    q.append(2 * backslashes, L'\\');
    return q + L"\"";
}

constexpr DWORD kCaseMilliseconds = 60000;
constexpr UINT kTimedOut = 124;

enum class Access { Read, Write, Append };

// As cmd.exe opens a redirection: shared, so one file may be both ends.
HANDLE open(const std::wstring& path, Access access) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const DWORD rights = access == Access::Read    ? GENERIC_READ
                         : access == Access::Write ? GENERIC_WRITE
                                                   : FILE_APPEND_DATA | FILE_READ_ATTRIBUTES;
    return CreateFileW(path.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       access == Access::Write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string contents(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The file a case's N.stdin or N.stdout names; empty when there is none.
std::wstring redirection(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return file ? wide(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())) : std::wstring();
}

// The exit status of the program, or -1 when it could not be run or did not end.
long runCase(const std::wstring& program, const std::wstring& base, const std::string& args) {
    std::wstring commandLine = quoted(program);
    for (std::size_t at = 0; at < args.size();) {
        const std::size_t end = args.find('\0', at);
        commandLine += L" " + quoted(wide(args.substr(at, end - at)));
        at = end + 1;
    }
    const std::wstring input = redirection(base + L".stdin");
    const std::wstring output = redirection(base + L".stdout");
    const std::size_t before = output.empty() ? 0 : contents(output).size();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = open(input.empty() ? base + L".in" : input, Access::Read);
    startup.hStdOutput = output.empty() ? open(base + L".out", Access::Write) : open(output, Access::Append);
    startup.hStdError = open(base + L".err", Access::Write);
    PROCESS_INFORMATION process{};
    long status = -1;
    if (startup.hStdInput != INVALID_HANDLE_VALUE && startup.hStdOutput != INVALID_HANDLE_VALUE &&
        startup.hStdError != INVALID_HANDLE_VALUE &&
        CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                       &process)) {
        // A case that does not end (a batch reading its own output) fails, the rest still run.
        DWORD code = 0;
        if (WaitForSingleObject(process.hProcess, kCaseMilliseconds) != WAIT_OBJECT_0)
            TerminateProcess(process.hProcess, kTimedOut);
        else if (GetExitCodeProcess(process.hProcess, &code))
            status = static_cast<long>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    for (HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    if (!output.empty()) std::ofstream((base + L".out").c_str(), std::ios::binary) << contents(output).substr(before);
    return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const std::wstring program = argv[1];
    const std::wstring dir = argv[2];
    for (int n = 0;; ++n) {
        const std::wstring base = dir + L"\\" + std::to_wstring(n);
        std::ifstream argsFile((base + L".args").c_str(), std::ios::binary);
        if (!argsFile) return 0;
        const std::string args{std::istreambuf_iterator<char>(argsFile), std::istreambuf_iterator<char>()};
        const long status = runCase(program, base, args);
        std::ofstream((base + L".status").c_str()) << status;
    }
}
