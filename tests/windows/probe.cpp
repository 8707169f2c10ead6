// Drives a Windows program from outside, as the tests under wine need it: it
// starts the program, finds its windows and controls, reads their texts
// (WM_GETTEXT), types (WM_SETTEXT), clicks buttons (BM_CLICK), moves scroll
// bars (WM_VSCROLL, as the bar itself reports a click on an arrow), answers
// message boxes and tells where things are on the screen, so that the test
// can click and type there for real.
//
//   windows_probe.exe        (commands on standard input, one per line)
//
// Each command gets one line back: "ok ..." or "fail ..." saying what went
// wrong and what the probe saw. Every wait is bounded. Points are client
// coordinates of the program's main window; the control at a point is the
// one on view there (the topmost shown window at it, at any depth), as the
// user would hit it. Texts are UTF-8; in answers, a line break is shown as
// \n and a tab as \t.
//
//   start MS PATH.exe [ARG]        start PATH.exe (one optional argument), wait up to MS
//                                  for its first window, and for it to wait for input:
//                                  "ok ID MILLISECONDS HWND" (the main window, or a
//                                  message box when it has none)
//   use ID                         work with program ID (the last started by default)
//   windows                        its shown top-level windows: hwnd, owner, class, caption, rect
//   window MS CAPTION              wait for a shown window of it with that caption (not
//                                  the main window; the frontmost): "ok HWND LEFT TOP RIGHT BOTTOM"
//   text X Y                       the text of the control on view at the point
//   at X Y                         "ok CLASS CONTROL_LEFT CONTROL_TOP" of that control
//   memo HWND                      "ok scroll|noscroll TEXT" of the edit box inside window HWND
//   size HWND|main                 the size of a window's client area
//   rect HWND|main                 "ok LEFT TOP RIGHT BOTTOM" of a window on the screen
//   box                            "ok CAPTION: TEXT | OKX OKY" of a message box up now
//   selection X Y                  "ok START END" of the edit box on view at the point
//   type X Y TEXT                  WM_SETTEXT into the edit box on view at the point
//   click X Y                      BM_CLICK on the button there; every message box
//                                  it raises is read and closed with OK:
//                                  "ok MILLISECONDS BOXES[ | CAPTION: TEXT]..."
//   press X Y                      BM_CLICK, leaving a message box it raises open:
//                                  "ok done MILLISECONDS" or "ok box CAPTION: TEXT | OKX OKY"
//   wait MS                        after press: the same answer once the click is
//                                  done or raises its next box
//   scroll X Y up|down N           N clicks on the scroll bar's arrow
//   screen X Y                     the screen point of a client point
//   tab I                          screen centre of tab I of the tab row; "selected" for the selected one
//   menu I                         screen rectangle of item I of the main window's menu bar
//   focus                          "ok CLASS LEFT TOP" of the control with the focus, or "ok none"
//   tip MS                         wait up to MS for a tooltip of the program to show:
//                                  "ok TEXT", or "ok none" when none shows
//   close                          ask the main window to close (WM_CLOSE)
//   exit MS                        wait for the program to end: "ok STATUS"
//   string ID PATH                 string resource ID of the program file PATH
//   version PATH                   "ok VERSION PRODUCT" from its version resource
//   awareness                      the main window's pixel density awareness:
//                                  "ok 2" for per-monitor (the program scales its windows)
//   end                            end every program started that still runs
//   quit                           end them, and the probe
#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <chrono>
#include <deque>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/text.h"

namespace {

using gascalc::platform::win32::wide;
using gascalc::platform::win32::narrow;

using Clock = std::chrono::steady_clock;



// One line of an answer: line breaks and tabs written out.
std::string oneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        if (c == '\r') continue;
        if (c == '\n') line += "\\n";
        else if (c == '\t') line += "\\t";
        else line += c;
    }
    return line;
}

// Another process's window text (WM_GETTEXT is carried across processes).
std::string textOf(HWND hwnd) {
    wchar_t buffer[65536];
    const LRESULT n = SendMessageW(hwnd, WM_GETTEXT, sizeof buffer / sizeof buffer[0], reinterpret_cast<LPARAM>(buffer));
    return narrow(std::wstring(buffer, static_cast<std::size_t>(n)));
}

std::string classOf(HWND hwnd) {
    wchar_t name[256];
    const int n = GetClassNameW(hwnd, name, 256);
    return narrow(std::wstring(name, static_cast<std::size_t>(n)));
}

