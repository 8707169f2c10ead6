// The two computing elements of the schemes.
//
// THIMathParse evaluates one formula text over its numbered arguments on every
// `calc` and hands the result on; a failure shows the "String-Debug" message
// box (no scheme wires errorEvent) and makes `result` answer the formula error
// marker, so every formula that reads it fails in turn.
//
// THIMath applies one fixed operation to two operands.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "formula/evaluator.h"
#include "runtime/subscheme.h"

namespace gascalc {

struct MathParseSettings {
    int argCount = 0;
    std::string formula;
    bool realResult = true;
    double defaultResult = 0.0;
    bool degrees = false;
};

class THIMathParse : public Element {
public:
    explicit THIMathParse(const MathParseSettings& settings);

    // Event input: calculate; the result goes on to resultEvent as a tail step.
    void calc(TData& value);
    // Data output: the error marker after a failure, otherwise the last result.
    void result(TData& out);

    std::vector<Link> argSources;  // argSources[i] is read for %(i+1)
    Link resultEvent;
    Link errorEvent;  // Integer error code: 0 syntax, 1 calculation

    std::any runState() const override { return evaluator_.runState(); }
    void restoreRunState(const std::any& state) override {
        evaluator_.restoreRunState(std::any_cast<const Evaluator::RunState&>(state));
    }

    int errorCode() const;        // −1 none, 0 syntax error, 1 calculation error
    int failurePosition() const;  // −1 after a success, else the reported position
    double lastResult() const;

private:
    Evaluator evaluator_;
    bool realResult_;
};

enum class MathOperation : int { Add = 0, Divide = 3, Power = 11 };

struct MathSettings {
    MathOperation operation = MathOperation::Add;
    double operand1Default = 0.0;
    double operand2Default = 0.0;
    bool realResult = true;
    double defaultResult = 0.0;
    bool degrees = false;
};

class THIMath : public Element {
public:
    explicit THIMath(const MathSettings& settings);

    // Event input: operand 1, then operand 2, by the reading rules; fires the
    // result (nested) on resultEvent, or NULL on errorEvent when it fails. A
    // result outside the double range, or an operand text beyond it, is a
    // failure too: no value holds an infinity.
    void calc(TData& value);
    // Data output: NULL after a failure, otherwise the last result.
    void result(TData& out);

    Link operand1Source;
    Link operand2Source;
    Link resultEvent;
    Link errorEvent;

    std::any runState() const override { return std::pair{failed_, result_}; }
    void restoreRunState(const std::any& state) override {
        std::tie(failed_, result_) = std::any_cast<const std::pair<bool, double>&>(state);
    }

private:
    MathSettings settings_;
    bool failed_ = false;
    double result_;
};

// The power rule of THIMath (differs from the formula language at 0^0):
// false when there is no result or it leaves the double range.
bool mathPower(double base, double exponent, double& out);

}  // namespace gascalc
