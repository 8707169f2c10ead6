/*
 * Tests the THIMathParse and THIMath elements inside a live runtime, wired by links to Provider
 * sources, Probe sinks and each other. Each test builds an element from its settings, links
 * argument sources and events, and fires calc with an event record. It then checks what reached
 * the result and error events, what the result link answers afterwards and which message boxes
 * MessageBoxes caught. A failed calculation leaves an error marker on the result link, and other
 * formulas that read it fail with the same class. A table test of mathPower closes the file.
 */
#include "formula/elements.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/formula/formula_fixture.h"

namespace gascalc::testing {
namespace {

// Expected box text for a syntax failure (code 0) is this prefix followed by the position in
// decimal, so "2*-3" gives kSyntax + "2"; the CR LF belongs to the text being compared.
const std::string kSyntax = "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции ";
// Prefix for a calculation failure (code 1); "1/0" gives kCalculation + "3".
const std::string kCalculation = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

// Records every value that reaches it.
struct Probe {
    // Copies in arrival order; tests check its size to prove an event fired exactly once or not at
    // all.
    std::vector<TData> seen;
    void take(TData& v) { seen.push_back(v); }
    // The link is bound to this object's address, so the probe has to outlive every element that
    // can fire it.
    Link link() { return to<&Probe::take>(this); }
};

class Elements : public ::testing::Test {
protected:
    void SetUp() override { runtime.goLive(); }

    Runtime runtime;
    Runtime::Use use{runtime};

    // Pulls a value through the link into a fresh default TData, the way a reading element would;
    // used on result links to see the stored answer or marker.
    static TData answer(const Link& link) {
        TData v;
        read(link, v);
        return v;
    }

    // Declared last, so it installs its capture after the runtime exists and restores the earlier
    // service first at teardown.
    MessageBoxes boxes;
};

// argCount defaults to 1 so that %1 exists; formulas that use no argument pass 0.
MathParseSettings formula(std::string text, int argCount = 1) {
    MathParseSettings s;
    s.argCount = argCount;
    s.formula = std::move(text);
    return s;
}

TEST_F(Elements, SuccessContinuesToResultEventWithTheVeryRecord) {
    THIMathParse f(formula("1+%1"));
    Provider one{TData::integer(1)};
    f.argSources[0] = one.link();
    Probe probe;
    f.resultEvent = probe.link();
    TData v = TData::string("event");
    // v is passed by reference: on success calc overwrites it with the result before resultEvent
    // fires with it.
    fire(to<&THIMathParse::calc>(&f), v);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_TRUE(probe.seen[0].is(DataType::Real));
    EXPECT_EQ(toText(probe.seen[0]), "2");
    EXPECT_TRUE(v.is(DataType::Real));  // the record itself became the result
    EXPECT_EQ(v.realValue, 2.0);
    EXPECT_TRUE(answer(to<&THIMathParse::result>(&f)).is(DataType::Real));
    // -1 stands for no failure.
    EXPECT_EQ(f.failurePosition(), -1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Elements, ResultsChainAsTailSteps) {
    THIMathParse a(formula("0.1 + 0.2", 0));
    THIMathParse b(formula("%1 * 2/3"));  // %1 unlinked: the event value
    Probe probe;
    // b's calc becomes a's result event, so b runs with a's result, the double
    // 0.30000000000000004, as its event value; %1 reads it and 0.30000000000000004 * 2/3 prints as
    // 0.2.
    a.resultEvent = to<&THIMathParse::calc>(&b);
    b.resultEvent = probe.link();
    TData v;
    fire(to<&THIMathParse::calc>(&a), v);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(toText(probe.seen[0]), "0.2");
}

TEST_F(Elements, FailureShowsOneBoxPerCalcAndFiresNothing) {
    // A sign straight after an operator is a syntax error, reported at position 2.
    THIMathParse f(formula("2*-3", 0));
    Probe probe;
    f.resultEvent = probe.link();
    TData v = TData::integer(9);
    fire(to<&THIMathParse::calc>(&f), v);
    // The second calc fails again and shows a second box: a failure is reported on every calc, not
    // only the first.
    fire(to<&THIMathParse::calc>(&f), v);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].caption, "String-Debug");
    EXPECT_EQ(boxes.shown[0].text, kSyntax + "2");
    EXPECT_TRUE(probe.seen.empty());
    EXPECT_TRUE(v.is(DataType::Integer));  // left unchanged
    EXPECT_EQ(v.intValue, 9);

