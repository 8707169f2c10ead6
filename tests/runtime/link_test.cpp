/*
 * Tests the runtime's event and data wiring: firing and reading through links, tail continuation,
 * the fallbacks of the typed input readers, the start-up list, a sub-scheme holder, the order
 * elements are freed in, and how separate runtimes and scheme hosts nest. Most tests run under a
 * live runtime that a fixture makes current. A quiet runtime delivers nothing and reads assigned
 * links as null. The helpers record what reaches them and must outlive the links that point at
 * them.
 */
#include "runtime/link.h"
#include "runtime/subscheme.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/services.h"

namespace gascalc {
namespace {

class LiveRuntime : public ::testing::Test {
protected:
    void SetUp() override { runtime.goLive(); }

    Runtime runtime;
    Runtime::Use use{runtime};
};

// Records what reaches it and optionally hands the value on as a tail step.
struct Probe {
    std::vector<TData> seen;
    Link next;
    int depthAtCall = 0;
    void take(TData& v) {
        seen.push_back(v);
        // continueWith hands the value on as a tail step instead of a nested call, which the
        // long-chain test relies on.
        if (next.assigned()) continueWith(v, next);
    }
};

struct Provider {
    TData answer;
    void value(TData& v) { v = answer; }
};

TEST_F(LiveRuntime, UnassignedLinkFiresNothingAndReadsBreak) {
    TData v = TData::integer(3);
    // Firing an unassigned link does nothing and leaves v as it was; reading one answers Break.
    fire(Link{}, v);
    EXPECT_EQ(v.intValue, 3);
    readRaw(Link{}, v);
    EXPECT_TRUE(v.isBreak());
}

TEST_F(LiveRuntime, ContinuationDeliversTheSameRecordInOrder) {
    Probe a, b, c;
    a.next = to<&Probe::take>(&b);
    b.next = to<&Probe::take>(&c);
    c.next = Link{};  // ends quietly
    TData v = TData::integer(1);
    // a hands v to b and b hands it to c; c's empty next ends the chain without a fault.
    fire(to<&Probe::take>(&a), v);
    ASSERT_EQ(c.seen.size(), 1u);
    EXPECT_EQ(c.seen[0].intValue, 1);
    EXPECT_EQ(v.typeCode, static_cast<std::uint8_t>(DataType::Integer));  // mark cleared
}

// A long tail chain runs as a loop inside one fire, at constant call depth.
struct Counter {
    int left = 0;
    Link self;
    void step(TData& v) {
        if (--left > 0) continueWith(v, self);
    }
};

TEST_F(LiveRuntime, LongTailChainDoesNotGrowTheStack) {
    Counter c;
    // Five million nested calls would overflow an ordinary stack, so reaching zero shows that each
    // step ran as a loop iteration.
    c.left = 5'000'000;
    c.self = to<&Counter::step>(&c);
    TData v;
    fire(c.self, v);
    EXPECT_EQ(c.left, 0);
}

TEST_F(LiveRuntime, ReadIntTakesAndConsumesTheEventValue) {
    TData event = TData::integer(7);
    // A zero default here means none, so the event's 7 is taken and the event is left null. The
    // second read finds nothing and gives 0.
    EXPECT_EQ(readInt(event, Link{}, 0), 7);
    EXPECT_TRUE(event.isNull());
    EXPECT_EQ(readInt(event, Link{}, 0), 0);
}

TEST_F(LiveRuntime, QueuedEventValueIsTakenPartByPart) {
    TData second = TData::integer(2);
    TData event = TData::integer(1);
    // The event value chains on through nextValue. Each read takes the head, so the reads give 1
    // and then 2, and after the last the event is null.
    event.nextValue = &second;
    EXPECT_EQ(readInt(event, Link{}, 0), 1);
    EXPECT_EQ(readInt(event, Link{}, 0), 2);
    EXPECT_TRUE(event.isNull());
}

TEST_F(LiveRuntime, DefaultWinsOverEventValue) {
    TData event = TData::real(5);
    // A nonzero default is used before the event, and the event is left unread.
    EXPECT_EQ(readReal(event, Link{}, 0.1), 0.1);
    EXPECT_EQ(event.realValue, 5);
}

TEST_F(LiveRuntime, BreakAnswerFallsBackToDefaultThenEvent) {
    Provider p{TData::breakValue()};
    const Link link = to<&Provider::value>(&p);
    TData event = TData::string("from event");
    // A Break answer means the link has no value. A non-empty default is then used, while an empty
    // default lets the event's text through. A real answer is converted to text.
    EXPECT_EQ(readText(event, link, "default"), "default");
    EXPECT_EQ(readText(event, link, ""), "from event");
    p.answer = TData::real(2.5);
    EXPECT_EQ(readText(event, link, "default"), "2.5");
}

TEST_F(LiveRuntime, ReadValueFallsBack) {
    TData out;
    TData event = TData::integer(9);
    const TData def = TData::string("d");
    // A default value wins and leaves the event alone; with nullptr, the event's 9 is taken and
    // consumed.
    readValue(event, Link{}, &def, out);
    EXPECT_EQ(out.text, "d");
    readValue(event, Link{}, nullptr, out);
    EXPECT_EQ(out.intValue, 9);
    EXPECT_TRUE(event.isNull());
}

TEST(QuietRuntime, AssignedLinkReadsAsNullNotDefault) {
    // This runtime never goes live. So an assigned link reads as 0, not the provider's 3 or the
    // default 0.5, and fire delivers nothing.
    Runtime runtime;
    Runtime::Use use(runtime);
    Provider p{TData::real(3)};
    TData event;
    EXPECT_EQ(readReal(event, to<&Provider::value>(&p), 0.5), 0.0);
    Probe probe;
    TData v;
    fire(to<&Probe::take>(&probe), v);
    EXPECT_TRUE(probe.seen.empty());
}

struct StartRecorder {
    // Shared by every test that records start-ups; each such test clears it first.
    static inline std::vector<int> order;
    int id;
    bool addMore = false;
    StartRecorder* extra = nullptr;
    static void start(void* self) {
        auto* r = static_cast<StartRecorder*>(self);
        order.push_back(r->id);
        // Registers another entry while runStartup is running.
        if (r->addMore) registerStartup(&StartRecorder::start, r->extra);
    }
};

TEST_F(LiveRuntime, StartupRunsEntriesAddedDuringTheRun) {
    StartRecorder::order.clear();
    StartRecorder late{3};
    StartRecorder first{1, true, &late};
    StartRecorder second{2};
    registerStartup(&StartRecorder::start, &first);
    registerStartup(&StartRecorder::start, &second);
    runStartup();
    // The late entry, added by the first entry during the run, runs after the entries already
    // listed.
    EXPECT_EQ(StartRecorder::order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(started());
}

// A sub-scheme with one event input, one data output, one event output and one data input.
struct Inner : TClassMultiBase {
    static inline int destroyed = 0;
    static inline bool registerAStart = false;
    Probe* probe;
    Inner(THIMultiElement& owner, THIWin*) {
        // The probe is created with new and freed in the destructor. Events run from the outer
        // eventIn to connector eventIn 0, through the probe and its next, to connector eventOut 0,
        // and out at the holder's eventOut 0.
        auto* c = make<THIEditMulti>(1, 2);
        probe = new Probe;
        attach(c, owner);
        c->eventIn[0] = to<&Probe::take>(probe);
        probe->next = to<&THIEditMulti::eventOut>(c, 0);
        c->dataOut[0] = to<&THIEditMulti::dataIn>(c, 0);  // relays the outer data input
        // Lets a test add a start-up entry that registers only when the sub-scheme is built.
        if (registerAStart) registerStartup(&StartRecorder::start, &recorder);
    }
    ~Inner() override {
        delete probe;
        ++destroyed;
    }
    StartRecorder recorder{42};
};

struct NotBuilt : TClassMultiBase {};

TEST_F(LiveRuntime, SubSchemeForwardsAcrossTheBoundary) {
    Inner::destroyed = 0;
    Probe outside;
    Provider provider{TData::real(1.5)};
    {
        THIMultiElement holder(nullptr, 1, 1);
        holder.eventOut[0] = to<&Probe::take>(&outside);
        holder.setCreator(&creatorOf<Inner>);
        // Without lazy creation, the sub-scheme is built as soon as the creator is set.
        ASSERT_NE(holder.connector, nullptr);
        EXPECT_EQ(holder.built<Inner>().connector, holder.connector);
        // built<T> checks the type that was built, so asking for a type never built throws.
        EXPECT_THROW(holder.built<NotBuilt>(), std::bad_cast);

        TData v = TData::integer(4);
        holder.eventIn(v, 0);
        ASSERT_EQ(outside.seen.size(), 1u);
        EXPECT_EQ(outside.seen[0].intValue, 4);

        TData r;
        holder.dataOut(r, 0);
        EXPECT_TRUE(r.isBreak());  // outer data input unwired
        holder.dataIn[0] = to<&Provider::value>(&provider);
        holder.dataOut(r, 0);
        EXPECT_EQ(r.realValue, 1.5);
        // Index 1 has no inner wiring, so the holder answers Break.
        holder.dataOut(r, 1);
        EXPECT_TRUE(r.isBreak());  // inner side unwired
    }
    // Leaving the scope destroys the holder, which destroys its sub-scheme exactly once.
    EXPECT_EQ(Inner::destroyed, 1);
}

TEST_F(LiveRuntime, LazySubSchemeBuiltAfterStartRunsItsStartRoutines) {
    // Start-up has already run, yet the entry of the lazily built sub-scheme must still run.
    runStartup();
    StartRecorder::order.clear();
    Inner::registerAStart = true;
    THIMultiElement holder(nullptr, 1, 0);
    holder.createLazily = true;
    holder.setCreator(&creatorOf<Inner>);
    // A lazy holder builds nothing until its first event.
    EXPECT_EQ(holder.connector, nullptr);
    TData v;
    holder.eventIn(v, 0);
    // Reset so that sub-schemes built later register nothing.
    Inner::registerAStart = false;
    EXPECT_EQ(StartRecorder::order, (std::vector<int>{42}));
}

// Elements are freed in the reverse order of creation.
struct Tracked : Element {
    static inline std::vector<int> freed;
    int id;
    explicit Tracked(int i) : id(i) {}
    ~Tracked() override { freed.push_back(id); }
};
struct ThreeElements : SchemeBase {
    ThreeElements() {
        make<Tracked>(1);
        make<Tracked>(2);
        make<Tracked>(3);
    }
};

TEST(Scheme, FreesInReverseOrder) {
    Tracked::freed.clear();
    { ThreeElements s; }
    // Elements made through make are freed last to first.
    EXPECT_EQ(Tracked::freed, (std::vector<int>{3, 2, 1}));
}

}  // namespace
}  // namespace gascalc

namespace gascalc {
namespace {

// Each runtime keeps its own switch, start-up list and services; a Use puts
// one in force and gives back the one before it.
TEST(Runtimes, KeepTheirOwnStateAndNest) {
    Probe probe;
    const Link link = to<&Probe::take>(&probe);
    StartRecorder::order.clear();
    StartRecorder a{1};
    StartRecorder b{2};
    std::vector<std::string> boxes;

    Runtime outer;
    Runtime inner;
    inner.services().messageBox = [&](std::string_view caption, std::string_view, platform::BoxOwner) {
        boxes.emplace_back(caption);
    };
    TData v;
    // No runtime is current yet, so this fire is dropped.
    fire(link, v);  // no runtime current: nothing delivered
    EXPECT_EQ(Runtime::current(), nullptr);
    {
        Runtime::Use useOuter(outer);
        goLive();
        registerStartup(&StartRecorder::start, &a);
        {
            Runtime::Use useInner(inner);
            EXPECT_EQ(Runtime::current(), &inner);
            // goLive applied to the outer runtime only. The inner one starts quiet, so the fire
            // below is dropped.
            EXPECT_FALSE(isLive());
            fire(link, v);
            registerStartup(&StartRecorder::start, &b);
            // The message box goes to the current runtime's services, that is, the inner recorder.
            platform::showMessageBox("inner", "");
            // Runs only the inner list, entry 2; the outer list with entry 1 runs after the inner
            // Use ends.
            runStartup();
            EXPECT_TRUE(started());
        }
        EXPECT_EQ(Runtime::current(), &outer);
        EXPECT_FALSE(started());
        // The outer runtime is current and live again, so this is the one delivery the probe
        // records.
        fire(link, v);
        runStartup();
    }
    EXPECT_EQ(Runtime::current(), nullptr);
    EXPECT_FALSE(isLive());
    EXPECT_TRUE(outer.live());
    EXPECT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(StartRecorder::order, (std::vector<int>{2, 1}));
    EXPECT_EQ(boxes, std::vector<std::string>{"inner"});
}

// A scheme is built quietly (nothing its constructors fire arrives), then
// started live; freeing it delivers nothing either.
TEST(SchemeHosts, BuildQuietlyStartLiveAndFreeQuietly) {
    struct Scheme {
        Probe* probe;
        StartRecorder recorder{7};
        explicit Scheme(Probe* p) : probe(p) {
            // Fired while the host builds the scheme quietly, so the probe never sees it.
            fireNull(to<&Probe::take>(probe));
            registerStartup(&StartRecorder::start, &recorder);
        }
        ~Scheme() { fireNull(to<&Probe::take>(probe)); }
    };
    StartRecorder::order.clear();
    Probe probe;
    {
        SchemeHost<Scheme> host(platform::Services{}, &probe);
        // The host leaves no runtime current after building; use() makes its runtime current.
        EXPECT_EQ(Runtime::current(), nullptr);
        EXPECT_TRUE(host.runtime().live());
        EXPECT_TRUE(host.runtime().started());
        auto use = host.use();
        // Delivered: this is the one value the probe records.
        fireNull(to<&Probe::take>(&probe));
        host.runtime().goQuiet();
        // Dropped, because the runtime is quiet.
        fireNull(to<&Probe::take>(&probe));
        host.runtime().goLive();
    }
    // The destructor's fire is not delivered either.
    EXPECT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(StartRecorder::order, std::vector<int>{7});
}

}  // namespace
}  // namespace gascalc