std::string rectText(const RECT& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

struct Program {
    PROCESS_INFORMATION process{};
    HWND main = nullptr;
};

std::deque<Program> programs;
Program* current = nullptr;

std::vector<HWND> topWindows(DWORD processId) {
    struct Search {
        DWORD id;
        std::vector<HWND> found;
    } search{processId, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            if (owner == s->id && IsWindowVisible(hwnd)) s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string describeWindows(DWORD processId) {
    std::string all;
    for (HWND hwnd : topWindows(processId)) {
        RECT r;
        GetWindowRect(hwnd, &r);
        all += (all.empty() ? "" : "; ") + std::to_string(reinterpret_cast<std::uintptr_t>(hwnd)) + " owner " +
               std::to_string(reinterpret_cast<std::uintptr_t>(GetWindow(hwnd, GW_OWNER))) + " " + classOf(hwnd) +
               " '" + oneLine(textOf(hwnd)) + "' " + rectText(r);
    }
    return all.empty() ? "no window shown" : all;
}

// Polls `found` every 10 ms until it answers true or `ms` have passed.
bool within(int ms, const std::function<bool()>& found) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (found()) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

long millisecondsSince(Clock::time_point start) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The control on view at a client point of the main window: from the main
// window down, the topmost shown child holding the point.
HWND controlAt(int x, int y) {
    POINT screen{x, y};
    ClientToScreen(current->main, &screen);
    HWND at = current->main;
    for (;;) {
        POINT p = screen;
        ScreenToClient(at, &p);
        const HWND child = ChildWindowFromPointEx(at, p, CWP_SKIPINVISIBLE);
        if (child == nullptr || child == at) return at;
        at = child;
    }
}

// A message box of the program: its caption, its text and its OK button.
struct Box {
    HWND window = nullptr;
    std::string caption, text;
    HWND ok = nullptr;
};

Box findBox() {
    Box box;
    for (HWND hwnd : topWindows(current->process.dwProcessId)) {
        if (classOf(hwnd) != "#32770") continue;
        box.window = hwnd;
        box.caption = textOf(hwnd);
        EnumChildWindows(
            hwnd,
            [](HWND child, LPARAM data) -> BOOL {
                auto* b = reinterpret_cast<Box*>(data);
                const std::string cls = classOf(child);
                if (cls == "Static" && b->text.empty()) b->text = textOf(child);
                if (cls == "Button" && GetDlgCtrlID(child) == IDOK) b->ok = child;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&box));
        return box;
    }
    return box;
}

// A click sent from a thread of its own, so that a message box it raises
// (which keeps the click from returning) can be seen and answered meanwhile.
struct PendingClick {
    std::thread thread;
    Clock::time_point start;
    HANDLE done = nullptr;
    bool active() const { return done != nullptr; }
};
PendingClick pending;

void beginClick(HWND button) {
    pending.done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    pending.start = Clock::now();
    pending.thread = std::thread([button, done = pending.done] {
        SendMessageW(button, BM_CLICK, 0, 0);
        SetEvent(done);
    });
}

void endClick() {
    pending.thread.join();
    CloseHandle(pending.done);
    pending.done = nullptr;
}

// Waits until the pending click is done (true) or a message box is up (false, `box` filled).
bool clickDoneOrBox(int ms, Box& box, bool& timedOut) {
    timedOut = !within(ms, [&] {
        if (WaitForSingleObject(pending.done, 0) == WAIT_OBJECT_0) return true;
        box = findBox();
        return box.window != nullptr && !box.text.empty();
    });
    return !timedOut && box.window == nullptr;
}

std::string boxText(const Box& box) { return box.caption + ": " + oneLine(box.text); }

class Answer {
public:
    explicit Answer(std::string& line) : line_(line) {}
    void ok(const std::string& what = {}) { line_ = "ok" + (what.empty() ? "" : " " + what); }
    void fail(const std::string& what) { line_ = "fail " + what; }

private:
    std::string& line_;
};

// After a press: the click is done, or it raised a message box, left open.
void awaitClick(int ms, Answer answer) {
    Box box;
    bool timedOut = false;
    if (clickDoneOrBox(ms, box, timedOut)) {
        const long elapsed = millisecondsSince(pending.start);
        endClick();
        return answer.ok("done " + std::to_string(elapsed));
    }
    if (timedOut) return answer.fail("the click neither ended nor raised a box in " + std::to_string(ms) + " ms");
    RECT r;
    GetWindowRect(box.ok, &r);
    answer.ok("box " + boxText(box) + " | " + std::to_string((r.left + r.right) / 2) + " " +
              std::to_string((r.top + r.bottom) / 2));
}

void start(std::istringstream& in, Answer answer) {
    int ms = 0;
    std::string rest;
    in >> ms;
    std::getline(in >> std::ws, rest);
    // The path may hold blanks; it ends with ".exe".
    std::string lower = rest;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t end = lower.find(".exe");
    const std::string path = rest.substr(0, end == std::string::npos ? rest.size() : end + 4);
    std::string argument = end == std::string::npos ? std::string() : rest.substr(end + 4);
    argument.erase(0, argument.find_first_not_of(' '));
    std::wstring commandLine = L"\"" + wide(path) + L"\"";
    if (!argument.empty()) commandLine += L" " + wide(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    Program program;
    const auto begin = Clock::now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &program.process)) {
        answer.fail("cannot start " + path + ": error " + std::to_string(GetLastError()));
        return;
    }
    programs.push_back(program);
    current = &programs.back();
    const DWORD id = current->process.dwProcessId;
    HWND first = nullptr;
    const bool shown = within(ms, [&] {
        for (HWND hwnd : topWindows(id)) {
            if (GetWindow(hwnd, GW_OWNER) != nullptr) continue;
            if (classOf(hwnd) != "#32770") current->main = hwnd;
            else if (first == nullptr) first = hwnd;
        }
        if (current->main != nullptr) first = current->main;
        return first != nullptr;
    });
    // Shown, and painted: the program waits for input.
    if (shown) WaitForInputIdle(current->process.hProcess, static_cast<DWORD>(ms));
    const long elapsed = millisecondsSince(begin);
    if (!shown) {
        DWORD status = 0;
        GetExitCodeProcess(current->process.hProcess, &status);
        answer.fail("no main window after " + std::to_string(ms) + " ms (" +
                    (status == STILL_ACTIVE ? std::string("still running") : "ended with " + std::to_string(status)) +
                    "); saw: " + describeWindows(id));
        return;
    }
    answer.ok(std::to_string(programs.size() - 1) + " " + std::to_string(elapsed) + " " +
              std::to_string(reinterpret_cast<std::uintptr_t>(first)));
}

// What a program file holds: a string of its string table, or its version.
void readResources(const std::string& verb, std::istringstream& in, Answer answer) {
    std::string id, path;
    if (verb == "string") in >> id;
    std::getline(in >> std::ws, path);
    const std::wstring file = wide(path);
    if (verb == "string") {
        const HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        const wchar_t* text = nullptr;
        const int length = module ? LoadStringW(module, static_cast<UINT>(std::stoul(id)), reinterpret_cast<LPWSTR>(&text), 0) : 0;
        const std::string found = narrow(std::wstring(text ? text : L"", static_cast<std::size_t>(length)));
        if (module) FreeLibrary(module);
        if (length == 0) return answer.fail("no string " + id + " in " + path);
        return answer.ok(found);
    }
    DWORD ignored = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(file.c_str(), &ignored));
    if (info.empty() || !GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(info.size()), info.data()))
        return answer.fail("no version resource in " + path);
    const auto value = [&](const wchar_t* name) {
        void* text = nullptr;
        UINT length = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
        if (!VerQueryValueW(info.data(), key.c_str(), &text, &length) || length == 0) return std::string("-");
        return narrow(static_cast<const wchar_t*>(text));
    };
    answer.ok(value(L"ProductVersion") + " " + value(L"ProductName"));
}

