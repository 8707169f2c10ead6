#include "app/result_warnings.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "methods/description.h"
#include "methods/uncertainty.h"
#include "methods/warnings.h"
#include "platform/services.h"

namespace gascalc::app {

namespace {

// The box of the input option or cell of that name; null for none.
template <class Described>
const THIEdit* boxNamed(const std::vector<Described>& described, std::string_view name, const THIMultiElement& panel) {
    for (const Described& d : described)
        if (d.name == name) return d.box(panel);
    return nullptr;
}

// Notes whether a message box is shown while it lives; each is still shown.
class MessageWatch {
public:
    MessageWatch()
        : previous_(platform::setMessageBoxService(
              [this](std::string_view caption, std::string_view text, platform::BoxOwner owner) {
                  shown_ = true;
                  previous_(caption, text, owner);
              })) {}
    ~MessageWatch() { platform::setMessageBoxService(std::move(previous_)); }
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    bool shown() const { return shown_; }

private:
    bool shown_ = false;
    platform::MessageBoxService previous_;
};

// What a method's boxes hold after a run, as warningsOf looks at it; the
// cells only when the run `computed`.
RunFacts factsOf(const MethodElements& method, bool computed) {
    const MethodDescription& d = *method.description;
    const THIMultiElement& panel = *method.InputPanel;
    return {
        .input = [&d, &panel](std::string_view option) {
            const THIEdit* box = boxNamed(d.inputs, option, panel);
            return box != nullptr ? box->text() : std::string();
        },
        .inputValue = [&d, &panel](std::string_view option) -> std::optional<double> {
            const THIEdit* box = boxNamed(d.inputs, option, panel);
            return box != nullptr ? box->number() : std::nullopt;
        },
        .cell = [&d, &panel, computed](std::string_view name) -> std::optional<std::string> {
            const THIEdit* box = computed ? boxNamed(d.cells, name, panel) : nullptr;
            if (box == nullptr) return std::nullopt;
            return box->text();
        },
        .cellValue = [&d, &panel, computed](std::string_view name) -> std::optional<double> {
            const THIEdit* box = computed ? boxNamed(d.cells, name, panel) : nullptr;
            return box != nullptr ? box->number() : std::nullopt;
        },
        .resultValue = [&d, &results = *method.ResultPanel, computed](std::string_view name) -> std::optional<double> {
            const THIEdit* box = computed ? boxNamed(d.results, name, results) : nullptr;
            return box != nullptr ? box->number() : std::nullopt;
        },
    };
}

// The lines of a tooltip, one a line.
std::string toolTipOf(const std::vector<std::string>& lines) {
    std::string toolTip;
    for (const std::string& line : lines) toolTip += (toolTip.empty() ? "" : "\n") + line;
    return toolTip;
}

// "δK = 0.11% …" for the result GOST 30319.2-96 gives the uncertainty of,
// where it gives one for the state. The window takes no measurement
// uncertainties of the inputs, so δK is the method's own.
std::optional<std::string> uncertaintyLine(const MethodDescription& method, const RunFacts& facts) {
    const std::optional<UncertaintyOfK> u = uncertaintyOf(method, facts, InputUncertainties{});
    if (!u || !u->total) return std::nullopt;
    return "δ" + std::string(method.uncertainty->result) + " = " + percentText(*u->total) +
           " by GOST 30319.2-96, without the inputs' measurement uncertainties";
}

}  // namespace

// One method's "Расчитать": what its button fired, then the word on the results.
class ResultWarnings::Calculation {
public:
    explicit Calculation(const MethodElements& method) : method_(method), calculate_(method.CalcButton->clickEvent) {
        method.CalcButton->clickEvent = to<&Calculation::clicked>(this);
    }
    ~Calculation() { method_.CalcButton->clickEvent = calculate_; }
    Calculation(const Calculation&) = delete;
    Calculation& operator=(const Calculation&) = delete;

    void clicked(TData& value) {
        bool failed = false;
        {
            const MessageWatch watch;
            fire(calculate_, value);
            failed = watch.shown();
        }
        const MethodDescription& description = *method_.description;
        const RunFacts facts = factsOf(method_, !failed);
        const Warnings warnings = warningsOf(description, facts);
        const std::optional<std::string> uncertainty = uncertaintyLine(description, facts);
        for (const ResultDescription& result : description.results) {
            std::vector<std::string> lines = warnings;
            if (uncertainty && result.name == description.uncertainty->result) lines.push_back(*uncertainty);
            result.box(*method_.ResultPanel)->setWarning(!warnings.empty(), toolTipOf(lines));
        }
    }

private:
    const MethodElements& method_;
    Link calculate_;
};

ResultWarnings::ResultWarnings(MainWindow& scheme) {
    for (const MethodElements& method : scheme.methods) calculations_.push_back(std::make_unique<Calculation>(method));
}

ResultWarnings::~ResultWarnings() = default;

}  // namespace gascalc::app
