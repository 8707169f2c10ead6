#include "runtime/edit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace gascalc {

namespace {

// Beyond any exponent the conversion can take (10^k leaves the extended range
// past 4932), yet far inside the 32-bit range.
constexpr std::int64_t kMaxExponent = 100000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Carets count characters; the text is UTF-8.
int clampCaret(int caret, std::string_view text) {
    if (caret <= 0) return 0;  // a cell's caret never moves from the start
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return std::clamp(caret, 0, static_cast<int>(characters));
}

// The number grammar of the reader; `exponent` tells whether the text has an
// exponent part, whose mark may be a capital.
bool matchesNumberGrammar(std::string_view s, bool& exponent) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intStart = i;
    while (i < n && isDigit(s[i])) ++i;
    bool mantissa = i > intStart;
    if (i < n && s[i] == '.') {
        ++i;
        const std::size_t fracStart = i;
        while (i < n && isDigit(s[i])) ++i;
        mantissa = mantissa || i > fracStart;
    }
    if (!mantissa) return false;
    while (i < n && isBlank(s[i])) ++i;
    exponent = i < n && (s[i] == 'e' || s[i] == 'E');
    if (exponent) {
        ++i;
        while (i < n && isBlank(s[i])) ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        while (i < n && isBlank(s[i])) ++i;
        const std::size_t expStart = i;
        // The conversion reads the exponent in 32 bits that wrap round, so a
        // pasted 1e4294967296 would be taken for 1. An exponent this large
        // faults in the conversion when read right, so the box refuses it
        // like 1e999.
        std::int64_t value = 0;
        for (; i < n && isDigit(s[i]); ++i)
            value = std::min<std::int64_t>(value * 10 + (s[i] - '0'), kMaxExponent);
        if (i == expStart || value >= kMaxExponent) return false;
    }
    return i == n;
}

// A number with no exponent part faults in the conversion only when its
// integer part leaves the double range, and one of fewer than 300 digits lies
// below 10^300 · (1 + 2^-53)^300, far inside it (each step rounds by a
// relative 2^-53 at most; the fraction adds less than one per digit).
constexpr std::size_t kSurelyInRange = 300;  // characters

// Whether the reader accepts the text without having to convert it.
bool acceptedWithoutConversion(std::string_view text) {
    bool exponent = false;
    return text.size() < kSurelyInRange && matchesNumberGrammar(text, exponent) && !exponent;
}

}  // namespace

THIEdit::THIEdit(THIWin* parent, const WinSettings& settings, EditSettings edit)
    : THIWin(parent, settings), edit_(std::move(edit)), lastGood_(edit_.initialText) {
    std::unique_ptr<platform::WinView> v;
    if (platform::viewFactory() && parentView())
        v = platform::viewFactory()->edit(*this, *parentView(), settings,
                                          {edit_.initialText, edit_.readOnly, edit_.password});
    finishCreation(std::move(v));
    // Putting the initial text into the new box is its first change; it fires nothing.
    changeText(edit_.initialText, 0);
}

// The conversion reads an exponent mark of either case, so the text needs no lowering.
bool THIEdit::isNumberText(std::string_view s, double* value) {
    bool exponent = false;
    if (!matchesNumberGrammar(s, exponent)) return false;
    if (value == nullptr && !exponent && s.size() < kSurelyInRange) return true;
    try {
        const double x = parseReal(s);
        if (value != nullptr) *value = x;
    } catch (const ArithmeticFault&) {
        return false;  // beyond the double range: a text the box refuses
    }
    return true;
}

std::any THIEdit::runState() const {
    return RunState{text_, caret_, notify_, setTextRan_, lastGood_, valueKnown_, value_};
}

// The box shows the text put back, as a fresh one shows its first; nothing fires.
void THIEdit::restoreRunState(const std::any& state) {
    const auto& s = std::any_cast<const RunState&>(state);
    if (text_ != s.text || caret_ != s.caret) {
        text_ = s.text;
        caret_ = s.caret;
        wholeSelected_ = false;
        if (auto* v = static_cast<platform::EditView*>(view())) v->showText(text_, caret_);
    }
    notify_ = s.notify;
    setTextRan_ = s.setTextRan;
    lastGood_ = s.lastGood;
    valueKnown_ = s.valueKnown;
    surelyAccepted_ = false;
    value_ = s.value;
}

