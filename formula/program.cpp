#include "formula/program.h"

#include <algorithm>
#include <numbers>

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

    // Grammar levels, loosest first; additive to logical are built into comparison.

    void comparison() {
        if (++nesting_ > kMaxFormulaNesting) fail(Op::SyntaxError);
        additive();
        for (;;) {
            const Tok t = tok();
            Op op;
            switch (t) {
            case Tok::Less: op = Op::Less; break;
            case Tok::Greater: op = Op::Greater; break;
            case Tok::LessEqual: op = Op::LessEqual; break;
            case Tok::GreaterEqual: op = Op::GreaterEqual; break;
            case Tok::Equal: op = Op::Equal; break;
            default: --nesting_; return;
            }
            const std::size_t start = here();
            next();
            additive();
            binary(op, start);
        }
    }

    void additive() {
        multiplicative();
        while (tok() == Tok::Plus || tok() == Tok::Minus) {
            const Op op = tok() == Tok::Minus ? Op::Subtract : Op::Add;
            const std::size_t start = here();
            next();
            multiplicative();
            binary(op, start);
        }
    }

    void multiplicative() {
        power();
        for (;;) {
            Op op;
            if (tok() == Tok::Star) op = Op::Multiply;
            else if (tok() == Tok::Slash) op = Op::Divide;
            else if (isWord(Name::Div)) op = Op::IntegerDivide;
            else if (isWord(Name::Mod)) op = Op::Remainder;
            else return;
            const std::size_t start = here();
            next();
            power();
            binary(op, start);
        }
    }

    void power() {
        sign();
        while (tok() == Tok::Caret) {
            const std::size_t start = here();
            next();
            sign();
            binary(Op::Power, start);
        }
    }

    void sign() {
        if (tok() != Tok::Plus && tok() != Tok::Minus) return logical();
        const bool negate = tok() == Tok::Minus;
        next();
        logical();
        if (negate) emit(Op::Negate, 1, 1);
    }

    void logical() {
        primary();
        for (;;) {
            Op op;
            if (isWord(Name::And)) op = Op::And;
            else if (isWord(Name::Or)) op = Op::Or;
            else if (isWord(Name::Xor)) op = Op::Xor;
            else return;
            const std::size_t start = here();
            next();
            primary();
            binary(op, start);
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
