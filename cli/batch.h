// --batch: one calculation per CSV row, streamed from input to output.
#pragma once

#include <istream>
#include <ostream>

#include "cli/csv.h"
#include "cli/methods.h"

namespace gascalc::cli {

struct BatchOptions {
    char delimiter = 0;          // 0: chosen from the header
    bool decimalComma = false;   // values and results use a decimal comma
    int precision = -1;          // for rows without a precision of their own; −1: the panel's own
    CsvLimits limits;
};

// Answers the exit status: 0 every row computed, 1 some row failed, 2 the
// header is unusable or the input failed to read (reported on `err`), 3 a row
// could not be written (the batch stops there).
int runBatch(const Method& method, std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options);

}  // namespace gascalc::cli
