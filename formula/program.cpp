#include "formula/program.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace gascalc {

namespace {

// Reads the grammar the way a calculation reads it and writes down, in that
// order, what the calculation does; see the language in evaluator.h. An
// operation that may fail is written where the reading has just passed its
// last operand: its position is the reading position there.
class Compiler {
public:
    Compiler(std::span<const Token> tokens, std::size_t argumentCount)
        : token_(tokens.data()), last_(tokens.data() + tokens.size() - 1), argumentCount_(argumentCount) {}

    Program formula() && {
        comparison();
        if (tok() != Tok::End) fail(Op::SyntaxError);
        program_.endPosition = position();
        return std::move(program_);
    }

private:
    int position() const { return token_->end; }

    // The stream ends with End or Empty, which nothing reads past.
    void next() {
        if (token_ != last_) ++token_;
    }

    // Where the operations written next begin.
    std::size_t here() const { return program_.code.size(); }

    Tok tok() const { return token_->tok; }
    Name name() const { return token_->name; }
    bool isWord(Name n) const { return tok() == Tok::Name && name() == n; }

    // An operation and how many numbers it takes from the stack and gives back.
    // Nothing is written once the reading has failed: it ends there.
    void emit(Instruction in, std::size_t pops, std::size_t pushes) {
        if (stopped_) return;
        in.position = position();
        program_.code.push_back(in);
        depth_ = depth_ - pops + pushes;
        program_.stackDepth = std::max(program_.stackDepth, depth_);
    }
    void emit(Op op, std::size_t pops, std::size_t pushes) { emit(Instruction{.op = op}, pops, pushes); }
    void number(double v) { emit(Instruction{.op = Op::Number, .value = v}, 0, 1); }

    // An operation of two numbers whose right operand's operations begin at
    // `start`. A right operand that is a single number or argument is taken
    // into the operation, which then reads it itself: one step fewer, the
    // same reading order.
    void binary(Op op, std::size_t start) {
        if (stopped_) return;
        Instruction& right = program_.code.back();
        if (program_.code.size() == start + 1 && (right.op == Op::Number || right.op == Op::Argument)) {
            right.right = right.op == Op::Number ? Operand::Number : Operand::Argument;
            right.readPosition = right.position;
            right.op = op;
            right.position = position();
            --depth_;
            return;
        }
        emit(op, 2, 1);
    }

    // A failure known while compiling ends the reading: the operation that
    // fails is the last one, and the rest of the text is not read.
    void fail(Op op) {
        emit(op, 0, 0);
        stopped_ = true;
        token_ = last_;
    }

    void expect(Tok t) {
        if (tok() != t) fail(Op::SyntaxError);
    }

    void closeWith(Tok t) {
        expect(t);
        next();
    }

    // Grammar levels, loosest first. Each binary level reads its operands one
    // level tighter, between the operators the level's table finds here.

    void comparison() {
        if (++nesting_ > kMaxFormulaNesting) fail(Op::SyntaxError);
        binaryLevel(&Compiler::additive, [this]() -> std::optional<Op> {
            switch (tok()) {
            case Tok::Less: return Op::Less;
            case Tok::Greater: return Op::Greater;
            case Tok::LessEqual: return Op::LessEqual;
            case Tok::GreaterEqual: return Op::GreaterEqual;
            case Tok::Equal: return Op::Equal;
            default: return std::nullopt;
            }
        });
        --nesting_;
    }

    void additive() {
        binaryLevel(&Compiler::multiplicative, [this]() -> std::optional<Op> {
            if (tok() == Tok::Plus) return Op::Add;
            if (tok() == Tok::Minus) return Op::Subtract;
            return std::nullopt;
        });
    }

    void multiplicative() {
        binaryLevel(&Compiler::power, [this]() -> std::optional<Op> {
            if (tok() == Tok::Star) return Op::Multiply;
            if (tok() == Tok::Slash) return Op::Divide;
            if (isWord(Name::Div)) return Op::IntegerDivide;
            if (isWord(Name::Mod)) return Op::Remainder;
            return std::nullopt;
        });
    }

    void power() {
        binaryLevel(&Compiler::sign, [this]() -> std::optional<Op> {
            if (tok() == Tok::Caret) return Op::Power;
            return std::nullopt;
        });
    }

    void sign() {
        if (tok() != Tok::Plus && tok() != Tok::Minus) return logical();
        const bool negate = tok() == Tok::Minus;
        next();
        logical();
        if (negate) emit(Op::Negate, 1, 1);
    }