void THIEdit::changeText(std::string_view text, int caret, bool surelyAccepted) {
    wholeSelected_ = false;
    // The same text reads as the same number (a row of an archive often
    // repeats the gas of the row before): then the reader's answer stands.
    if (text != text_) {
        text_.assign(text);  // in the storage the box already has
        valueKnown_ = false;
        surelyAccepted_ = surelyAccepted;
    }
    caret_ = clampCaret(caret, text_);
    if (auto* v = static_cast<platform::EditView*>(view())) v->showText(text_, caret_);
    textChanged();
}

void THIEdit::textChanged() {
    if (notify_) {
        if (changeEvent.assigned()) {
            TData v;
            if (readValue(v)) fire(changeEvent, v);
        } else if (edit_.valueKind == ValueKind::Number && (surelyAccepted_ || acceptedWithoutConversion(text_))) {
            // The reader would accept the text and nobody waits for its value
            // (many cells are only shown): it records the text as the last
            // good one, and the value is found when a formula reads it.
            lastGood_ = text_;
            surelyAccepted_ = true;
        } else if (edit_.valueKind == ValueKind::Number) {
            TData v;
            readValue(v);  // it may refuse the text and correct the box
        }
    }
    notify_ = true;
}

bool THIEdit::readValue(TData& out) {
    if (edit_.valueKind == ValueKind::Text) {
        out.makeText(text_);
        return true;
    }
    if (valueKnown_) {
        out.makeReal(value_);
        return true;
    }
    if (surelyAccepted_) value_ = parseReal(text_);  // its grammar was looked at, or known, when it came
    if (surelyAccepted_ || isNumberText(text_, &value_)) {
        out.makeReal(value_);
        lastGood_ = text_;
        valueKnown_ = true;
        return true;
    }
    if (!isNumberText(text_ + "0")) {
        // The caret stays where the reader found it, so an undone keystroke
        // leaves it where it was.
        notify_ = false;
        changeText(lastGood_, caret_);
    } else if (text_.empty()) {
        notify_ = false;
        changeText("0", 0);
        lastGood_ = text_;
        wholeSelected_ = true;
        if (auto* v = static_cast<platform::EditView*>(view())) v->selectAll();
    }
    out.makeNull();
    return false;
}

std::optional<double> THIEdit::number() const {
    if (valueKnown_) return value_;
    double x = 0;
    if (!isNumberText(text_, &x)) return std::nullopt;
    return x;
}

void THIEdit::setText(TData& value) {
    setTextRan_ = true;
    // With no text source a real is written as formatReal writes it: for a
    // finite one a sign, digits and a point, a number the reader takes.
    const bool real = !textSource.assigned() && value.is(DataType::Real) && std::isfinite(value.realValue);
    readText(value, textSource, std::string(), written_);
    changeText(written_, caret_, real && written_.size() < kSurelyInRange);
}

void THIEdit::value(TData& out) {
    if (!readValue(out)) out.makeNull();
}

void THIEdit::userEdited(const std::string& text, int caret) {
    if (edit_.valueKind == ValueKind::Number && text.find(',') != std::string::npos) {
        std::string pointed = text;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        changeText(pointed, caret);
    } else {
        changeText(text, caret);
    }
}

void THIEdit::setWarning(bool warned, std::string toolTip) {
    if (warned == warned_ && toolTip == toolTip_) return;
    warned_ = warned;
    toolTip_ = std::move(toolTip);
    if (auto* v = static_cast<platform::EditView*>(view())) v->showWarning(warned_, toolTip_);
}

void THIEdit::caretMoved(int caret) {
    caret_ = clampCaret(caret, text_);
    wholeSelected_ = false;
}

bool THIEdit::enterPressed() {
    if (!enterEvent.assigned()) return false;
    TData v;
    if (readValue(v)) {
        setTextRan_ = false;
        fire(enterEvent, v);
        if (!setTextRan_) changeText({}, 0);
    }
    return true;
}

}  // namespace gascalc
