// Streaming CSV: one record at a time, so memory stays flat on any length of
// input. Quoted fields follow the usual rules: a field in double quotes may
// hold the delimiter, line breaks and doubled quotes.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gascalc::cli {

class CsvReader {
public:
    // delimiter 0: chosen from the first line (';' when it has one outside quotes, else ',').
    CsvReader(std::istream& in, char delimiter);

    // The next record; false at the end of the input. A malformed record still
    // yields the fields read and describes the fault in `error`.
    bool next(std::vector<std::string>& fields, std::string& error);

    char delimiter() const { return delimiter_; }
    // The line on which the last record began, counted from 1.
    std::size_t line() const { return recordLine_; }

private:
    int get();
    int peek();

    std::istream& in_;
    char delimiter_;
    std::string pending_;  // the first line, read ahead to choose the delimiter
    std::size_t pendingPos_ = 0;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
};

// Writes one record; fields that hold the delimiter, a quote or a line break are quoted.
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields, char delimiter);

}  // namespace gascalc::cli
