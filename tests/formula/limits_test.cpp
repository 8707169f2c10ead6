/*
 * Drives the evaluator to its limits: nesting up to Evaluator::kMaxNesting, texts of kLongest
 * characters, every byte value and random texts stitched from pieces of the language. Nesting
 * failures are syntax errors at the token read after the last opening. The random run checks that
 * each text ends in a finite result or in class 0 or 1, at a position between 0 and the text's
 * length in CP1251 characters.
 */
#include "tests/formula/formula_fixture.h"

#include <cmath>
#include <random>
#include <string>

#include "formula/accessors.h"
#include "runtime/cp1251.h"

namespace gascalc::testing {
namespace {

using Limits = FormulaTest;

// depth copies of open, then inner, then depth closing parentheses: nested(2, "sin(", "0") is
// "sin(sin(0))".
std::string nested(int depth, const std::string& open, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    text.append(static_cast<std::size_t>(depth), ')');
    return text;
}

constexpr int kLongest = 32766;

TEST_F(Limits, NestingStopsWithASyntaxErrorWhereTheLimitIsReached) {
    const int deepest = Evaluator::kMaxNesting - 1;  // the whole formula is one level
    CHECK_EVAL(nested(deepest, "(", "1"), "1");
    // The deepest + 1 parentheses fill positions 1 to deepest + 1; the "1" at deepest + 2 is the
    // token after the opening that reached the limit.
    CHECK_ERROR(nested(deepest + 1, "(", "1"), 0, deepest + 2);
    CHECK_ERROR(nested(kLongest / 2, "(", ""), 0, deepest + 2);
    CHECK_ERROR(std::string(kLongest, '('), 0, deepest + 2);
    // The position is that of the token read after the last opening.
    CHECK_ERROR(nested(kLongest / 5, "sin(", "0"), 0, 4 * (deepest + 1) + 3);
    CHECK_ERROR(nested((kLongest - 1) / 3, "-(", "1"), 0, 2 * (deepest + 1) + 1);
}

TEST_F(Limits, TextsOfTheLongestLength) {
    std::string sum = "1";
    while (sum.size() + 2 <= static_cast<std::size_t>(kLongest)) sum += "+1";
    // Each "+1" adds 2 to an odd length, stopping at kLongest - 1; one blank makes it exactly
    // kLongest, with 16383 ones.
    sum += ' ';
    ASSERT_EQ(sum.size(), static_cast<std::size_t>(kLongest));
    CHECK_EVAL(sum, "16383");

    CHECK_ERROR(std::string(kLongest, '9'), 1, kLongest);  // a literal beyond the double range
    // The sign at the very end has no operand, so it fails at kLongest.
    CHECK_ERROR(std::string(kLongest - 1, ' ') + "-", 0, kLongest);
    CHECK_ERROR(std::string(kLongest, '-'), 0, 1);
    // The letters form one unknown name that ends at kLongest.
    CHECK_ERROR(std::string(kLongest, 'a'), 0, kLongest);
    CHECK_ERROR("1" + std::string(kLongest - 2, ' ') + "2", 0, kLongest);
    // A literal with that many zeros underflows to 0 without a fault.
    CHECK_EVAL("0." + std::string(kLongest - 3, '0') + "1", "0");
}

TEST_F(Limits, EveryByteIsReadSafely) {
    // Covers NUL and every byte above 127 inside an otherwise valid sum.
    for (int c = 0; c < 256; ++c) {
        const std::string text = "1+" + std::string(1, static_cast<char>(c)) + "2";
        evaluator.setFormula(text);
        evaluator.calculate(event, arguments);  // any outcome, no crash
    }
    CHECK_ERROR(std::string("1\xFF", 2), 0, 1);  // a stray byte is one character
}

// Answers 1 for every element it is asked for.
class Ones : public ArrayAccessor {
public:
    bool element(const TData&, TData& out) override {
        out.makeReal(1);
        return true;
    }
};

// Texts stitched at random from pieces of the language: every calculation ends
// with a finite result or with a failure inside the text.
TEST_F(Limits, RandomTextsEndInAResultOrAFailureInsideTheText) {
    static const char* const kPieces[] = {
        "(", ")", "1", "0", "9", ".", "e", "E", "+", "-", "*", "/", "^", " ", "\t", ",", "[", "]", "<", ">", "=",
        "<=", "%", "%1", "%2", "%0", "$F", "0x", "sin", "min", "round", "atan", "div", "mod", "and", "xor", "pi",
        "ln", "пи", "!", "_"};
    Ones ones;
    provide(0, TData::real(0.5));
    // %2 answers the value Ones gives, so texts with brackets after %2 have elements to read.
    provide(1, ones.value());
    // A fixed seed keeps a failing text reproducible.
    std::mt19937 random(20240607);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int k = length(random); k > 0; --k) text += kPieces[piece(random)];
        if (run(text)) {
            EXPECT_TRUE(std::isfinite(evaluator.lastResult())) << text;
            continue;
        }
        // The bound is in characters: a Cyrillic piece such as "пи" is four UTF-8 bytes but two
        // characters after conversion.
        const int characters = static_cast<int>(utf8ToCp1251(text).size());
        EXPECT_TRUE(evaluator.errorCode() == 0 || evaluator.errorCode() == 1) << text;
        EXPECT_GE(evaluator.failurePosition(), 0) << text;
        EXPECT_LE(evaluator.failurePosition(), characters) << text;
    }
}

}  // namespace
}  // namespace gascalc::testing
