// Streaming CSV: one record at a time, so memory stays flat on any length of
// input. Quoted fields follow the usual rules: a field in double quotes may
// hold the delimiter, line breaks and doubled quotes. No record is held whole
// beyond its limits: a longer one is read through to its end and reported.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gascalc::cli {

struct CsvLimits {
    std::size_t recordBytes = std::size_t{1} << 20;  // 1 MiB, delimiters included
    std::size_t fieldBytes = std::size_t{1} << 16;   // 64 KiB
    std::size_t fields = 1024;
};

class CsvReader {
public:
    // delimiter 0: chosen from the first record (';' when it has one outside
    // quotes, else ','). A UTF-8 byte-order mark at the start is skipped.
    CsvReader(std::istream& in, char delimiter, CsvLimits limits = {});
    // Reads the records `splitOff` took, on whatever thread, exactly as the
    // reader they came from would have: `firstLine` is the line the first begins on.
    CsvReader(std::string_view records, char delimiter, CsvLimits limits, std::size_t firstLine);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // What becomes of a record over a limit: read through to its end, so the
    // next record can be read, or left where the limit lies (a header over the
    // limit ends the input's use, and the input may never end).
    enum class OverLimit { Skip, Stop };

    // The next record; false at the end of the input. A malformed record still
    // yields the fields read and describes the fault in `error`; a record over
    // a limit yields no field.
    bool next(std::vector<std::string>& fields, std::string& error, OverLimit overLimit = OverLimit::Skip);

    // Appends the next record's bytes, as they stand, to `records`, for
    // another reader to read; no more than `most` of them: a longer record is
    // left for next to read (nothing of it is taken).
    enum class Split { Record, End, TooLong };
    Split splitOff(std::string& records, std::size_t most);

    // Whether reading can go on without waiting for the input.
    bool ready() const;

    char delimiter() const { return delimiter_; }
    // The line the next record begins on.
    std::size_t nextLine() const { return line_; }
    // The lines on which the last record began and ended, counted from 1.
    std::size_t line() const { return recordLine_; }
    std::size_t lastLine() const { return lastLine_; }
    // Whether the last record broke a limit.
    bool overLimit() const { return overLimit_; }

private:
    int get();
    int peek();
    int fromHeld(bool take);
    int fromStream(bool take);
    void readAhead();
    void holdReady();
    static constexpr std::streamsize kReadyBlock = 512;

    std::istream* in_;  // null: only the held bytes are read
    char delimiter_;
    CsvLimits limits_;
    // Bytes held ahead of the stream: read ahead (the first record, to choose
    // the delimiter), ready in the stream when splitOff looked (holdReady),
    // given back by splitOff, or the records of a split-off reader.
    std::string_view held_;
    std::string heldStore_;  // the held bytes the reader owns
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    std::size_t lastLine_ = 0;
    std::size_t recordBytes_ = 0;  // bytes of the record read so far
    int last_ = 0;                 // the last byte read
    bool overLimit_ = false;
    bool stopAtLimit_ = false;
};

// One record's text, built field by field at the end of `text`; fields that
// hold the delimiter, a quote or a line break are quoted.
class CsvRecordText {
public:
    CsvRecordText(std::string& text, char delimiter) : text_(text), delimiter_(delimiter) {}
    void field(std::string_view f);
    void end() { text_ += '\n'; }

private:
    std::string& text_;
    char delimiter_;
    bool first_ = true;
};

// Writes one record with a single write.
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields, char delimiter);

}  // namespace gascalc::cli
