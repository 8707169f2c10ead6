// Any bytes through the batch CSV reader, with each delimiter the tool can be
// given and limits small enough for short inputs to break them. Properties:
// the reader ends, lines only go forward, no record keeps more than its limits
// allow, a record over a limit keeps nothing and says so, every other record
// has a field, and a record read without fault is written and read back
// unchanged (behind a byte-order mark). Stopping at a limit ends the reading there.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gascalc::cli;
    if (size < 2) return 0;
    static constexpr char kDelimiters[] = {0, ',', ';', '\t'};
    const char chosen = kDelimiters[data[0] % 4];
    const CsvLimits limits{.recordBytes = 1u + data[1] % 64u, .fieldBytes = 1u + (data[1] >> 4), .fields = 1u + data[0] % 8u};
    const auto overLimit = (data[0] & 0x80) != 0 ? CsvReader::OverLimit::Stop : CsvReader::OverLimit::Skip;
    std::istringstream input(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    CsvReader reader(input, chosen, limits);
    FUZZ_CHECK(reader.delimiter() != 0);
    std::vector<std::string> fields;
    std::string error;
    std::size_t line = 0;
    std::size_t records = 0;
    while (reader.next(fields, error, overLimit)) {
        FUZZ_CHECK(++records <= size);
        FUZZ_CHECK(reader.line() > line && reader.lastLine() >= reader.line());
        line = reader.line();
        FUZZ_CHECK(fields.size() <= limits.fields);
        std::size_t kept = 0;
        for (const std::string& f : fields) {
            FUZZ_CHECK(f.size() <= limits.fieldBytes);
            kept += f.size();
        }
        FUZZ_CHECK(kept <= limits.recordBytes);
        if (reader.overLimit()) {
            FUZZ_CHECK(fields.empty() && !error.empty());
            if (overLimit == CsvReader::OverLimit::Stop) break;
            continue;
        }
        FUZZ_CHECK(!fields.empty());
        if (!error.empty()) continue;
        // Behind a byte-order mark, as a spreadsheet writes it; a field that
        // begins like one is then read as it stands.
        std::ostringstream written("\xEF\xBB\xBF", std::ios::ate);
        writeCsvRecord(written, fields, reader.delimiter());
        std::istringstream again(written.str());
        CsvReader reread(again, reader.delimiter());
        std::vector<std::string> back;
        std::string backError;
        FUZZ_CHECK(reread.next(back, backError));
        FUZZ_CHECK(backError.empty() && back == fields);
        FUZZ_CHECK(!reread.next(back, backError));
    }
    return 0;
}
