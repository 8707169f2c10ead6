#include "cli/csv.h"

namespace gascalc::cli {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

char chooseDelimiter(std::string_view firstLine) {
    bool quoted = false;
    for (const char c : firstLine) {
        if (c == '"') quoted = !quoted;
        else if (c == ';' && !quoted) return ';';
    }
    return ',';
}

}  // namespace

CsvReader::CsvReader(std::istream& in, char delimiter) : in_(in), delimiter_(delimiter) {
    if (delimiter_ == 0) {
        // A stream that cannot be read yields no line at all, not an empty one.
        if (std::getline(in_, pending_) && !in_.eof()) pending_.push_back('\n');
        delimiter_ = chooseDelimiter(pending_);
    }
}

int CsvReader::get() {
    if (pendingPos_ < pending_.size()) return static_cast<unsigned char>(pending_[pendingPos_++]);
    return in_.get();
}

int CsvReader::peek() {
    if (pendingPos_ < pending_.size()) return static_cast<unsigned char>(pending_[pendingPos_]);
    return in_.peek();
}

bool CsvReader::next(std::vector<std::string>& fields, std::string& error) {
    fields.clear();
    error.clear();
    int c = get();
    if (c == kEnd) return false;
    recordLine_ = line_;
    std::string field;
    for (;;) {
        if (c == '"' && field.empty()) {
            // A quoted field runs to the closing quote; "" stands for one quote.
            for (;;) {
                c = get();
                if (c == kEnd) {
                    if (error.empty()) error = "unterminated quoted field";
                    break;
                }
                if (c == '\n') ++line_;
                if (c == '"') {
                    if (peek() != '"') break;
                    get();
                }
                field.push_back(static_cast<char>(c));
            }
            c = c == kEnd ? kEnd : get();
            if (c != kEnd && c != delimiter_ && c != '\n' && c != '\r' && error.empty())
                error = "text after a closing quote";
            while (c != kEnd && c != delimiter_ && c != '\n' && c != '\r') {
                field.push_back(static_cast<char>(c));
                c = get();
            }
        } else {
            while (c != kEnd && c != delimiter_ && c != '\n' && c != '\r') {
                if (c == '"' && error.empty()) error = "a quote inside an unquoted field";
                field.push_back(static_cast<char>(c));
                c = get();
            }
        }
        fields.push_back(std::move(field));
        field.clear();
        if (c == delimiter_) {
            c = get();
            continue;
        }
        if (c == '\r' && peek() == '\n') get();
        if (c == '\n' || c == '\r') ++line_;
        return true;
    }
}

void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields, char delimiter) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out.put(delimiter);
        const std::string& f = fields[i];
        if (f.find_first_of(std::string{delimiter, '"', '\n', '\r'}) == std::string::npos) {
            out << f;
            continue;
        }
        out.put('"');
        for (const char ch : f) {
            if (ch == '"') out.put('"');
            out.put(ch);
        }
        out.put('"');
    }
    out.put('\n');
}

}  // namespace gascalc::cli
