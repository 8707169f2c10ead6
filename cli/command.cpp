#include "cli/command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/version.h"
#include "cli/batch.h"
#include "cli/calculator.h"
#include "cli/output.h"
#include "cli/text_escape.h"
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
    "  gascalc-cli METHOD --batch [FILE|-] [--precision N] [--delimiter C] [--decimal-comma]\n"
    "  gascalc-cli --help | --version\n"
    "\n"
    "Computes the compressibility of natural gas exactly as the gascalc program does: each value is\n"
    "typed into the method's input box (decimal point, no comma, no blank inside; blanks around it are\n"
    "ignored), an omitted one keeps the box's default. Each option may be given once.\n"
    "\n"
    "Units:\n"
    "  gost    pbar mm Hg, pgauge kgf/cm2, t degC, co2 mole fraction\n"
    "  gerg91  pbar and pgauge MPa, t degC, density kg/m3, co2 and n2 mol %\n"
    "  nx19    pbar and pgauge kgf/cm2, t degC, density kg/m3, co2 and n2 mol %\n"
    "  precision N: results rounded to 0.1 to the power N, N from 0 to 10 (default 4)\n"
    "\n"
    "Output: K=<value> (gost), or z=<value> and K=<value> (gerg91: factor and coefficient; nx19: Zfc and Kc).\n"
    "  --details  also every intermediate value as Name=value\n"
    "  --json     one JSON object instead of lines\n"
    "  --batch    CSV in (a header row of option names in any order, optional precision column),\n"
    "             CSV out: the input columns, the results, an error and a warning column. FILE or -\n"
    "             for stdin.\n"
    "             The delimiter is ';' when the header has one, else ',' (or --delimiter C);\n"
    "             --decimal-comma reads and writes values with a decimal comma. Every input row gives\n"
    "             one output row; one longer than 1 MiB (or with a field over 64 KiB) is reported in\n"
    "             its error column and skipped.\n"
    "\n"
    "Inputs no real gas has (an absolute temperature or pressure at or below zero, a density at or below\n"
    "zero, a content outside 0-100 % or CO2 + N2 above 100 %) are computed all the same, with a warning:\n"
    "a 'warning: ...' line on stderr, the warning column of --batch, the \"warnings\" array of --json.\n"
    "nx19 also warns of a state whose reduced pressure and temperature lie outside the ranges where\n"
    "the method defines F (its result is then an extrapolation).\n"
    "\n"
    "Exit status: 0 success, 1 a calculation failed (its messages on stderr), 2 a usage error,\n"
    "3 the results could not be written (the reason on stderr).\n";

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

int parsePrecision(const std::string& text) {
    const std::optional<int> precision = precisionValue(text);
    if (!precision) throw Usage{"--precision takes a whole number from 0 to 10, not '" + shown(text) + "'"};
    return *precision;
}

Parsed parse(const std::vector<std::string>& args) {
    Parsed p;
    if (args.empty()) throw Usage{"no method given (gost, gerg91 or nx19)"};
    p.method = findMethod(args[0]);
    if (p.method == nullptr) throw Usage{"unknown method '" + shown(args[0]) + "' (gost, gerg91 or nx19)"};
    std::set<std::string> given;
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
        if (!given.insert(name).second) throw Usage{shown(name) + " is given twice"};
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
            std::optional<std::string> number = numberValue(text);
            if (!number)
                throw Usage{name + ": '" + shown(text) + "' is not a number (use a decimal point, for example 1.5)"};
            p.inputs.values.emplace_back(*known, std::move(*number));
        }
    }
    if (p.batch) {
        if (p.details || p.json) throw Usage{"--details and --json do not go with --batch"};
        if (!p.inputs.values.empty()) throw Usage{"with --batch the values come from the CSV columns"};
        p.batchOptions.precision = p.inputs.precision;
    } else if (p.batchOptions.delimiter != 0 || p.batchOptions.decimalComma) {
        throw Usage{"--delimiter and --decimal-comma go with --batch"};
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

void writeResults(std::ostream& out, const Parsed& p, const Outcome& outcome) {
    if (!p.json) {
        for (const auto& [name, text] : outcome.results) out << name << '=' << text << '\n';
        for (const auto& [name, text] : outcome.cells) out << name << '=' << text << '\n';
        return;
    }
    out << "{\"method\":";
    writeJsonString(out, p.method->name);
    for (const auto& [name, text] : outcome.results) {
        out << ',';
        writeJsonString(out, name);
        out << ':';
        writeJsonString(out, text);
    }
    if (p.details) {
        out << ",\"details\":{";
        for (std::size_t i = 0; i < outcome.cells.size(); ++i) {
            if (i > 0) out << ',';
            writeJsonString(out, outcome.cells[i].first);
            out << ':';
            writeJsonString(out, outcome.cells[i].second);
        }
        out << '}';
    }
    if (!outcome.warnings.empty()) {
        out << ",\"warnings\":";
        writeJsonArray(out, outcome.warnings);
    }
    out << "}\n";
}

int openAndRunBatch(const Parsed& p, std::istream& in, std::ostream& out, std::ostream& err) {
    if (p.batchFile == "-") return runBatch(*p.method, in, out, err, p.batchOptions);
    const std::string name = shown(p.batchFile);
    std::error_code ec;
    if (std::filesystem::is_directory(p.batchFile, ec)) {
        err << "gascalc-cli: cannot read '" << name << "': it is a directory\n";
        return 2;
    }
    errno = 0;
    std::ifstream file(p.batchFile, std::ios::binary);
    if (!file) {
        err << "gascalc-cli: cannot read '" << name << "'";
        if (errno != 0) err << ": " << std::strerror(errno);
        err << '\n';
        return 2;
    }
    return runBatch(*p.method, file, out, err, p.batchOptions);
}

int runSingle(const Parsed& p, std::ostream& out, std::ostream& err) {
    Calculator calculator(*p.method);
    const Outcome outcome = calculator.run(p.inputs, p.details);
    for (const std::string& w : outcome.warnings) err << "warning: " << w << '\n';
    if (!outcome.ok()) {
        for (const std::string& m : outcome.messages) err << m << '\n';
        return 1;
    }
    writeResults(out, p, outcome);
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
    return p.batch ? openAndRunBatch(p, in, out, err) : runSingle(p, out, err);
}

}  // namespace

int runCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    return flushed(out, err, runArguments(args, in, out, err));
}

}  // namespace gascalc::cli
