#include "tests/windows/wine_session.h"

#include "tests/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace gascalc::testing {

namespace {

using Clock = std::chrono::steady_clock;

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (waitFor(pid, std::chrono::seconds(5)) == -1 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
}

// Waits for every process of the prefix to end, and ends them after half a minute.
void endPrefix(const std::string& wine) {
    const std::string wineserver = (fs::path(wine).parent_path() / "wineserver").string();
    if (run({wineserver, "-w"}, 30).status != 0) run({wineserver, "-k"}, 30);
}

// The prefix as a Windows desktop: wine's own fonts (Debian's fonts-wine)
// where Windows keeps its fonts, so the program gets Tahoma for "MS Shell
// Dlg" as on Windows (wine would fall back to another face); and windows
// framed by wine itself, as Windows frames them, since no window manager runs
// on the display (wine would wait for one on every window it hides).
void prepare(const fs::path& prefix, const std::string& wine) {
    std::ifstream user(prefix / "user.reg");
    const std::string settings{std::istreambuf_iterator<char>(user), std::istreambuf_iterator<char>()};
    const std::size_t driver = settings.find("[Software\\\\Wine\\\\X11 Driver]");
    const std::size_t managed = settings.find("\"Managed\"=\"N\"", driver);
    if (driver == std::string::npos || managed == std::string::npos || managed > settings.find("\n[", driver))
        run({wine, "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed", "/d", "N", "/f"}, 120);
    const fs::path fonts = prefix / "drive_c" / "windows" / "Fonts";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/usr/share/wine/fonts", error)) {
        const fs::path link = fonts / entry.path().filename();
        if (!fs::exists(link, error)) fs::create_symlink(entry.path(), link, error);
    }
}

}  // namespace

std::optional<WindowsBuild> windowsBuild() {
    const char* build = std::getenv("GASCALC_WINDOWS_BUILD");
    if (build == nullptr) return std::nullopt;
    const fs::path dir = fs::absolute(build);
    setenv("WINEPREFIX", (dir / "wineprefix").c_str(), 1);  // made on the first start, kept for later runs
    setenv("WINEDEBUG", "-all", 1);
    // No offer to install Mono or Gecko, and no web browser started by the banner.
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=;winebrowser.exe=d", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    const char* wine = std::getenv("WINE");
    return WindowsBuild{dir, wine != nullptr ? wine : "/usr/lib/wine/wine64"};
}

