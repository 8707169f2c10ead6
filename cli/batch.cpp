#include "cli/batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "cli/all_methods.h"
#include "cli/output.h"
#include "cli/parallel_rows.h"
#include "cli/typed_value.h"
#include "cli/value_text.h"
#include "runtime/text_escape.h"

namespace gascalc::cli {

namespace {

constexpr std::string_view kPrecisionColumn = "precision";

// Rows travel to the workers as runs of records: the records' bytes as they
// stand, split off on the calling thread and read where they are computed. The
// calling thread then only finds where records end, and a run's bytes and its
// output each cross between threads in one piece. A record too long to travel
// so is read on the calling thread and ends its run. With one job nothing
// travels: each record is read, computed and written in turn.
struct Run {
    std::string records;  // whole records, back to back
    std::size_t firstLine = 0;
    Record record;  // one read on the calling thread
    bool withRecord = false;
};
// Records in a run: enough that handing over costs little beside the rows' own
// work, few enough that the first results come soon.
constexpr std::size_t kRunRows = 256;
// A run also goes once it holds this many bytes; with long records the rows in
// flight then take a few megabytes, not runs of megabyte rows.
constexpr std::size_t kRunBytes = 64 * 1024;
constexpr std::size_t kLongRecord = 4 * 1024;
// A long record's slot, or a run's output, that held more gives its room back.
constexpr std::size_t kRoomyRecord = 1024;
constexpr std::size_t kRoomyText = 4 * kRunBytes;

std::string replaced(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// False, with the reason in `error`, when the header cannot be used for the method.
bool readHeader(const Method& method, const std::vector<std::string>& header, Columns& columns, std::string& error) {
    // "name[unit]": the unit applies to every value of the column that carries
    // none. Blanks around the name and the unit go, as around values.
    std::vector<std::string_view> names;
    std::vector<std::string_view> unitNames;
    std::vector<bool> withUnit;
    for (const std::string& field : header) {
        const std::string_view column = withoutBlanks(field);
        const auto open = column.find('[');
        withUnit.push_back(open != column.npos && column.ends_with(']'));
        names.push_back(withoutBlanks(withUnit.back() ? column.substr(0, open) : column));
        unitNames.push_back(withUnit.back() ? withoutBlanks(column.substr(open + 1, column.size() - open - 2))
                                            : std::string_view{});
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name(names[i]);
        const auto option = std::find(method.options.begin(), method.options.end(), name);
        const UncertaintyOption* uncertainty = findUncertaintyOption(name);
        if (name != kPrecisionColumn && uncertainty == nullptr && option == method.options.end()) {
            error = "unknown column '" + shown(header[i]) + "' for method " + std::string(method.name) +
                    "; columns are option names without dashes, and precision";
            return false;
        }
        if (std::count(names.begin(), names.end(), name) > 1) {
            error = "column '" + shown(name) + "' appears twice";
            return false;
        }
        const Unit* unit = withUnit[i] ? findUnit(unitNames[i]) : nullptr;
        if (withUnit[i] && option == method.options.end()) {
            error = "column '" + shown(header[i]) + "': " + name + " takes no unit";
            return false;
        }
        if (withUnit[i] && (unit == nullptr || unit->quantity != quantityOf(name))) {
            error = "column '" + shown(header[i]) + "': " + name + " " +
                    wrongUnitMessage(quantityOf(name), unitNames[i]);
            return false;
        }
        columns.options.push_back(option == method.options.end() ? std::string_view{} : *option);
        columns.units.push_back(option == method.options.end() ? OptionUnits{} : optionUnits(method, *option, unit));
        columns.uncertainties.push_back(uncertainty);
    }
    return true;
}

// Excel's "Unicode text" is UTF-16: a byte-order mark, and a zero byte beside
// every letter of a name.
bool looksLikeUtf16(const std::vector<std::string>& header) {
    const auto zero = [](const std::string& field) { return field.find('\0') != std::string::npos; };
    return (!header.empty() && (header[0].starts_with("\xFF\xFE") || header[0].starts_with("\xFE\xFF"))) ||
           std::any_of(header.begin(), header.end(), zero);
}

// The inputs of a well-formed record, or why it has none.
std::string readFields(const Columns& columns, const BatchOptions& options,
                       const std::vector<std::string>& fields, Inputs& inputs) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        const std::string_view option = columns.options[i];
        if (const UncertaintyOption* u = columns.uncertainties[i]) {
            if (withoutBlanks(field).empty()) continue;  // not given
            (*inputs.uncertainty).*u->of = percentage(options.decimalComma ? replaced(field, ',', '.') : field);
            if (!((*inputs.uncertainty).*u->of)) return std::string(u->name) + " " + percentageFault(field);
            continue;
        }
        if (option.empty()) {
            if (withoutBlanks(field).empty()) continue;
            const std::optional<int> precision = precisionValue(field);
            if (!precision) return "precision: '" + shown(field) + "' is not a whole number from 0 to 10";
            inputs.precision = *precision;
            continue;
        }
        std::string withPoint;
        if (options.decimalComma) withPoint = replaced(field, ',', '.');
        TypedValue typed = typedValue(columns.units[i], options.decimalComma ? withPoint : field, field);
        if (!typed.ok()) return std::string(option) + typed.fault;
        inputs.values.emplace_back(option, std::move(typed.text));
    }
    return {};
}

// Lines joined by "; ", as a batch row shows its messages and its warnings.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        if (!all.empty()) all += "; ";
        all += line;
    }
    return all;
}

