/*
 * Sets up and tears down the Win32 window layer for one thread, runs its message loop and bridges
 * UTF-16 arguments and console output. The constructor installs the view factory and services only
 * after COM and the common controls are ready, and the destructor removes them before COM is
 * uninitialised. exec checks with the factory for an open main form, then pumps messages, handing
 * plain Tab keys to the form's own tab stepping.
 */
#include "platform/win32/application.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "platform/services.h"
#include "platform/win32/form_window.h"
#include "platform/win32/text.h"
#include "platform/win32/view_factory.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/window.h"

namespace gascalc::platform::win32 {

namespace {

// Tab and Shift+Tab in one of the layer's forms (Ctrl and Alt are the system's).
bool isTabStep(const MSG& msg) {
    // GetKeyState is negative while a key is down, so this holds only when neither Ctrl nor Alt is
    // held.
    return msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

}  // namespace

struct Application::State {
    Win32ViewFactory views;
};

Application::Application() {
    useExtendedPrecision();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    state_ = std::make_unique<State>();
    setViewFactory(&state_->views);
    installWin32Services(state_->views);
}

Application::~Application() {
    removeWin32Services();
    setViewFactory(nullptr);
    state_.reset();
    CoUninitialize();
}

int Application::exec() {
    if (!state_->views.hasOpenMainForm()) return 0;
    MSG msg{};
    BOOL got;
    while ((got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
        if (isTabStep(msg)) {
            // Only a root window known as a FormWindow takes the step; Tab anywhere else goes
            // through normal translation and dispatch.
            if (FormWindow* form = FormWindow::of(GetAncestor(msg.hwnd, GA_ROOT))) {
                // True means forward: Tab without Shift.
                form->tabStep(GetKeyState(VK_SHIFT) >= 0);
                continue;
            }
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // GetMessageW returns 0 on WM_QUIT, whose wParam is the exit code, and -1 on failure, which
    // ends the loop with 1.
    return got == 0 ? static_cast<int>(msg.wParam) : 1;
}

std::vector<std::string> Application::arguments(int argc, wchar_t** argv) {
    std::vector<std::string> utf8;
    for (int i = 0; i < argc; ++i) utf8.push_back(narrow(argv[i]));
    return utf8;
}

void Application::writeOut(std::string_view text) {
    std::string crlf;
    for (const char c : text) {
        // Each LF gets a CR before it, so "a\nb" becomes "a\r\nb".
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    bool ownHandle = false;
    // A window program has no standard output; attaching to the parent's console and opening
    // CONOUT$ gives one, which this call then closes.
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
        ownHandle = true;
    }
    if (out == nullptr || out == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0;
    DWORD written = 0;
    // GetConsoleMode succeeds only on a console, which is written in UTF-16; a pipe or file gets
    // the UTF-8 bytes as they are.
    if (GetConsoleMode(out, &mode)) {
        const std::wstring shown = wide(crlf);
        WriteConsoleW(out, shown.data(), static_cast<DWORD>(shown.size()), &written, nullptr);
    } else {
        WriteFile(out, crlf.data(), static_cast<DWORD>(crlf.size()), &written, nullptr);
    }
    if (ownHandle) CloseHandle(out);
}

}  // namespace gascalc::platform::win32
