// The logic elements and the number reader's grammar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services.h"
#include "runtime/elements.h"
#include "tests/runtime/ui_driver.h"

namespace gascalc {

namespace testing {
// This test binary's driver list holds only the headless driver.
std::vector<UiDriver*> uiDrivers() { return {&headlessDriver()}; }
}  // namespace testing

namespace {

// Goes live before each test so that fired events are delivered. The Use member is declared after
// the runtime, so it makes the runtime current for the test and is destroyed before it.
class LogicElements : public ::testing::Test {
protected:
    void SetUp() override { runtime.goLive(); }

    Runtime runtime;
    Runtime::Use use{runtime};
};

// Records every value that reaches it, under a name, into a shared log.
struct Sink {
    // Optional. When set, each arrival appends the sink's name, so a test can check the order of
    // arrivals across several sinks.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::vector<TData> seen;
    void take(TData& v) {
        seen.push_back(v);
        if (log) log->push_back(name);
    }
    // The link holds this pointer, so the sink must outlive every element wired to it.
    Link link() { return to<&Sink::take>(this); }
};

// A handler that changes the value it is given.
struct Spoiler {
    void take(TData& v) { v.makeText("spoilt"); }
};

TEST_F(LogicElements, HubGivesEveryOutputItsOwnCopy) {
    // The spoiler sits first on purpose. If the outputs shared one value, the two later sinks and
    // the caller's v would see "spoilt" instead of 5.
    THIHub hub(3);
    Spoiler spoiler;
    Sink second, third;
    hub.outputs[0] = to<&Spoiler::take>(&spoiler);
    hub.outputs[1] = second.link();
    hub.outputs[2] = third.link();
    TData v = TData::integer(5);
    fire(to<&THIHub::fireAll>(&hub, 3), v);
    ASSERT_EQ(second.seen.size(), 1u);
    ASSERT_EQ(third.seen.size(), 1u);
    EXPECT_EQ(second.seen[0].intValue, 5);
    EXPECT_EQ(third.seen[0].intValue, 5);
    EXPECT_EQ(v.intValue, 5);
}

TEST_F(LogicElements, ChannelDispatcherRoutesByTheEventsNumber) {
    struct Case {
        TData event;
        int channel;  // -1: none
    };
    // Channels are numbered from 0, and numbers outside 0..2 reach no channel. A string event is
    // converted, so "1" picks channel 1.
    const Case cases[] = {
        {TData::integer(2), 2}, {TData::integer(0), 0}, {TData::integer(3), -1},
        {TData::integer(-1), -1}, {TData::string("1"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toText(c.event));
        THIIndexToChanel dispatch(3);
        Sink channels[3];
        for (int i = 0; i < 3; ++i) dispatch.channels[static_cast<std::size_t>(i)] = channels[i].link();
        TData v = c.event;
        fire(to<&THIIndexToChanel::select>(&dispatch), v);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(channels[i].seen.size(), i == c.channel ? 1u : 0u);
            if (i == c.channel) {
                EXPECT_TRUE(channels[i].seen[0].isNull());  // the number was consumed
            }
        }
    }
}

TEST_F(LogicElements, ChannelDispatcherPassesADefaultValue) {
    // The value given at construction replaces the consumed null on whichever channel fires.
    THIIndexToChanel dispatch(2, TData::string("d"));
    Sink channel;
    dispatch.channels[1] = channel.link();
    TData v = TData::integer(1);
    fire(to<&THIIndexToChanel::select>(&dispatch), v);
    ASSERT_EQ(channel.seen.size(), 1u);
    EXPECT_EQ(channel.seen[0].text, "d");
}

TEST_F(LogicElements, MemoryResetSendsTheInitialValueWhateverArrives) {
    THIMemory memory(TData::string("0.1"));
    Sink out;
    memory.valueEvent = out.link();
    // current is set to 9 and 4 arrives, yet reset sends and stores the initial "0.1".
    memory.current = TData::integer(9);
    TData v = TData::integer(4);
    fire(to<&THIMemory::reset>(&memory), v);
    ASSERT_EQ(out.seen.size(), 1u);
    EXPECT_EQ(out.seen[0].text, "0.1");
    EXPECT_EQ(memory.current.text, "0.1");
}

TEST_F(LogicElements, RelayAnswersItsSourceOrBreak) {
    THIGetData relay(2);
    TData r;
    // With no source wired, the relay answers Break rather than any default.
    relay.value(r);
    EXPECT_TRUE(r.isBreak());
    THIMemory cell(TData::real(1.5));
    struct Source {
        THIMemory* cell;
        void value(TData& v) { v = cell->current; }
    } source{&cell};
    relay.source = to<&Source::value>(&source);
    relay.value(r);
    EXPECT_EQ(r.realValue, 1.5);
}

TEST_F(LogicElements, DataSenderIgnoresTheValueItIsFiredWith) {
    // send fires the stored value each time, and a stored null is sent as null.
    THIDoData plusOne(TData::integer(1));
    Sink out;
    plusOne.sendEvent = out.link();
    TData v = TData::string("ignored");
    fire(to<&THIDoData::send>(&plusOne), v);
    ASSERT_EQ(out.seen.size(), 1u);
    EXPECT_TRUE(out.seen[0].is(DataType::Integer));
    EXPECT_EQ(out.seen[0].intValue, 1);

    THIDoData empty(TData::null());
    empty.sendEvent = out.link();
    TData w = TData::integer(7);
    fire(to<&THIDoData::send>(&empty), w);
    EXPECT_TRUE(out.seen[1].isNull());  // not the 7 it was fired with
}

TEST_F(LogicElements, SwitchFlipsWithItsEventsInOrder) {
    std::vector<std::string> log;
    // The first argument 1 creates the switch off, as its current shows; 0 creates it on.
    THISwitch banner(1, TData::string(" ON"), TData::string("OFF "));
    EXPECT_FALSE(banner.on);
    EXPECT_EQ(banner.current.text, "OFF ");
    Sink switched{&log, "switch", {}}, onState{&log, "on", {}}, offState{&log, "off", {}};
    banner.switchEvent = switched.link();
    banner.onStateEvent = onState.link();
    banner.offStateEvent = offState.link();
    const Link toggle = to<&THISwitch::toggle>(&banner);
    const Link back = to<&THISwitch::switchBack>(&banner);

    TData v = TData::integer(0);
    fire(toggle, v);
    fire(back, v);
    fire(back, v);  // already off: nothing
    // Turning on fires switchEvent, then onStateEvent, both with the on data. Switching back fires
    // switchEvent, then offStateEvent, with the off data. The second switchBack fires nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"switch", "on", "switch", "off"}));
    EXPECT_EQ(switched.seen[0].text, " ON");
    EXPECT_EQ(onState.seen[0].text, " ON");
    EXPECT_EQ(switched.seen[1].text, "OFF ");
    EXPECT_EQ(offState.seen[0].text, "OFF ");
    EXPECT_FALSE(banner.on);
}

TEST_F(LogicElements, SwitchCreatedOnStartsWithOnData) {
    THISwitch s(0, TData::integer(1), TData::integer(2));
    EXPECT_TRUE(s.on);
    EXPECT_EQ(s.current.intValue, 1);
}

TEST_F(LogicElements, ShellOpenTakesTheFileNameOrTheEventsText) {
    std::vector<std::pair<std::string, std::string>> opened;
    // The shell service is swapped for a recorder and put back afterwards, so no real program is
    // opened and later tests see the previous service.
    const auto previous = platform::setShellService(
        [&](std::string_view target, std::string_view params) { opened.emplace_back(target, params); });
    // A fixed file name is opened as it stands and the event's value is ignored. The empty name
    // below takes the event's text instead.
    THIWinExec link("https://example.org/", "");
    TData v;  // a button's click data
    fire(to<&THIWinExec::open>(&link), v);
    THIWinExec fromEvent("", "");
    TData w = TData::string("https://example.net/");
    fire(to<&THIWinExec::open>(&fromEvent), w);
    platform::setShellService(previous);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].first, "https://example.org/");
    EXPECT_EQ(opened[0].second, "");
    EXPECT_EQ(opened[1].first, "https://example.net/");
}

