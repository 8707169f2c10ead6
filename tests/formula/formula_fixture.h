// A formula evaluator with live links, argument providers and the table
// macros of the formula tests:
//   CHECK_EVAL("text", "result as formatReal writes it")
//   CHECK_EXACT("text", double)            — the very double, last place included
//   CHECK_ERROR("text", code, position)    — 0 syntax error, 1 calculation error
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <deque>
#include <iomanip>
#include <vector>

#include "formula/evaluator.h"
#include "platform/services.h"
#include "runtime/link.h"

namespace gascalc::testing {

// Answers a fixed value and counts the reads; a request sees the caller's record.
struct Provider {
    // answer stays a default TData until a test assigns it.
    Provider() = default;
    explicit Provider(TData a) : answer(std::move(a)) {}

    TData answer;
    int reads = 0;
    // The caller's record as it came in, before it is overwritten.
    TData seen;
    // When set, each read appends id, so a test can check the order in which providers were read;
    // the vector is not owned.
    std::vector<int>* order = nullptr;
    int id = 0;
    // Counts the read, records the incoming record and then replaces it with answer.
    void value(TData& v) {
        ++reads;
        seen = v;
        if (order != nullptr) order->push_back(id);
        v = answer;
    }
    Link link() { return to<&Provider::value>(this); }
};

class FormulaTest : public ::testing::Test {
protected:
    void SetUp() override { runtime.goLive(); }

    Runtime runtime;
    Runtime::Use use{runtime};

    // Sets the text and calculates with the fixture's event and arguments; lastResult, errorCode
    // and failurePosition describe this call afterwards.
    bool run(std::string_view text) {
        evaluator.setFormula(text);
        return evaluator.calculate(event, arguments);
    }

    ::testing::AssertionResult evaluates(std::string_view text, std::string_view expected) {
        if (!run(text)) return failed(text);
        // Compares printed text, so the expected value must be written as formatReal prints it,
        // e.g. "0.666666666666667" for 2/3.
        const std::string got = formatReal(evaluator.lastResult());
        if (got == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << '"' << text << "\" gave " << got << ", expected " << expected;
    }

    ::testing::AssertionResult evaluatesExactly(std::string_view text, double expected) {
        if (!run(text)) return failed(text);
        // Exact double comparison; on failure setprecision(17) prints enough digits to show the
        // last place.
        if (evaluator.lastResult() == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << std::setprecision(17) << '"' << text << "\" gave "
                                             << evaluator.lastResult() << ", expected " << expected;
    }

    ::testing::AssertionResult failsWith(std::string_view text, int code, int position) {
        if (run(text)) {
            return ::testing::AssertionFailure() << '"' << text << "\" succeeded with "
                                                 << formatReal(evaluator.lastResult());
        }
        // Code and position must both match.
        if (evaluator.errorCode() == code && evaluator.failurePosition() == position) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << '"' << text << "\" failed with code " << evaluator.errorCode()
                                             << " at " << evaluator.failurePosition() << ", expected code "
                                             << code << " at " << position;
    }

    // Argument i+1 answers `value` through a provider.
    Provider& provide(std::size_t i, TData value) {
        // Both containers grow so that index i exists; argument i becomes %(i+1), so provide(0, …)
        // feeds %1.
        if (providers.size() <= i) providers.resize(i + 1);
        if (arguments.size() <= i) arguments.resize(i + 1);
        providers[i].answer = std::move(value);
        // id matches the argument number, for tests that record the order of reads.
        providers[i].id = static_cast<int>(i + 1);
        arguments[i] = providers[i].link();
        return providers[i];
    }

    Evaluator evaluator;
    std::vector<Link> arguments;
    std::deque<Provider> providers;  // stable addresses as it grows
    // The record every calculate gets as its event value.
    TData event;

private:
    ::testing::AssertionResult failed(std::string_view text) {
        return ::testing::AssertionFailure() << '"' << text << "\" failed with code " << evaluator.errorCode()
                                             << " at " << evaluator.failurePosition();
    }
};

// Collects the message boxes shown while it lives.
class MessageBoxes {
public:
    struct Box {
        std::string caption;
        std::string text;
    };
    // Installs a collector that captures this and keeps the service it replaced.
    MessageBoxes()
        : previous_(platform::setMessageBoxService(
              [this](std::string_view caption, std::string_view text, platform::BoxOwner) {
                  // The box owner is ignored; only caption and text are kept.
                  shown.push_back({std::string(caption), std::string(text)});
              })) {}
    // Puts the earlier service back, so no collector outlives the object it captured.
    ~MessageBoxes() { platform::setMessageBoxService(std::move(previous_)); }
    // Copying is deleted because the installed service points at this particular object.
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    std::vector<Box> shown;

private:
    platform::MessageBoxService previous_;
};

}  // namespace gascalc::testing

// The macros call FormulaTest members, so they work only in bodies of tests on that fixture;
// EXPECT_TRUE prints the AssertionResult's message on failure.
#define CHECK_EVAL(text, expected) EXPECT_TRUE(evaluates(text, expected))
#define CHECK_EXACT(text, expected) EXPECT_TRUE(evaluatesExactly(text, expected))
#define CHECK_ERROR(text, code, position) EXPECT_TRUE(failsWith(text, code, position))
