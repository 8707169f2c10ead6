// The shipped gascalc-cli run case by case from the table in cases.txt: on
// Linux each case ends with its exit status. With GASCALC_WINDOWS_BUILD set to
// the Windows build's directory (`make test-windows` does that), the .exe runs
// the same cases and random inputs under wine, all in one start of wine, and
// must write the Linux tool's bytes with CR LF line ends, ending the same way;
// and in a console its Russian text must read right.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/version.h"
#include "tests/child_process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using gascalc::testing::execute;
using gascalc::testing::waitFor;

struct Case {
    std::string where;  // cases.txt:LINE, or what made it
    int status = 0;
    std::vector<std::string> args;
    std::string input;
    std::string inputFile;   // a file of the table as standard input, in place of `input`
    std::string outputFile;  // a file of the table standard output is appended to
};

struct Table {
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<Case> cases;
};

struct Word {
    std::string text;
    bool quoted = false;
};

// Words split at spaces; "..." holds spaces and escapes. Empty on a fault.
std::vector<Word> words(const std::string& line, std::string& error) {
    std::vector<Word> all;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        Word w;
        for (; i < line.size() && line[i] != ' '; ++i) {
            if (line[i] != '"') {
                w.text += line[i];
                continue;
            }
            w.quoted = true;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] != '\\') {
                    w.text += line[i];
                    continue;
                }
                const char e = ++i < line.size() ? line[i] : '\0';
                if (e == 'n') w.text += '\n';
                else if (e == 'r') w.text += '\r';
                else if (e == 't') w.text += '\t';
                else if (e == '"' || e == '\\') w.text += e;
                else if (e == 'x' && i + 2 < line.size()) {
                    w.text += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else {
                    error = "unknown escape";
                    return {};
                }
            }
            if (i == line.size()) {
                error = "unterminated quotes";
                return {};
            }
        }
        all.push_back(std::move(w));
    }
    return all;
}

Table readTable(const fs::path& path) {
    Table table;
    std::ifstream file(path);
    if (!file) ADD_FAILURE() << "cannot read " << path;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        const std::string where = path.filename().string() + ":" + std::to_string(number);
        if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') continue;
        std::string error;
        const std::vector<Word> w = words(line, error);
        if (w.empty()) {
            ADD_FAILURE() << where << ": " << error;
            continue;
        }
        if (w[0].text == "file" && !w[0].quoted) {
            if (w.size() != 3) ADD_FAILURE() << where << ": file NAME CONTENT";
            else table.files.emplace_back(w[1].text, w[2].text);
            continue;
        }
        Case c;
        c.where = where;
        if (w[0].quoted || w[0].text.find_first_not_of("0123456789") != std::string::npos) {
            ADD_FAILURE() << where << ": a case begins with its exit status";
            continue;
        }
        c.status = std::stoi(w[0].text);
        std::size_t end = w.size();
        const auto redirect = [&](const char* sign) {
            const bool is = end >= 3 && w[end - 2].text == sign && !w[end - 2].quoted;
            if (is) end -= 2;
            return is;
        };
        if (redirect(">>")) c.outputFile = w[end + 1].text;
        if (redirect("<")) (w[end + 1].quoted ? c.input : c.inputFile) = w[end + 1].text;
        for (std::size_t i = 1; i < end; ++i) c.args.push_back(w[i].text);
        table.cases.push_back(std::move(c));
    }
    return table;
}

std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs a program in `dir` with standard input from `in` and output into
// `out` (appended to it where `append`) and `err`; answers its exit status,
// or -1 when it did not exit within `limit` (it is killed then).
int runProgram(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& in, const fs::path& out,
               const fs::path& err, bool append = false, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int fds[] = {open(in.c_str(), O_RDONLY),
                           open(out.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644),
                           open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)};
        for (int i = 0; i < 3; ++i)
            if (fds[i] < 0 || dup2(fds[i], i) < 0) _exit(126);
        if (chdir(dir.c_str()) != 0) _exit(126);
        execute(argv);
    }
    if (pid < 0) return -1;
    const int status = waitFor(pid, limit);
    if (status == -1 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    return status;
}

