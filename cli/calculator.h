// Runs one method of the program's own main scheme, with no window system, on
// the thread that made the calculator (the scheme has a runtime of its own):
// types the inputs into their boxes, moves the precision stepper, clicks
// "Расчитать" and reads the result boxes. Every run answers what the program
// shows after one click from a fresh start with the same inputs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/fresh_start.h"
#include "cli/methods.h"
#include "methods/uncertainty.h"
#include "methods/warnings.h"

namespace gascalc::cli {

struct Inputs {
    std::vector<std::pair<std::string_view, std::string>> values;  // option name, typed text
    int precision = -1;                                            // stepper position; −1 keeps the start
    std::optional<InputUncertainties> uncertainty;                 // with --uncertainty
};

struct Outcome {
    std::vector<std::pair<std::string_view, std::string>> results;
    std::vector<std::pair<std::string_view, std::string>> cells;
    std::vector<std::string> messages;  // every message box, its two lines joined by a space
    Warnings warnings;                  // inputs no real gas has, and the method's own doubts
    // With --uncertainty, after a run that computed, for a method GOST 30319.2-96 covers.
    std::optional<UncertaintyOfK> uncertainty;
    bool ok() const { return messages.empty(); }
};

// Whether the input boxes' number reader accepts the text as it stands.
bool acceptsNumber(std::string_view text);
// The number the input boxes read from the text; nullopt when they refuse it.
std::optional<double> boxValue(std::string_view text);

inline constexpr int kMaxPrecision = 10;

class Calculator {
public:
    explicit Calculator(const Method& method);
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // Every value must be accepted by acceptsNumber and every option name be the method's.
    Outcome run(const Inputs& inputs, bool withCells);

private:
    void build();
    void startAfresh();
    // The run's texts for the input boxes and its stepper position, valid while `inputs` lives.
    void takeInputs(const Inputs& inputs);
    // A `trial` run's outcome is thrown away if it shows a message: it keeps
    // only the first.
    Outcome attempt(bool withCells, bool trial);
    RunFacts facts(bool computed) const;
    std::optional<std::size_t> inputNamed(std::string_view option) const;  // its index in panels_.inputs
    const THIEdit* cellNamed(std::string_view name) const;

    const Method& method_;
    std::optional<SchemeHost<app::MainWindow>> host_;
    MethodPanels panels_;
    std::vector<std::string> defaultTexts_;
    int defaultPrecision_ = 0;
    std::vector<const std::string*> typed_;  // the run's text for each input box
    int precision_ = -1;                     // the run's stepper position; −1 keeps the start
    std::optional<FreshStart> freshStart_;
    bool fresh_ = false;
    bool lastFailed_ = false;
};

}  // namespace gascalc::cli
