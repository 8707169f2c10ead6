#include "cli/all_methods.h"

#include <algorithm>
#include <cerrno>

#include "cli/csv.h"
#include "cli/output.h"
#include "cli/typed_value.h"

namespace gascalc::cli {

namespace {

// An absolute pressure is split into the standard atmosphere and the gauge rest.
constexpr std::int64_t kAtmospherePa = 101325;

bool has(const std::vector<std::string_view>& given, std::string_view option) {
    return std::find(given.begin(), given.end(), option) != given.end();
}

const std::string* valueOf(const Inputs& state, std::string_view option) {
    for (const auto& [name, text] : state.values)
        if (name == option) return &text;
    return nullptr;
}

// One method's inputs; false with `error` when a value lies beyond what its box takes.
bool methodInputs(const Method& method, const Inputs& state, Inputs& inputs, std::string& error) {
    inputs.precision = state.precision;
    const std::string* pabs = valueOf(state, "pabs");
    for (const std::string_view option : method.options) {
        const Unit& box = *boxUnit(method, option);
        std::string text;
        if (pabs != nullptr && (option == "pbar" || option == "pgauge")) {
            const Reading absolute = readValue(*pabs, Quantity::Pressure, nullptr);
            text = option == "pbar" ? convertedText("0", *findUnit("Pa"), box, {kAtmospherePa, 0})
                                    : convertedText(absolute.number, *absolute.unit, box, {-kAtmospherePa, 0});
        } else if (const std::string* given = valueOf(state, option); given != nullptr) {
            text = typedText(readValue(*given, quantityOf(option), boxUnit(allMethods(), option)), box);
        } else {
            continue;
        }
        if (text.empty()) {
            error = std::string(option) + ": the value lies beyond what the box takes";
            return false;
        }
        inputs.values.emplace_back(option, std::move(text));
    }
    return true;
}

std::string withComma(std::string text, bool comma) {
    if (comma) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace

const Method& allMethods() {
    static const Method all = {"all",
                               {"pbar", "pgauge", "pabs", "t", "density", "co2", "n2"},
                               {"", "", "", "C", "kg/m3", "", ""},
                               {},
                               nullptr,
                               nullptr};
    return all;
}

std::string missingFromState(const std::vector<std::string_view>& given) {
    const bool pabs = has(given, "pabs");
    if (pabs && (has(given, "pbar") || has(given, "pgauge")))
        return "all takes --pabs alone or --pbar with --pgauge, not both";
    std::string missing;
    for (const std::string_view option : {"pbar", "pgauge", "t", "density", "co2", "n2"}) {
        if (has(given, option) || (pabs && (option == "pbar" || option == "pgauge"))) continue;
        missing += (missing.empty() ? "" : ", ") + std::string("--") + std::string(option);
    }
    if (missing.empty()) return {};
    return "all needs the whole gas state (each method starts from other values); missing " + missing +
           (pabs || has(given, "pbar") || has(given, "pgauge") ? "" : " (or --pabs for both pressures)");
}

std::vector<MethodRun> AllCalculator::run(const Inputs& state, bool withCells) {
    calculators_.resize(methods().size());
    std::vector<MethodRun> runs;
    for (std::size_t i = 0; i < methods().size(); ++i) {
        const Method& method = methods()[i];
        MethodRun run{&method, {}, {}};
        std::string error;
        if (methodInputs(method, state, run.inputs, error)) {
            if (!calculators_[i]) calculators_[i] = std::make_unique<Calculator>(method);
            run.outcome = calculators_[i]->run(run.inputs, withCells);
        } else {
            run.outcome.messages.push_back(error);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

int runAllBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options) {
    errno = 0;  // the reader may read ahead as it is made
    CsvReader reader(in, options.delimiter, options.limits);
    std::vector<std::string> header;
    Columns columns;
    if (!readBatchHeader(reader, in, allMethods(), header, columns, err)) return 2;
    if (const std::string missing = missingFromState(columns.options); !missing.empty()) {
        err << "gascalc-cli: " << missing << '\n';
        return 2;
    }

    std::vector<std::string> outRecord = header;
    for (const Method& method : methods())
        for (const std::string_view result : method.resultNames)
            outRecord.push_back(std::string(method.name) + "_" + std::string(result));
    for (const char* column : {"_error", "_warning"})
        for (const Method& method : methods()) outRecord.push_back(std::string(method.name) + column);
    errno = 0;
    writeCsvRecord(out, outRecord, reader.delimiter());
    if (!out) return writeFailed(err, errno);

    AllCalculator calculator;
    Record record;
    Inputs state;
    int status = 0;
    while (nextRecord(reader, record)) {
        const std::string error = rowInputs(columns, options, record, state);
        outRecord = std::move(record.fields);
        outRecord.resize(header.size());
        std::vector<std::string> errors(methods().size(), error);
        std::vector<std::string> warnings(methods().size());
        if (error.empty()) {
            const std::vector<MethodRun> runs = calculator.run(state, false);
            for (std::size_t m = 0; m < runs.size(); ++m) {
                const Outcome& outcome = runs[m].outcome;
                for (const auto& [name, text] : outcome.results)
                    outRecord.push_back(outcome.ok() ? withComma(text, options.decimalComma) : "");
                errors[m] = joined(outcome.messages);
                warnings[m] = joined(outcome.warnings);
            }
        } else {
            for (const Method& method : methods()) outRecord.insert(outRecord.end(), method.resultNames.size(), "");
        }
        for (std::string& e : errors) {
            if (!e.empty()) status = 1;
            outRecord.push_back(std::move(e));
        }
        for (std::string& w : warnings) outRecord.push_back(std::move(w));
        errno = 0;
        writeCsvRecord(out, outRecord, reader.delimiter());
        if (!out) return writeFailed(err, errno);
    }
    return readFailed(in, err) ? 2 : status;
}

}  // namespace gascalc::cli
