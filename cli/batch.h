// --batch: one calculation per CSV row, streamed from input to output.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"
#include "cli/csv.h"
#include "cli/methods.h"
#include "cli/typed_value.h"
#include "cli/uncertainty.h"

namespace gascalc::cli {

struct BatchOptions {
    char delimiter = 0;          // 0: chosen from the header
    bool decimalComma = false;   // values and results use a decimal comma
    int precision = -1;          // for rows without a precision of their own; −1: the panel's own
    int jobs = 1;                // rows computed on this many threads at once, in input order all the same
    bool uncertainty = false;    // --uncertainty: the uncertainty columns in and out
    CsvLimits limits;
};

// What a header row names: the option each column feeds (empty for the
// precision column) and its units, with the one a header such as
// "pgauge[kPa]" gives the values that carry none; and for an input's
// uncertainty (dp, …) which one it is.
struct Columns {
    std::vector<std::string_view> options;
    std::vector<OptionUnits> units;
    std::vector<const UncertaintyOption*> uncertainties;
};

// Reads the header row; false when it is missing, unreadable or unusable, said
// on `err` (exit status 2). errno is 0 when the reader is made.
bool readBatchHeader(CsvReader& reader, const std::istream& in, const Method& method, std::vector<std::string>& header,
                     Columns& columns, std::ostream& err);

// One record as the reader gave it.
struct Record {
    std::vector<std::string> fields;
    std::string error;  // the reader's description of a malformed record
    std::size_t line = 0;      // on which it began
    std::size_t lastLine = 0;  // on which it ended
    std::size_t bytes = 0;     // of its fields
    // "line N", or "lines N–M" for a malformed record that swallowed lines.
    std::string place() const;
    // Whether it holds nothing but blanks: a blank line, or empty fields only
    // (",,," is how a spreadsheet writes an empty row).
    bool blank() const;
};

// The next record, a blank line too: every record of the input is a row of
// the output. False at the end.
bool nextRecord(CsvReader& reader, Record& record);

// The inputs typed from a record, or "line N: " and why it has none. The
// values go into `inputs` as it stands, emptied: its room serves again.
std::string rowInputs(const Columns& columns, const BatchOptions& options, const Record& record,
                      Inputs& inputs);

// An input that failed to read looks like its end to the reader: says why on
// `err`, so the rows not read do not vanish unseen.
bool readFailed(const std::istream& in, std::ostream& err);

// One method on every row, or with allMethods() every method of the list on
// each row's gas state: the input columns, then each method's results, then an
// error and a warning column per method, the columns headed by the method's
// name (gost_K, gerg91_z, …, gost_error, …). Rows are computed on
// options.jobs threads and written in input order, the same bytes whatever
// the number. Answers the exit status: 0 every row computed, 1 some row
// failed, 2 the header is unusable or the input failed to read (reported on
// `err`), 3 a row could not be written (the batch stops there).
int runBatch(const Method& method, std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options);

}  // namespace gascalc::cli
