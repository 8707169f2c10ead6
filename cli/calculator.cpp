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

bool acceptsNumber(std::string_view text) { return THIEdit::acceptsText(std::string(text)); }

Calculator::Calculator(const Method& method) : method_(method) { build(); }

Calculator::~Calculator() = default;

void Calculator::build() {
    host_.reset();
    host_.emplace();
    auto use = host_->use();
    panels_ = method_.panels(host_->scheme());
    defaultTexts_.clear();
    for (const NamedBox& input : panels_.inputs) defaultTexts_.push_back(input.box->text());
    defaultPrecision_ = panels_.precision->currentPosition();
    fresh_ = true;
}

// Reusing the scheme of an earlier run gives the fresh-start answer whenever
// nothing fails: within one calculation every cell is written before it is
// read, so a value left over from an earlier run is read only behind a failed
// writer. A run that shows any message is therefore repeated from a fresh start.
Outcome Calculator::run(const Inputs& inputs, bool withCells) {
    if (!fresh_) {
        Outcome outcome = attempt(inputs, withCells);
        if (outcome.ok()) return outcome;
        build();
    }
    return attempt(inputs, withCells);
}

Outcome Calculator::attempt(const Inputs& inputs, bool withCells) {
    fresh_ = false;
    auto use = host_->use();
    Outcome outcome;
    auto previous = platform::setMessageBoxService(
        [&outcome](std::string_view caption, std::string_view text, platform::BoxOwner) {
            outcome.messages.push_back(oneLine(caption, text));
        });
    try {
        for (std::size_t i = 0; i < panels_.inputs.size(); ++i) {
            const std::string* text = &defaultTexts_[i];
            for (const auto& [name, value] : inputs.values)
                if (name == panels_.inputs[i].name) text = &value;
            type(panels_.inputs[i].box, *text);
        }
        const int position = inputs.precision >= 0 ? inputs.precision : defaultPrecision_;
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
