/*
 * Turns gascalc-cli's arguments into a Parsed record and runs it: parse checks the method, options
 * and values, and throws Usage on any misuse. runArguments catches that, then sends the record to
 * a CSV batch, to a run of every method on one state, or to a single Calculator run. Results go to
 * `out`, and warnings and messages go to `err`. --help, --version and --methods are answered
 * before any parsing.
 */
#include "cli/command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>

#include "app/version.h"
#include "cli/all_methods.h"
#include "cli/batch.h"
#include "cli/calculator.h"
#include "cli/json.h"
#include "cli/method_json.h"
#include "cli/output.h"
#include "cli/parallel_rows.h"
#include "cli/typed_value.h"
#include "cli/uncertainty.h"
#include "cli/usage.h"
#include "cli/value_text.h"
#include "runtime/text_escape.h"

namespace gascalc::cli {

namespace {

// Thrown by parse and parseJobs and caught only in runArguments, which prints the message with a
// hint and returns 2.
struct Usage {
    std::string message;
};

// batchFile "-" means standard input; batchOptions.delimiter 0 means no --delimiter was given.
struct Parsed {
    const Method* method = nullptr;
    Inputs inputs;
    bool details = false;
    bool json = false;
    bool uncertainty = false;
    bool batch = false;
    std::string batchFile = "-";
    BatchOptions batchOptions;
};

constexpr int kMaxJobs = 256;

int parseJobs(const std::string& text) {
    // The size and digit checks run first, so stoi never sees empty or overlong text and never
    // throws: "" and "1000" fail before it, "0" and "300" fail on its range.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(text) < 1 || std::stoi(text) > kMaxJobs)
        throw Usage{"--jobs takes a whole number from 1 to 256, not '" + text + "'"};
    return std::stoi(text);
}

Parsed parse(const std::vector<std::string>& args) {
    Parsed p;
    std::optional<int> jobs;
    InputUncertainties uncertainties;
    std::string uncertaintyOption;  // the first given, for a message
    if (args.empty()) throw Usage{"no method given (" + methodNames() + ")"};
    // The first argument is always the method, and the name of `all` maps to the list of all
    // methods rather than to one method.
    p.method = args[0] == allMethods().name ? &allMethods() : findMethod(args[0]);
    if (p.method == nullptr) throw Usage{"unknown method '" + shown(args[0]) + "' (" + methodNames() + ")"};
    // Holds option names without any "=value", so "--x=1 --x 2" is reported as given twice.
    std::set<std::string> seen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // After the method only options come, so a bare word here is a value that no option took.
        if (name.rfind("--", 0) != 0) throw Usage{"unexpected argument '" + shown(name) + "'"};
        // Splits at the first '=': "--p=1=2" gives the name "--p" and the value "1=2".
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        if (!seen.insert(name).second) throw Usage{shown(name) + " is given twice"};
        // Without an inline value it consumes the next argument whatever it is, so in "--t --p"
        // the text "--p" becomes the value of --t.
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= args.size()) throw Usage{name + " needs a value"};
            return args[++i];
        };
        const std::string option = name.substr(2);
        if (option == "details" || option == "json" || option == "decimal-comma" || option == "uncertainty") {
            if (inlineValue) throw Usage{name + " takes no value"};
            (option == "details"         ? p.details
             : option == "json"          ? p.json
             : option == "decimal-comma" ? p.batchOptions.decimalComma
                                         : p.uncertainty) = true;
        } else if (const UncertaintyOption* u = findUncertaintyOption(option)) {
            // Each uncertainty option fills its own InputUncertainties member through a pointer to
            // member. The first one given is remembered so the check after the loop can name it.
            const std::string text = takeValue();
            uncertainties.*u->of = percentage(text);
            if (!(uncertainties.*u->of)) throw Usage{name + " " + percentageFault(text)};
            if (uncertaintyOption.empty()) uncertaintyOption = name;
        } else if (option == "batch") {
            p.batch = true;
            // The file name is optional: the next argument counts as one only if it is "-" or does
            // not start with "--", so "--batch --jobs 2" reads standard input.
            if (inlineValue) p.batchFile = value;
            else if (i + 1 < args.size() && (args[i + 1] == "-" || args[i + 1].rfind("--", 0) != 0))
                p.batchFile = args[++i];
        } else if (option == "precision") {
            const std::string text = takeValue();
            const std::optional<int> precision = precisionValue(text);
            if (!precision) throw Usage{"--precision takes a whole number from 0 to 10, not '" + shown(text) + "'"};
            p.inputs.precision = *precision;
        } else if (option == "jobs") {
            jobs = parseJobs(takeValue());
        } else if (option == "delimiter") {
            const std::string d = takeValue();
            if (d == "\"") throw Usage{"--delimiter cannot be '\"', the quote around fields"};
            if (d == "\n" || d == "\r") throw Usage{"--delimiter cannot be a line break"};
            // Counts the bytes that are not UTF-8 continuation bytes. A multi-byte text with
            // exactly one such byte is one non-ASCII character, for example 0xC2 0xA7 gives size 2
            // and count 1, and gets its own message before the general length check.
            if (d.size() > 1 && std::count_if(d.begin(), d.end(), [](char c) { return (c & 0xC0) != 0x80; }) == 1)
                throw Usage{"--delimiter takes a one-byte (ASCII) character, not '" + shown(d) + "'"};
            if (d.size() != 1) throw Usage{"--delimiter takes one character, not '" + shown(d) + "'"};
            p.batchOptions.delimiter = d[0];
        } else {
            // Any other option must be one of the method's own, and typedValue then judges its
            // text for that option.
            const auto known = std::find(p.method->options.begin(), p.method->options.end(), option);
            if (known == p.method->options.end())
                throw Usage{"unknown option " + shown(name) + " for method " + std::string(p.method->name)};
            const std::string text = takeValue();
            TypedValue typed = typedValue(*p.method, *known, text);
            if (typed.notANumber) throw Usage{name + typed.fault + " (use a decimal point, for example 1.5)"};
            if (!typed.ok()) throw Usage{name + typed.fault};
            p.inputs.values.emplace_back(*known, std::move(typed.text));
        }
    }
    // The checks that need the whole command line run only after every argument has been read.
    if (!uncertaintyOption.empty() && !p.uncertainty) throw Usage{uncertaintyOption + " goes with --uncertainty"};
    if (p.uncertainty) p.inputs.uncertainty = uncertainties;
    if (p.batch) {
        if (p.details || p.json) throw Usage{"--details and --json do not go with --batch"};
        // Batch rows bring their own values, so neither typed values nor given uncertainties are
        // allowed.
        if (!p.inputs.values.empty() || !uncertaintyOption.empty())
            throw Usage{"with --batch the values come from the CSV columns"};
        p.batchOptions.uncertainty = p.uncertainty;
        p.batchOptions.precision = p.inputs.precision;
        p.batchOptions.jobs = jobs.value_or(defaultJobs());
    } else if (p.batchOptions.delimiter != 0 || p.batchOptions.decimalComma) {
        throw Usage{"--delimiter and --decimal-comma go with --batch"};
    } else if (jobs) {
        throw Usage{"--jobs goes with --batch"};
    } else if (p.method == &allMethods()) {
        std::vector<std::string_view> given;
        for (const auto& value : p.inputs.values) given.push_back(value.first);
        if (std::string missing = missingFromState(given, Given::Options); !missing.empty())
            throw Usage{std::move(missing)};
    }
    return p;
}

