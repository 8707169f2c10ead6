/*
 * Splits a formula text into tokens, one at a time, each read from where the last one ended.
 * tokenize keeps calling Tokenizer::next until a token comes back End or Empty. A token stays
 * Empty whenever read finds no complete token at its position, so any unrecognised character ends
 * the stream there. Literal values are parsed as each token is read; a fault from parseReal is
 * kept in the token instead of being thrown.
 */
#include "formula/tokens.h"

#include <array>
#include <string>

#include "runtime/data.h"

namespace gascalc {

namespace {

// Character classes of code page 1251, one table lookup per test.
enum : std::uint8_t { kBlank = 1, kDigit = 2, kHexDigit = 4, kNameStart = 8 };

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> t{};
    t[' '] = t['\t'] = kBlank;
    for (int c = '0'; c <= '9'; ++c) t[c] = kDigit | kHexDigit;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = kNameStart;
    for (int c = 'a'; c <= 'z'; ++c) t[c] = kNameStart;
    // Hex letters use |= so they keep the name-start bit: "abc" is still read as a name, and as
    // hex only after "$" or "0x".
    for (int c = 'A'; c <= 'F'; ++c) t[c] |= kHexDigit;
    for (int c = 'a'; c <= 'f'; ++c) t[c] |= kHexDigit;
    t['_'] = kNameStart;
    for (int c = 192; c <= 255; ++c) t[c] = kNameStart;
    return t;
}();

// The cast to unsigned char makes bytes above 127 index 128…255 instead of going negative.
bool is(char c, std::uint8_t classes) { return (kClasses[static_cast<unsigned char>(c)] & classes) != 0; }
bool isBlank(char c) { return is(c, kBlank); }
bool isDigit(char c) { return is(c, kDigit); }
bool isHexDigit(char c) { return is(c, kHexDigit); }
bool isNameStart(char c) { return is(c, kNameStart); }
bool isNameChar(char c) { return is(c, kNameStart | kDigit); }

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text.data()) {}

    // The token is reset first, so a read that finds nothing leaves it Empty; end is then wherever
    // at_ stopped, past any blanks it skipped.
    Token next() {
        token_ = Token{};
        read();
        token_.end = at_;
        return token_;
    }

private:
    void skipBlanks() {
        while (isBlank(text_[at_])) ++at_;
    }

    void read() {
        skipBlanks();
        const char c = text_[at_];
        // End does not move at_. kEndMarker has no class bit, so every scanning loop also stops at
        // it.
        if (c == kEndMarker) {
            token_.tok = Tok::End;
            return;
        }
        // "0x" is tested before the digits; otherwise number() would read "0" and stop at the x.
        // "$" or "0x" with no hex digits after it gives Empty.
        if (c == '$' || (c == '0' && text_[at_ + 1] == 'x')) return hexadecimal();
        if (isDigit(c) || c == '.') return number();
        switch (c) {
        case '%': return single(Tok::Percent);
        case '(': return single(Tok::LParen);
        case ')': return single(Tok::RParen);
        case ',': return single(Tok::Comma);
        case '[': return single(Tok::LBracket);
        case ']': return single(Tok::RBracket);
        case '=': return single(Tok::Equal);
        case '<': return comparisonSign(Tok::Less, Tok::LessEqual);
        case '>': return comparisonSign(Tok::Greater, Tok::GreaterEqual);
        case '*': return binaryOperator(Tok::Star);
        case '+': return binaryOperator(Tok::Plus);
        case '-': return binaryOperator(Tok::Minus);
        case '/': return binaryOperator(Tok::Slash);
        case '^': return binaryOperator(Tok::Caret);
        default: break;
        }
        // Any other character leaves the token Empty, which ends tokenize.
        if (isNameStart(c)) name();
    }

    std::string_view view(int from, int to) const {
        return {text_ + from, static_cast<std::size_t>(to - from)};
    }

    void single(Tok t) {
        ++at_;
        token_.tok = t;
    }

    void comparisonSign(Tok alone, Tok withEqual) {
        ++at_;
        if (text_[at_] == '=') {
            ++at_;
            token_.tok = withEqual;
        } else {
            token_.tok = alone;
        }
    }

    // An operator followed by a sign is no token; the sign stays unread.
    void binaryOperator(Tok t) {
        ++at_;
        skipBlanks();
        // Example "2* -3": the '*' and the blank are consumed and at_ rests on '-'. The token
        // stays Empty, so the stream ends there.
        if (text_[at_] == '+' || text_[at_] == '-') return;
        token_.tok = t;
    }

    void hexadecimal() {
        at_ += text_[at_] == '$' ? 1 : 2;
        const int start = at_;
        while (isHexDigit(text_[at_])) ++at_;
        if (at_ == start) return;
        token_.tok = Tok::Hex;
        token_.value = parseHex(view(start, at_));
    }

    // Blanks before the exponent and around its sign are dropped from the literal.
    void number() {
        const int start = at_;
        while (isDigit(text_[at_])) ++at_;
        Tok tok = Tok::Integer;
        if (text_[at_] == '.') {
            ++at_;
            while (isDigit(text_[at_])) ++at_;
            // A lone "." is no number, but ".5" is, because at_ - start is 2 there.
            if (at_ - start == 1) return;
            tok = Tok::Real;
        }
        const int mantissaEnd = at_;
        // Blanks after the mantissa are consumed even when no exponent follows, so they fall
        // inside this token's end.
        skipBlanks();
        if (text_[at_] != 'E' && text_[at_] != 'e') return literal(tok, view(start, mantissaEnd));
        const int exponentMark = at_++;
        skipBlanks();
        int sign = -1;
        if (text_[at_] == '+' || text_[at_] == '-') {
            sign = at_++;
            skipBlanks();
        }
        // "1e" or "1e+" with no digits after it yields Empty.
        if (!isDigit(text_[at_])) return;
        const int digits = at_;
        while (isDigit(text_[at_])) ++at_;
        // Example "1.5 e - 3" becomes "1.5e-3" before parsing.
        std::string compact(view(start, mantissaEnd));
        compact += text_[exponentMark];
        if (sign >= 0) compact += text_[sign];
        compact += view(digits, at_);
        literal(Tok::Real, compact);
    }

    void literal(Tok tok, std::string_view text) {
        token_.tok = tok;
        // An Integer keeps both the parseInt result and the parseReal value. A parseReal fault
        // leaves value at 0.
        if (tok == Tok::Integer) token_.integer = parseInt(text);
        try {
            token_.value = parseReal(text);
        } catch (const ArithmeticFault&) {
            token_.valueFault = true;
        }
    }

    void name() {
        const int start = at_;
        while (isNameChar(text_[at_])) ++at_;
        token_.tok = Tok::Name;
        token_.name = lookupName(view(start, at_));
    }

    const char* text_;
    int at_ = 0;
    Token token_;
};

}  // namespace

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    Tokenizer tokenizer(text);
    do {
        // Reads run without bounds, so the text must contain kEndMarker. The last token kept is
        // always End or Empty.
        tokens.push_back(tokenizer.next());
    } while (tokens.back().tok != Tok::End && tokens.back().tok != Tok::Empty);
    return tokens;
}

}  // namespace gascalc