// A worker's own: the scheme (for `all` one a method, each built when first
// needed), and the row, inputs and outcomes whose room serves row after row.
class Worker {
public:
    explicit Worker(const Method& method) {
        if (&method != &allMethods()) calculator_.emplace(method);
    }
    Record record;
    Inputs inputs;

    // Each method's outcome on `inputs`, in the order of the output's columns.
    void compute() {
        outcomes_.clear();
        if (calculator_) {
            outcomes_.push_back(calculator_->run(inputs, false));
            return;
        }
        for (MethodRun& run : all_.run(inputs, false)) outcomes_.push_back(std::move(run.outcome));
    }
    const Outcome& outcome(std::size_t method) const { return outcomes_[method]; }

private:
    std::optional<Calculator> calculator_;
    AllCalculator all_;
    std::vector<Outcome> outcomes_;
};

}  // namespace

bool readFailed(const std::istream& in, std::ostream& err) {
    if (!in.bad()) return false;
    err << "gascalc-cli: cannot read the batch input: " << (errno != 0 ? std::strerror(errno) : "read error") << '\n';
    return true;
}

bool readBatchHeader(CsvReader& reader, const std::istream& in, const Method& method, std::vector<std::string>& header,
                     Columns& columns, std::ostream& err) {
    std::string error;
    // A header over the limits ends the input's use: it may never end.
    const bool read = reader.next(header, error, CsvReader::OverLimit::Stop);
    if (readFailed(in, err)) return false;
    if (!read) {
        err << "gascalc-cli: the batch input is empty; it needs a header row of option names\n";
        return false;
    }
    if (looksLikeUtf16(header)) {
        err << "gascalc-cli: the file looks like UTF-16: save it as UTF-8 (CSV UTF-8)\n";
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

bool nextRecord(CsvReader& reader, Record& record) {
    errno = 0;
    if (!reader.next(record.fields, record.error)) return false;
    record.bytes = 0;
    for (const std::string& field : record.fields) record.bytes += field.size();
    record.line = reader.line();
    record.lastLine = reader.lastLine();
    return true;
}

std::string Record::place() const {
    if (!error.empty() && lastLine > line) return "lines " + std::to_string(line) + "–" + std::to_string(lastLine);
    return "line " + std::to_string(line);
}

bool Record::blank() const {
    return error.empty() && std::all_of(fields.begin(), fields.end(), [](const std::string& f) {
        return withoutBlanks(f).empty();
    });
}

std::string rowInputs(const Columns& columns, const BatchOptions& options, const Record& record,
                      Inputs& inputs) {
    inputs.values.clear();
    inputs.precision = options.precision;
    inputs.uncertainty.reset();
    if (options.uncertainty) inputs.uncertainty.emplace();
    std::string error = record.error;
    if (error.empty() && record.fields.size() != columns.options.size())
        error = "expected " + std::to_string(columns.options.size()) +
                (columns.options.size() == 1 ? " field, found " : " fields, found ") +
                std::to_string(record.fields.size());
    if (error.empty()) error = readFields(columns, options, record.fields, inputs);
    return error.empty() ? error : record.place() + ": " + error;
}

int runBatch(const Method& method, std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options) {
    errno = 0;  // the reader may read ahead as it is made
    CsvReader reader(in, options.delimiter, options.limits);
    std::vector<std::string> header;
    Columns columns;
    if (!readBatchHeader(reader, in, method, header, columns, err)) return 2;
    // `all` computes every method, and its columns carry the method's name.
    const bool all = &method == &allMethods();
    if (all) {
        if (const std::string missing = missingFromState(columns.options, Given::Columns); !missing.empty()) {
            err << "gascalc-cli: " << missing << '\n';
            return 2;
        }
    }
    std::vector<const Method*> computed;
    if (all)
        for (const Method& m : methods()) computed.push_back(&m);
    else
        computed.push_back(&method);
    const auto prefix = [all](const Method* m) { return all ? std::string(m->name) + "_" : std::string(); };

    for (std::size_t i = 0; i < header.size(); ++i) {
        if (columns.uncertainties[i] != nullptr && !options.uncertainty) {
            err << "gascalc-cli: column '" << shown(header[i]) << "' goes with --uncertainty\n";
            return 2;
        }
    }
    if (options.uncertainty)
        for (const Method* m : computed) noteWithoutUncertainty(err, *m, all);
    // With --uncertainty, the methods GOST 30319.2-96 gives it for.
    std::vector<std::size_t> uncertain;
    for (std::size_t m = 0; m < computed.size(); ++m)
        if (options.uncertainty && computed[m]->description->uncertainty != nullptr) uncertain.push_back(m);

    const char delimiter = reader.delimiter();
    std::vector<std::string> outRecord = header;
    for (const Method* m : computed)
        for (const std::string_view r : m->resultNames) outRecord.push_back(prefix(m) + std::string(r));
    for (const std::size_t m : uncertain)
        for (const std::string_view column : kUncertaintyColumns)
            outRecord.push_back(prefix(computed[m]) + std::string(column));
    for (const char* column : {"error", "warning"})
        for (const Method* m : computed) outRecord.push_back(prefix(m) + column);
    RowOutput output(out);
    std::string headerText;
    CsvRecordText headerRecord(headerText, delimiter);
    for (const std::string& field : outRecord) headerRecord.field(field);
    headerRecord.end();
    const RowEnd headerEnd{headerText.size(), reader.lastLine()};
    errno = 0;
    if (!output.write(headerText, {&headerEnd, 1})) return output.failed(err, errno);

    // Appends the row's output record to `text`: the input fields, each
    // method's results, then each one's error and each one's warnings; answers
    // whether the row failed. A method that failed, or a row that could not be
    // read, leaves the method's results empty.
    auto computeRow = [&](Worker& worker, const Record& row, std::string& text) {
        CsvRecordText record(text, delimiter);
        // A blank record keeps its place with an empty row: it computes and fails nothing.
        if (row.blank()) {
            for (std::size_t i = 0; i < outRecord.size(); ++i) record.field("");
            record.end();
            return false;
        }
        const std::string error = rowInputs(columns, options, row, worker.inputs);
        for (std::size_t i = 0; i < header.size(); ++i) record.field(i < row.fields.size() ? row.fields[i] : "");
        if (error.empty()) worker.compute();
        const auto outcome = [&](std::size_t m) { return error.empty() ? &worker.outcome(m) : nullptr; };
        for (std::size_t m = 0; m < computed.size(); ++m) {
            const Outcome* o = outcome(m);
            for (std::size_t r = 0; r < computed[m]->resultNames.size(); ++r) {
                if (o == nullptr || !o->ok() || r >= o->results.size()) record.field("");
                else if (options.decimalComma) record.field(replaced(o->results[r].second, '.', ','));
                else record.field(o->results[r].second);
            }
        }
        for (const std::size_t m : uncertain) {
            const Outcome* o = outcome(m);
            const bool known = o != nullptr && o->uncertainty;
            for (const auto& [column, figure] : uncertaintyTexts(known ? *o->uncertainty : UncertaintyOfK{}, ""))
                record.field(options.decimalComma ? replaced(figure, '.', ',') : figure);
        }
        bool failed = false;
        for (std::size_t m = 0; m < computed.size(); ++m) {
            const std::string message = outcome(m) != nullptr ? joined(outcome(m)->messages) : error;
            failed |= !message.empty();
            record.field(message);
        }
        for (std::size_t m = 0; m < computed.size(); ++m)
            record.field(outcome(m) != nullptr ? joined(outcome(m)->warnings) : "");
        record.end();
        return failed;
    };
    struct Result {
        std::string text;           // the run's output records
        std::vector<RowEnd> rows;   // where each ends in the text
        bool failed = false;
    };
    auto computeRun = [&](Worker& worker, Run& run, Result& result) {
        result.text.clear();
        result.rows.clear();
        result.failed = false;
        auto compute = [&](const Record& row) {
            result.failed |= computeRow(worker, row, result.text);
            result.rows.push_back({result.text.size(), row.lastLine});
        };
        CsvReader runReader(run.records, delimiter, options.limits, run.firstLine);
        while (nextRecord(runReader, worker.record)) compute(worker.record);
        if (run.withRecord) compute(run.record);
    };
    int status = 0;
    auto writeRun = [&](Result& result) {
        if (status == kWriteFailed) return false;
        if (result.failed) status = 1;
        errno = 0;
        if (!output.write(result.text, result.rows)) status = output.failed(err, errno);
        if (result.text.capacity() > kRoomyText) std::string().swap(result.text);
        return status != kWriteFailed;
    };
    // The rows written so far go out before reading waits for input: a batch
    // fed as a log grows shows each row as soon as it is done.
    auto flushOutput = [&] {
        errno = 0;
        if (status == kWriteFailed || output.flush()) return status != kWriteFailed;
        status = output.failed(err, errno);
        return false;
    };
    int readError = 0;  // why the input ended, kept from the calculations and writes after it
    bool ended = false;
    // Records already buffered or waiting in a pipe or a file join the run;
    // the first is waited for.
    auto readRun = [&](Run& run) {
        if (ended || (!reader.ready() && !flushOutput())) return false;
        run.records.clear();
        run.firstLine = reader.nextLine();
        run.withRecord = false;
        if (run.record.bytes > kRoomyRecord) run.record = Record{};
        auto readOne = [&] {
            if (nextRecord(reader, run.record)) return run.withRecord = true;
            ended = true;
            readError = errno;
            return false;
        };
        if (options.jobs <= 1) return readOne();
        std::size_t count = 0;
        while (count < kRunRows && run.records.size() < kRunBytes && (count == 0 || reader.ready())) {
            errno = 0;
            switch (reader.splitOff(run.records, kLongRecord)) {
            case CsvReader::Split::Record: ++count; break;
            case CsvReader::Split::TooLong: return readOne() || count > 0;
            case CsvReader::Split::End:
                ended = true;
                readError = errno;
                return count > 0;
            }
        }
        return true;
    };
    mapInOrder<Run, Result>(
        options.jobs, 1, readRun, [&] { return reader.ready(); }, [&] { return std::make_unique<Worker>(method); },
        computeRun, writeRun);
    if (!flushOutput()) return status;
    errno = readError;
    return readFailed(in, err) ? 2 : status;
}

}  // namespace gascalc::cli
