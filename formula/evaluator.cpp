#include "formula/evaluator.h"

#include <algorithm>
#include <numbers>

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

// One calculation's reading state: the current token of the formula's stream,
// and the first fault.
//
// A fault ends the reading where it is found: its class and the position are
// kept, and the reading jumps to the end of the stream. Every level above then
// meets the end, reads nothing more and returns at once; the values it still
// combines on the way out are thrown away. Nothing is thrown, as unwinding the
// nested levels would cost many good calculations. Before anything is read
// from a link, a level that has just read a sub-expression makes sure that
// no fault came of it.
class Evaluator::Parser {
public:
    Parser(Evaluator& ev, std::span<const Link> arguments)
        : ev_(ev), token_(ev.tokens_.data()), last_(token_ + ev.tokens_.size() - 1), arguments_(arguments) {}

    // The characters consumed so far: the reading position − 1.
    int position() const { return token_->end; }

    // kNoError, or the class of the first fault and where it was found.
    int fault() const { return fault_; }
    int faultPosition() const { return faultPosition_; }

    double formula() {
        const double r = comparison();
        if (tok() != Tok::End) fail(kSyntaxError);
        return r;
    }

    // Out of line and cold: the levels keep only a test and a jump for it.
    [[gnu::noinline, gnu::cold]] void fail(int errorCode) {
        if (fault_ != kNoError) return;
        fault_ = errorCode;
        faultPosition_ = position();
        token_ = last_;
    }

private:
    bool ok() const { return fault_ == kNoError; }

    // The answer of an operation, which fails the reading if it is a fault.
    // (A fault is the one answer that is no finite double; asked that way, the
    // test folds into the one the operation made.)
    double checked(double x) {
        if (!std::isfinite(x)) [[unlikely]] fail(kCalculationError);
        return x;
    }

    // The stream ends with End or Empty, which nothing reads past.
    void next() {
        if (token_ != last_) ++token_;
    }

    Tok tok() const { return token_->tok; }
    Name name() const { return token_->name; }

    bool isWord(Name n) const { return tok() == Tok::Name && name() == n; }

    bool expect(Tok t) {
        if (tok() == t) return ok();
        fail(kSyntaxError);
        return false;
    }

    // The closing token of a form, then the token after it.
    bool closeWith(Tok t) {
        if (expect(t)) next();
        return ok();
    }

    // Grammar levels, loosest first.

    double comparison() {
        if (++depth_ > kMaxNesting) fail(kSyntaxError);
        double left = additive();
        for (;;) {
            const Tok op = tok();
            if (op != Tok::Less && op != Tok::Greater && op != Tok::LessEqual && op != Tok::GreaterEqual &&
                op != Tok::Equal) {
                --depth_;
                return left;
            }
            next();
            const double right = additive();
            switch (op) {
            case Tok::Less: left = flag(left < right); break;
            case Tok::Greater: left = flag(left > right); break;
            case Tok::LessEqual: left = flag(left <= right); break;
            case Tok::GreaterEqual: left = flag(left >= right); break;
            default: left = flag(left == right); break;
            }
        }
    }

    // The levels from additive to logical are built into comparison, so an
    // operand costs one call instead of six.
    [[gnu::always_inline]] double additive() {
        double left = multiplicative();
        while (tok() == Tok::Plus || tok() == Tok::Minus) {
            const bool minus = tok() == Tok::Minus;
            next();
            const double right = multiplicative();
            left = checked(arith::sum(left, minus ? -right : right));
        }
        return left;
    }

    [[gnu::always_inline]] double multiplicative() {
        double left = power();
        for (;;) {
            if (tok() == Tok::Star || tok() == Tok::Slash) {
                const bool divide = tok() == Tok::Slash;
                next();
                const double right = power();
                left = checked(divide ? arith::stored(arith::quotient(left, right)) : arith::product(left, right));
            } else if (isWord(Name::Div) || isWord(Name::Mod)) {
                const bool div = name() == Name::Div;
                next();
                left = integerDivision(div, left, power());
            } else {
                return left;
            }
        }
    }

