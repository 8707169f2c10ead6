/*
 * Two scheme elements that compute numbers; deliver turns their double into the Real or Integer
 * they hand on. THIMathParse sets up an Evaluator once, and each calc runs it over argSources,
 * then passes the value to resultEvent, the error code to errorEvent, or shows a message box.
 * THIMath applies its one operation to two operands and keeps failed_ and result_ for its result
 * output.
 */
#include "formula/elements.h"

#include <algorithm>
#include <cmath>

#include "formula/arithmetic.h"
#include "platform/services.h"

namespace gascalc {

namespace {

constexpr std::string_view kSyntaxMessage = "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции ";
constexpr std::string_view kCalculationMessage = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

// The value an element delivers: Real, or the Integer rounded to nearest (ties
// to even) when realResult is off; false when rounding leaves the 64-bit range.
bool deliver(double x, bool realResult, TData& out) {
    if (realResult) {
        out.makeReal(x);
        return true;
    }
    try {
        out.makeInteger(toInteger(TData::real(x)));
        return true;
    } catch (const ArithmeticFault&) {
        return false;
    }
}

}  // namespace

THIMathParse::THIMathParse(const MathParseSettings& settings)
    : argSources(static_cast<std::size_t>(std::max(settings.argCount, 0))), realResult_(settings.realResult) {
    evaluator_.setFormula(settings.formula);
    evaluator_.setIntegerResult(!realResult_);
    evaluator_.setDefaultResult(settings.defaultResult);
    evaluator_.setDegrees(settings.degrees);
}

void THIMathParse::calc(TData& value) {
    if (evaluator_.calculate(value, argSources)) {
        deliver(evaluator_.lastResult(), realResult_, value);  // the evaluator checked an Integer's range
        continueWith(value, resultEvent);
        return;
    }
    // A wired errorEvent takes the failure in place of the message box; the value it gets carries
    // the error code, not the position.
    if (errorEvent.assigned()) {
        value.makeInteger(evaluator_.errorCode());
        continueWith(value, errorEvent);
        return;
    }
    // The text is the error-class prefix followed by the position in decimal, so a failure after 5
    // characters ends in 5.
    const std::string_view message =
        evaluator_.errorCode() == Evaluator::kSyntaxError ? kSyntaxMessage : kCalculationMessage;
    platform::showMessageBox("String-Debug", std::string(message) + formatInt(evaluator_.failurePosition()));
}

void THIMathParse::result(TData& out) {
    if (evaluator_.errorCode() != Evaluator::kNoError) {
        // Checked first, because after a failure lastResult still holds an older value, which must
        // not be delivered.
        out = formulaErrorMarker(evaluator_.errorCode());
    } else if (!deliver(evaluator_.lastResult(), realResult_, out)) {
        // Reached only when Integer rounding leaves the 64-bit range.
        out.makeNull();
    }
}

int THIMathParse::errorCode() const { return evaluator_.errorCode(); }
int THIMathParse::failurePosition() const { return evaluator_.failurePosition(); }
double THIMathParse::lastResult() const { return evaluator_.lastResult(); }

bool mathPower(double base, double exponent, double& out) {
    // The zero exponent is tested first, so 0^0 gives 1 even though a zero base is handled next.
    if (exponent == 0) {
        out = 1.0;
    } else if (base == 0) {
        if (exponent < 0) return false;
        out = 0.0;
    } else if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0) {
        out = arith::wholePower(base, static_cast<std::int32_t>(exponent));
    } else if (base > 0) {
        out = arith::realPower(base, exponent);
    } else {
        return false;
    }
    return !arith::isFault(out);
}

THIMath::THIMath(const MathSettings& settings) : settings_(settings), result_(settings.defaultResult) {}

void THIMath::calc(TData& value) {
    bool ok = false;
    double r = 0.0;
    try {
        const double a = readReal(value, operand1Source, settings_.operand1Default);
        const double b = readReal(value, operand2Source, settings_.operand2Default);
        switch (settings_.operation) {
        case MathOperation::Add:
            r = arith::sum(a, b);
            ok = !arith::isFault(r);
            break;
        case MathOperation::Divide:
            // Division by zero leaves ok false, so it fails like an overflow.
            if (b != 0) {
                r = arith::stored(static_cast<long double>(a) / b);
                ok = !arith::isFault(r);
            }
            break;
        case MathOperation::Power: ok = mathPower(a, b, r); break;
        }
    } catch (const ArithmeticFault&) {  // an operand text beyond the double range
        ok = false;
    }
    TData out;
    if (ok && deliver(r, settings_.realResult, out)) {
        failed_ = false;
        result_ = r;
        fire(resultEvent, out);
    } else {
        failed_ = true;
        // result_ goes back to the default, but result still answers NULL while failed_ is set.
        result_ = settings_.defaultResult;
        fireNull(errorEvent);
    }
}

void THIMath::result(TData& out) {
    // result_ holds the unrounded double, so Integer mode rounds it again here; for example, 2.5
    // becomes 2.
    if (failed_ || !deliver(result_, settings_.realResult, out)) out.makeNull();
}

}  // namespace gascalc
