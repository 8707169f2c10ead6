/*
 * Converts UTF-8 text to Windows-1251 bytes: each well-formed character is decoded, then mapped by
 * a direct rule or by searching the upper-half table. Anything malformed or without a byte in the
 * code page becomes kUnmappedCharacter.
 */
#include "formula/cp1251.h"

#include <array>
#include <cstdint>

namespace gascalc {

namespace {

// Code points of the bytes 0x80–0xBF; 0 where the code page has no character.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// U+0410–U+044F map in order onto 0xC0–0xFF, for example U+0416 to 0xC6; other characters are
// found by a linear search whose index gives the byte.
char toByte(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] != 0 && kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
    }
    return kUnmappedCharacter;
}

// Decodes one UTF-8 sequence at s[i]; false for a malformed one.
bool decode(std::string_view s, std::size_t& i, char32_t& out) {
    const auto lead = static_cast<std::uint8_t>(s[i]);
    int extra;
    char32_t c;
    if (lead < 0x80) {
        out = lead;
        ++i;
        return true;
    }
    // 0xC0 and 0xC1 could lead only overlong two-byte forms, and leads from 0xF5 up only values
    // past U+10FFFF, so they are refused at once.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07u;
    } else {
        return false;
    }
    // The lead must be followed by all its continuation bytes: a two-byte lead in the last
    // position leaves one byte and is refused.
    if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<std::uint8_t>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0u) != 0x80u) return false;
        c = (c << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    out = c;
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

}  // namespace

std::string utf8ToCp1251(std::string_view utf8) {
    std::string out;
    // Every step consumes at least one input byte and emits one, so the output is never longer.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        if (decode(utf8, i, c)) {
            out.push_back(toByte(c));
        } else {
            // After a malformed sequence decoding resumes one byte on, so a truncated E2 82 at the
            // end yields two unmapped bytes.
            out.push_back(kUnmappedCharacter);
            ++i;
        }
    }
    return out;
}

}  // namespace gascalc
