// Any formula text (up to 32 766 characters) over up to four arguments whose
// providers answer fuzzer-chosen values, the formula error marker among them,
// calculated twice by a formula element. Properties: a success delivers a
// finite value and shows nothing; a failure shows exactly one "String-Debug"
// box with the message of its class and a position inside the text, and the
// element's result then answers the error marker.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formula/accessors.h"
#include "formula/elements.h"
#include "fuzz/check.h"
#include "fuzz/live_runtime.h"
#include "platform/services.h"
#include "runtime/cp1251.h"

namespace gascalc {
namespace {

struct Box {
    std::string caption;
    std::string text;
};
std::vector<Box> boxes;

// Answers one fixed value; a request (%N(x)) sees the caller's record first.
struct Provider {
    TData answer;
    void value(TData& v) { v = answer; }
};

// An Array of reals indexed from 0; a Matrix of the same reals, row by row.
struct Table final : ArrayAccessor {
    std::vector<double> cells;
    bool element(const TData& index, TData& out) override {
        const double i = toReal(index);
        if (!(i >= 0 && i < static_cast<double>(cells.size()))) return false;
        out.makeReal(cells[static_cast<std::size_t>(i)]);
        return true;
    }
};
struct Grid final : MatrixAccessor {
    std::vector<double> cells;
    void element(std::int64_t row, std::int64_t column, TData& out) override {
        if (row >= 0 && column >= 0 && row < 4 && column < 4)
            out.makeReal(cells[static_cast<std::size_t>(row * 4 + column)]);
        else
            out.makeNull();
    }
};

struct Delivered {
    std::vector<TData> values;
    void take(TData& v) { values.push_back(v); }
};

double finiteDouble(FuzzedDataProvider& in) {
    const double x = in.ConsumeFloatingPoint<double>();
    return std::isfinite(x) ? x : 0.0;
}

// A value of any kind a link may answer.
TData anyValue(FuzzedDataProvider& in, const Table& table, const Grid& grid) {
    switch (in.ConsumeIntegralInRange(0, 10)) {
    case 0: return TData::real(finiteDouble(in));
    case 1: return TData::real(in.ConsumeIntegralInRange(-1000, 1000) / 8.0);
    case 2: return TData::integer(in.ConsumeIntegral<std::int32_t>());
    case 3: return TData::string(in.ConsumeRandomLengthString(40));
    case 4: return TData::null();
    case 5: return formulaErrorMarker(in.ConsumeIntegralInRange(-1, 2));
    case 6: return TData::breakValue();
    case 7: return table.value();
    case 8: return grid.value();
    case 9: {
        TData dangling = table.value();
        dangling.intValue = in.ConsumeIntegral<std::int32_t>();  // an accessor that does not live
        return dangling;
    }
    default: {
        TData odd;
        odd.typeCode = in.ConsumeIntegralInRange<std::uint8_t>(0, kDataTypeCount - 1);
        odd.intValue = in.ConsumeIntegral<std::int32_t>();
        return odd;
    }
    }
}

const std::string kSyntax = "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции ";
const std::string kCalculation = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

void checkOneCalculation(THIMathParse& element, Delivered& delivered, std::size_t length) {
    boxes.clear();
    delivered.values.clear();
    TData event = TData::real(1.5);
    fire(to<&THIMathParse::calc>(&element), event);
    TData result;
    element.result(result);
    if (element.errorCode() == -1) {
        FUZZ_CHECK(boxes.empty());
        FUZZ_CHECK(element.failurePosition() == -1);
        FUZZ_CHECK(std::isfinite(element.lastResult()));
        FUZZ_CHECK(result.is(DataType::Real) || result.is(DataType::Integer));
        if (result.is(DataType::Real)) FUZZ_CHECK(std::isfinite(result.realValue));
        FUZZ_CHECK(delivered.values.size() == 1);
        FUZZ_CHECK(delivered.values[0].typeCode == result.typeCode);
        return;
    }
    FUZZ_CHECK(element.errorCode() == 0 || element.errorCode() == 1);
    FUZZ_CHECK(boxes.size() == 1);
    FUZZ_CHECK(boxes[0].caption == "String-Debug");
    const int position = element.failurePosition();
    FUZZ_CHECK(position >= 0 && static_cast<std::size_t>(position) <= length);
    FUZZ_CHECK(boxes[0].text == (element.errorCode() == 0 ? kSyntax : kCalculation) + formatInt(position));
    FUZZ_CHECK(isFormulaErrorMarker(result) && result.intValue == element.errorCode());
    FUZZ_CHECK(delivered.values.empty());
}

}  // namespace
}  // namespace gascalc

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace gascalc;
    Runtime& runtime = fuzz::liveRuntime();
    runtime.services().messageBox = [](std::string_view caption, std::string_view text, platform::BoxOwner) {
        boxes.push_back({std::string(caption), std::string(text)});
    };
    runtime.goLive();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gascalc;
    FuzzedDataProvider in(data, size);
    Table table;
    Grid grid;
    for (int k = 0; k < 16; ++k) {
        const double x = in.ConsumeIntegralInRange(-64, 64) / 4.0;
        table.cells.push_back(x);
        grid.cells.push_back(x);
    }
    MathParseSettings settings;
    settings.argCount = in.ConsumeIntegralInRange(0, 4);
    settings.realResult = in.ConsumeBool();
    settings.degrees = in.ConsumeBool();
    settings.defaultResult = in.ConsumeBool() ? 0.0 : finiteDouble(in);
    std::vector<std::optional<Provider>> providers;
    for (int i = 0; i < settings.argCount; ++i) {
        if (in.ConsumeBool()) providers.emplace_back(Provider{anyValue(in, table, grid)});
        else providers.emplace_back();  // unlinked: takes the event value
    }
    settings.formula = in.ConsumeRemainingBytesAsString();

    THIMathParse element(settings);
    Delivered delivered;
    element.resultEvent = to<&Delivered::take>(&delivered);
    for (std::size_t i = 0; i < providers.size(); ++i)
        if (providers[i]) element.argSources[i] = to<&Provider::value>(&*providers[i]);

    const std::size_t length = utf8ToCp1251(settings.formula).size();
    checkOneCalculation(element, delivered, length);
    checkOneCalculation(element, delivered, length);  // %0 now reads the last outcome
    return 0;
}
