#include "formula/accessors.h"

#include <unordered_map>

namespace gascalc {

namespace {

// A scheme and the accessors its formulas read live on one thread, so each
// thread keeps a registry of its own and none needs locking.
struct Registry {
    std::unordered_map<std::int32_t, ValueAccessor*> living;
    std::int32_t last = 0;
};

Registry& registry() {
    thread_local Registry r;
    return r;
}

// Handles are never reused while an accessor holds them, and 0 means none.
std::int32_t nextHandle() {
    Registry& r = registry();
    do {
        r.last = r.last == INT32_MAX ? 1 : r.last + 1;
    } while (r.living.contains(r.last));
    return r.last;
}

TData valueOf(DataType type, std::int32_t handle) {
    TData d;
    d.typeCode = static_cast<std::uint8_t>(type);
    d.intValue = handle;
    return d;
}

}  // namespace

ValueAccessor::ValueAccessor() : handle_(nextHandle()) { registry().living.emplace(handle_, this); }

ValueAccessor::~ValueAccessor() { registry().living.erase(handle_); }

ValueAccessor* ValueAccessor::find(std::int32_t handle) {
    const auto& living = registry().living;
    const auto it = living.find(handle);
    return it == living.end() ? nullptr : it->second;
}

TData ArrayAccessor::value() const { return valueOf(DataType::Array, handle()); }

TData MatrixAccessor::value() const { return valueOf(DataType::Matrix, handle()); }

}  // namespace gascalc
