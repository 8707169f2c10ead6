// Schemes and sub-schemes. A scheme owns its elements and frees them in the
// reverse order of creation. A sub-scheme is three objects: the holder in the
// parent scheme (THIMultiElement), the connector inside (THIEditMulti) and the
// sub-scheme class itself (derived from TClassMultiBase).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/link.h"

namespace gascalc {

class THIWin;
class THIEditMulti;
class THIMultiElement;

// Every element of a scheme; the scheme frees it.
class Element {
public:
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    // Everything a run of the scheme can change in the element, and putting it
    // back: a scheme given back the states it had after start-up computes as a
    // freshly built one would. Elements a run changes nothing in keep the default.
    virtual std::any runState() const { return {}; }
    virtual void restoreRunState(const std::any& state) { (void)state; }
};

// Owns a scheme's elements in creation order; frees them in reverse order.
class SchemeBase {
public:
    SchemeBase() = default;
    SchemeBase(const SchemeBase&) = delete;
    SchemeBase& operator=(const SchemeBase&) = delete;
    virtual ~SchemeBase();

    // Every element, those of the sub-schemes built so far included, in creation order.
    void forEachElement(const std::function<void(Element&)>& visit) const;
    // The scheme's own elements only, in creation order.
    void forEachOwnElement(const std::function<void(Element&)>& visit) const;

protected:
    template <class T, class... Args>
    T* make(Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = element.get();
        elements_.push_back(std::move(element));
        return raw;
    }

private:
    std::vector<std::unique_ptr<Element>> elements_;
};

class TClassMultiBase : public SchemeBase {
public:
    THIWin* mainControl = nullptr;     // the outermost control; absent without controls
    THIEditMulti* connector = nullptr;

protected:
    // Step 5 of construction: the connector knows its scheme and its owner.
    void attach(THIEditMulti* c, THIMultiElement& owner);
};

// Builds one sub-scheme class for its holder.
using Creator = std::unique_ptr<TClassMultiBase> (*)(THIMultiElement& owner, THIWin* parentControl);

// The creator routine of a sub-scheme class.
template <class Scheme>
std::unique_ptr<TClassMultiBase> creatorOf(THIMultiElement& owner, THIWin* parentControl) {
    return std::make_unique<Scheme>(owner, parentControl);
}

// The sub-scheme's holder in the parent scheme: the only thing the parent wires to.
class THIMultiElement : public Element {
public:
    THIMultiElement(THIWin* parentControl, int eventOutCount, int dataInCount);

    // Storing the creator builds the sub-scheme at once unless createLazily is set.
    void setCreator(Creator c);
    void ensureBuilt();

    // Outer event input i: fire the connector's eventIn[i] with the very record.
    void eventIn(TData& value, std::uint16_t i);
    // Outer data output i: readRaw through the connector's dataOut[i].
    void dataOut(TData& value, std::uint16_t i);

    // The sub-scheme as the class its creator builds, for those outside the
    // scheme that name its elements; std::bad_cast for any other class.
    template <class Scheme>
    Scheme& built() const {
        return dynamic_cast<Scheme&>(*built_);
    }

    THIEditMulti* connector = nullptr;
    Creator creator = nullptr;
    THIWin* parentControl = nullptr;
    bool createLazily = false;
    std::vector<Link> eventOut;  // where each outer event output leads in the parent
    std::vector<Link> dataIn;    // where each outer data input reads from in the parent

private:
    std::unique_ptr<TClassMultiBase> built_;  // the sub-scheme, once built
};

// The connector inside a sub-scheme: the only thing inner elements wire to for outer points.
class THIEditMulti : public Element {
public:
    THIEditMulti(int eventInCount, int dataOutCount);

    // Inner event output i: fire the owner's eventOut[i].
    void eventOut(TData& value, std::uint16_t i);
    // Inner data input i: readRaw through the owner's dataIn[i].
    void dataIn(TData& value, std::uint16_t i);

    THIMultiElement* owner = nullptr;
    TClassMultiBase* scheme = nullptr;
    std::vector<Link> eventIn;  // inner target of each outer event input
    std::vector<Link> dataOut;  // inner provider of each outer data output
};

}  // namespace gascalc
