#include "cli/csv.h"

#include <algorithm>

namespace gascalc::cli {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char chooseDelimiter(std::string_view firstRecord) {
    bool quoted = false;
    for (const char c : firstRecord) {
        if (c == '"') quoted = !quoted;
        else if (c == ';' && !quoted) return ';';
    }
    return ',';
}

std::string bytes(std::size_t n) {
    if (n % (std::size_t{1} << 20) == 0) return std::to_string(n >> 20) + " MiB";
    if (n % 1024 == 0) return std::to_string(n >> 10) + " KiB";
    return std::to_string(n) + " bytes";
}

}  // namespace

CsvReader::CsvReader(std::istream& in, char delimiter, CsvLimits limits)
    : in_(&in), delimiter_(delimiter), limits_(limits) {
    readAhead();
    if (delimiter_ == 0) delimiter_ = chooseDelimiter(heldStore_);
}

CsvReader::CsvReader(std::string_view records, char delimiter, CsvLimits limits, std::size_t firstLine)
    : in_(nullptr), delimiter_(delimiter), limits_(limits), held_(records), line_(firstLine) {}

// Skips a byte-order mark and, when the delimiter is to be chosen, reads the
// first record ahead: no further than its end or one byte past its limit.
void CsvReader::readAhead() {
    std::string& ahead = heldStore_;
    while (ahead.size() < kByteOrderMark.size() && ahead == kByteOrderMark.substr(0, ahead.size())) {
        const int c = fromStream(true);
        if (c == kEnd) break;
        ahead.push_back(static_cast<char>(c));
    }
    if (ahead == kByteOrderMark) ahead.clear();
    if (delimiter_ == 0) {
        bool quoted = false;
        for (const char c : ahead) quoted = c == '"' ? !quoted : quoted;
        while (ahead.size() <= limits_.recordBytes) {
            if (!quoted && !ahead.empty() && (ahead.back() == '\n' || ahead.back() == '\r')) break;
            const int c = fromStream(true);
            if (c == kEnd) break;
            if (c == '"') quoted = !quoted;
            ahead.push_back(static_cast<char>(c));
        }
    }
    held_ = ahead;
}

bool CsvReader::ready() const { return !held_.empty() || (in_ != nullptr && in_->rdbuf() != nullptr && in_->rdbuf()->in_avail() > 0); }

