// Any sequence of typed texts, whole new texts, erasures, caret moves, texts
// put in by the scheme and Enter keys on a number box, with no window system.
// Properties after every step: the box shows a number, the beginning of one,
// or the last number it showed (a refused keystroke is undone); the caret lies
// inside the text; every value the box answers or fires is a finite Real.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/check.h"
#include "fuzz/live_runtime.h"
#include "runtime/edit.h"

namespace gascalc {
namespace {

bool isNumber(const std::string& text) { return THIEdit::acceptsText(text); }
bool beginsNumber(const std::string& text) { return THIEdit::acceptsText(text + "0"); }

int characters(const std::string& text) {
    int n = 0;
    for (const char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// The byte offset of a caret (counted in characters).
std::size_t offsetOf(const std::string& text, int caret) {
    std::size_t i = 0;
    for (int k = 0; k < caret && i < text.size(); ++k) {
        ++i;
        while (i < text.size() && (text[i] & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Keys that make numbers, most of the time; any byte otherwise.
std::string keys(FuzzedDataProvider& in) {
    static constexpr char kNumberKeys[] = "0123456789.+-eE \t,0";
    std::string out;
    const int count = in.ConsumeIntegralInRange(1, 4);
    for (int k = 0; k < count; ++k) {
        const auto b = in.ConsumeIntegral<std::uint8_t>();
        out.push_back(b < 200 ? kNumberKeys[b % (sizeof kNumberKeys - 1)] : static_cast<char>(b));
    }
    return out;
}

struct Values {
    THIEdit* box = nullptr;
    std::string replyText;  // what the Enter handler puts into the box, when set
    bool reply = false;
    void changed(TData& v) { FUZZ_CHECK(v.is(DataType::Real) && std::isfinite(v.realValue)); }
    void entered(TData& v) {
        FUZZ_CHECK(v.is(DataType::Real) && std::isfinite(v.realValue));
        if (reply) {
            TData text = TData::string(replyText);
            box->setText(text);
        }
    }
};

}  // namespace
}  // namespace gascalc

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gascalc::fuzz::liveRuntime().goLive();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gascalc;
    FuzzedDataProvider in(data, size);
    EditSettings settings;
    settings.initialText = in.ConsumeRandomLengthString(12);
    if (!isNumber(settings.initialText)) settings.initialText = "0";  // every scheme starts its boxes with a number
    THIEdit box(nullptr, WinSettings{}, settings);
    Values values;
    values.box = &box;
    box.changeEvent = to<&Values::changed>(&values);
    if (in.ConsumeBool()) box.enterEvent = to<&Values::entered>(&values);

    std::string good = box.text();
    while (in.remaining_bytes() > 0) {
        const std::string before = box.text();
        switch (in.ConsumeIntegralInRange(0, 6)) {
        case 0: {  // typing at the caret
            std::string text = before;
            const std::string typed = keys(in);
            text.insert(offsetOf(text, box.caret()), typed);
            box.userEdited(text, box.caret() + characters(typed));
            break;
        }
        case 1: {  // backspace or delete over a few characters
            std::string text = before;
            const int from = in.ConsumeIntegralInRange(0, characters(text));
            const int count = in.ConsumeIntegralInRange(1, 3);
            const std::size_t a = offsetOf(text, from), b = offsetOf(text, from + count);
            text.erase(a, b - a);
            box.userEdited(text, from);
            break;
        }
        case 2: {  // a paste over everything, caret anywhere (even outside the text)
            const std::string text = in.ConsumeRandomLengthString(48);
            box.userEdited(text, in.ConsumeIntegralInRange(-2, characters(text) + 2));
            break;
        }
        case 3: box.caretMoved(in.ConsumeIntegralInRange(-2, characters(before) + 2)); break;
        case 4: {  // the scheme puts a text in
            TData text = TData::string(in.ConsumeRandomLengthString(32));
            box.setText(text);
            break;
        }
        case 5:
            values.reply = in.ConsumeBool();
            values.replyText = in.ConsumeRandomLengthString(16);
            box.enterPressed();
            break;
        default: break;  // only the reads below
        }
        const std::string& shown = box.text();
        FUZZ_CHECK(isNumber(shown) || beginsNumber(shown) || shown == good);
        FUZZ_CHECK(box.caret() >= 0 && box.caret() <= characters(shown));
        TData v;
        box.value(v);
        FUZZ_CHECK(v.isNull() || (v.is(DataType::Real) && std::isfinite(v.realValue)));
        if (isNumber(box.text())) good = box.text();
    }
    return 0;
}
