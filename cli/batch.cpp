#include "cli/batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/calculator.h"
#include "cli/output.h"
#include "cli/text_escape.h"
#include "cli/value_text.h"

namespace gascalc::cli {

namespace {

constexpr std::string_view kPrecisionColumn = "precision";

std::string replaced(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// What each column of the header feeds.
struct Layout {
    std::vector<std::string> header;
    std::vector<std::string_view> columns;  // the option name; empty for the precision column
};

// One record as the reader gave it.
struct Record {
    std::vector<std::string> fields;
    std::string error;  // the reader's description of a malformed record
    std::string place;  // "line N", or "lines N–M" for a record that swallowed lines
};

// The inputs of a row, or the description of why it has none.
std::string readInputs(const Layout& layout, const BatchOptions& options, const Record& record, Inputs& inputs) {
    if (!record.error.empty()) return record.error;
    if (record.fields.size() != layout.header.size())
        return "expected " + std::to_string(layout.header.size()) + " fields, found " +
               std::to_string(record.fields.size());
    inputs.precision = options.precision;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string& field = record.fields[i];
        if (layout.columns[i].empty()) {
            if (withoutBlanks(field).empty()) continue;
            const std::optional<int> precision = precisionValue(field);
            if (!precision) return "precision: '" + shown(field) + "' is not a whole number from 0 to 10";
            inputs.precision = *precision;
            continue;
        }
        std::optional<std::string> value = numberValue(options.decimalComma ? replaced(field, ',', '.') : field);
        if (!value) return std::string(layout.columns[i]) + ": '" + shown(field) + "' is not a number";
        inputs.values.emplace_back(layout.columns[i], std::move(*value));
    }
    return {};
}

// One input record to its output record: the input columns, the results, the
// error and the warnings. False when the row failed.
bool computeRow(const Method& method, const Layout& layout, const BatchOptions& options, Calculator& calculator,
                const Record& record, std::vector<std::string>& out) {
    Inputs inputs;
    std::string error = readInputs(layout, options, record, inputs);
    out = record.fields;
    out.resize(layout.header.size());
    Warnings warnings;
    if (error.empty()) {
        Outcome outcome = calculator.run(inputs, false);
        for (const auto& [name, text] : outcome.results)
            out.push_back(outcome.ok() ? (options.decimalComma ? replaced(text, '.', ',') : text) : "");
        error = joined(outcome.messages);
        warnings = std::move(outcome.warnings);
    } else {
        out.insert(out.end(), method.resultNames.size(), "");
        error = record.place + ": " + error;
    }
    out.push_back(error);
    out.push_back(joined(warnings));
    return error.empty();
}

// An input that failed to read looks like its end to the reader: say why,
// rather than let the rows not read vanish.
bool readFailed(const std::istream& in, std::ostream& err) {
    if (!in.bad()) return false;
    err << "gascalc-cli: cannot read the batch input: " << (errno != 0 ? std::strerror(errno) : "read error") << '\n';
    return true;
}

// The header's columns, or a usage error on `err`.
bool readLayout(const Method& method, CsvReader& reader, const std::istream& in, std::ostream& err, Layout& layout) {
    std::string error;
    const bool read = reader.next(layout.header, error, CsvReader::OverLimit::Stop);
    if (readFailed(in, err)) return false;
    if (!read) {
        err << "gascalc-cli: the batch input is empty; it needs a header row of option names\n";
        return false;
    }
    if (!error.empty()) {
        err << "gascalc-cli: header row: " << error << '\n';
        return false;
    }
    for (const std::string& name : layout.header) {
        const auto option = std::find(method.options.begin(), method.options.end(), name);
        if (name != kPrecisionColumn && option == method.options.end()) {
            err << "gascalc-cli: unknown column '" << shown(name) << "' for method " << method.name
                << "; columns are option names without dashes, and precision\n";
            return false;
        }
        if (std::count(layout.header.begin(), layout.header.end(), name) > 1) {
            err << "gascalc-cli: column '" << shown(name) << "' appears twice\n";
            return false;
        }
        layout.columns.push_back(option == method.options.end() ? std::string_view{} : *option);
    }
    return true;
}

}  // namespace

int runBatch(const Method& method, std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options) {
    errno = 0;
    CsvReader reader(in, options.delimiter, options.limits);
    Layout layout;
    if (!readLayout(method, reader, in, err, layout)) return 2;

    const char delimiter = reader.delimiter();
    std::vector<std::string> outRecord = layout.header;
    for (const std::string_view r : method.resultNames) outRecord.emplace_back(r);
    outRecord.emplace_back("error");
    outRecord.emplace_back("warning");
    errno = 0;
    writeCsvRecord(out, outRecord, delimiter);
    if (!out) return writeFailed(err, errno);

    Calculator calculator(method);
    Record record;
    int status = 0;
    for (;;) {
        errno = 0;
        if (!reader.next(record.fields, record.error)) break;
        const bool swallowed = !record.error.empty() && reader.lastLine() > reader.line();
        record.place = swallowed ? "lines " + std::to_string(reader.line()) + "–" + std::to_string(reader.lastLine())
                                 : "line " + std::to_string(reader.line());
        if (!computeRow(method, layout, options, calculator, record, outRecord)) status = 1;
        errno = 0;
        writeCsvRecord(out, outRecord, delimiter);
        if (!out) return writeFailed(err, errno);
    }
    return readFailed(in, err) ? 2 : status;
}

}  // namespace gascalc::cli