    // Both operands rounded to 64-bit integers; the quotient truncated toward
    // zero, the remainder with the sign of the dividend.
    double integerDivision(bool div, double a, double b) {
        const std::optional<std::int64_t> x = nearestInt64(a);
        const std::optional<std::int64_t> y = nearestInt64(b);
        // The one quotient beyond the 64-bit range traps on the hardware, for mod as well.
        if (!x || !y || *y == 0 || (*x == INT64_MIN && *y == -1)) {
            fail(kCalculationError);
            return 0;
        }
        return static_cast<double>(div ? *x / *y : *x % *y);
    }

    [[gnu::always_inline]] double power() {
        double left = sign();
        while (tok() == Tok::Caret) {
            next();
            left = checked(arith::power(left, sign()));
        }
        return left;
    }

    [[gnu::always_inline]] double sign() {
        if (tok() != Tok::Plus && tok() != Tok::Minus) return logical();
        const bool negate = tok() == Tok::Minus;
        next();
        const double v = logical();
        return negate ? -v : v;
    }

    [[gnu::always_inline]] double logical() {
        double left = primary();
        for (;;) {
            if (tok() != Tok::Name || (name() != Name::And && name() != Name::Or && name() != Name::Xor)) return left;
            const Name op = name();
            next();
            const bool a = truth(left);
            const bool b = truth(primary());
            left = flag(op == Name::And ? (a && b) : op == Name::Or ? (a || b) : (a != b));
        }
    }

    double primary() {
        switch (tok()) {
        case Tok::Integer:
        case Tok::Real:
            if (token_->valueFault) {
                fail(kCalculationError);
                return 0;
            }
            [[fallthrough]];
        case Tok::Hex: {
            const double v = token_->value;
            next();
            return v;
        }
        case Tok::Percent: return argument();
        case Tok::LParen: {
            next();
            const double v = comparison();
            closeWith(Tok::RParen);
            return v;
        }
        case Tok::Name: return named();
        default: fail(kSyntaxError); return 0;
        }
    }

    // Constants and functions.

    double named() {
        const Name f = name();
        switch (f) {
        case Name::Pi: next(); return std::numbers::pi;
        case Name::E: next(); return std::numbers::e;
        case Name::Unknown:
        case Name::Div:
        case Name::Mod:
        case Name::And:
        case Name::Or:
        case Name::Xor: fail(kSyntaxError); return 0;
        default: break;
        }
        next();
        if (!expect(Tok::LParen)) return 0;
        next();
        const double x = comparison();
        switch (f) {
        case Name::Atan:
        case Name::Log: {
            if (!expect(Tok::Comma)) return 0;
            next();
            const double second = comparison();
            if (!closeWith(Tok::RParen)) return 0;
            return checked(f == Name::Atan ? functions::atan(x, second, ev_.angleFactor_) : functions::log(x, second));
        }
        case Name::Round:
        case Name::Frac:
        case Name::Trunc: {
            double step = 1.0;
            if (tok() == Tok::Comma) {
                next();
                step = comparison();
            }
            if (!closeWith(Tok::RParen)) return 0;
            return checked(functions::stepped(f, x, step));
        }
        case Name::Min:
        case Name::Max: {
            double best = x;
            while (tok() == Tok::Comma) {
                next();
                const double v = comparison();
                if (f == Name::Min ? v < best : v > best) best = v;
            }
            closeWith(Tok::RParen);
            return best;
        }
        default:
            if (!closeWith(Tok::RParen)) return 0;
            return checked(functions::unary(f, x, ev_.angleFactor_));
        }
    }

    // Arguments.

