/*
 * Fires freshly built values, marks a value to be continued on another link, and reads values by
 * the default rules. Each reader tries the link first; when it is unassigned or answers Break, a
 * default counts only when nonzero, nonempty or non-null, and otherwise the event's first part is
 * taken and consumed from its queue.
 */
#include "runtime/link.h"

#include <utility>

namespace gascalc {

namespace {

// Reads the link into a cleared scratch value; false when there is no value.
bool readAnswer(const Link& link, TData& scratch) {
    // The scratch is cleared first, so a read that writes nothing leaves null rather than an
    // earlier answer.
    if (!link.assigned()) return false;
    scratch.makeNull();
    read(link, scratch);
    return !scratch.isBreak();
}

// Takes the first part of a queued event value.
void consume(TData& event) {
    if (event.nextValue != nullptr) {
        // Copied out first, since assigning to event overwrites its nextValue field too.
        TData next = *event.nextValue;
        event = std::move(next);
    } else {
        event.makeNull();
    }
}

}  // namespace

void readRaw(const Link& link, TData& value) {
    if (link.assigned()) read(link, value);
    else value.makeBreak();
}

void fireCopy(const Link& link, const TData& value) {
    TData v = value;
    fire(link, v);
}
void fireNull(const Link& link) {
    TData v;
    fire(link, v);
}
void fireInteger(const Link& link, std::int32_t n) {
    TData v = TData::integer(n);
    fire(link, v);
}
void fireReal(const Link& link, double x) {
    TData v = TData::real(x);
    fire(link, v);
}
void fireText(const Link& link, std::string s) {
    TData v = TData::string(std::move(s));
    fire(link, v);
}

void continueWith(TData& value, const Link& next) {
    // The mark rides in typeCode; the live fire loop strips it and follows continuationLink, so
    // next must still exist when the handler returns.
    value.typeCode = static_cast<std::uint8_t>(value.typeCode | kContinuationMark);
    value.continuationLink = &next;
}

void continueWith(TData& value, const TData& replacement, const Link& next) {
    if (&value != &replacement) value = replacement;
    continueWith(value, next);
}

std::int32_t readInt(TData& event, const Link& link, std::int32_t def) {
    TData answer;
    if (readAnswer(link, answer)) return toInteger(answer);
    // A zero default means unset: with an unassigned link and def 7 the result is 7 even if the
    // event holds a number, while with def 0 the event's own part is read and consumed.
    if (def != 0 || event.isNull()) return def;
    const std::int32_t n = toInteger(event);
    consume(event);
    return n;
}

double readReal(TData& event, const Link& link, double def) {
    TData answer;
    if (readAnswer(link, answer)) return toReal(answer);
    if (def != 0.0 || event.isNull()) return def;
    const double x = toReal(event);
    consume(event);
    return x;
}

std::string readText(TData& event, const Link& link, const std::string& def) {
    std::string text;
    readText(event, link, def, text);
    return text;
}

void readText(TData& event, const Link& link, const std::string& def, std::string& out) {
    TData answer;
    if (readAnswer(link, answer)) {
        toText(answer, out);
    } else if (!def.empty() || event.isNull()) {
        out = def;
    } else {
        toText(event, out);
        consume(event);
    }
}

void readValue(TData& event, const Link& link, const TData* def, TData& out) {
    if (link.assigned()) {
        out.makeNull();
        read(link, out);
        // The answer passes on alone, without a queue after it.
        out.nextValue = nullptr;
        if (!out.isBreak()) return;
    }
    if (def != nullptr && !def->isNull()) {
        out = *def;
        return;
    }
    out = event;
    out.nextValue = nullptr;
    if (!event.isNull()) consume(event);
}

}  // namespace gascalc
