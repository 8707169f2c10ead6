/*
 * Implements a scheme's element list and its walks, plus the holder and connector pair that
 * carries events and data across a sub-scheme's boundary. An outer event or data request reaches
 * the holder. The holder builds the sub-scheme through its creator when first needed, then
 * forwards the request through the connector's inner links. Requests made inside the sub-scheme to
 * the connector go back out through its owner's outer links. attach is what links the connector to
 * its scheme and owner; until it runs, the connector's owner is null and its outward calls do
 * nothing or answer a break.
 */
#include "runtime/subscheme.h"

namespace gascalc {

// Popping from the back destroys the newest element first, giving the reverse-creation order that
// plain vector destruction does not promise.
SchemeBase::~SchemeBase() {
    while (!elements_.empty()) elements_.pop_back();
}

void SchemeBase::forEachElement(const std::function<void(Element&)>& visit) const {
    forEachOwnElement([&visit](Element& element) {
        visit(element);
        // A holder whose sub-scheme has been built is followed by that sub-scheme's elements,
        // recursively; a lazy holder not yet built contributes only itself.
        if (const auto* holder = dynamic_cast<const THIMultiElement*>(&element);
            holder != nullptr && holder->connector != nullptr)
            holder->connector->scheme->forEachElement(visit);
    });
}

void SchemeBase::forEachOwnElement(const std::function<void(Element&)>& visit) const {
    for (const auto& element : elements_) visit(*element);
}

void TClassMultiBase::attach(THIEditMulti* c, THIMultiElement& owner) {
    connector = c;
    c->scheme = this;
    c->owner = &owner;
}

THIMultiElement::THIMultiElement(THIWin* parent, int eventOutCount, int dataInCount)
    : parentControl(parent),
      eventOut(static_cast<std::size_t>(eventOutCount)),
      dataIn(static_cast<std::size_t>(dataInCount)) {}

void THIMultiElement::setCreator(Creator c) {
    creator = c;
    if (!createLazily) ensureBuilt();
}

void THIMultiElement::ensureBuilt() {
    // Already built, or no creator set yet: nothing happens, so repeated calls build at most once.
    if (connector != nullptr || creator == nullptr) return;
    // The started flag is cleared while the creator runs, and startup is rerun afterwards only if
    // the flag was set before.
    const bool wasStarted = started();
    setStarted(false);
    built_ = creator(*this, parentControl);
    connector = built_->connector;
    if (wasStarted) runStartup();
}

void THIMultiElement::eventIn(TData& value, std::uint16_t i) {
    ensureBuilt();
    // An index beyond the connector's inputs, or a creator whose scheme has no connector, drops
    // the event silently.
    if (connector != nullptr && i < connector->eventIn.size()) fire(connector->eventIn[i], value);
}

void THIMultiElement::dataOut(TData& value, std::uint16_t i) {
    ensureBuilt();
    // Out of range or unbuilt, the caller gets a break value instead of whatever the record held.
    if (connector != nullptr && i < connector->dataOut.size()) readRaw(connector->dataOut[i], value);
    else value.makeBreak();
}

THIEditMulti::THIEditMulti(int eventInCount, int dataOutCount)
    : eventIn(static_cast<std::size_t>(eventInCount)), dataOut(static_cast<std::size_t>(dataOutCount)) {}

void THIEditMulti::eventOut(TData& value, std::uint16_t i) {
    // Before attach the owner is null and the event is dropped.
    if (owner != nullptr && i < owner->eventOut.size()) fire(owner->eventOut[i], value);
}

void THIEditMulti::dataIn(TData& value, std::uint16_t i) {
    if (owner != nullptr && i < owner->dataIn.size()) readRaw(owner->dataIn[i], value);
    else value.makeBreak();
}

}  // namespace gascalc
