// The formula language and its evaluator. The text is split into tokens
// once, when it is set, and compiled once for the number of arguments it is
// given (formula/program.h); a calculation runs the compiled operations,
// which read the arguments and find the faults just where reading the text
// and computing while reading would.
//
// Language in brief (loosest level first, every binary level left-associative):
//   comparison      <  >  <=  >=  =        (1 or 0)
//   additive        +  -
//   multiplicative  *  /  div  mod
//   power           ^
//   sign            one leading + or -
//   logical         and  or  xor           (1 or 0)
//   primary         number, %N, %N[i], %N[i,j], %N(x), (expr), constant, function
// An operator followed by a sign is no token, so 2*-3 is a syntax error and
// 2*(-3) is not; -2^2 = 4; 1 < 2 and 3 < 4 = 1 < (2 and 3) < 4.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formula/program.h"
#include "formula/tokens.h"
#include "runtime/link.h"

namespace gascalc {

// A formula element whose last calculation failed answers this NULL value:
// intValue holds the error code, text is kFormulaErrorText. A formula that
// reads it as an argument fails in turn with the same class of error.
inline constexpr const char* kFormulaErrorText = "MathParse Exception";
TData formulaErrorMarker(int errorCode);
bool isFormulaErrorMarker(const TData& value);

class Evaluator {
public:
    static constexpr int kNoError = -1;
    static constexpr int kSyntaxError = 0;
    static constexpr int kCalculationError = 1;
    static constexpr int kMaxNesting = kMaxFormulaNesting;

    Evaluator();

    // The text is UTF-8; it is read as code page 1251 (one byte per character)
    // and not validated until a calculation.
    void setFormula(std::string_view text);
    // The value of %0 before the first calculation and after a failed one.
    void setDefaultResult(double value);
    // Trigonometric functions in degrees instead of radians.
    void setDegrees(bool degrees);
    // A result must also round to a 64-bit integer (for Integer delivery).
    void setIntegerResult(bool integer);

    // One calculation; %(i+1) is read through arguments[i], and unlinked
    // arguments take parts of a private copy of `event` in reading order.
    // False on failure: see errorCode and failurePosition.
    bool calculate(const TData& event, std::span<const Link> arguments);

    double lastResult() const { return lastResult_; }
    int errorCode() const { return errorCode_; }
    // −1 after a success and at creation; after a failure, the number of
    // characters consumed when it happened.
    int failurePosition() const { return failurePosition_; }

    // What one calculation leaves for the next (the argument cache holds only
    // within a calculation), to be put back.
    struct RunState {
        double lastResult;
        int errorCode;
        int failurePosition;
    };
    RunState runState() const { return {lastResult_, errorCode_, failurePosition_}; }
    void restoreRunState(const RunState& s) {
        lastResult_ = s.lastResult;
        errorCode_ = s.errorCode;
        failurePosition_ = s.failurePosition;
    }

private:
    class Run;

    std::vector<Token> tokens_;  // of the text read as code page 1251, ended by the end marker
    Program program_;            // of the tokens for compiledFor_ arguments
    std::optional<std::size_t> compiledFor_;
    std::vector<double> stack_;  // the numbers a calculation holds
    double angleFactor_ = 1.0;
    double defaultResult_ = 0.0;
    double lastResult_ = 0.0;
    bool integerResult_ = false;
    int errorCode_ = kNoError;
    int failurePosition_ = -1;
    // Per calculation: the event value unlinked arguments consume, and the
    // plain arguments already read.
    TData event_;
    // cache_[i] holds %(i+1) when cachedIn_[i] is the number of this calculation.
    std::vector<double> cache_;
    std::vector<std::uint32_t> cachedIn_;
    std::uint32_t calculation_ = 0;
};

}  // namespace gascalc
