#include "cli/command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "app/version.h"
#include "cli/all_methods.h"
#include "cli/batch.h"
#include "cli/calculator.h"
#include "cli/output.h"
#include "cli/parallel_rows.h"
#include "cli/text_escape.h"
#include "cli/typed_value.h"
#include "cli/value_text.h"

namespace gascalc::cli {

namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  gascalc-cli gost   [--pbar V] [--pgauge V] [--t V] [--co2 V] [--precision N] [--details] [--json]\n"
    "  gascalc-cli gerg91 [--pbar V] [--pgauge V] [--t V] [--density V] [--co2 V] [--n2 V] [--precision N]\n"
    "                     [--details] [--json]\n"
    "  gascalc-cli nx19   [--pbar V] [--pgauge V] [--t V] [--density V] [--co2 V] [--n2 V] [--precision N]\n"
    "                     [--details] [--json]\n"
    "  gascalc-cli all    (--pbar V --pgauge V | --pabs V) --t V --density V --co2 V --n2 V [--precision N]\n"
    "                     [--details] [--json]\n"
    "  gascalc-cli METHOD --batch [FILE|-] [--precision N] [--delimiter C] [--decimal-comma]\n"
    "  gascalc-cli --help | --version\n"
    "\n"
    "Computes the compressibility of natural gas exactly as the gascalc program does: each value is\n"
    "typed into the method's input box (decimal point, no comma, no blank inside; blanks around it are\n"
    "ignored), an omitted one keeps the box's default. Each option may be given once.\n"
    "\n"
    "Units of the boxes, for a value written without a unit:\n"
    "  gost    pbar mmHg, pgauge kgf/cm2, t C, co2 frac (a mole fraction)\n"
    "  gerg91  pbar and pgauge MPa, t C, density kg/m3, co2 and n2 % (mol %)\n"
    "  nx19    pbar and pgauge kgf/cm2, t C, density kg/m3, co2 and n2 % (mol %)\n"
    "  precision N: results rounded to 0.1 to the power N, N from 0 to 10 (default 4)\n"
    "\n"
    "Any value may carry a unit after the number, blanks between allowed, case as written here:\n"
    "  pressure     Pa kPa MPa bar mbar atm (101325 Pa) kgf/cm2 (0.0980665 MPa) mmHg (133.322387415 Pa)\n"
    "  temperature  C (or °C) K\n"
    "  contents     % (mol %) frac (a mole fraction)\n"
    "  density      kg/m3\n"
    "The value is converted into the box's unit and typed as 15 significant digits:\n"
    "  gascalc-cli gerg91 --pgauge 1200kPa   is   gascalc-cli gerg91 --pgauge 1.2\n"
    "  gascalc-cli nx19 --t 288.15K          is   gascalc-cli nx19 --t 15\n"
    "\n"
    "all runs the three methods on one gas state, each value converted into that method's units (a\n"
    "value a method does not take is left out for it). The whole state is needed; pressures and\n"
    "contents carry a unit, t and density may go without (C, kg/m3). --pabs V alone is the absolute\n"
    "pressure, split as pbar = 101.325 kPa and the rest gauge:\n"
    "  gascalc-cli all --pabs 2.001MPa --t 270K --density 0.6799 --co2 0.0668% --n2 0.8858%\n"
    "  gost K=0.9538\n"
    "  gerg91 z=0.9503 K=0.9521\n"
    "  nx19 z=0.9502 K=0.952\n"
    "\n"
    "Output: K=<value> (gost), or z=<value> and K=<value> (gerg91: factor and coefficient; nx19: Zfc and Kc);\n"
    "  for all one line per method, headed by its name.\n"
    "  --details  also the texts typed for the values given, and every intermediate value, as Name=value\n"
    "  --json     one JSON object instead of lines (for all one per method), with the typed texts as inputs\n"
    "  --batch    CSV in (a header row of option names in any order, optional precision column),\n"
    "             CSV out: the input columns, the results, an error and a warning column. FILE or -\n"
    "             for stdin. A header such as pgauge[kPa] gives the column a unit; a value's own unit\n"
    "             wins. For all the results are gost_K, gerg91_z, gerg91_K, nx19_z, nx19_K, with an\n"
    "             error and a warning column per method.\n"
    "             The delimiter is ';' when the header has one, else ',' (or --delimiter C);\n"
    "             --decimal-comma reads and writes values with a decimal comma. Every input row gives\n"
    "             one output row; one longer than 1 MiB (or with a field over 64 KiB) is reported in\n"
    "             its error column and skipped.\n"
    "             --jobs N computes rows on N threads (default: one per core; 1 to 256);\n"
    "             the output is the same, in the same order, whatever N.\n"
    "\n"
    "Inputs no real gas has (an absolute temperature or pressure at or below zero, a density at or below\n"
    "zero, a content outside 0-100 % or CO2 + N2 above 100 %) are computed all the same, with a warning:\n"
    "a 'warning: ...' line on stderr, the warning column of --batch, the \"warnings\" array of --json.\n"
    "nx19 also warns of a state whose reduced pressure and temperature lie outside the ranges where\n"
    "the method defines F (its result is then an extrapolation).\n"
    "\n"
    "Exit status: 0 success, 1 a calculation failed (its messages on stderr; for all, headed by the\n"
    "method, while the other methods still print), 2 a usage error (an unknown unit or one of the\n"
    "wrong kind too), 3 the results could not be written (the reason on stderr).\n";

struct Usage {
    std::string message;
};

struct Parsed {
    const Method* method = nullptr;
    Inputs inputs;
    bool details = false;
    bool json = false;
    bool batch = false;
    std::string batchFile = "-";
    BatchOptions batchOptions;
};

constexpr int kMaxJobs = 256;

int parseJobs(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(text) < 1 || std::stoi(text) > kMaxJobs)
        throw Usage{"--jobs takes a whole number from 1 to 256, not '" + text + "'"};
    return std::stoi(text);
}

