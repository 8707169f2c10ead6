// The little JSON the tool writes: strings, arrays of strings, and objects of
// name–text pairs.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gascalc::cli {

// A control character becomes a blank: the texts are one-line messages and values.
void writeJsonString(std::ostream& out, std::string_view s);

template <class Texts>
void writeJsonArray(std::ostream& out, const Texts& items) {
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out << ',';
        writeJsonString(out, items[i]);
    }
    out << ']';
}

// "name":"text",… of pairs; the braces are the caller's.
template <class Pairs>
void writeJsonPairs(std::ostream& out, const Pairs& pairs) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) out << ',';
        writeJsonString(out, pairs[i].first);
        out << ':';
        writeJsonString(out, pairs[i].second);
    }
}

}  // namespace gascalc::cli
