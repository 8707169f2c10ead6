// Any bytes through the batch CSV reader, with each delimiter the tool can be
// given and limits small enough for short inputs to break them. Properties:
// the reader ends, lines only go forward, no record keeps more than its limits
// allow, a record over a limit keeps nothing and says so, every other record
// has a field, and a record read without fault is written and read back
// unchanged (behind a byte-order mark). Stopping at a limit ends the reading there.
// Records split off in runs and read again from their bytes (as a batch's
// workers read them) give exactly what the reader itself gives.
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
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::istringstream input(text);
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

    struct Seen {
        std::vector<std::string> fields;
        std::string error;
        std::size_t line, lastLine;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> direct;
    std::vector<Seen> split;
    auto take = [](CsvReader& r, std::vector<Seen>& seen) {
        Seen s{};
        if (!r.next(s.fields, s.error)) return false;
        s.line = r.line();
        s.lastLine = r.lastLine();
        seen.push_back(std::move(s));
        return true;
    };
    std::istringstream again(text);
    CsvReader whole(again, chosen, limits);
    while (take(whole, direct)) {
    }
    std::istringstream inRuns(text);
    CsvReader splitter(inRuns, chosen, limits);
    const std::size_t most = 1u + data[1] % 16u;
    const std::size_t perRun = 1u + data[0] % 3u;
    for (auto s = CsvReader::Split::Record; s != CsvReader::Split::End;) {
        std::string runBytes;
        const std::size_t firstLine = splitter.nextLine();
        for (std::size_t n = 0; n < perRun && (s = splitter.splitOff(runBytes, most)) == CsvReader::Split::Record; ++n) {
        }
        CsvReader run(runBytes, splitter.delimiter(), limits, firstLine);
        while (take(run, split)) {
        }
        if (s == CsvReader::Split::TooLong) FUZZ_CHECK(take(splitter, split));
    }
    FUZZ_CHECK(split == direct);
    return 0;
}