    double argument() {
        next();
        if (!expect(Tok::Integer)) return 0;
        const std::int32_t n = token_->integer;
        if (n == 0) {
            next();
            return ev_.lastResult_;
        }
        if (n < 0 || static_cast<std::size_t>(n) > arguments_.size()) {
            fail(kSyntaxError);
            return 0;
        }
        const auto slot = static_cast<std::size_t>(n - 1);
        next();
        if (tok() == Tok::LBracket) return indexed(arguments_[slot]);
        if (tok() == Tok::LParen) return requested(arguments_[slot]);
        return plain(slot);
    }

    // Read once per calculation; the error marker of a failed formula fails
    // this one with the same class of error.
    double plain(std::size_t slot) {
        if (ev_.cachedIn_[slot] == ev_.calculation_) return ev_.cache_[slot];
        int marker = kNoError;
        const double x = readPlain(arguments_[slot], marker);
        if (marker != kNoError) {
            fail(marker);
            return 0;
        }
        ev_.cache_[slot] = x;
        ev_.cachedIn_[slot] = ev_.calculation_;
        return x;
    }

    // The number read, or the class of error a formula error marker carries.
    // Kept out of line with the other readers that hold a value, so that the
    // grammar levels stay free of clean-ups.
    [[gnu::noinline]] double readPlain(const Link& link, int& marker) {
        TData v;
        readValue(ev_.event_, link, nullptr, v);
        if (isFormulaErrorMarker(v)) {
            marker = v.intValue <= 0 ? kSyntaxError : kCalculationError;
            return 0;
        }
        return toReal(v);
    }

    // %N[i] of an Array, %N[i, j] of a Matrix; a source or element that is
    // not there is a calculation error.
    [[gnu::noinline]] double indexed(const Link& link) {
        next();
        const double i = comparison();
        if (!ok()) return 0;
        TData source;
        readRaw(link, source);
        TData element;
        if (tok() == Tok::Comma) {
            if (!source.is(DataType::Matrix)) return dataFault();
            next();
            const double j = comparison();
            if (!closeWith(Tok::RBracket)) return 0;
            auto* matrix = dynamic_cast<MatrixAccessor*>(ValueAccessor::find(source.intValue));
            if (matrix == nullptr) return dataFault();
            matrix->element(roundToInt64(i), roundToInt64(j), element);
            if (element.isNull()) return dataFault();
        } else {
            if (!source.is(DataType::Array)) return dataFault();
            if (!closeWith(Tok::RBracket)) return 0;
            auto* array = dynamic_cast<ArrayAccessor*>(ValueAccessor::find(source.intValue));
            if (array == nullptr || !array->element(TData::real(i), element)) return dataFault();
        }
        return toReal(element);
    }

    // %N(x): the provider sees Real x in the record it fills.
    [[gnu::noinline]] double requested(const Link& link) {
        next();
        const double x = comparison();
        if (!closeWith(Tok::RParen)) return 0;
        TData v = TData::real(x);
        readRaw(link, v);
        if (v.isNull()) return dataFault();
        return toReal(v);
    }

    double dataFault() {
        fail(kCalculationError);
        return 0;
    }

    Evaluator& ev_;
    const Token* token_;
    const Token* last_;
    std::span<const Link> arguments_;
    int depth_ = 0;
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
    Parser parser(*this, arguments);
    double r = 0;
    try {
        r = parser.formula();
    } catch (const ArithmeticFault&) {
        // Raised while an argument was read: a text beyond the double range,
        // an index beyond the 64-bit range.
        parser.fail(kCalculationError);
    }
    if (parser.fault() == kNoError && integerResult_ && !nearestInt64(r)) parser.fail(kCalculationError);
    if (parser.fault() == kNoError) [[likely]] {
        lastResult_ = r;
        failurePosition_ = -1;
        return true;
    }
    errorCode_ = parser.fault();
    failurePosition_ = parser.faultPosition();
    return false;
}

}  // namespace gascalc