    // After a failure the result link answers an error marker: null type, the error class in
    // intValue (0 for syntax), the text "MathParse Exception", printed as empty.
    const TData marker = answer(to<&THIMathParse::result>(&f));
    EXPECT_TRUE(marker.isNull());
    EXPECT_EQ(marker.intValue, 0);
    EXPECT_EQ(marker.text, "MathParse Exception");
    EXPECT_EQ(toText(marker), "");
    EXPECT_EQ(f.failurePosition(), 2);
}

TEST_F(Elements, CalculationErrorMessage) {
    THIMathParse f(formula("1/0", 0));
    TData v;
    fire(to<&THIMathParse::calc>(&f), v);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kCalculation + "3");
    // A calculation failure puts class 1 into the marker's intValue.
    EXPECT_EQ(answer(to<&THIMathParse::result>(&f)).intValue, 1);
}

// A failed formula makes the formula that reads it fail with the same class,
// each at its own position and with its own box.
TEST_F(Elements, TheErrorMarkerPropagatesBetweenFormulas) {
    // message refers to the namespace-scope strings, which live for the whole program.
    struct Case {
        const char* failing;
        const std::string& message;
    };
    for (const Case& c : {Case{"2*-3", kSyntax}, Case{"1/0", kCalculation}}) {
        boxes.shown.clear();
        THIMathParse first(formula(c.failing, 0));
        THIMathParse second(formula("2*%1"));
        // second reads first's result link as %1, so it receives first's error marker.
        second.argSources[0] = to<&THIMathParse::result>(&first);
        Probe probe;
        second.resultEvent = probe.link();
        TData v;
        fire(to<&THIMathParse::calc>(&first), v);
        // second fails at 4, the end of "%1" in "2*%1", with its own box.
        fire(to<&THIMathParse::calc>(&second), v);
        ASSERT_EQ(boxes.shown.size(), 2u) << c.failing;
        EXPECT_EQ(boxes.shown[1].text, c.message + "4") << c.failing;
        EXPECT_TRUE(probe.seen.empty());
        // The marker second leaves carries the class first failed with.
        EXPECT_EQ(answer(to<&THIMathParse::result>(&second)).intValue, first.errorCode());
    }
}

TEST_F(Elements, AFailureResetsZeroToTheDefaultResult) {
    MathParseSettings s = formula("%0 + %1");
    s.defaultResult = 100;
    THIMathParse f(s);
    Provider p{TData::real(1)};
    f.argSources[0] = p.link();
    const Link calc = to<&THIMathParse::calc>(&f);
    const Link result = to<&THIMathParse::result>(&f);
    EXPECT_EQ(answer(result).realValue, 100.0);  // before any calculation
    TData v;
    // The first calc gives 100 + 1 = 101 and the second 101 + 1 = 102, so %0 reads the element's
    // previous result, starting from defaultResult.
    fire(calc, v);
    fire(calc, v);
    EXPECT_EQ(answer(result).realValue, 102.0);
    // The provider now answers a class 1 marker, so the formula fails.
    p.answer = formulaErrorMarker(1);
    fire(calc, v);
    EXPECT_TRUE(isFormulaErrorMarker(answer(result)));
    p.answer = TData::real(5);
    // After the failure %0 reads 100 again: 100 + 5 = 105.
    fire(calc, v);
    EXPECT_EQ(answer(result).realValue, 105.0);  // not 107: %0 read the default
}