std::string onDriveZ(const fs::path& path) {
    std::string s = "Z:" + fs::absolute(path).string();
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

Ran run(const std::vector<std::string>& argv, int seconds, const fs::path& dir) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        if (in < 0 || dup2(in, 0) < 0 || dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0) _exit(126);
        close(out[0]);
        close(err[0]);
        if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
        execute(argv);
    }
    close(out[1]);
    close(err[1]);
    Ran ran;
    pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    int open = 2;
    while (open > 0 && Clock::now() < deadline) {
        if (poll(fds, 2, 100) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? ran.out : ran.err).append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    ran.status = waitFor(pid, std::chrono::duration<double>(std::max(left, 0.1)));
    if (ran.status == -1 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    return ran;
}

WineSession::WineSession(const WindowsBuild& build, std::string name) : build_(build), name_(std::move(name)) {
    char scratch[] = "/tmp/gascalc-windows-XXXXXX";
    if (mkdtemp(scratch) == nullptr) throw StepFailed("cannot make a scratch directory");
    scratch_ = scratch;

    // A display of our own: Xvfb writes its number once it accepts clients.
    int number[2];
    if (pipe(number) != 0) throw StepFailed("no pipe");
    xvfb_ = fork();
    if (xvfb_ == 0) {
        close(number[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execute({"Xvfb", "-displayfd", std::to_string(number[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    }
    close(number[1]);
    std::string shown;
    pollfd ready{number[0], POLLIN, 0};
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (shown.find('\n') == std::string::npos && Clock::now() < deadline) {
        if (poll(&ready, 1, 100) <= 0) continue;
        char c[16];
        const ssize_t n = read(number[0], c, sizeof c);
        if (n <= 0) break;
        shown.append(c, static_cast<std::size_t>(n));
    }
    close(number[0]);
    if (shown.find('\n') == std::string::npos) throw StepFailed("Xvfb did not start");
    display_ = std::stoi(shown);
    setenv("DISPLAY", display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");

    // The tool's case table runs in the same prefix: a desktop its programs
    // left, made with no display, would take this session's windows.
    endPrefix(build_.wine);
    const fs::path prefix = std::getenv("WINEPREFIX");
    if (!fs::exists(prefix / "drive_c" / "windows")) {
        step("making the wine prefix");
        if (run({build_.wine, "wineboot", "--init"}, 300).status != 0) fail("wineboot could not make " + prefix.string());
    }
    prepare(prefix, build_.wine);

    step("starting the probe");
    int to[2], from[2];
    if (pipe(to) != 0 || pipe(from) != 0) fail("no pipe");
    probe_ = fork();
    if (probe_ == 0) {
        const int log = open((scratch_ / "probe.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (dup2(to[0], 0) < 0 || dup2(from[1], 1) < 0 || dup2(log, 2) < 0) _exit(126);
        close(to[1]);
        close(from[0]);
        execute({build_.wine, build_.bin("windows_probe.exe").string()});
    }
    close(to[0]);
    close(from[1]);
    toProbe_ = to[1];
    fromProbe_ = from[0];
    signal(SIGPIPE, SIG_IGN);
    ask("windows", 120);  // answers "fail no program started" once it runs
}

WineSession::~WineSession() {
    if (probe_ > 0) {
        const std::string quit = "quit\n";
        if (write(toProbe_, quit.data(), quit.size()) < 0) {}
        close(toProbe_);
        if (waitFor(probe_, std::chrono::seconds(20)) == -1) stop(probe_);
        close(fromProbe_);
    }
    // Every process of the prefix ends (the probe has ended what it started)
    // before the display server does.
    endPrefix(build_.wine);
    stop(xvfb_);
    if (!failed_) fs::remove_all(scratch_);
}

void WineSession::beginTest(std::string name) {
    name_ = std::move(name);
    step_ = "starting";
}

void WineSession::endPrograms() {
    try {
        ask("end");
    } catch (const StepFailed&) {
        // The failure is reported already; the next test finds the probe as it is.
    }
}

void WineSession::fail(const std::string& what) {
    failed_ = true;
    std::string file = name_ + "-" + step_ + ".png";
    for (char& c : file)
        if (c == ' ' || c == '/' || c == '"') c = '_';
    picture(scratch_ / file);
    throw StepFailed(step_ + ": " + what + "\n  (the screen then: " + (scratch_ / file).string() + ")");
}

std::string WineSession::ask(const std::string& command, int seconds) {
    const std::string line = command + "\n";
    if (write(toProbe_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        fail("the probe has ended; it was asked: " + command);
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    pollfd ready{fromProbe_, POLLIN, 0};
    std::size_t end;
    while ((end = pending_.find('\n')) == std::string::npos) {
        if (Clock::now() >= deadline) fail("no answer within " + std::to_string(seconds) + " s to: " + command);
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fromProbe_, buffer, sizeof buffer);
        if (n <= 0) fail("the probe has ended; it was asked: " + command);
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
    std::string answer = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    if (answer == "ok") return {};
    if (answer.rfind("ok ", 0) == 0) return answer.substr(3);
    if (command == "windows" && answer == "fail no program started") return {};
    fail(command + ": " + answer);
}

void WineSession::runX(const std::vector<std::string>& argv) {
    const Ran ran = run(argv, 20);
    if (ran.status != 0) fail(argv[0] + " " + argv[1] + " failed: " + ran.err);
}

// The display server takes the move and the click in order; no waiting for
// the move (xdotool waits long when the pointer is already there).
void WineSession::moveTo(int x, int y) { runX({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}); }

void WineSession::clickAt(int x, int y, int button) {
    runX({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

void WineSession::keys(const std::vector<std::string>& keys) {
    std::vector<std::string> argv{"xdotool", "key", "--delay", "60"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    runX(argv);
}

bool WineSession::within(double seconds, const std::function<bool()>& holds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (holds()) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void WineSession::picture(const fs::path& file, const std::string& area) {
    std::vector<std::string> argv{"import", "-window", "root"};
    if (!area.empty()) argv.insert(argv.end(), {"-crop", area});
    argv.push_back(file.string());
    run(argv, 30);
}

std::vector<unsigned char> WineSession::pixels(int x, int y, int width, int height) {
    const Ran ran = run({"import", "-window", "root", "-crop",
                         std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" +
                             std::to_string(y),
                         "-depth", "8", "rgb:-"},
                        30);
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    if (ran.status != 0 || ran.out.size() != size) fail("cannot read the screen: " + ran.err);
    return {ran.out.begin(), ran.out.end()};
}

}  // namespace gascalc::testing