// Ends every program started that still runs, and forgets them all.
void endAll() {
    for (const Program& program : programs) {
        if (WaitForSingleObject(program.process.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(program.process.hProcess, 1);
            WaitForSingleObject(program.process.hProcess, 5000);
        }
        CloseHandle(program.process.hThread);
        CloseHandle(program.process.hProcess);
    }
    if (pending.active()) endClick();
    programs.clear();
    current = nullptr;
}

void command(const std::string& line, std::string& reply) {
    Answer answer(reply);
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "start") return start(in, answer);
    if (verb == "string" || verb == "version") return readResources(verb, in, answer);
    if (verb == "quit") return answer.ok();
    if (verb == "end") {
        endAll();
        return answer.ok();
    }
    if (current == nullptr) return answer.fail("no program started");
    const DWORD id = current->process.dwProcessId;
    if (verb == "use") {
        std::size_t n = 0;
        in >> n;
        if (n >= programs.size()) return answer.fail("no program " + std::to_string(n));
        current = &programs[n];
        return answer.ok();
    }
    if (verb == "windows") return answer.ok(describeWindows(id));
    if (verb == "window") {
        int ms = 0;
        std::string caption;
        in >> ms;
        std::getline(in >> std::ws, caption);
        HWND found = nullptr;
        within(ms, [&] {
            for (HWND hwnd : topWindows(id)) {
                if (hwnd != current->main && textOf(hwnd) == caption) {
                    found = hwnd;
                    break;
                }
            }
            return found != nullptr;
        });
        if (found == nullptr) return answer.fail("no window '" + caption + "'; saw: " + describeWindows(id));
        RECT r;
        GetWindowRect(found, &r);
        return answer.ok(std::to_string(reinterpret_cast<std::uintptr_t>(found)) + " " + rectText(r));
    }
    if (verb == "memo") {
        std::uintptr_t handle = 0;
        in >> handle;
        HWND edit = FindWindowExW(reinterpret_cast<HWND>(handle), nullptr, L"Edit", nullptr);
        if (edit == nullptr) return answer.fail("no edit box in that window");
        const bool scroll = GetWindowLongPtrW(edit, GWL_STYLE) & WS_VSCROLL;
        return answer.ok(std::string(scroll ? "scroll " : "noscroll ") + oneLine(textOf(edit)));
    }
    if (verb == "box") {
        const Box box = findBox();
        if (box.window == nullptr) return answer.fail("no message box; saw: " + describeWindows(id));
        RECT r;
        GetWindowRect(box.ok, &r);
        return answer.ok(boxText(box) + " | " + std::to_string((r.left + r.right) / 2) + " " +
                         std::to_string((r.top + r.bottom) / 2));
    }
    if (verb == "exit") {
        int ms = 0;
        in >> ms;
        if (WaitForSingleObject(current->process.hProcess, static_cast<DWORD>(ms)) != WAIT_OBJECT_0)
            return answer.fail("still running after " + std::to_string(ms) + " ms; windows: " + describeWindows(id));
        DWORD status = 0;
        GetExitCodeProcess(current->process.hProcess, &status);
        return answer.ok(std::to_string(status));
    }
    if (current->main == nullptr || !IsWindow(current->main)) return answer.fail("the main window is gone");
    if (verb == "size" || verb == "rect") {
        std::string which;
        in >> which;
        const HWND hwnd = which == "main" ? current->main : reinterpret_cast<HWND>(std::stoull(which));
        RECT r;
        if (verb == "rect" ? !GetWindowRect(hwnd, &r) : !GetClientRect(hwnd, &r)) return answer.fail("no window " + which);
        return answer.ok(verb == "rect" ? rectText(r) : std::to_string(r.right) + " " + std::to_string(r.bottom));
    }
    if (verb == "close") {
        PostMessageW(current->main, WM_CLOSE, 0, 0);
        return answer.ok();
    }
    if (verb == "awareness") {
        return answer.ok(std::to_string(
            GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(current->main))));
    }
    if (verb == "focus") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(current->main, nullptr), &info) || info.hwndFocus == nullptr)
            return answer.ok("none");
        RECT r;
        GetWindowRect(info.hwndFocus, &r);
        MapWindowPoints(HWND_DESKTOP, current->main, reinterpret_cast<POINT*>(&r), 2);
        return answer.ok(classOf(info.hwndFocus) + " " + std::to_string(r.left) + " " + std::to_string(r.top));
    }
    if (verb == "tip") {
        int ms = 0;
        in >> ms;
        HWND tip = nullptr;
        within(ms, [&] {
            for (HWND hwnd : topWindows(id))
                if (classOf(hwnd) == narrow(TOOLTIPS_CLASSW)) tip = hwnd;
            return tip != nullptr;
        });
        return answer.ok(tip == nullptr ? "none" : oneLine(textOf(tip)));
    }
    if (verb == "menu") {
        int item = 0;
        in >> item;
        RECT r;
        if (!GetMenuItemRect(current->main, GetMenu(current->main), static_cast<UINT>(item), &r))
            return answer.fail("no menu item " + std::to_string(item));
        return answer.ok(rectText(r));
    }
    if (verb == "tab") {
        std::string which;
        in >> which;
        HWND row = FindWindowExW(current->main, nullptr, WC_TABCONTROLW, nullptr);
        if (row == nullptr) return answer.fail("no tab row");
        if (which == "selected") return answer.ok(std::to_string(SendMessageW(row, TCM_GETCURSEL, 0, 0)));
        // The rectangle is written by the program into its own memory.
        void* remote = VirtualAllocEx(current->process.hProcess, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
        RECT r{};
        const bool got = remote != nullptr &&
                         SendMessageW(row, TCM_GETITEMRECT, std::stoul(which), reinterpret_cast<LPARAM>(remote)) &&
                         ReadProcessMemory(current->process.hProcess, remote, &r, sizeof r, nullptr);
        if (remote != nullptr) VirtualFreeEx(current->process.hProcess, remote, 0, MEM_RELEASE);
        if (!got) return answer.fail("no tab " + which);
        POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(row, &centre);
        return answer.ok(std::to_string(centre.x) + " " + std::to_string(centre.y));
    }
    if (verb == "wait") {
        int ms = 0;
        in >> ms;
        if (!pending.active()) return answer.fail("no click pending");
        return awaitClick(ms, answer);
    }

    int x = 0, y = 0;
    if (!(in >> x >> y)) return answer.fail("a point is wanted: " + line);
    if (verb == "screen") {
        POINT p{x, y};
        ClientToScreen(current->main, &p);
        return answer.ok(std::to_string(p.x) + " " + std::to_string(p.y));
    }
    const HWND control = controlAt(x, y);
    const std::string cls = classOf(control);
    if (verb == "text") return answer.ok(oneLine(textOf(control)));
    if (verb == "selection") {
        if (cls != "Edit") return answer.fail("no edit box at the point (" + cls + ")");
        const auto selection = static_cast<DWORD>(SendMessageW(control, EM_GETSEL, 0, 0));
        return answer.ok(std::to_string(LOWORD(selection)) + " " + std::to_string(HIWORD(selection)));
    }
    if (verb == "at") {
        RECT r;
        GetWindowRect(control, &r);
        MapWindowPoints(HWND_DESKTOP, current->main, reinterpret_cast<POINT*>(&r), 2);
        return answer.ok(cls + " " + std::to_string(r.left) + " " + std::to_string(r.top));
    }
    if (verb == "type") {
        std::string text;
        std::getline(in >> std::ws, text);
        if (cls != "Edit" || (GetWindowLongPtrW(control, GWL_STYLE) & ES_READONLY))
            return answer.fail("no box to type into at " + std::to_string(x) + "," + std::to_string(y) + " (" + cls + ")");
        const std::wstring w = wide(text);
        SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(w.c_str()));
        return answer.ok();
    }
    if (verb == "scroll") {
        std::string direction;
        int clicks = 0;
        in >> direction >> clicks;
        if (cls != "ScrollBar") return answer.fail("no scroll bar at the point (" + cls + ")");
        const WORD code = direction == "up" ? SB_LINEUP : SB_LINEDOWN;
        const UINT msg = (GetWindowLongPtrW(control, GWL_STYLE) & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        for (int i = 0; i < clicks; ++i) {
            SendMessageW(GetParent(control), msg, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(control));
            SendMessageW(GetParent(control), msg, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(control));
        }
        return answer.ok();
    }
    if (verb == "click" || verb == "press") {
        if (cls != "Button") return answer.fail("no button at the point (" + cls + ")");
        if (pending.active()) return answer.fail("a click is still pending");
        beginClick(control);
        if (verb == "press") return awaitClick(20000, answer);
        std::vector<std::string> boxes;
        for (;;) {
            Box box;
            bool timedOut = false;
            if (clickDoneOrBox(20000, box, timedOut)) break;
            if (timedOut) return answer.fail("the click did not end within 20 s");
            boxes.push_back(boxText(box));
            PostMessageW(box.ok, BM_CLICK, 0, 0);
            // The box is gone before the next one is looked for.
            if (!within(5000, [&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); }))
                return answer.fail("OK did not close the box " + boxText(box));
        }
        const long elapsed = millisecondsSince(pending.start);
        endClick();
        std::string all = std::to_string(elapsed) + " " + std::to_string(boxes.size());
        for (const std::string& b : boxes) all += " | " + b;
        return answer.ok(all);
    }
    answer.fail("unknown command: " + line);
}

}  // namespace

int wmain() {
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string reply;
        command(line, reply);
        std::cout << reply << std::endl;
        if (line == "quit") break;
    }
    endAll();
    return 0;
}
