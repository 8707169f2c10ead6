// The window's word on its results: after each calculation, a method's result
// boxes say what gascalc-cli says of a run with the same inputs
// (methods/warnings.h). A box whose state draws a warning is tinted
// (platform::kWarningColor) and its tooltip gives the warnings, one a line;
// the next calculation that draws none takes both back. Where GOST 30319.2-96
// gives the uncertainty of a result for the state, that result's tooltip
// ends with its δK. A run that shows a
// message box has failed, and is judged by its inputs alone, as the tool
// judges it.
//
// It stands between each method's "Расчитать" and what the button fires, for
// as long as it lives; the buttons' links are as they were after. The
// command-line tool, which says the same in its own way, runs without it.
#pragma once

#include <memory>
#include <vector>

#include "app/main_scheme.h"

namespace gascalc::app {

class ResultWarnings {
public:
    explicit ResultWarnings(MainWindow& scheme);
    ~ResultWarnings();
    ResultWarnings(const ResultWarnings&) = delete;
    ResultWarnings& operator=(const ResultWarnings&) = delete;

private:
    class Calculation;
    std::vector<std::unique_ptr<Calculation>> calculations_;
};

}  // namespace gascalc::app
