#include "cli/calculator.h"

#include "platform/services.h"

namespace gascalc::cli {

namespace {

std::string oneLine(std::string_view caption, std::string_view text) {
    std::string line(caption);
    line += ": ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            line += ' ';
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

void type(THIEdit* box, const std::string& text) {
    if (box->text() != text) box->userEdited(text, static_cast<int>(text.size()));
}

}  // namespace

bool acceptsNumber(std::string_view text) { return THIEdit::acceptsText(text); }

std::optional<double> boxValue(std::string_view text) {
    double value = 0;
    if (!THIEdit::isNumberText(text, &value)) return std::nullopt;
    return value;
}

Calculator::Calculator(const Method& method) : method_(method) { build(); }

Calculator::~Calculator() = default;

void Calculator::build() {
    freshStart_.reset();
    host_.reset();
    host_.emplace();
    auto use = host_->use();
    panels_ = panelsOf(host_->scheme(), *method_.description);
    defaultTexts_.clear();
    for (const NamedBox& input : panels_.inputs) defaultTexts_.push_back(input.box->text());
    defaultPrecision_ = panels_.precision->currentPosition();
    freshStart_.emplace(host_->scheme(), panels_.reached);
    fresh_ = true;
}

void Calculator::takeInputs(const Inputs& inputs) {
    typed_.clear();
    for (std::size_t i = 0; i < panels_.inputs.size(); ++i) typed_.push_back(&defaultTexts_[i]);
    // The first value given for a box counts. Values come as a rule in the boxes' order.
    for (std::size_t j = 0; j < inputs.values.size(); ++j) {
        const auto& [name, value] = inputs.values[j];
        const std::optional<std::size_t> i =
            j < panels_.inputs.size() && panels_.inputs[j].name == name ? j : inputNamed(name);
        if (i && typed_[*i] == &defaultTexts_[*i]) typed_[*i] = &value;
    }
    precision_ = inputs.precision;
}

void Calculator::startAfresh() {
    bool restored = false;
    {
        auto use = host_->use();
        restored = freshStart_->restore();
    }
    if (!restored) build();
    fresh_ = true;
}

// Reusing the scheme of an earlier run gives the fresh-start answer whenever
// nothing fails: within one calculation every cell is written before it is
// read, so a value left over from an earlier run is read only behind a failed
// writer. A run that shows any message is therefore a trial, repeated from a
// fresh start; the trial keeps only its first message, to say that one came.
// Failing rows come in runs (a meter's bad month), so a row after a failed one
// begins from the fresh start at once.
Outcome Calculator::run(const Inputs& inputs, bool withCells) {
    takeInputs(inputs);
    Outcome outcome;
    if (!fresh_ && lastFailed_) startAfresh();
    if (!fresh_) {
        outcome = attempt(withCells, true);
        if (!outcome.ok()) startAfresh();
    }
    if (fresh_) outcome = attempt(withCells, false);
    lastFailed_ = !outcome.ok();
    const RunFacts run = facts(outcome.ok());
    outcome.warnings = warningsOf(*method_.description, run);
    if (inputs.uncertainty && outcome.ok())
        outcome.uncertainty = uncertaintyOf(*method_.description, run, *inputs.uncertainty);
    return outcome;
}

std::optional<std::size_t> Calculator::inputNamed(std::string_view option) const {
    for (std::size_t i = 0; i < panels_.inputs.size(); ++i)
        if (panels_.inputs[i].name == option) return i;
    return std::nullopt;
}

const THIEdit* Calculator::cellNamed(std::string_view name) const {
    for (const NamedBox& c : panels_.cells)
        if (c.name == name) return c.box;
    return nullptr;
}

RunFacts Calculator::facts(bool computed) const {
    return {
        .input = [this](std::string_view option) -> std::string {
            const std::optional<std::size_t> i = inputNamed(option);
            return i ? *typed_[*i] : std::string();
        },
        .inputValue = [this](std::string_view option) -> std::optional<double> {
            const std::optional<std::size_t> i = inputNamed(option);
            if (!i) return std::nullopt;
            const std::string& typed = *typed_[*i];
            const THIEdit* box = panels_.inputs[*i].box;
            return box->text() == typed ? box->number() : boxValue(typed);  // as a rule the box's own reading
        },
        .cell = [this, computed](std::string_view name) -> std::optional<std::string> {
            const THIEdit* box = computed ? cellNamed(name) : nullptr;
            if (box == nullptr) return std::nullopt;
            return box->text();
        },
        .cellValue = [this, computed](std::string_view name) -> std::optional<double> {
            const THIEdit* box = computed ? cellNamed(name) : nullptr;
            if (box == nullptr) return std::nullopt;
            return box->number();  // as a rule the number its formulas read, kept by the cell
        },
        .resultValue = [this, computed](std::string_view name) -> std::optional<double> {
            if (computed)
                for (const NamedBox& r : panels_.results)
                    if (r.name == name) return r.box->number();
            return std::nullopt;
        },
    };
}

Outcome Calculator::attempt(bool withCells, bool trial) {
    fresh_ = false;
    auto use = host_->use();
    Outcome outcome;
    auto previous = platform::setMessageBoxService(
        [&outcome, trial](std::string_view caption, std::string_view text, platform::BoxOwner) {
            if (trial && !outcome.messages.empty()) return;
            outcome.messages.push_back(oneLine(caption, text));
        });
    try {
        for (std::size_t i = 0; i < panels_.inputs.size(); ++i) type(panels_.inputs[i].box, *typed_[i]);
        const int position = precision_ >= 0 ? precision_ : defaultPrecision_;
        if (position != panels_.precision->currentPosition()) {
            panels_.precision->scrollAction(platform::ScrollCode::ThumbPosition, position);
            panels_.precision->scrollAction(platform::ScrollCode::EndScroll, 0);
        }
        panels_.calcButton->clicked();
    } catch (const ArithmeticFault&) {
        outcome.messages.push_back("arithmetic fault: the calculation was abandoned");
    }
    platform::setMessageBoxService(std::move(previous));
    for (const NamedBox& r : panels_.results) outcome.results.emplace_back(r.name, r.box->text());
    if (withCells)
        for (const NamedBox& c : panels_.cells) outcome.cells.emplace_back(c.name, c.box->text());
    return outcome;
}

}  // namespace gascalc::cli