// The results and, with --details, the texts typed for the given values and
// every cell: as Name=value lines, or for `all` as one line headed by the
// method, or as one JSON object, which for a failed run holds its messages as
// "errors" in place of the results and cells.
void writeResults(std::ostream& out, const Parsed& p, const Method& method, const Inputs& typed,
                  const Outcome& outcome) {
    if (!p.json) {
        // Only a run of `all` passes a method other than the parsed one, and then all pairs share
        // one line headed by the method name.
        const bool all = p.method != &method;
        const char separator = all ? ' ' : '\n';
        if (all) out << method.name << separator;
        bool first = true;
        // `first` is shared across every group written, so separators fall only between pairs and
        // never before the first.
        const auto write = [&](const auto& pairs) {
            for (const auto& [name, text] : pairs) {
                if (!first) out << separator;
                out << name << '=' << text;
                first = false;
            }
        };
        write(outcome.results);
        if (outcome.uncertainty) {
            write(uncertaintyTexts(*outcome.uncertainty, "none"));
            write(Texts{{"dK_given", givenText(*typed.uncertainty)}});
        }
        if (p.details) write(typed.values);
        write(outcome.cells);
        out << '\n';
        return;
    }
    out << "{\"method\":";
    writeJsonString(out, method.name);
    // A failed run's JSON has "errors" instead of results. Its inputs are still written, so each
    // printed object says what was typed.
    if (outcome.ok()) {
        out << ',';
        writeJsonPairs(out, outcome.results);
        if (p.uncertainty) writeUncertaintyJson(out, outcome.uncertainty, *typed.uncertainty);
    } else {
        out << ",\"errors\":";
        writeJsonArray(out, outcome.messages);
    }
    if (!typed.values.empty()) {
        out << ",\"inputs\":{";
        writeJsonPairs(out, typed.values);
        out << '}';
    }
    // Cells are only written for a run that succeeded, even with --details.
    if (p.details && outcome.ok()) {
        out << ",\"details\":{";
        writeJsonPairs(out, outcome.cells);
        out << '}';
    }
    if (!outcome.warnings.empty()) {
        out << ",\"warnings\":";
        writeJsonArray(out, outcome.warnings);
    }
    out << "}\n";
}

