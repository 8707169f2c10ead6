#include "tests/formula/formula_fixture.h"

#include <map>
#include <utility>

#include "formula/accessors.h"

namespace gascalc::testing {
namespace {

using Arguments = FormulaTest;

TEST_F(Arguments, PlainArgumentsAreConvertedToReal) {
    provide(0, TData::integer(2));
    provide(1, TData::string("0.5"));
    provide(2, TData::real(1.25));
    CHECK_EVAL("%1 + %2 + %3", "3.75");
    CHECK_EVAL("%01 * 10", "20");
    CHECK_EVAL("% 2", "0.5");
    CHECK_ERROR("%3.5", 0, 4);
    CHECK_ERROR("%4", 0, 2);
    CHECK_ERROR("%4294967300", 0, 11);  // the number wraps around to 4
    CHECK_ERROR("%", 0, 1);
    CHECK_ERROR("%a", 0, 2);
    CHECK_ERROR("%-1", 0, 2);
}

TEST_F(Arguments, EachPlainArgumentIsReadOncePerCalculationInReadingOrder) {
    std::vector<int> order;
    for (std::size_t i = 0; i < 3; ++i) provide(i, TData::real(static_cast<double>(i + 1))).order = &order;
    CHECK_EVAL("%3 + %1 * %2 + %1 + %3", "9");
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
    CHECK_EVAL("%1", "1");
    EXPECT_EQ(providers[0].reads, 2);  // the cache does not outlive a calculation
}

// A formula holds for the arguments of each calculation: one beyond their
// number is a syntax error only while it is beyond.
TEST_F(Arguments, TheArgumentCountIsThatOfEachCalculation) {
    provide(0, TData::real(2));
    evaluator.setFormula("%1 + %2 * 10");
    EXPECT_FALSE(evaluator.calculate(event, arguments));
    EXPECT_EQ(evaluator.failurePosition(), 8);
    provide(1, TData::real(3));
    ASSERT_TRUE(evaluator.calculate(event, arguments));
    EXPECT_EQ(evaluator.lastResult(), 32);
    arguments.resize(1);
    EXPECT_FALSE(evaluator.calculate(event, arguments));
    EXPECT_EQ(evaluator.errorCode(), Evaluator::kSyntaxError);
}

TEST_F(Arguments, UnlinkedArgumentsTakeTheEventValueInReadingOrder) {
    arguments.resize(3);
    event = TData::real(5);
    CHECK_EVAL("%2 - %1", "5");
    CHECK_EVAL("%1 * 10 + %2", "50");
    event = TData::string("2.5");
    CHECK_EVAL("%3 * 2", "5");
    event = TData::null();
    CHECK_EVAL("%1 + 1", "1");
}

TEST_F(Arguments, ABreakAnswerFallsBackToTheEventValue) {
    provide(0, TData::breakValue());
    event = TData::real(4);
    CHECK_EVAL("%1 * 2", "8");
}

TEST_F(Arguments, ZeroIsTheLastResult) {
    evaluator.setDefaultResult(7);
    CHECK_EVAL("%0", "7");
    CHECK_EVAL("%0 + 1", "8");
    CHECK_EVAL("%0 + 1", "9");
    CHECK_ERROR("%0 / 0", 1, 6);
    CHECK_EVAL("%0", "7");  // a failure resets it to the default
    CHECK_ERROR("%0[1]", 0, 3);
    CHECK_ERROR("%0(1)", 0, 3);
}

// A fault ends the reading: no argument behind it is read (a read can set
// off other elements), and neither a later fault nor an unclosed form
// replaces its class and position.
TEST_F(Arguments, NothingIsReadAfterAFaultAndTheFirstFaultStands) {
    provide(0, TData::real(1));
    CHECK_ERROR("1/0 + %1", 1, 6);
    CHECK_ERROR("(1/0 + %1", 1, 7);
    CHECK_ERROR("max(ln(0), %1, %1[0], %1(2))", 1, 10);
    CHECK_ERROR("%1[1/0] + %1", 1, 7);
    CHECK_ERROR("%1(sqrt(-1)) * %1", 1, 12);
    CHECK_ERROR("round(1, 0) - %1 / 0", 1, 14);
    CHECK_ERROR("2 div 0 + + %1", 1, 10);
    CHECK_ERROR("sin(1 +) + %1", 0, 8);
    CHECK_ERROR("%2 + %1", 0, 3);
    EXPECT_EQ(providers[0].reads, 0);
}

// A text beyond the double range fails where the argument is read, whether
// it stands alone or as the right operand of an operation.
TEST_F(Arguments, AnArgumentBeyondTheDoubleRangeFailsWhereItIsRead) {
    provide(0, TData::string("1e400"));
    CHECK_ERROR("2*%1", 1, 4);
    CHECK_ERROR("%1*2", 1, 3);
    CHECK_ERROR("(2 + %1) * 3", 1, 8);
}

TEST_F(Arguments, TheErrorMarkerFailsTheReaderWithItsClass) {
    provide(0, formulaErrorMarker(0));
    CHECK_ERROR("2*%1", 0, 4);
    provide(0, formulaErrorMarker(1));
    CHECK_ERROR("%1 + 1", 1, 5);  // read once the token after it is known
    provide(0, formulaErrorMarker(-3));
    CHECK_ERROR("%1", 0, 2);
    // Only the marker fails: another NULL is 0, and so is the marker's text in a String.
    TData null;
    null.text = "other";
    provide(0, null);
    CHECK_EVAL("%1 + 1", "1");
    provide(0, TData::string(kFormulaErrorText));
    CHECK_EVAL("%1 + 1", "1");
}

class Vector : public ArrayAccessor {
public:
    explicit Vector(std::vector<double> v) : items(std::move(v)) {}
    bool element(const TData& index, TData& out) override {
        ++fetches;
        const double i = toReal(index);
        if (!(i >= 0 && i < static_cast<double>(items.size()))) return false;
        out.makeReal(items[static_cast<std::size_t>(i)]);
        return true;
    }
    std::vector<double> items;
    int fetches = 0;
};

class Table : public MatrixAccessor {
public:
    void element(std::int64_t row, std::int64_t column, TData& out) override {
        const auto it = cells.find({row, column});
        if (it == cells.end()) out.makeNull();
        else out = it->second;
    }
    std::map<std::pair<std::int64_t, std::int64_t>, TData> cells;
};

TEST_F(Arguments, IndexedArrayForm) {
    Vector v({10, 20, 30});
    provide(0, v.value());
    CHECK_EVAL("%1[0] + %1[1+1]", "40");
    EXPECT_EQ(providers[0].reads, 2);  // never cached
    CHECK_EVAL("%1[1.5]", "20");        // the index goes as a Real; this array truncates it
    CHECK_ERROR("%1[3]", 1, 5);
    CHECK_ERROR("%1[1", 0, 4);
    CHECK_ERROR("%1[0, 0]", 1, 5);  // not a Matrix
    provide(0, TData::real(1));
    CHECK_ERROR("%1[0]", 1, 5);  // not an Array
}

TEST_F(Arguments, IndexedMatrixForm) {
    Table t;
    t.cells[{0, 2}] = TData::string("1.5");
    t.cells[{2, 2}] = TData::integer(7);
    provide(0, t.value());
    CHECK_EVAL("%1[0.5, 1.5]", "1.5");  // indexes round to even
    CHECK_EVAL("%1[2, 2] * 2", "14");
    CHECK_ERROR("%1[1, 1]", 1, 8);
    CHECK_ERROR("%1[0, 2", 0, 7);
    CHECK_ERROR("%1[0]", 1, 5);  // not an Array
}

TEST_F(Arguments, AnIndexedValueOutlivingItsAccessorFindsNothing) {
    TData stale;
    {
        Vector v({1});
        stale = v.value();
    }
    provide(0, stale);
    CHECK_ERROR("%1[0]", 1, 5);
    arguments.resize(2);
    CHECK_ERROR("%2[0]", 1, 5);  // unlinked: read raw, no value
}

TEST_F(Arguments, RequestFormHandsTheValueToTheProvider) {
    Provider& p = provide(0, TData::real(6));
    CHECK_EVAL("%1(1 + 2) + %1(4)", "12");
    EXPECT_EQ(p.reads, 2);
    EXPECT_TRUE(p.seen.is(DataType::Real));
    EXPECT_EQ(p.seen.realValue, 4.0);
    provide(0, TData::null());
    CHECK_ERROR("%1(1)", 1, 5);
    provide(0, TData::real(6));
    CHECK_ERROR("%1(1", 0, 4);
    arguments.resize(2);
    CHECK_EVAL("%2(3) + 1", "1");  // unlinked: Break, which is 0
}

}  // namespace
}  // namespace gascalc::testing
