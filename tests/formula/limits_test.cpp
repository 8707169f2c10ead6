#include "tests/formula/formula_fixture.h"

#include <string>

namespace gascalc::testing {
namespace {

using Limits = FormulaTest;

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
    sum += ' ';
    ASSERT_EQ(sum.size(), static_cast<std::size_t>(kLongest));
    CHECK_EVAL(sum, "16383");

    CHECK_ERROR(std::string(kLongest, '9'), 1, kLongest);  // a literal beyond the double range
    CHECK_ERROR(std::string(kLongest - 1, ' ') + "-", 0, kLongest);
    CHECK_ERROR(std::string(kLongest, '-'), 0, 1);
    CHECK_ERROR(std::string(kLongest, 'a'), 0, kLongest);
    CHECK_ERROR("1" + std::string(kLongest - 2, ' ') + "2", 0, kLongest);
    CHECK_EVAL("0." + std::string(kLongest - 3, '0') + "1", "0");
}

TEST_F(Limits, EveryByteIsReadSafely) {
    for (int c = 0; c < 256; ++c) {
        const std::string text = "1+" + std::string(1, static_cast<char>(c)) + "2";
        evaluator.setFormula(text);
        evaluator.calculate(event, arguments);  // any outcome, no crash
    }
    CHECK_ERROR(std::string("1\xFF", 2), 0, 1);  // a stray byte is one character
}

}  // namespace
}  // namespace gascalc::testing
