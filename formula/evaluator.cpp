#include "formula/evaluator.h"

#include <algorithm>
#include <optional>

#include "formula/accessors.h"
#include "formula/arithmetic.h"
#include "formula/functions.h"
#include "formula/names.h"
#include "runtime/cp1251.h"

namespace gascalc {

namespace {

// Stands for an end marker inside the text, so that only the appended one ends it.
constexpr char kNoToken = '?';
constexpr double kDegree = 0.017453292519943295;

bool truth(double x) { return x != 0; }
double flag(bool b) { return b ? 1.0 : 0.0; }

}  // namespace

TData formulaErrorMarker(int errorCode) {
    TData d;
    d.intValue = errorCode;
    d.text = kFormulaErrorText;
    return d;
}

bool isFormulaErrorMarker(const TData& value) { return value.isNull() && value.text == kFormulaErrorText; }

// One calculation: the program's operations run in order until one fails.
// A fault ends the calculation where it is found, with its class and the
// position the operation carries; nothing after it runs, so no argument
// behind it is read.
class Evaluator::Run {
public:
    Run(Evaluator& ev, std::span<const Link> arguments) : ev_(ev), arguments_(arguments) {}

    int fault() const { return fault_; }
    int faultPosition() const { return faultPosition_; }

    // The result, when no operation fails.
    double operator()() {
        const Program& program = ev_.program_;
        double* top = ev_.stack_.data();  // one past the last number held
        const Instruction* in = program.code.data();
        const Instruction* const end = in + program.code.size();
        try {
            for (; in != end; ++in) {
                if (!step(*in, top)) return 0;
            }
        } catch (const ArithmeticFault&) {
            // Raised while an argument was read: a text beyond the double
            // range, an index beyond the 64-bit range.
            return fail(kCalculationError, in->right == Operand::Argument ? in->readPosition : in->position);
        }
        if (ev_.integerResult_ && !nearestInt64(top[-1])) return fail(kCalculationError, program.endPosition);
        return top[-1];
    }

private:
    double fail(int errorCode, int position) {
        fault_ = errorCode;
        faultPosition_ = position;
        return 0;
    }

    // The answer of an operation; a fault fails the calculation.
    bool keep(double x, const Instruction& in, double*& top) {
        if (arith::isFault(x)) [[unlikely]] {
            fail(kCalculationError, in.position);
            return false;
        }
        top[-1] = x;
        return true;
    }

    // One operation; false when it fails.
    bool step(const Instruction& in, double*& top) {
        switch (in.op) {
        case Op::Number: *top++ = in.value; return true;
        case Op::LastResult: *top++ = ev_.lastResult_; return true;
        case Op::Argument: return argument(in.slot, in.position, *top++);
        case Op::ReadSource:
            sources_.emplace_back();
            readRaw(arguments_[in.slot], sources_.back());
            return true;
        case Op::ExpectArray: return sources_.back().is(DataType::Array) || faultAt(in);
        case Op::ExpectMatrix: return sources_.back().is(DataType::Matrix) || faultAt(in);
        case Op::ArrayElement: return arrayElement(in, top);
        case Op::MatrixElement: return matrixElement(in, top);
        case Op::Request: return request(in, top);
        case Op::Negate: top[-1] = -top[-1]; return true;
        case Op::SyntaxError: fail(kSyntaxError, in.position); return false;
        case Op::CalculationError: fail(kCalculationError, in.position); return false;
        case Op::Unary: return keep(functions::unary(in.name, top[-1], ev_.angleFactor_), in, top);
        case Op::Extreme: {
            top -= in.slot - 1;
            double best = top[-1];
            for (std::uint32_t k = 1; k < in.slot; ++k) {
                const double v = top[k - 1];
                if (in.name == Name::Min ? v < best : v > best) best = v;
            }
            top[-1] = best;
            return true;
        }
        case Op::Add: return computed(in, top, [](double a, double b) { return arith::sum(a, b); });
        case Op::Subtract: return computed(in, top, [](double a, double b) { return arith::sum(a, -b); });
        case Op::Multiply: return computed(in, top, [](double a, double b) { return arith::product(a, b); });
        case Op::Divide:
            return computed(in, top, [](double a, double b) { return arith::stored(arith::quotient(a, b)); });
        case Op::Power: return computed(in, top, [](double a, double b) { return arith::power(a, b); });
        case Op::Binary:
            return computed(in, top, [this, &in](double a, double b) {
                return in.name == Name::Atan ? functions::atan(a, b, ev_.angleFactor_) : functions::log(a, b);
            });
        case Op::Stepped:
            return computed(in, top, [&in](double a, double b) { return functions::stepped(in.name, a, b); });
        case Op::IntegerDivide:
        case Op::Remainder: return computed(in, top, [&in](double a, double b) { return integerDivision(in, a, b); });
        case Op::Less: return computed(in, top, [](double a, double b) { return flag(a < b); });
        case Op::Greater: return computed(in, top, [](double a, double b) { return flag(a > b); });
        case Op::LessEqual: return computed(in, top, [](double a, double b) { return flag(a <= b); });
        case Op::GreaterEqual: return computed(in, top, [](double a, double b) { return flag(a >= b); });
        case Op::Equal: return computed(in, top, [](double a, double b) { return flag(a == b); });
        case Op::And: return computed(in, top, [](double a, double b) { return flag(truth(a) && truth(b)); });
        case Op::Or: return computed(in, top, [](double a, double b) { return flag(truth(a) || truth(b)); });
        case Op::Xor: return computed(in, top, [](double a, double b) { return flag(truth(a) != truth(b)); });
        }
        return true;
    }