int parsePrecision(const std::string& text) {
    const std::optional<int> precision = precisionValue(text);
    if (!precision) throw Usage{"--precision takes a whole number from 0 to 10, not '" + shown(text) + "'"};
    return *precision;
}

Parsed parse(const std::vector<std::string>& args) {
    Parsed p;
    std::optional<int> jobs;
    if (args.empty()) throw Usage{"no method given (gost, gerg91, nx19 or all)"};
    p.method = args[0] == allMethods().name ? &allMethods() : findMethod(args[0]);
    if (p.method == nullptr) throw Usage{"unknown method '" + shown(args[0]) + "' (gost, gerg91, nx19 or all)"};
    std::set<std::string> seen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (name.rfind("--", 0) != 0) throw Usage{"unexpected argument '" + shown(name) + "'"};
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        if (!seen.insert(name).second) throw Usage{shown(name) + " is given twice"};
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= args.size()) throw Usage{name + " needs a value"};
            return args[++i];
        };
        const std::string option = name.substr(2);
        if (option == "details" || option == "json" || option == "decimal-comma") {
            if (inlineValue) throw Usage{name + " takes no value"};
            (option == "details" ? p.details : option == "json" ? p.json : p.batchOptions.decimalComma) = true;
        } else if (option == "batch") {
            p.batch = true;
            if (inlineValue) p.batchFile = value;
            else if (i + 1 < args.size() && (args[i + 1] == "-" || args[i + 1].rfind("--", 0) != 0))
                p.batchFile = args[++i];
        } else if (option == "precision") {
            p.inputs.precision = parsePrecision(takeValue());
        } else if (option == "jobs") {
            jobs = parseJobs(takeValue());
        } else if (option == "delimiter") {
            const std::string d = takeValue();
            if (d.size() != 1 || d == "\"" || d == "\n" || d == "\r")
                throw Usage{"--delimiter takes one character, not '" + shown(d) + "'"};
            p.batchOptions.delimiter = d[0];
        } else {
            const auto known = std::find(p.method->options.begin(), p.method->options.end(), option);
            if (known == p.method->options.end())
                throw Usage{"unknown option " + shown(name) + " for method " + std::string(p.method->name)};
            const std::string text = takeValue();
            TypedValue typed = typedValue(*p.method, *known, text);
            if (typed.notANumber)
                throw Usage{name + ": '" + shown(text) + "' is not a number (use a decimal point, for example 1.5)"};
            if (!typed.ok()) throw Usage{name + " " + typed.fault};
            p.inputs.values.emplace_back(*known, std::move(typed.text));
        }
    }
    if (p.batch) {
        if (p.details || p.json) throw Usage{"--details and --json do not go with --batch"};
        if (!p.inputs.values.empty()) throw Usage{"with --batch the values come from the CSV columns"};
        p.batchOptions.precision = p.inputs.precision;
        p.batchOptions.jobs = jobs.value_or(defaultJobs());
    } else if (p.batchOptions.delimiter != 0 || p.batchOptions.decimalComma) {
        throw Usage{"--delimiter and --decimal-comma go with --batch"};
    } else if (jobs) {
        throw Usage{"--jobs goes with --batch"};
    } else if (p.method == &allMethods()) {
        std::vector<std::string_view> given;
        for (const auto& value : p.inputs.values) given.push_back(value.first);
        if (std::string missing = missingFromState(given); !missing.empty()) throw Usage{std::move(missing)};
    }
    return p;
}

