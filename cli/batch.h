// --batch: one calculation per CSV row, streamed from input to output.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"
#include "cli/csv.h"
#include "cli/methods.h"
#include "cli/units.h"

namespace gascalc::cli {

struct BatchOptions {
    char delimiter = 0;          // 0: chosen from the header
    bool decimalComma = false;   // values and results use a decimal comma
    int precision = -1;          // for rows without a precision of their own; −1: the panel's own
    int jobs = 1;                // rows computed on this many threads at once, in input order all the same
};

// What a header row names: the option each column feeds (empty for the
// precision column) and the unit a header such as "pgauge[kPa]" gives it.
struct Columns {
    std::vector<std::string_view> options;
    std::vector<const Unit*> units;
};

// Reads the header row; false when it is missing or unusable, said on `err` (exit status 2).
bool readBatchHeader(CsvReader& reader, const Method& method, std::vector<std::string>& header, Columns& columns,
                     std::ostream& err);

// The next record that is not a blank line; false at the end.
bool nextRecord(CsvReader& reader, std::vector<std::string>& fields, std::string& error);
// The inputs typed from a record that began on `line`, its fields made as many
// as the columns; or in `error` (which may hold the reader's fault already)
// "line N: " and why it has none.
void rowInputs(const Method& method, const Columns& columns, const BatchOptions& options, std::size_t line,
               std::vector<std::string>& fields, Inputs& inputs, std::string& error);
// The next row that is not blank, its fields made as many as the columns: the
// inputs typed from it, or in `error` "line N: " and why it has none. False at the end.
bool nextRow(CsvReader& reader, const Method& method, const Columns& columns, const BatchOptions& options,
             std::vector<std::string>& fields, Inputs& inputs, std::string& error);

// Answers the exit status: 0 every row computed, 1 some row failed, 2 the
// header is unusable (reported on `err`).
int runBatch(const Method& method, std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options);

}  // namespace gascalc::cli
