// Array and Matrix values: their intValue holds the handle of an accessor that
// fetches their elements. A handle stays valid while its accessor lives; a
// value that outlives its accessor finds nothing.
#pragma once

#include <cstdint>

#include "runtime/data.h"

namespace gascalc {

class ValueAccessor {
public:
    ValueAccessor();
    ValueAccessor(const ValueAccessor&) = delete;
    ValueAccessor& operator=(const ValueAccessor&) = delete;
    virtual ~ValueAccessor();

    std::int32_t handle() const { return handle_; }
    // The living accessor behind a handle, or none.
    static ValueAccessor* find(std::int32_t handle);

private:
    std::int32_t handle_;
};

class ArrayAccessor : public ValueAccessor {
public:
    // The element for an index value; false when there is none.
    virtual bool element(const TData& index, TData& out) = 0;
    // An Array value that refers to this accessor.
    TData value() const;
};

class MatrixAccessor : public ValueAccessor {
public:
    // The element at (row, column); NULL when there is none.
    virtual void element(std::int64_t row, std::int64_t column, TData& out) = 0;
    // A Matrix value that refers to this accessor.
    TData value() const;
};

}  // namespace gascalc