// Runs a program on a terminal of its own (where wine gives it a console);
// answers what the terminal showed until the program ended, or until a
// minute without a sign of it. (The terminal itself stays open while wine's
// server lingers, so its end says nothing.)
std::string runOnTerminal(const std::vector<std::string>& argv) {
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        execute(argv);
    }
    std::string shown;
    if (pid < 0) return shown;
    pollfd ready{terminal, POLLIN, 0};
    char buffer[4096];
    bool ended = false;
    for (int quiet = 0; quiet < 600;) {
        if (poll(&ready, 1, 100) > 0) {
            const ssize_t n = read(terminal, buffer, sizeof buffer);
            if (n <= 0) break;
            shown.append(buffer, static_cast<std::size_t>(n));
            quiet = 0;
        } else if (ended) {
            break;  // it has ended and all it wrote is read
        } else {
            ended = waitpid(pid, nullptr, WNOHANG) == pid;
            ++quiet;
        }
    }
    if (!ended && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    close(terminal);
    return shown;
}

struct Ran {
    int status;
    std::string out;
    std::string err;
};

// A directory of its own in the system's temporary directory, removed with
// all it holds when the test ends: the tests write nowhere in the source tree.
class Scratch {
public:
    explicit Scratch(const std::string& name) {
        std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
        path_ = pattern;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The table's files in the scratch directory's folder work/.
void addFiles(const Scratch& scratch, const Table& table) {
    const fs::path work = scratch.path() / "work";
    fs::create_directories(work);
    for (const auto& [file, bytes] : table.files) write(work / fs::path(std::u8string(file.begin(), file.end())), bytes);
}

// A file of the table by its name, in the scratch directory's work/.
fs::path tableFile(const fs::path& dir, const std::string& name) {
    return dir / "work" / fs::path(std::u8string(name.begin(), name.end()));
}

// What a run appended to a file that held `before`.
std::string appended(const std::string& before, const std::string& after) {
    return after.starts_with(before) ? after.substr(before.size()) : "(the file was rewritten) " + after;
}

// Standard output is what the run wrote, or appended to the case's file.
Ran runOnLinux(const Case& c, const fs::path& dir) {
    std::vector<std::string> argv{GASCALC_CLI};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    write(dir / "in", c.input);
    const fs::path in = c.inputFile.empty() ? dir / "in" : tableFile(dir, c.inputFile);
    const fs::path out = c.outputFile.empty() ? dir / "out" : tableFile(dir, c.outputFile);
    const std::string before = c.outputFile.empty() ? "" : contents(out);
    const int status = runProgram(argv, dir / "work", in, out, dir / "err", !c.outputFile.empty());
    return {status, appended(before, contents(out)), contents(dir / "err")};
}

// What the Windows build writes where the Linux tool writes `text`: each line
// feed preceded by a CR, except inside a double-quoted CSV field.
std::string windowsLineEnds(const std::string& text, bool csv) {
    std::string crlf;
    bool quoted = false;
    for (const char c : text) {
        if (csv && c == '"') quoted = !quoted;
        if (c == '\n' && !quoted) crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// A Windows path to the same file, through wine's drive Z: (the root).
std::string onDriveZ(const fs::path& path) {
    std::string s = "Z:" + fs::absolute(path).string();
    for (char& c : s)
        if (c == '/') c = '\\';
    return s;
}

// Random inputs written as people type them, a few failing: per method one
// batch of `rows` rows and `singles` single runs with every intermediate value.
// Their exit status is -1: 0 or 1, whichever the Linux tool gives.
std::vector<Case> randomCases(int rows, int singles) {
    struct Column {
        const char* name;
        double low, high;
    };
    const struct {
        const char* method;
        std::vector<Column> columns;
    } methods[] = {
        {"gost", {{"pbar", 700, 800}, {"pgauge", 0, 20}, {"t", -30, 60}, {"co2", 0, 0.2}}},
        {"gerg91",
         {{"pbar", 0.09, 0.11}, {"pgauge", 0, 15}, {"t", -30, 70}, {"density", 0.65, 1}, {"co2", 0, 20}, {"n2", 0, 20}}},
        {"nx19",
         {{"pbar", 0.9, 1.1}, {"pgauge", 0, 120}, {"t", -30, 70}, {"density", 0.65, 1}, {"co2", 0, 15}, {"n2", 0, 15}}},
    };
    std::mt19937 random(20261213);
    const auto number = [&](const Column& c) {
        char text[64];
        const int decimals = std::uniform_int_distribution(0, 12)(random);
        std::snprintf(text, sizeof text, "%.*f", decimals, std::uniform_real_distribution(c.low, c.high)(random));
        return std::string(text);
    };
    const auto precision = [&] {
        const int p = std::uniform_int_distribution(-1, 10)(random);
        return p < 0 ? std::string() : std::to_string(p);
    };
    std::vector<Case> cases;
    for (const auto& m : methods) {
        const std::string where = std::string("random ") + m.method;
        std::string csv;
        for (const Column& c : m.columns) csv += std::string(c.name) + ",";
        csv += "precision\n";
        for (int r = 0; r < rows; ++r) {
            for (const Column& c : m.columns) csv += number(c) + ",";
            csv += precision() + "\n";
        }
        cases.push_back({where + " batch", -1, {m.method, "--batch"}, csv, {}, {}});
        for (int n = 0; n < singles; ++n) {
            Case single{where + " --details", -1, {m.method, "--details"}, "", {}, {}};
            for (const Column& c : m.columns) single.args.insert(single.args.end(), {std::string("--") + c.name, number(c)});
            if (const std::string p = precision(); !p.empty()) single.args.insert(single.args.end(), {"--precision", p});
            cases.push_back(std::move(single));
        }
    }
    return cases;
}

TEST(CaseTable, EachCaseEndsWithItsStatusOnLinux) {
    const Table table = readTable(GASCALC_CASES);
    ASSERT_FALSE(table.cases.empty());
    const Scratch scratch("gascalc-cases");
    addFiles(scratch, table);
    const fs::path& dir = scratch.path();
    for (const Case& c : table.cases) {
        const Ran ran = runOnLinux(c, dir);
        EXPECT_EQ(ran.status, c.status) << c.where << "\n" << ran.err;
        // A usage error writes no results; any fault is explained, on stderr or in the batch's error column.
        if (c.status == 2) {
            EXPECT_EQ(ran.out, "") << c.where;
        }
        if (c.status != 0) {
            EXPECT_NE(ran.err + ran.out, "") << c.where;
        }
    }
}

// The Windows build that GASCALC_WINDOWS_BUILD names, and wine to run it in
// a prefix of its own; nothing when the variable is not set.
struct Wine {
    fs::path build;
    std::string wine;
    std::string program() const { return (build / "bin" / "gascalc-cli.exe").string(); }
};

std::optional<Wine> windowsBuild() {
    const char* build = std::getenv("GASCALC_WINDOWS_BUILD");
    if (build == nullptr) return std::nullopt;
    const fs::path dir = fs::absolute(build);
    setenv("WINEPREFIX", (dir / "wineprefix").c_str(), 1);  // made on the first start, kept for later runs
    setenv("WINEDEBUG", "-all", 1);
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);  // no offer to install Mono or Gecko
    setenv("LC_ALL", "C.UTF-8", 1);  // wine reads file names and a terminal in the locale's character set
    const char* wineVariable = std::getenv("WINE");
    Wine wine{dir, wineVariable != nullptr ? wineVariable : "/usr/lib/wine/wine64"};
    // A prefix made by the first program a test starts may not start that
    // program's children yet; one made beforehand does.
    if (!fs::exists(dir / "wineprefix" / "drive_c" / "windows"))
        runProgram({wine.wine, "wineboot", "--init"}, dir, "/dev/null", "/dev/null", "/dev/null");
    return wine;
}

constexpr const char* kNoWindowsBuild = "GASCALC_WINDOWS_BUILD not set: `make test-windows` runs this";

TEST(OnWindows, TheToolWritesWhatTheLinuxToolWrites) {
    const std::optional<Wine> windows = windowsBuild();
    if (!windows) GTEST_SKIP() << kNoWindowsBuild;

    const Table table = readTable(GASCALC_CASES);
    std::vector<Case> cases = table.cases;
    for (Case& c : randomCases(200, 4)) cases.push_back(std::move(c));

    const Scratch scratch("gascalc-cases-windows");
    addFiles(scratch, table);
    const fs::path& dir = scratch.path();
    std::vector<Ran> onLinux;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        onLinux.push_back(runOnLinux(cases[n], dir));
        std::string args;
        for (const std::string& a : cases[n].args) args += a + '\0';
        write(dir / (std::to_string(n) + ".args"), args);
        write(dir / (std::to_string(n) + ".in"), cases[n].input);
        if (!cases[n].inputFile.empty()) write(dir / (std::to_string(n) + ".stdin"), cases[n].inputFile);
        if (!cases[n].outputFile.empty()) write(dir / (std::to_string(n) + ".stdout"), cases[n].outputFile);
    }
    const int status = runProgram({windows->wine, (windows->build / "bin" / "windows_case_runner.exe").string(),
                                   onDriveZ(windows->program()), onDriveZ(dir)},
                                  dir / "work", "/dev/null", dir / "wine.out", dir / "wine.err", false,
                                  std::chrono::minutes(20));
    ASSERT_EQ(status, 0) << contents(dir / "wine.out") << contents(dir / "wine.err");

    for (std::size_t n = 0; n < cases.size(); ++n) {
        const std::string base = (dir / std::to_string(n)).string();
        const Case& c = cases[n];
        const Ran& expected = onLinux[n];
        if (c.status >= 0) {
            EXPECT_EQ(expected.status, c.status) << c.where;
        } else {
            EXPECT_TRUE(expected.status == 0 || expected.status == 1) << c.where << "\n" << expected.err;
            EXPECT_NE(expected.out + expected.err, "") << c.where;
        }
        EXPECT_EQ(contents(base + ".status"), std::to_string(expected.status)) << c.where;
        EXPECT_EQ(contents(base + ".out"), windowsLineEnds(expected.out, true)) << c.where;
        EXPECT_EQ(contents(base + ".err"), windowsLineEnds(expected.err, false)) << c.where;
    }
}

// A console gets the text itself, not UTF-8 bytes it would read in its code
// page (437 under wine, 866 on a Russian Windows): Russian reads right, both
// the program's messages and an argument echoed back.
TEST(OnWindows, AConsoleShowsRussianTextAsSuch) {
    const std::optional<Wine> windows = windowsBuild();
    if (!windows) GTEST_SKIP() << kNoWindowsBuild;
    const std::string failure = runOnTerminal({windows->wine, windows->program(), "gerg91", "--pgauge", "15", "--t", "2"});
    EXPECT_NE(failure.find("String-Debug: Ошибка вычисления в элементе MathParser Обнаружена в позиции 30"),
              std::string::npos) << failure;
    const std::string usage = runOnTerminal({windows->wine, windows->program(), "gost", "--t", "два"});
    EXPECT_NE(usage.find("--t: 'два' is not a number"), std::string::npos) << usage;
}

// What a Windows user unpacks: the tool (stripped, and the same tool still),
// a README and the licence, both with CR LF line ends.
TEST(OnWindows, ThePackageHoldsTheToolAReadmeAndTheLicence) {
    const std::optional<Wine> windows = windowsBuild();
    if (!windows) GTEST_SKIP() << kNoWindowsBuild;
    const std::string name = std::string("gascalc-cli-") + GASCALC_VERSION + "-win64";
    const Scratch scratch("gascalc-windows-package");
    const fs::path& dir = scratch.path();
    ASSERT_EQ(runProgram({GASCALC_CMAKE, "-E", "tar", "xf", (windows->build / (name + ".zip")).string()}, dir,
                         "/dev/null", dir / "tar.out", dir / "tar.err"),
              0) << contents(dir / "tar.err");

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir / name)) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"LICENCE.txt", "README.txt", "gascalc-cli.exe"}));

    const std::string readme = contents(dir / name / "README.txt");
    EXPECT_EQ(readme.rfind(std::string("gascalc-cli ") + GASCALC_VERSION + " for Windows", 0), 0u) << readme;
    for (const char* example : {"gascalc-cli gerg91 --batch rows.csv > results.csv", "$LASTEXITCODE"})
        EXPECT_NE(readme.find(example), std::string::npos) << example;
    std::string lf = readme;
    std::erase(lf, '\r');
    EXPECT_EQ(readme, windowsLineEnds(lf, false));
    EXPECT_EQ(contents(dir / name / "LICENCE.txt"), windowsLineEnds(contents(GASCALC_LICENCE), false));

    const int status = runProgram({windows->wine, (dir / name / "gascalc-cli.exe").string(), "--version"}, dir,
                                  "/dev/null", dir / "version.out", dir / "version.err");
    EXPECT_EQ(status, 0) << contents(dir / "version.err");
    EXPECT_EQ(contents(dir / "version.out"), std::string("gascalc-cli ") + GASCALC_VERSION + "\r\n");
}

}  // namespace
