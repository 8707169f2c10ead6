#include "cli/batch.h"

#include <algorithm>
#include <charconv>

#include "cli/csv.h"
#include "cli/typed_value.h"

namespace gascalc::cli {

namespace {

constexpr std::string_view kPrecisionColumn = "precision";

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
            if (!fields[i].empty() && !parsePrecision(fields[i], inputs.precision)) {
                error = "precision: '" + fields[i] + "' is not a whole number from 0 to 10";
                return false;
            }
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

bool nextRow(CsvReader& reader, const Method& method, const Columns& columns, const BatchOptions& options,
             std::vector<std::string>& fields, Inputs& inputs, std::string& error) {
    do {
        if (!reader.next(fields, error)) return false;
    } while (fields.size() == 1 && fields[0].empty() && error.empty());  // a blank line
    inputs = {};
    inputs.precision = options.precision;
    if (error.empty() && fields.size() != columns.options.size())
        error = "expected " + std::to_string(columns.options.size()) + " fields, found " +
                std::to_string(fields.size());
    if (error.empty()) readRow(method, columns, fields, options.decimalComma, inputs, error);
    if (!error.empty()) error = "line " + std::to_string(reader.line()) + ": " + error;
    fields.resize(columns.options.size());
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

    Calculator calculator(method);
    std::vector<std::string> fields;
    Inputs inputs;
    std::string error;
    int status = 0;
    while (nextRow(reader, method, columns, options, fields, inputs, error)) {
        outRecord = fields;
        if (error.empty()) {
            const Outcome outcome = calculator.run(inputs, false);
            for (const auto& [name, text] : outcome.results)
                outRecord.push_back(outcome.ok() ? (options.decimalComma ? replaced(text, '.', ',') : text) : "");
            error = joined(outcome.messages);
        } else {
            outRecord.insert(outRecord.end(), method.resultNames.size(), "");
        }
        if (!error.empty()) status = 1;
        outRecord.push_back(error);
        writeCsvRecord(out, outRecord, delimiter);
    }
    return status;
}

}  // namespace gascalc::cli