TEST(NumberReader, Grammar) {
    struct Case {
        const char* text;
        bool accepted;
        double value;
    };
    // The box grammar is stricter than the lenient scan. One trailing blank or tab after the
    // mantissa is allowed, but not a leading blank, not a blank after an exponent, not a comma,
    // and no value that overflows a double.
    const Case cases[] = {
        {"12", true, 12},         {"+1", true, 1},         {"-1.", true, -1},     {".5", true, 0.5},
        {"1 ", true, 1},          {"1\t", true, 1},        {"1e5", true, 1e5},    {"1e-5", true, 1e-5},
        {"1 e - 5", true, 1},  // accepted; the conversion reads no exponent after a blank
        {"2.5e+3", true, 2500},   {"", false, 0},          {".", false, 0},       {"-", false, 0},
        {"1e", false, 0},         {"1e+", false, 0},       {"1,5", false, 0},     {"e5", false, 0},
        {"1.2.3", false, 0},      {"1 x", false, 0},       {"1e5 ", false, 0},    {" 1", false, 0},
        {"1e999", false, 0},      {"1e308", true, 1e308},
        // exponents the conversion would wrap round to small ones
        {"1e4294967296", false, 0}, {"1e-4294967296", false, 0}, {"1e-4294967297", false, 0},
        {"0e99999999999", false, 0}, {"1e-00000000000000000005", true, 1e-5},
        // a box text as it stands: the exponent mark may be a capital, nothing else
        {"2.5E-3", true, 2.5e-3}, {"1E999", false, 0}, {"1X", false, 0}, {"1E+2", true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // x starts at -1 and is compared only when the text is accepted.
        double x = -1;
        EXPECT_EQ(THIEdit::isNumberText(c.text, &x), c.accepted);
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(x, c.value);
        }
    }
}

TEST(NumberReader, CapitalExponentCounts) {
    // A number box holding "1E5" answers the real 1e5 as its value.
    THIEdit box(nullptr, {}, {"1E5", ValueKind::Number, false, false});
    TData v;
    box.value(v);
    EXPECT_EQ(v.realValue, 1e5);
}

}  // namespace
}  // namespace gascalc
