/*
 * Builds the --help text from fixed passages and from lines derived from the method and unit
 * tables, so a new method or unit shows up without editing the prose. usageText joins the pieces
 * in a fixed order: a command line per method, the "all" and batch forms, a units line per method,
 * both unit tables, then passages completed by generated text (the method count, the result
 * groups, the batch columns, the covered methods). Several passages end in mid-sentence and the
 * next generated piece finishes it, so moving a piece in usageText breaks the sentences. Only the
 * uncertainty paragraphs are wrapped by code; the other passages carry their own line breaks.
 */
#include "cli/usage.h"

#include <algorithm>
#include <string_view>

#include "cli/methods.h"
#include "cli/units.h"
#include "methods/uncertainty.h"

namespace gascalc::cli {

namespace {

// commandLine and wrapped keep within this; the fixed passages are broken by hand to about the
// same width.
constexpr std::size_t kWidth = 100;
constexpr std::string_view kCommand = "  gascalc-cli ";
// Thirteen is the width of "  --details  ", the column where the output options' texts start in
// kOutput.
constexpr std::size_t kOptionIndent = 13;  // where an output option's text begins
// padded only lengthens, so a name of seven letters or more shifts the rest of its own line.
constexpr std::size_t kNameWidth = 6;  // "METHOD" of the batch line; a longer method name widens its own line

std::string padded(std::string_view s, std::size_t width) {
    std::string out(s);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

// "  gascalc-cli gerg91 [--pbar V] … [--precision N]", and the output options
// on the same line while it stays within the width, else on the next.
std::string commandLine(const Method& m) {
    // For a name of up to six letters the continuation line begins after 14 + 6 + 1 = 21 blanks,
    // the column where the options begin; substr(1) drops kOutput's leading blank there.
    std::string line(kCommand);
    line += padded(m.name, kNameWidth);
    for (std::string_view option : m.options) line += " [--" + std::string(option) + " V]";
    line += " [--precision N]";
    constexpr std::string_view kOutput = " [--details] [--json]";
    if (line.size() + kOutput.size() <= kWidth) return line + std::string(kOutput) + '\n';
    return line + '\n' + std::string(kCommand.size() + kNameWidth + 1, ' ') + std::string(kOutput.substr(1)) + '\n';
}

// A unit that unitNamed does not find, or one without a note, adds nothing; "%" adds " (mol %)".
std::string unitNote(std::string_view unit) {
    const Unit* u = unitNamed(unit);
    return u != nullptr && !u->note.empty() ? " (" + std::string(u->note) + ")" : "";
}

// "  gerg91  pbar and pgauge MPa, t C, …": neighbouring options of one unit share it.
std::string unitsLine(const Method& m) {
    // Each option is followed by its unit only at the end of a run of equal units: pbar and pgauge
    // in MPa, then t in C, give "pbar and pgauge MPa, t C". The same unit split by another is
    // written twice.
    std::string line = "  " + padded(m.name, kNameWidth + 2);
    for (std::size_t i = 0; i < m.options.size(); ++i) {
        if (i > 0) line += m.units[i] == m.units[i - 1] ? " and " : ", ";
        line += m.options[i];
        if (i + 1 == m.options.size() || m.units[i + 1] != m.units[i]) {
            line += ' ';
            line += m.units[i];
            line += unitNote(m.units[i]);
        }
    }
    return line + '\n';
}


// "three": how many methods `all` runs.
std::string_view count() {
    // The count indexes the word list, clamped to its last entry.
    constexpr std::string_view kNumbers[] = {"no",   "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};
    return kNumbers[std::min(methods().size(), std::size(kNumbers) - 1)];
}

// "K=<value> (gost), or z=<value> and K=<value> (gerg91: factor and
// coefficient; nx19: Zfc and Kc)": the methods grouped by the results they
// give; where a group holds more than one, what each calls them.
std::string outputs() {
    // Methods group by equal resultNames, groups in the order of their first method, found by a
    // linear search.
    std::vector<std::vector<const Method*>> groups;
    for (const Method& m : methods()) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.front()->resultNames == m.resultNames; });
        if (group == groups.end()) groups.push_back({&m});
        else group->push_back(&m);
    }
    std::string text;
    for (const auto& group : groups) {
        text += text.empty() ? "" : ", or ";
        // The result names are taken from the group's first method, which every member shares.
        for (std::size_t r = 0; r < group.front()->resultNames.size(); ++r)
            text += (r == 0 ? "" : " and ") + std::string(group.front()->resultNames[r]) + "=<value>";
        text += " (";
        for (std::size_t i = 0; i < group.size(); ++i) {
            text += (i == 0 ? "" : "; ") + std::string(group[i]->name);
            // A group of one shows only the name; in a larger one each method adds its own terms
            // for the results after ": ".
            if (group.size() == 1) continue;
            const auto& results = group[i]->description->results;
            for (std::size_t r = 0; r < results.size(); ++r)
                text += (r == 0 ? ": " : " and ") + std::string(results[r].term);
        }
        text += ")";
    }
    return text;
}

// gost_K, gerg91_z, …: the result columns of `all --batch`.
std::string allColumns() {
    // One column per result of each method, named method_result ("gost_K"), in the order of
    // methods() and their results.
    std::string text;
    for (const Method& m : methods())
        for (const std::string_view r : m.resultNames)
            text += (text.empty() ? "" : ", ") + std::string(m.name) + "_" + std::string(r);
    return text;
}

// Ends on the heading that the unitsLine lines follow.
constexpr const char* kAllAndBatch =
    "  gascalc-cli all    (--pbar V --pgauge V | --pabs V) --t V --density V --co2 V --n2 V [--precision N]\n"
    "                     [--details] [--json]\n"
    "  gascalc-cli METHOD --batch [FILE|-] [--precision N] [--delimiter C] [--decimal-comma] [--jobs N]\n"
    "  gascalc-cli METHOD|all ... --uncertainty [--dp P] [--dt P] [--ddensity P] [--dn2 P] [--dco2 P]\n"
    "  gascalc-cli --help | --version | --methods\n"
    "\n"
    "Computes the compressibility of natural gas exactly as the gascalc program does: each value is\n"
    "typed into the method's input box (decimal point, no comma, no blank inside; blanks around it are\n"
    "ignored), an omitted one keeps the box's default. Each option may be given once.\n"
    "\n"
    "Units of the boxes, for a value written without a unit:\n";

// The rest of the text, around what the method list and the unit table give.
constexpr const char* kUnits =
    "  precision N: results rounded to 0.1 to the power N, N from 0 to 10 (default 4)\n"
    "\n"
    "Any value may carry a unit after the number, blanks between allowed, case as written here:\n";

constexpr const char* kRussianUnits = "or as Russian documents write them:\n";

// Ends with "all runs the ", which count() completes ("all runs the three methods").
constexpr const char* kConversion =
    "² and ³ may stand for 2 and 3 (kgf/cm², кг/м³), and ℃ for °C.\n"
    "The value is converted into the box's unit and typed as 15 significant digits:\n"
    "  gascalc-cli gerg91 --pgauge 1200kPa   is   gascalc-cli gerg91 --pgauge 1.2\n"
    "  gascalc-cli nx19 --t 288.15K          is   gascalc-cli nx19 --t 15\n"
    "\n"
    "all runs the ";

// Ends with "Output: ", which outputs() completes.
constexpr const char* kAll =
    " methods on one gas state, each value converted into that method's units (a\n"
    "value a method does not take is left out for it). The whole state is needed; pressures and\n"
    "contents carry a unit, t and density may go without (C, kg/m3). --pabs V alone is the absolute\n"
    "pressure, split as pbar = 101.325 kPa and the rest gauge:\n"
    "  gascalc-cli all --pabs 2.001MPa --t 270K --density 0.6799 --co2 0.0668% --n2 0.8858%\n"
    "  gost K=0.9538\n"
    "  gerg91 z=0.9503 K=0.9521\n"
    "  nx19 z=0.9502 K=0.952\n"
    "\n"
    "Output: ";

// Ends with "For all the results are ", which allColumns() completes, and kBatch opens with the
// rest of that sentence.
constexpr const char* kOutput =
    ";\n"
    "  for all one line per method, headed by its name.\n"
    "  --details  also the texts typed for the values given, and every intermediate value, as Name=value\n"
    "  --json     one JSON object instead of lines (for all one per method), with the typed texts as inputs\n"
    "             and, for a method that failed, its messages as errors in place of the results\n"
    "  --batch    CSV in (a header row of option names in any order, optional precision column),\n"
    "             CSV out: the input columns, the results, an error and a warning column. FILE or -\n"
    "             for stdin. A header such as pgauge[kPa] gives the column a unit; a value's own unit\n"
    "             wins. For all the results are ";

constexpr const char* kBatch =
    ", with an\n"
    "             error and a warning column per method.\n"
    "             The delimiter is ';' when the header has one, else ',' (or --delimiter C);\n"
    "             --decimal-comma reads and writes values with a decimal comma. Every input row gives\n"
    "             one output row, a blank one an empty row; one longer than 1 MiB (or with a field over\n"
    "             64 KiB) is reported in its error column and skipped. Rows are written as soon as they\n"
    "             are done and no more input is ready.\n"
    "             --jobs N computes rows on N threads (default: one per processor the tool may use;\n"
    "             1 to 256); the output is the same, in the same order, whatever N.\n"
    "  --methods  the list of methods as one JSON object, for scripts: each method's name and titles,\n"
    "             its options with the units of their boxes, its results and intermediate values, the\n"
    "             ranges where its equations hold; the options of all; and every unit with its size\n";

// After the output options: --uncertainty, and what more draws a warning.
constexpr const char* kUncertainty = "  --uncertainty\n";

// Opens with ")", which closes the parenthesis usageText opens before coveredMethods(). The
// passage has no line breaks, since wrapped breaks it at blanks.
constexpr const char* kUncertaintyFigures =
    "), after the results, in % to two decimals: dK_method, the method's own uncertainty by Table 1 "
    "for the density, the absolute temperature and pressure of the state (where its ranges overlap, "
    "the largest; none outside them all); dK_inputs, the part the inputs' measurement uncertainties "
    "bring, by formula (86); dK, both together by formula (85); dK_given, the inputs' uncertainties "
    "given. --dp --dt --ddensity --dn2 --dco2 P give them (relative, in % from 0 to 100, '%' "
    "optional; one not given counts as 0). The state is the one the boxes hold, K as its box shows "
    "it. With --batch dp ... dco2 are columns, and dK_method, dK_inputs and dK follow the results (for "
    "all per method: gerg91_dK, ...).";

constexpr const char* kWarnings =
    "\n"
    "Inputs no real gas has (an absolute temperature or pressure at or below zero, a density at or below\n"
    "zero, a content outside 0-100 % or CO2 + N2 above 100 %) are computed all the same, with a warning:\n"
    "a 'warning: ...' line on stderr, the warning column of --batch, the \"warnings\" array of --json.\n"
    "nx19 also warns of a state whose reduced pressure and temperature lie outside the ranges where\n"
    "the method defines F (its result is then an extrapolation). A z or K at or below zero, which no\n"
    "real gas has, draws a warning too.\n";

constexpr const char* kExitStatus =
    "\n"
    "Exit status: 0 success, 1 a calculation failed (its messages on stderr; for all, headed by the\n"
    "method, while the other methods still print), 2 a usage error (an unknown unit or one of the\n"
    "wrong kind, or a batch whose output is its input, too), 3 the results could not be written (the\n"
    "reason on stderr; for a batch also the last row written whole).\n";

// `text` in lines within the width, each after `indent` blanks.
std::string wrapped(std::string_view text, std::size_t indent) {
    // Each line starts with `indent` blanks, and the same indent follows every break.
    std::string out;
    std::string line(indent, ' ');
    std::size_t start = 0;
    while (start < text.size()) {
        // When no blank is left, find returns npos and the word runs to the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // A line breaks only once it holds a word, so a word longer than the room left still goes
        // on a line by itself.
        if (line.size() > indent && line.size() + 1 + word.size() > kWidth) {
            out += line + '\n';
            line.assign(indent, ' ');
        }
        if (line.size() > indent) line += ' ';
        line += word;
        // After the last word start becomes text.size() + 1, which ends the loop.
        start = end + 1;
    }
    return out + line + '\n';
}

// "gerg91, nx19; for gost it gives none, and a note says so": which methods the standard covers.
std::string coveredMethods() {
    std::string covered, others;
    for (const Method& m : methods()) {
        // A method with no uncertainty description goes to `others`; when every method has one,
        // the sentence about the others is left out.
        std::string& list = m.description->uncertainty != nullptr ? covered : others;
        list += (list.empty() ? "" : ", ") + std::string(m.name);
    }
    return covered + (others.empty() ? "" : "; for " + others + " it gives none, and a note says so");
}

// What the methods GOST 30319.2-96 covers warn of besides.
std::string uncertaintyWarnings() {
    std::string covered, limits;
    for (const Method& m : methods())
        if (m.description->uncertainty != nullptr) covered += (covered.empty() ? "" : " and ") + std::string(m.name);
    // The limits come from acceptedByTheProgram in its order, each worded by refusedText and
    // joined with commas.
    for (const Accepted& accepted : acceptedByTheProgram())
        limits += (limits.empty() ? "" : ", ") + refusedText(accepted);
    return covered + " also warn of a state GOST 30319.2-96's own program refuses, a warning for each limit (" +
           limits + "; ρc the density, T the absolute temperature, p the absolute pressure), and of one it takes "
           "that lies outside the ranges of its Table 1, where the uncertainty of K is not established.";
}

}  // namespace

std::string methodNames() {
    std::string text;
    for (const Method& m : methods()) text += std::string(m.name) + ", ";
    // Drops the ", " after the last name, so the list runs straight into " or all".
    text.resize(text.size() - 2);
    return text + " or all";
}

std::string usageText() {
    std::string text = "Usage:\n";
    for (const Method& m : methods()) text += commandLine(m);
    text += kAllAndBatch;
    for (const Method& m : methods()) text += unitsLine(m);
    // The pieces follow one another exactly as they read: a passage that ends mid-sentence is
    // followed at once by the generated text that finishes it.
    return text + kUnits + unitTable() + kRussianUnits + russianUnitTable() + kConversion + std::string(count()) +
           kAll + outputs() + kOutput + allColumns() + kBatch + kUncertainty +
           wrapped("also how far to trust K, as GOST 30319.2-96 gives it (" + coveredMethods() + kUncertaintyFigures,
                   kOptionIndent) +
           kWarnings + wrapped(uncertaintyWarnings(), 0) + kExitStatus;
}

}  // namespace gascalc::cli
