#include "cli/batch.h"

#include <algorithm>
#include <charconv>

#include "cli/calculator.h"
#include "cli/csv.h"
#include "cli/parallel_rows.h"

namespace gascalc::cli {

namespace {

constexpr std::string_view kPrecisionColumn = "precision";
// Rows handed to a worker at a time: enough that handing over costs little
// beside the rows' own work, few enough that the first results come soon.
constexpr std::size_t kChunkRows = 256;

std::string replaced(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

bool parsePrecision(std::string_view text, int& out) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > kMaxPrecision) return false;
    out = n;
    return true;
}

std::string joined(const std::vector<std::string>& messages) {
    std::string all;
    for (const std::string& m : messages) {
        if (!all.empty()) all += "; ";
        all += m;
    }
    return all;
}

}  // namespace

int runBatch(const Method& method, std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options) {
    CsvReader reader(in, options.delimiter);
    std::vector<std::string> header;
    std::string headerError;
    if (!reader.next(header, headerError)) {
        err << "gascalc-cli: the batch input is empty; it needs a header row of option names\n";
        return 2;
    }
    if (!headerError.empty()) {
        err << "gascalc-cli: header row: " << headerError << '\n';
        return 2;
    }
    // Which option each column feeds; the precision column is marked by an empty name.
    std::vector<std::string_view> columns;
    for (const std::string& name : header) {
        const bool known = name == kPrecisionColumn ||
                           std::find(method.options.begin(), method.options.end(), name) != method.options.end();
        if (!known) {
            err << "gascalc-cli: unknown column '" << name << "' for method " << method.name
                << "; columns are option names without dashes, and precision\n";
            return 2;
        }
        if (std::count(header.begin(), header.end(), name) > 1) {
            err << "gascalc-cli: column '" << name << "' appears twice\n";
            return 2;
        }
        const auto option = std::find(method.options.begin(), method.options.end(), name);
        columns.push_back(option == method.options.end() ? std::string_view{} : *option);
    }

    const char delimiter = reader.delimiter();
    std::vector<std::string> outRecord = header;
    for (const std::string_view r : method.resultNames) outRecord.emplace_back(r);
    outRecord.emplace_back("error");
    writeCsvRecord(out, outRecord, delimiter);

    // One record read, as the row's work needs it: the fields, where it began
    // and what the reader found wrong with it.
    struct Row {
        std::vector<std::string> fields;
        std::string error;
        std::size_t line = 0;
    };
    struct Result {
        std::vector<std::string> record;
        bool failed = false;
    };
    auto readRow = [&](Row& row) {
        while (reader.next(row.fields, row.error)) {
            if (row.fields.size() == 1 && row.fields[0].empty() && row.error.empty()) continue;  // a blank line
            row.line = reader.line();
            return true;
        }
        return false;
    };
    auto computeRow = [&](Calculator& calculator, Row& row, Result& result) {
        const std::vector<std::string>& fields = row.fields;
        std::string error = std::move(row.error);
        Inputs inputs;
        inputs.precision = options.precision;
        if (error.empty() && fields.size() != header.size())
            error = "expected " + std::to_string(header.size()) + " fields, found " + std::to_string(fields.size());
        for (std::size_t i = 0; error.empty() && i < fields.size(); ++i) {
            if (columns[i].empty()) {
                if (!fields[i].empty() && !parsePrecision(fields[i], inputs.precision))
                    error = "precision: '" + fields[i] + "' is not a whole number from 0 to 10";
                continue;
            }
            std::string value = options.decimalComma ? replaced(fields[i], ',', '.') : fields[i];
            if (!acceptsNumber(value))
                error = std::string(columns[i]) + ": '" + fields[i] + "' is not a number";
            else
                inputs.values.emplace_back(columns[i], std::move(value));
        }

        std::vector<std::string>& record = result.record;
        record = fields;
        record.resize(header.size());
        if (error.empty()) {
            const Outcome outcome = calculator.run(inputs, false);
            for (const auto& [name, text] : outcome.results)
                record.push_back(outcome.ok() ? (options.decimalComma ? replaced(text, '.', ',') : text) : "");
            error = joined(outcome.messages);
        } else {
            record.insert(record.end(), method.resultNames.size(), "");
            error = "line " + std::to_string(row.line) + ": " + error;
        }
        result.failed = !error.empty();
        record.push_back(error);
    };
    int status = 0;
    auto writeRow = [&](Result& result) {
        if (result.failed) status = 1;
        writeCsvRecord(out, result.record, delimiter);
        return true;
    };
    // Input already buffered or waiting in a pipe or a file can be read at once.
    auto inputReady = [&] { return in.rdbuf()->in_avail() > 0; };
    mapInOrder<Row, Result>(
        options.jobs, kChunkRows, readRow, inputReady, [&] { return std::make_unique<Calculator>(method); },
        computeRow, writeRow);
    return status;
}

}  // namespace gascalc::cli