    // An operation of two numbers: the left one on the stack, the right one
    // where the operation takes it from; its answer replaces the left one.
    template <class Compute>
    [[gnu::always_inline]] bool computed(const Instruction& in, double*& top, Compute compute) {
        double b = 0;
        switch (in.right) {
        case Operand::Stack: b = *--top; break;
        case Operand::Number: b = in.value; break;
        case Operand::Argument:
            if (!argument(in.slot, in.readPosition, b)) return false;
            break;
        }
        return keep(compute(top[-1], b), in, top);
    }

    // Both operands rounded to 64-bit integers; the quotient truncated toward
    // zero, the remainder with the sign of the dividend. A fault is answered
    // as one, like the arithmetic's.
    static double integerDivision(const Instruction& in, double a, double b) {
        const std::optional<std::int64_t> x = nearestInt64(a);
        const std::optional<std::int64_t> y = nearestInt64(b);
        // The one quotient beyond the 64-bit range traps on the hardware, for mod as well.
        if (!x || !y || *y == 0 || (*x == INT64_MIN && *y == -1)) return arith::kFault;
        return static_cast<double>(in.op == Op::IntegerDivide ? *x / *y : *x % *y);
    }

    // Read once per calculation; the error marker of a failed formula fails
    // this one with the same class of error.
    bool argument(std::size_t slot, int position, double& x) {
        if (ev_.cachedIn_[slot] != ev_.calculation_) {
            int marker = kNoError;
            const double read = readPlain(arguments_[slot], marker);
            if (marker != kNoError) {
                fail(marker, position);
                return false;
            }
            ev_.cache_[slot] = read;
            ev_.cachedIn_[slot] = ev_.calculation_;
        }
        x = ev_.cache_[slot];
        return true;
    }

    // The number read, or the class of error a formula error marker carries.
    // Kept out of line with the other readers that hold a value.
    [[gnu::noinline]] double readPlain(const Link& link, int& marker) {
        TData v;
        readValue(ev_.event_, link, nullptr, v);
        if (isFormulaErrorMarker(v)) {
            marker = v.intValue <= 0 ? kSyntaxError : kCalculationError;
            return 0;
        }
        return toReal(v);
    }

    [[gnu::noinline]] bool arrayElement(const Instruction& in, double* top) {
        const TData source = std::move(sources_.back());
        sources_.pop_back();
        auto* array = dynamic_cast<ArrayAccessor*>(ValueAccessor::find(source.intValue));
        TData element;
        if (array == nullptr || !array->element(TData::real(top[-1]), element)) return faultAt(in);
        top[-1] = toReal(element);
        return true;
    }

    [[gnu::noinline]] bool matrixElement(const Instruction& in, double*& top) {
        const TData source = std::move(sources_.back());
        sources_.pop_back();
        const double j = *--top;
        const double i = top[-1];
        auto* matrix = dynamic_cast<MatrixAccessor*>(ValueAccessor::find(source.intValue));
        if (matrix == nullptr) return faultAt(in);
        TData element;
        matrix->element(roundToInt64(i), roundToInt64(j), element);
        if (element.isNull()) return faultAt(in);
        top[-1] = toReal(element);
        return true;
    }

    // %N(x): the provider sees Real x in the record it fills.
    [[gnu::noinline]] bool request(const Instruction& in, double* top) {
        TData v = TData::real(top[-1]);
        readRaw(arguments_[in.slot], v);
        if (v.isNull()) return faultAt(in);
        top[-1] = toReal(v);
        return true;
    }

    // A calculation error where the operation stands.
    bool faultAt(const Instruction& in) {
        fail(kCalculationError, in.position);
        return false;
    }

    Evaluator& ev_;
    std::span<const Link> arguments_;
    std::vector<TData> sources_;  // read for element operations still to come
    int fault_ = kNoError;
    int faultPosition_ = -1;
};

Evaluator::Evaluator() { setFormula({}); }

void Evaluator::setFormula(std::string_view text) {
    std::string cp1251 = utf8ToCp1251(text);
    // Only the appended marker ends the text.
    std::replace(cp1251.begin(), cp1251.end(), kEndMarker, kNoToken);
    cp1251.push_back(kEndMarker);
    tokens_ = tokenize(cp1251);
    compiledFor_.reset();
}

void Evaluator::setDefaultResult(double value) {
    defaultResult_ = value;
    lastResult_ = value;
    failurePosition_ = -1;
    errorCode_ = kNoError;
}

void Evaluator::setDegrees(bool degrees) { angleFactor_ = degrees ? kDegree : 1.0; }

void Evaluator::setIntegerResult(bool integer) { integerResult_ = integer; }

bool Evaluator::calculate(const TData& event, std::span<const Link> arguments) {
    if (cachedIn_.size() != arguments.size()) {
        cache_.resize(arguments.size());
        cachedIn_.assign(arguments.size(), 0);
    }
    // Values cached by earlier calculations carry older numbers; when the
    // count wraps, every mark is cleared.
    if (++calculation_ == 0) {
        std::fill(cachedIn_.begin(), cachedIn_.end(), 0u);
        calculation_ = 1;
    }
    event_ = event;
    if (failurePosition_ != -1) lastResult_ = defaultResult_;
    errorCode_ = kNoError;
    if (compiledFor_ != arguments.size()) {
        program_ = compile(tokens_, arguments.size());
        stack_.resize(program_.stackDepth);
        compiledFor_ = arguments.size();
    }
    Run run(*this, arguments);
    const double r = run();
    if (run.fault() == kNoError) [[likely]] {
        lastResult_ = r;
        failurePosition_ = -1;
        return true;
    }
    errorCode_ = run.fault();
    failurePosition_ = run.faultPosition();
    return false;
}

}  // namespace gascalc
