// UTF-8 inside the program, UTF-16 at the Win32 API.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace gascalc::platform::win32 {

std::wstring wide(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// The elements count a caret in characters (code points), the API in UTF-16 units.
int unitsOf(std::wstring_view text, int characters);
int charactersOf(std::wstring_view text, int units);

// A window's text.
std::wstring windowText(HWND hwnd);

}  // namespace gascalc::platform::win32