TEST_F(Elements, AnAssignedErrorEventTakesTheCodeInsteadOfABox) {
    THIMathParse f(formula("sqrt(-1)", 0));
    Probe errors;
    // With an error event linked the class goes there as an Integer and no box is shown.
    f.errorEvent = errors.link();
    TData v;
    fire(to<&THIMathParse::calc>(&f), v);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(errors.seen.size(), 1u);
    EXPECT_TRUE(errors.seen[0].is(DataType::Integer));
    EXPECT_EQ(errors.seen[0].intValue, 1);
}

TEST_F(Elements, IntegerResultsRoundToEven) {
    MathParseSettings s = formula("%1", 1);
    // With realResult off the result is an Integer rounded half to even: 2.5 becomes 2.
    s.realResult = false;
    THIMathParse f(s);
    Provider p{TData::real(2.5)};
    f.argSources[0] = p.link();
    Probe probe;
    f.resultEvent = probe.link();
    TData v;
    fire(to<&THIMathParse::calc>(&f), v);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_TRUE(probe.seen[0].is(DataType::Integer));
    EXPECT_EQ(probe.seen[0].intValue, 2);
    p.answer = TData::real(1e300);  // beyond 64 bits: a calculation error
    fire(to<&THIMathParse::calc>(&f), v);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Position 2 is the end of "%1": the conversion to 64 bits fails after the whole text has been
    // read.
    EXPECT_EQ(boxes.shown[0].text, kCalculation + "2");
}

TEST_F(Elements, DegreesSetting) {
    MathParseSettings s = formula("sin(90)", 0);
    s.degrees = true;
    THIMathParse f(s);
    TData v;
    fire(to<&THIMathParse::calc>(&f), v);
    // The event record receives the result; sin of 90 degrees is 1.
    EXPECT_EQ(toText(v), "1");
}

// THIMath

MathSettings math(MathOperation op, double d1, double d2) {
    MathSettings s;
    s.operation = op;
    s.operand1Default = d1;
    s.operand2Default = d2;
    return s;
}

class MathElement : public Elements {
protected:
    // Runs one calc with the event value; the probes record what each event carried.
    void run(THIMath& m, TData event = {}) {
        // Probes are relinked on every run but keep what they saw, so counts accumulate across
        // runs within one test.
        m.resultEvent = results.link();
        m.errorEvent = errors.link();
        fire(to<&THIMath::calc>(&m), event);
    }
    Probe results;
    Probe errors;
};

TEST_F(MathElement, AddsAnOperandToItsDefault) {
    // Operand 1 comes from the string "20" read as a number and operand 2 from its default: 20 +
    // 273.15 = 293.15.
    THIMath m(math(MathOperation::Add, 0, 273.15));
    Provider box{TData::string("20")};
    m.operand1Source = box.link();
    run(m, TData::real(1000));  // a set default never looks at the event value
    ASSERT_EQ(results.seen.size(), 1u);
    EXPECT_TRUE(results.seen[0].is(DataType::Real));
    EXPECT_EQ(toText(results.seen[0]), "293.15");
}

TEST_F(MathElement, UnlinkedOperandsTakeTheEventValueFirstComeFirstServed) {
    // Both defaults are zero and nothing is linked; the result is 7, not 14, so only the first
    // operand takes the event value.
    THIMath m(math(MathOperation::Add, 0, 0));
    run(m, TData::real(7));
    ASSERT_EQ(results.seen.size(), 1u);
    EXPECT_EQ(results.seen[0].realValue, 7.0);
}