    void logical() {
        binaryLevel(&Compiler::primary, [this]() -> std::optional<Op> {
            if (isWord(Name::And)) return Op::And;
            if (isWord(Name::Or)) return Op::Or;
            if (isWord(Name::Xor)) return Op::Xor;
            return std::nullopt;
        });
    }

    // Left-associative: operand, then operator and operand while there is one.
    template <class OperatorHere>
    void binaryLevel(void (Compiler::*operand)(), OperatorHere operatorHere) {
        (this->*operand)();
        while (const std::optional<Op> op = operatorHere()) {
            const std::size_t start = here();
            next();
            (this->*operand)();
            binary(*op, start);
        }
    }

    void primary() {
        switch (tok()) {
        case Tok::Integer:
        case Tok::Real:
            if (token_->valueFault) return fail(Op::CalculationError);
            [[fallthrough]];
        case Tok::Hex:
            number(token_->value);
            next();
            return;
        case Tok::Percent: return argument();
        case Tok::LParen:
            next();
            comparison();
            closeWith(Tok::RParen);
            return;
        case Tok::Name: return named();
        default: return fail(Op::SyntaxError);
        }
    }

    // Constants and functions.

    void named() {
        const Name f = name();
        switch (f) {
        case Name::Pi: next(); return number(std::numbers::pi);
        case Name::E: next(); return number(std::numbers::e);
        case Name::Unknown:
        case Name::Div:
        case Name::Mod:
        case Name::And:
        case Name::Or:
        case Name::Xor: return fail(Op::SyntaxError);
        default: break;
        }
        next();
        expect(Tok::LParen);
        next();
        comparison();
        switch (f) {
        case Name::Atan:
        case Name::Log:
            expect(Tok::Comma);
            next();
            comparison();
            closeWith(Tok::RParen);
            return emit(Instruction{.op = Op::Binary, .name = f}, 2, 1);
        case Name::Round:
        case Name::Frac:
        case Name::Trunc:
            if (tok() == Tok::Comma) {
                next();
                comparison();
            } else {
                number(1.0);
            }
            closeWith(Tok::RParen);
            return emit(Instruction{.op = Op::Stepped, .name = f}, 2, 1);
        case Name::Min:
        case Name::Max: {
            std::uint32_t count = 1;
            while (tok() == Tok::Comma) {
                next();
                comparison();
                ++count;
            }
            closeWith(Tok::RParen);
            return emit(Instruction{.op = Op::Extreme, .name = f, .slot = count}, count, 1);
        }
        default:
            closeWith(Tok::RParen);
            return emit(Instruction{.op = Op::Unary, .name = f}, 1, 1);
        }
    }

    // Arguments.

    void argument() {
        next();
        expect(Tok::Integer);
        if (stopped_) return;
        const std::int32_t n = token_->integer;
        if (n == 0) {
            next();
            return emit(Op::LastResult, 0, 1);
        }
        if (n < 0 || static_cast<std::size_t>(n) > argumentCount_) return fail(Op::SyntaxError);
        const auto slot = static_cast<std::uint32_t>(n - 1);
        next();
        if (tok() == Tok::LBracket) return indexed(slot);
        if (tok() == Tok::LParen) return requested(slot);
        emit(Instruction{.op = Op::Argument, .slot = slot}, 0, 1);
    }

    // %N[i] of an Array, %N[i, j] of a Matrix; the source is read once i is known.
    void indexed(std::uint32_t slot) {
        next();
        comparison();
        emit(Instruction{.op = Op::ReadSource, .slot = slot}, 0, 0);
        if (tok() == Tok::Comma) {
            emit(Op::ExpectMatrix, 0, 0);
            next();
            comparison();
            closeWith(Tok::RBracket);
            emit(Op::MatrixElement, 2, 1);
        } else {
            emit(Op::ExpectArray, 0, 0);
            closeWith(Tok::RBracket);
            emit(Op::ArrayElement, 1, 1);
        }
    }

    // %N(x).
    void requested(std::uint32_t slot) {
        next();
        comparison();
        closeWith(Tok::RParen);
        emit(Instruction{.op = Op::Request, .slot = slot}, 1, 1);
    }

    const Token* token_;
    const Token* last_;
    std::size_t argumentCount_;
    Program program_;
    std::size_t depth_ = 0;
    int nesting_ = 0;
    bool stopped_ = false;
};

}  // namespace

Program compile(std::span<const Token> tokens, std::size_t argumentCount) {
    return Compiler(tokens, argumentCount).formula();
}

}  // namespace gascalc
