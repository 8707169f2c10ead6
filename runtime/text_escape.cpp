/*
 * Produces a terminal-safe, length-capped echo of a text by escaping control bytes and cutting it
 * after kShownCharacters characters.
 */
#include "runtime/text_escape.h"

namespace gascalc {

std::string shown(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuation = (byte & 0xC0) == 0x80;  // inside a UTF-8 character: never cut there
        // Only lead bytes are counted, so the 41st character triggers the cut: 45 ASCII letters
        // give the first 40 plus "…".
        if (!continuation && ++characters > kShownCharacters) return out + "…";
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (byte < 0x20 || byte == 0x7F) out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        else out += c;
    }
    return out;
}

}  // namespace gascalc
