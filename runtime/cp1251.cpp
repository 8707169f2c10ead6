/*
 * Converts between code page 1251 bytes and UTF-8. Bytes below 0x80 pass through unchanged, and
 * higher bytes are looked up in kUpperHalf to get a code point, which appendUtf8 then encodes. The
 * reverse direction decodes each UTF-8 sequence to a code point and finds its byte by searching
 * the same table.
 */
#include "runtime/cp1251.h"

#include <array>
#include <cstdint>

namespace gascalc {

namespace {

// Unicode code points of the bytes 0x80 … 0xFF (0xFFFD for the one unassigned byte).
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The only caller passes an ASCII value or a kUpperHalf entry, all below 0x10000, so three bytes
// are enough. For example, 0x0410 gives 0xC0|0x10 = 0xD0, then 0x80|0x10 = 0x90.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// A linear search over all 128 entries. A code point outside ASCII that is not in the table
// becomes '?'.
char toCp1251(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // Twice the input size covers text whose upper-half bytes all take two UTF-8 bytes. Three-byte
    // results make the string grow past this.
    out.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto u = static_cast<std::uint8_t>(b);
        appendUtf8(out, u < 0x80 ? char32_t{u} : kUpperHalf[u - 0x80]);
    }
    return out;
}

std::string utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte's high bits give the count of continuation bytes, e.g. 0xD0 >> 5 == 6
        // gives 1. A stray continuation byte, or a lead of 0xF8 or above, gives -1.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A sequence cut short by the end of the text yields '?' and skips only its lead byte.
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For D0 90, c is 0x10, then
        // (0x10 << 6) | 0x10 = 0x410.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cont & 0x3F);
        }
        // Only the lead byte is skipped, so the bad byte is read again as a lead.
        if (!ok) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(toCp1251(c));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace gascalc
