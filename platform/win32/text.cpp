/*
 * Converts text between the element's UTF-8 and Win32's UTF-16. It also converts positions between
 * characters and UTF-16 units, where a surrogate pair counts as one character and a lone high
 * surrogate at the end counts as one. windowText reads a window's whole text into a wide string.
 */
#include "platform/win32/text.h"

namespace gascalc::platform::win32 {

namespace {

bool isHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

std::wstring wide(std::string_view utf8) {
    // Empty input returns at once, since the converting call reports a length of zero as a
    // failure.
    if (utf8.empty()) return {};
    // The first call only measures the output, and the second converts into a buffer of exactly
    // that size.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), text.data(), size, nullptr,
                        nullptr);
    return text;
}

int unitsOf(std::wstring_view text, int characters) {
    std::size_t units = 0;
    for (int c = 0; c < characters && units < text.size(); ++c)
        units += isHighSurrogate(text[units]) && units + 1 < text.size() ? 2 : 1;
    return static_cast<int>(units);
}

int charactersOf(std::wstring_view text, int units) {
    int characters = 0;
    for (std::size_t u = 0; u < text.size() && u < static_cast<std::size_t>(units); ++u)
        if (!isHighSurrogate(text[u]) || u + 1 == text.size()) ++characters;
    return characters;
}

std::wstring windowText(HWND hwnd) {
    // One extra unit leaves room for the terminating null GetWindowTextW writes, and the string is
    // then cut to the count actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace gascalc::platform::win32
