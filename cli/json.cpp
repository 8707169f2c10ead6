/*
 * Writes one text as a quoted JSON string, escaping quotes and backslashes, while bytes from 0x80
 * up pass through unchanged.
 */
#include "cli/json.h"

namespace gascalc::cli {

void writeJsonString(std::ostream& out, std::string_view s) {
    out << '"';
    for (const char c : s) {
        if (c == '"' || c == '\\') out << '\\' << c;
        else if (static_cast<unsigned char>(c) < 0x20) out << ' ';
        else out << c;
    }
    out << '"';
}

}  // namespace gascalc::cli