TEST_F(MathElement, Divide) {
    // Operand 1 keeps its default 1 and operand 2 is linked to 4, giving 1 / 4 = 0.25.
    THIMath m(math(MathOperation::Divide, 1, 100));
    Provider divisor{TData::real(4)};
    m.operand2Source = divisor.link();
    run(m);
    ASSERT_EQ(results.seen.size(), 1u);
    EXPECT_EQ(results.seen[0].realValue, 0.25);

    // A zero divisor fires the error event with a null value, leaves no result event, answers null
    // on the result link and shows no box.
    divisor.answer = TData::real(0);
    run(m);
    EXPECT_EQ(results.seen.size(), 1u);
    ASSERT_EQ(errors.seen.size(), 1u);
    EXPECT_TRUE(errors.seen[0].isNull());
    EXPECT_TRUE(answer(to<&THIMath::result>(&m)).isNull());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MathElement, PowerOfTheEventValue) {
    // Operand 1 takes the event text "0.1" and operand 2 the provider's 4: 0.1^4 prints as 0.0001.
    THIMath m(math(MathOperation::Power, 0, 0));
    Provider position{TData::integer(4)};
    m.operand2Source = position.link();
    run(m, TData::string("0.1"));
    ASSERT_EQ(results.seen.size(), 1u);
    EXPECT_EQ(toText(results.seen[0]), "0.0001");
}

// Results that leave the double range fail like a division by zero.
TEST_F(MathElement, OverflowIsAFailure) {
    // 1e308 + 1e308, 1e300 / 1e-300 and 10^400 each leave the double range.
    for (const auto& [op, a, b] : {std::tuple{MathOperation::Add, 1e308, 1e308},
                                   std::tuple{MathOperation::Divide, 1e300, 1e-300},
                                   std::tuple{MathOperation::Power, 10.0, 400.0}}) {
        MathSettings s = math(op, a, b);
        // A nonzero default shows that after the failure the result link answers null, not the
        // default.
        s.defaultResult = 3;
        THIMath m(s);
        errors.seen.clear();
        run(m);
        EXPECT_EQ(errors.seen.size(), 1u);
        EXPECT_TRUE(answer(to<&THIMath::result>(&m)).isNull());
    }
    EXPECT_TRUE(results.seen.empty());
}

TEST_F(MathElement, AnOperandTextBeyondTheDoubleRangeIsAFailure) {
    THIMath m(math(MathOperation::Add, 0, 1));
    // The string "1e400" cannot be read as a double, so operand 1 fails before any addition.
    run(m, TData::string("1e400"));
    EXPECT_EQ(errors.seen.size(), 1u);
    EXPECT_TRUE(results.seen.empty());
}

TEST_F(MathElement, ResultAnswersTheDefaultBeforeAnyOperation) {
    MathSettings s = math(MathOperation::Add, 0, 0);
    s.defaultResult = 42;
    THIMath m(s);
    // Before any calc the result link answers defaultResult as a Real.
    const TData r = answer(to<&THIMath::result>(&m));
    EXPECT_TRUE(r.is(DataType::Real));
    EXPECT_EQ(r.realValue, 42.0);
}

// defined is what mathPower returns; value is compared only when defined is true.
struct PowerCase {
    double base, exponent;
    bool defined;
    double value;
};

// Unlike the formula "0^0", mathPower gives 0^0 = 1; (-2)^2^31 and 2^2000 are undefined, while
// 0.5^1e20 underflows to a defined 0.
TEST(MathPower, Rule) {
    const PowerCase cases[] = {
        {0, 0, true, 1},           {0, -1, false, 0},     {0, 2.5, true, 0},
        {-8, 1.0 / 3, false, 0},   {10, -3, true, 0.001}, {-2, 3, true, -8},
        {2, 0.5, true, 1.4142135623730951},                {2, -1074, true, 4.9406564584124654e-324},
        {-2, 2147483648.0, false, 0},                     {2, 2000, false, 0},
        {0.5, 1e20, true, 0},
    };
    for (const PowerCase& c : cases) {
        // -99 makes it visible when a defined case leaves out unwritten.
        double out = -99;
        EXPECT_EQ(mathPower(c.base, c.exponent, out), c.defined) << c.base << "^" << c.exponent;
        if (c.defined) {
            EXPECT_EQ(out, c.value) << c.base << "^" << c.exponent;
        }
    }
}

}  // namespace
}  // namespace gascalc::testing
