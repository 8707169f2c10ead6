/*
 * Supplies the Windows versions of the platform's message box, shell and resource services and
 * installs them as callbacks; removeWin32Services sets each back to null. The message box callback
 * captures the factory by reference, so the services must be removed before the factory is
 * destroyed. The shell service opens only what isWebAddress accepts, and the resource service
 * copies a text resource out of the program's own module.
 */
#include "platform/win32/win32_services.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/services.h"
#include "platform/win32/text.h"
#include "platform/win32/view_factory.h"
#include "platform/win32/window.h"

namespace gascalc::platform::win32 {

namespace {

// FindResourceW looks up by this numeric type, so resources stored under any other type are not
// found.
constexpr WORD kTextResourceType = 100;

void showModalBox(Win32ViewFactory& factory, std::string_view caption, std::string_view text, BoxOwner owner) {
    // With BoxOwner::MainWindow but no main form open, mainWindow gives null and the box has no
    // owner window.
    const HWND parent = owner == BoxOwner::MainWindow ? factory.mainWindow() : nullptr;
    MessageBoxW(parent, wide(text).c_str(), wide(caption).c_str(), MB_OK);
}

// Parameters have no place here: nothing runs through a command line (no
// scheme passes any).
void openAddress(std::string_view target, std::string_view) {
    if (!isWebAddress(target)) return;
    ShellExecuteW(nullptr, L"open", wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    useExtendedPrecision();  // the shell may have loaded its extensions into the process
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isWebAddress(std::string_view target) {
    std::string_view rest;
    if (startsWithIgnoringCase(target, "https://")) rest = target.substr(8);
    else if (startsWithIgnoringCase(target, "http://")) rest = target.substr(7);
    else return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty()) return false;
    for (const char c : host) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '.' || c == ':';
        if (!allowed) return false;
    }
    // The whole remainder, host included, is scanned again so that neither path nor query can
    // carry a blank, quote, control character or any of these signs.
    for (const char c : rest) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '^' ||
            c == '`' || c == '{' || c == '|' || c == '}')
            return false;
    }
    return true;
}

std::string moduleResource(std::string_view name) {
    // An empty name is answered at once with no lookup.
    if (name.empty()) return {};
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, wide(name).c_str(), MAKEINTRESOURCEW(kTextResourceType));
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return {};
    // The resource is copied whole, SizeofResource bytes long, including any trailing NUL the data
    // holds.
    return {static_cast<const char*>(bytes), SizeofResource(module, found)};
}

void installWin32Services(Win32ViewFactory& factory) {
    setMessageBoxService([&factory](std::string_view caption, std::string_view text, BoxOwner owner) {
        showModalBox(factory, caption, text, owner);
    });
    setShellService(openAddress);
    setResourceService(moduleResource);
}

void removeWin32Services() {
    setMessageBoxService(nullptr);
    setShellService(nullptr);
    setResourceService(nullptr);
}

}  // namespace gascalc::platform::win32