// Every method on the one state: each one's warnings, and the messages of
// those that fail, go to stderr headed by the method's name; the others still
// print, and with --json every method does.
int runAllCommand(const Parsed& p, std::ostream& out, std::ostream& err) {
    int status = 0;
    // Each MethodRun carries the inputs as typed for that method, and writeResults is given those
    // rather than p.inputs.
    for (const MethodRun& run : AllCalculator().run(p.inputs, p.details)) {
        for (const std::string& w : run.outcome.warnings) err << run.method->name << ": warning: " << w << '\n';
        if (p.uncertainty) noteWithoutUncertainty(err, *run.method, true);
        for (const std::string& m : run.outcome.messages) err << run.method->name << ": " << m << '\n';
        // Without --json a failing method prints nothing to `out`, but the status still turns to
        // 1.
        if (run.outcome.ok() || p.json) writeResults(out, p, *run.method, run.inputs, run.outcome);
        if (!run.outcome.ok()) status = 1;
    }
    return status;
}

int openAndRunBatch(const Parsed& p, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto batch = [&](std::istream& rows) { return runBatch(*p.method, rows, out, err, p.batchOptions); };
    // A batch that reads its own output would grow it without end (as `cat`,
    // it refuses). Only the process's own streams can be one file.
    const bool toStandardOutput = &out == &std::cout;
    const auto readsItsOutput = [&](std::string_view input) {
        err << "gascalc-cli: " << input << ": input file is output file\n";
        return 2;
    };
    if (p.batchFile == "-") {
        // The check is made only when both streams are the process's own.
        if (toStandardOutput && &in == &std::cin && isStandardOutput(nullptr)) return readsItsOutput("standard input");
        return batch(in);
    }
    const std::string name = shown(p.batchFile);
    // The name is UTF-8 on every system; on Windows a narrow name would mean the ANSI code page.
    const std::filesystem::path path(std::u8string(p.batchFile.begin(), p.batchFile.end()));
    std::error_code ec;
    // The error code is ignored: when the status cannot be read, the open below reports the
    // failure.
    if (std::filesystem::is_directory(path, ec)) {
        err << "gascalc-cli: cannot read '" << name << "': it is a directory\n";
        return 2;
    }
    if (toStandardOutput && isStandardOutput(&path)) return readsItsOutput("'" + name + "'");
    // Cleared so that a stale errno is not reported; strerror is added only when the open set
    // errno.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << "gascalc-cli: cannot read '" << name << "'";
        if (errno != 0) err << ": " << std::strerror(errno);
        err << '\n';
        return 2;
    }
    return batch(file);
}

int runSingle(const Parsed& p, std::ostream& out, std::ostream& err) {
    Calculator calculator(*p.method);
    // `details` also asks the calculator for the cells.
    const Outcome outcome = calculator.run(p.inputs, p.details);
    for (const std::string& w : outcome.warnings) err << "warning: " << w << '\n';
    if (p.uncertainty) noteWithoutUncertainty(err, *p.method, false);
    for (const std::string& m : outcome.messages) err << m << '\n';
    if (outcome.ok() || p.json) writeResults(out, p, *p.method, p.inputs, outcome);
    return outcome.ok() ? 0 : 1;
}

int runArguments(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // Scanned before parsing and anywhere in the list, so "x --help" prints help even though "x"
    // is not a method.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            out << usageText();
            return flushed(out, err, 0, "the help");
        }
        if (a == "--version") {
            out << "gascalc-cli " << GASCALC_VERSION << '\n';
            return flushed(out, err, 0, "the version");
        }
        if (a == "--methods") {
            writeMethodList(out);
            return flushed(out, err, 0, "the list of methods");
        }
    }
    // Parsed stays default-constructed until parse succeeds; a Usage leaves it unused.
    Parsed p;
    try {
        p = parse(args);
    } catch (const Usage& u) {
        err << "gascalc-cli: " << u.message << "\nTry 'gascalc-cli --help'.\n";
        return 2;
    }
    // Batch is checked first, so `all` with --batch goes to runBatch with allMethods.
    if (p.batch) return openAndRunBatch(p, in, out, err);
    return p.method == &allMethods() ? runAllCommand(p, out, err) : runSingle(p, out, err);
}

}  // namespace

int runCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // Every status, including the early answers' own flushed ones, passes through flushed once
    // more here.
    return flushed(out, err, runArguments(args, in, out, err));
}

}  // namespace gascalc::cli
