// A whole batch run of the command-line tool: the method (or all three), the
// delimiter, the decimal comma, the precision and the reader's limits (small,
// so short inputs break them) chosen by the first bytes, the CSV by the rest.
// Properties: the run ends with status 0, 1 or 2; a usable header gives one
// output row per input record, each result a plain decimal or empty, every
// failure one of the program's own messages or a description of the row, a
// method's results empty exactly when its error column is not (a blank record's
// row is empty throughout), and warnings
// only beside values the row was computed with. A method's batch on two
// threads (every other input) writes what it writes on one, `all` too.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/all_methods.h"
#include "cli/batch.h"
#include "cli/csv.h"
#include "fuzz/check.h"
#include "fuzz/outputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gascalc;
    using namespace gascalc::cli;
    if (size < 3) return 0;
    const bool all = data[0] % (methods().size() + 1) == methods().size();
    const Method& method = methods()[data[0] % methods().size()];
    static constexpr char kDelimiters[] = {0, ',', ';', '\t'};
    BatchOptions options;
    options.delimiter = kDelimiters[data[1] & 3];
    options.decimalComma = (data[1] & 4) != 0;
    options.precision = (data[1] >> 3) % 12 - 1;  // −1 (the panel's own) … 10
    options.limits = {.recordBytes = 8u + data[2] % 128u, .fieldBytes = 1u + (data[2] >> 3), .fields = 2u + data[2] % 9u};
    const std::string csv(reinterpret_cast<const char*>(data) + 3, size - 3);

    std::istringstream in(csv);
    std::ostringstream out, err;
    const Method& run = all ? allMethods() : method;
    const int status = runBatch(run, in, out, err, options);
    FUZZ_CHECK(status >= 0 && status <= 2);
    if (status == 2) {
        FUZZ_CHECK(out.str().empty());
        FUZZ_CHECK(err.str().starts_with("gascalc-cli: "));
        return 0;
    }
    FUZZ_CHECK(err.str().empty());
    if ((data[0] & 0x80) != 0) {
        std::istringstream again(csv);
        std::ostringstream twoThreads, twoErr;
        BatchOptions two = options;
        two.jobs = 2;
        FUZZ_CHECK(runBatch(run, again, twoThreads, twoErr, two) == status);
        FUZZ_CHECK(twoThreads.str() == out.str() && twoErr.str().empty());
    }

    // Every input record gives one output row, blank ones and those over a limit included.
    std::istringstream rows(csv);
    CsvReader inputReader(rows, options.delimiter, options.limits);
    std::vector<std::string> fields;
    std::string error;
    std::size_t inputRows = 0;
    while (inputReader.next(fields, error)) ++inputRows;

    std::istringstream written(out.str());
    CsvReader outputReader(written, inputReader.delimiter());
    FUZZ_CHECK(outputReader.next(fields, error));
    const std::size_t width = fields.size();
    // Each method's result columns, its error and its warning column, from the
    // right-hand end: the results, then the errors, then the warnings.
    struct Group {
        std::size_t results;  // the first result column
        std::size_t count;
        std::size_t error;
        std::size_t warning;
    };
    std::vector<Group> groups;
    const std::vector<Method>& computed = all ? methods() : std::vector<Method>{method};
    std::size_t next = width - 2 * computed.size();
    for (const Method& m : computed) next -= m.resultNames.size();
    for (std::size_t i = 0; i < computed.size(); ++i) {
        groups.push_back(
            {next, computed[i].resultNames.size(), width - 2 * computed.size() + i, width - computed.size() + i});
        next += computed[i].resultNames.size();
    }
    std::size_t outputRows = 0;
    bool anyError = false;
    while (outputReader.next(fields, error)) {
        ++outputRows;
        FUZZ_CHECK(error.empty() && fields.size() == width);
        if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); })) continue;
        for (const Group& g : groups) {
            const std::string& message = fields[g.error];
            FUZZ_CHECK(fields[g.warning].empty() || message.empty() || fuzzing::areProgramMessages(message));
            anyError = anyError || !message.empty();
            for (std::size_t r = g.results; r < g.results + g.count; ++r) {
                std::string shown = fields[r];
                if (options.decimalComma)
                    for (char& c : shown) c = c == ',' ? '.' : c;
                FUZZ_CHECK(shown.empty() || fuzzing::isShownNumber(shown));
                FUZZ_CHECK(shown.empty() == !message.empty());
            }
            FUZZ_CHECK(message.empty() || fuzzing::isRowDescription(message) || fuzzing::areProgramMessages(message) ||
                       (all && message.ends_with(": the value lies beyond what the box takes")));
        }
    }
    FUZZ_CHECK(outputRows == inputRows - 1);
    FUZZ_CHECK((status == 1) == anyError);
    return 0;
}
