#include "cli/batch.h"

#include <algorithm>

#include "cli/csv.h"
#include "cli/parallel_rows.h"
#include "cli/typed_value.h"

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

std::string joined(const std::vector<std::string>& messages) {
    std::string all;
    for (const std::string& m : messages) {
        if (!all.empty()) all += "; ";
        all += m;
    }
    return all;
}

// False, with the reason in `error`, when the header cannot be used for the method.
bool readHeader(const Method& method, const std::vector<std::string>& header, Columns& columns, std::string& error) {
    // "name[unit]": the unit applies to every value of the column that carries none.
    std::vector<std::string_view> names;
    std::vector<std::string_view> unitNames;
    std::vector<bool> withUnit;
    for (const std::string_view column : header) {
        const auto open = column.find('[');
        withUnit.push_back(open != column.npos && column.ends_with(']'));
        names.push_back(withUnit.back() ? column.substr(0, open) : column);
        unitNames.push_back(withUnit.back() ? column.substr(open + 1, column.size() - open - 2) : std::string_view{});
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name(names[i]);
        const auto option = std::find(method.options.begin(), method.options.end(), name);
        if (name != kPrecisionColumn && option == method.options.end()) {
            error = "unknown column '" + header[i] + "' for method " + std::string(method.name) +
                    "; columns are option names without dashes, and precision";
            return false;
        }
        if (std::count(names.begin(), names.end(), name) > 1) {
            error = "column '" + name + "' appears twice";
            return false;
        }
        const Unit* unit = withUnit[i] ? findUnit(unitNames[i]) : nullptr;
        if (withUnit[i] && option == method.options.end()) {
            error = "column '" + header[i] + "': " + name + " takes no unit";
            return false;
        }
        if (withUnit[i] && (unit == nullptr || unit->quantity != quantityOf(name))) {
            error = "column '" + header[i] + "': " + name + " " + wrongUnitMessage(quantityOf(name), unitNames[i]);
            return false;
        }
        columns.options.push_back(option == method.options.end() ? std::string_view{} : *option);
        columns.units.push_back(unit);
    }
    return true;
}

// False, with the reason in `error`, when a field cannot be typed.
bool readRow(const Method& method, const Columns& columns, const std::vector<std::string>& fields,
             bool decimalComma, Inputs& inputs, std::string& error) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view option = columns.options[i];
        if (option.empty()) {
            if (fields[i].empty()) continue;
            const std::optional<int> precision = parsePrecision(fields[i]);
            if (!precision) {
                error = "precision: '" + fields[i] + "' is not a whole number from 0 to 10";
                return false;
            }
            inputs.precision = *precision;
            continue;
        }
        TypedValue typed =
            typedValue(method, option, decimalComma ? replaced(fields[i], ',', '.') : fields[i], columns.units[i]);
        if (!typed.ok()) {
            error = std::string(option) +
                    (typed.notANumber ? ": '" + fields[i] + "' is not a number" : " " + typed.fault);
            return false;
        }
        inputs.values.emplace_back(option, std::move(typed.text));
    }
    return true;
}

}  // namespace

bool readBatchHeader(CsvReader& reader, const Method& method, std::vector<std::string>& header, Columns& columns,
                     std::ostream& err) {
    std::string error;
    if (!reader.next(header, error)) {
        err << "gascalc-cli: the batch input is empty; it needs a header row of option names\n";
        return false;
    }
    if (!error.empty()) {
        err << "gascalc-cli: header row: " << error << '\n';
        return false;
    }
    if (!readHeader(method, header, columns, error)) {
        err << "gascalc-cli: " << error << '\n';
        return false;
    }
    return true;
}

bool nextRecord(CsvReader& reader, std::vector<std::string>& fields, std::string& error) {
    do {
        if (!reader.next(fields, error)) return false;
    } while (fields.size() == 1 && fields[0].empty() && error.empty());  // a blank line
    return true;
}

void rowInputs(const Method& method, const Columns& columns, const BatchOptions& options, std::size_t line,
               std::vector<std::string>& fields, Inputs& inputs, std::string& error) {
    inputs = {};
    inputs.precision = options.precision;
    if (error.empty() && fields.size() != columns.options.size())
        error = "expected " + std::to_string(columns.options.size()) + " fields, found " +
                std::to_string(fields.size());
    if (error.empty()) readRow(method, columns, fields, options.decimalComma, inputs, error);
    if (!error.empty()) error = "line " + std::to_string(line) + ": " + error;
    fields.resize(columns.options.size());
}

bool nextRow(CsvReader& reader, const Method& method, const Columns& columns, const BatchOptions& options,
             std::vector<std::string>& fields, Inputs& inputs, std::string& error) {
    if (!nextRecord(reader, fields, error)) return false;
    rowInputs(method, columns, options, reader.line(), fields, inputs, error);
    return true;
}

int runBatch(const Method& method, std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options) {
    CsvReader reader(in, options.delimiter);
    std::vector<std::string> header;
    Columns columns;
    if (!readBatchHeader(reader, method, header, columns, err)) return 2;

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
    auto readRecord = [&](Row& row) {
        if (!nextRecord(reader, row.fields, row.error)) return false;
        row.line = reader.line();
        return true;
    };
    auto computeRow = [&](Calculator& calculator, Row& row, Result& result) {
        Inputs inputs;
        std::string error = std::move(row.error);
        rowInputs(method, columns, options, row.line, row.fields, inputs, error);
        std::vector<std::string>& record = result.record;
        record = std::move(row.fields);
        if (error.empty()) {
            const Outcome outcome = calculator.run(inputs, false);
            for (const auto& [name, text] : outcome.results)
                record.push_back(outcome.ok() ? (options.decimalComma ? replaced(text, '.', ',') : text) : "");
            error = joined(outcome.messages);
        } else {
            record.insert(record.end(), method.resultNames.size(), "");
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
        options.jobs, kChunkRows, readRecord, inputReady, [&] { return std::make_unique<Calculator>(method); },
        computeRow, writeRow);
    return status;
}

}  // namespace gascalc::cli
