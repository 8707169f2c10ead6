// Build tool: turns a UTF-8 text into a program resource text: code page
// 1251, CR LF line breaks, one terminating NUL.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "runtime/cp1251.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_text INPUT.txt OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "make_text: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string crlf;
    for (const char c : utf8) {
        if (c == '\r') continue;
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
    }
    // A character the code page cannot hold, or a NUL that would end the
    // text early, is a fault of the source, not something to paper over.
    std::string bytes = gascalc::utf8ToCp1251(crlf);
    if (gascalc::cp1251ToUtf8(bytes) != crlf || bytes.find('\0') != std::string::npos) {
        std::cerr << "make_text: " << argv[1] << " holds a NUL or a character code page 1251 cannot hold\n";
        return 1;
    }
    bytes.push_back('\0');
    std::ofstream out(argv[2], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