// The stream's next byte, taken or only looked at, straight from its buffer:
// a byte at a time through the stream's own get costs more than the rest of
// the reading. As get and peek do, a stream not good gives its end (so a
// terminal is not read past it), the end sets eofbit (and failbit when taken),
// and a buffer that throws (a read error) sets badbit.
inline int CsvReader::fromStream(bool take) {
    if (in_ != nullptr && in_->good()) [[likely]] {
        try {
            std::streambuf& buffer = *in_->rdbuf();
            const int c = take ? buffer.sbumpc() : buffer.sgetc();
            if (c != kEnd) [[likely]] return c;
            in_->setstate(take ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
        } catch (...) {
            in_->setstate(std::ios::badbit);
        }
    }
    return kEnd;
}

// Past a limit where the record is not to be read through, the input ends.
int CsvReader::fromHeld(bool take) {
    if (overLimit_ && stopAtLimit_) return kEnd;
    if (held_.empty()) return in_ != nullptr ? fromStream(take) : kEnd;
    const int c = static_cast<unsigned char>(held_.front());
    if (take) {
        held_.remove_prefix(1);
        if (held_.empty() && !heldStore_.empty()) std::string().swap(heldStore_);  // give back up to a record's worth of memory
    }
    return c;
}

inline int CsvReader::get() {
    const int c = !held_.empty() || stopAtLimit_ ? fromHeld(true) : fromStream(true);
    if (c != kEnd) {
        ++recordBytes_;
        last_ = c;
    }
    return c;
}

int CsvReader::peek() { return !held_.empty() || stopAtLimit_ ? fromHeld(false) : fromStream(false); }

// Holds what the stream has ready, up to kReadyBlock bytes, when nothing is
// held: a record without quotes can then be found in place. Nothing is waited
// for, and little is read ahead of the records split off.
void CsvReader::holdReady() {
    if (!held_.empty() || in_ == nullptr || !in_->good()) return;
    try {
        std::streambuf& buffer = *in_->rdbuf();
        const std::streamsize ready = std::min<std::streamsize>(buffer.in_avail(), kReadyBlock);
        if (ready <= 0) return;
        heldStore_.resize(static_cast<std::size_t>(ready));
        heldStore_.resize(static_cast<std::size_t>(buffer.sgetn(heldStore_.data(), ready)));
    } catch (...) {
        in_->setstate(std::ios::badbit);
        heldStore_.clear();
    }
    held_ = heldStore_;
}

// The bounds of a record as next finds them, without its fields.
CsvReader::Split CsvReader::splitOff(std::string& records, std::size_t most) {
    stopAtLimit_ = false;
    // A record with no quote before its line break ends there (after "\r\n"
    // as a whole): its plain runs and delimiters are all next would find.
    holdReady();
    std::size_t lineBreak = 0;
    while (lineBreak < held_.size() && held_[lineBreak] != '\n' && held_[lineBreak] != '\r' && held_[lineBreak] != '"')
        ++lineBreak;
    if (lineBreak + 1 < held_.size() && held_[lineBreak] != '"') {
        const std::size_t length = lineBreak + 1 + (held_[lineBreak] == '\r' && held_[lineBreak + 1] == '\n');
        if (length <= most) {
            records += held_.substr(0, length);
            held_.remove_prefix(length);
            ++line_;
            return Split::Record;
        }
    }
    const std::size_t start = records.size();
    std::size_t lines = 0;
    bool tooLong = false;
    // Any other record byte by byte; past `most` nothing more is taken: the record looks ended.
    auto take = [&] {
        if (tooLong) return kEnd;
        const int c = fromHeld(true);
        if (c != kEnd) {
            records.push_back(static_cast<char>(c));
            tooLong = records.size() - start > most;
        }
        return c;
    };
    int c = take();
    if (c == kEnd) return Split::End;
    for (;;) {
        if (c == '"') {
            for (c = take(); c != kEnd; c = take()) {
                if (c == '\n') ++lines;
                if (c == '"') {
                    if (peek() != '"') break;
                    take();
                }
            }
            if (c != kEnd) c = take();
        }
        while (c != kEnd && c != delimiter_ && c != '\n' && c != '\r') c = take();
        if (c == delimiter_) {
            c = take();
            continue;
        }
        if (c == '\r' && peek() == '\n') take();
        if (tooLong) break;
        if (c == '\n' || c == '\r') ++lines;
        line_ += lines;
        return Split::Record;
    }
    // Held again, ahead of whatever else is held, for next.
    heldStore_ = records.substr(start) + std::string(held_);
    held_ = heldStore_;
    records.resize(start);
    return Split::TooLong;
}

bool CsvReader::next(std::vector<std::string>& fields, std::string& error, OverLimit overLimit) {
    fields.clear();
    error.clear();
    recordBytes_ = 0;
    overLimit_ = false;
    stopAtLimit_ = overLimit == OverLimit::Stop;
    int c = get();
    if (c == kEnd) return false;
    recordLine_ = line_;
    std::string field;
    // Past a limit nothing more is kept; the record is read through to its end.
    auto exceed = [&](std::string description) {
        overLimit_ = true;
        error = std::move(description);
        fields.clear();
        std::string().swap(field);
    };
    auto keepNoMore = [&] {
        if (overLimit_) return;
        if (recordBytes_ > limits_.recordBytes) exceed("longer than " + bytes(limits_.recordBytes));
        else exceed("a field longer than " + bytes(limits_.fieldBytes));
    };
    auto keep = [&](int ch) {
        if (!overLimit_ && recordBytes_ <= limits_.recordBytes && field.size() < limits_.fieldBytes) [[likely]]
            field.push_back(static_cast<char>(ch));
        else
            keepNoMore();
    };
    auto fault = [&](const char* description) {
        if (error.empty()) error = description;
    };
    for (;;) {
        if (c == '"') {
            // A quoted field runs to the closing quote; "" stands for one quote.
            for (;;) {
                c = get();
                if (c == kEnd) {
                    fault("unterminated quoted field");
                    break;
                }
                if (c == '\n') ++line_;
                if (c == '"') {
                    if (peek() != '"') break;
                    get();
                }
                keep(c);
            }
            c = c == kEnd ? kEnd : get();
            if (c != kEnd && c != delimiter_ && c != '\n' && c != '\r') fault("text after a closing quote");
            while (c != kEnd && c != delimiter_ && c != '\n' && c != '\r') {
                keep(c);
                c = get();
            }
        } else {
            while (c != kEnd && c != delimiter_ && c != '\n' && c != '\r') {
                if (c == '"') fault("a quote inside an unquoted field");
                // With c, the field's held bytes are kept at once, as many as
                // the limits allow (the first byte past them is kept, or not,
                // one at a time): each held byte is looked at once.
                if (!stopAtLimit_ && !overLimit_ && !held_.empty() && recordBytes_ <= limits_.recordBytes &&
                    field.size() < limits_.fieldBytes) {
                    const std::size_t allowed = std::min({held_.size(), limits_.recordBytes - recordBytes_,
                                                          limits_.fieldBytes - 1 - field.size()});
                    std::size_t run = 0;
                    while (run < allowed && held_[run] != delimiter_ && held_[run] != '\n' && held_[run] != '\r') ++run;
                    field.push_back(static_cast<char>(c));
                    const std::string_view rest = held_.substr(0, run);
                    if (rest.find('"') != std::string_view::npos) fault("a quote inside an unquoted field");
                    field += rest;
                    recordBytes_ += run;
                    if (run > 0) last_ = static_cast<unsigned char>(rest.back());
                    held_.remove_prefix(run);
                } else {
                    keep(c);
                }
                c = get();
            }
        }
        if (!overLimit_ && fields.size() >= limits_.fields) exceed("more than " + std::to_string(limits_.fields) + " fields");
        if (!overLimit_) fields.push_back(std::move(field));
        field.clear();
        if (c == delimiter_) {
            c = get();
            continue;
        }
        if (c == '\r' && peek() == '\n') get();
        lastLine_ = c == kEnd && last_ == '\n' ? line_ - 1 : line_;
        if (c == '\n' || c == '\r') ++line_;
        return true;
    }
}

void CsvRecordText::field(std::string_view f) {
    if (!first_) text_ += delimiter_;
    first_ = false;
    const bool plain = std::none_of(f.begin(), f.end(), [&](char c) {
        return c == delimiter_ || c == '"' || c == '\n' || c == '\r';
    });
    if (plain) {
        text_ += f;
        return;
    }
    text_ += '"';
    for (const char c : f) {
        if (c == '"') text_ += '"';
        text_ += c;
    }
    text_ += '"';
}

void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields, char delimiter) {
    std::string text;
    CsvRecordText record(text, delimiter);
    for (const std::string& f : fields) record.field(f);
    record.end();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace gascalc::cli