void writeJsonString(std::ostream& out, std::string_view s) {
    out << '"';
    for (const char c : s) {
        if (c == '"' || c == '\\') out << '\\' << c;
        else if (static_cast<unsigned char>(c) < 0x20) out << ' ';
        else out << c;
    }
    out << '"';
}

void writeJsonArray(std::ostream& out, const std::vector<std::string>& items) {
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out << ',';
        writeJsonString(out, items[i]);
    }
    out << ']';
}

template <class Pairs>
void writeJsonPairs(std::ostream& out, const Pairs& pairs) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) out << ',';
        writeJsonString(out, pairs[i].first);
        out << ':';
        writeJsonString(out, pairs[i].second);
    }
}

// The results and, with --details, the texts typed for the given values and
// every cell: as Name=value lines, or for `all` as one line headed by the
// method, or as one JSON object.
void writeResults(std::ostream& out, const Parsed& p, const Method& method, const Inputs& typed,
                  const Outcome& outcome) {
    if (!p.json) {
        const bool all = p.method != &method;
        const char separator = all ? ' ' : '\n';
        if (all) out << method.name << separator;
        bool first = true;
        const auto write = [&](const auto& pairs) {
            for (const auto& [name, text] : pairs) {
                if (!first) out << separator;
                out << name << '=' << text;
                first = false;
            }
        };
        write(outcome.results);
        if (p.details) write(typed.values);
        write(outcome.cells);
        out << '\n';
        return;
    }
    out << "{\"method\":";
    writeJsonString(out, method.name);
    out << ',';
    writeJsonPairs(out, outcome.results);
    if (!typed.values.empty()) {
        out << ",\"inputs\":{";
        writeJsonPairs(out, typed.values);
        out << '}';
    }
    if (p.details) {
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
// those that fail, go to stderr headed by the method's name; the others still print.
int runAllCommand(const Parsed& p, std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const MethodRun& run : AllCalculator().run(p.inputs, p.details)) {
        for (const std::string& w : run.outcome.warnings) err << run.method->name << ": warning: " << w << '\n';
        if (run.outcome.ok()) {
            writeResults(out, p, *run.method, run.inputs, run.outcome);
            continue;
        }
        for (const std::string& m : run.outcome.messages) err << run.method->name << ": " << m << '\n';
        status = 1;
    }
    return status;
}

int openAndRunBatch(const Parsed& p, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto batch = [&](std::istream& rows) {
        return p.method == &allMethods() ? runAllBatch(rows, out, err, p.batchOptions)
                                         : runBatch(*p.method, rows, out, err, p.batchOptions);
    };
    if (p.batchFile == "-") return batch(in);
    const std::string name = shown(p.batchFile);
    // The name is UTF-8 on every system; on Windows a narrow name would mean the ANSI code page.
    const std::filesystem::path path(std::u8string(p.batchFile.begin(), p.batchFile.end()));
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        err << "gascalc-cli: cannot read '" << name << "': it is a directory\n";
        return 2;
    }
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
    const Outcome outcome = calculator.run(p.inputs, p.details);
    for (const std::string& w : outcome.warnings) err << "warning: " << w << '\n';
    if (!outcome.ok()) {
        for (const std::string& m : outcome.messages) err << m << '\n';
        return 1;
    }
    writeResults(out, p, *p.method, p.inputs, outcome);
    return 0;
}

int runArguments(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
        if (a == "--version") {
            out << "gascalc-cli " << GASCALC_VERSION << '\n';
            return 0;
        }
    }
    Parsed p;
    try {
        p = parse(args);
    } catch (const Usage& u) {
        err << "gascalc-cli: " << u.message << "\nTry 'gascalc-cli --help'.\n";
        return 2;
    }
    if (p.batch) return openAndRunBatch(p, in, out, err);
    return p.method == &allMethods() ? runAllCommand(p, out, err) : runSingle(p, out, err);
}

}  // namespace

int runCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    return flushed(out, err, runArguments(args, in, out, err));
}

}  // namespace gascalc::cli
