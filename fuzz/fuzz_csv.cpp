// Any bytes through the batch CSV reader, with each delimiter the tool can be
// given. Properties: the reader ends, every record has a field, lines only go
// forward, and a record read without fault is written and read back unchanged.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gascalc::cli;
    if (size == 0) return 0;
    static constexpr char kDelimiters[] = {0, ',', ';', '\t'};
    const char chosen = kDelimiters[data[0] % 4];
    std::istringstream input(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    CsvReader reader(input, chosen);
    FUZZ_CHECK(reader.delimiter() != 0);
    std::vector<std::string> fields;
    std::string error;
    std::size_t line = 0;
    std::size_t records = 0;
    while (reader.next(fields, error)) {
        FUZZ_CHECK(++records <= size);
        FUZZ_CHECK(!fields.empty());
        FUZZ_CHECK(reader.line() > line);
        line = reader.line();
        if (!error.empty()) continue;
        std::ostringstream written;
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
