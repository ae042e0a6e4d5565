#pragma once

#include <memory>
#include <vector>

#include "runtime/value/SmallPool.h"
#include "runtime/value/Value.h"

namespace rt {

// The shared body of an array Value: a dense list in which unset elements read
// as undefined. Setting past the end extends it with undefined holes.
class ValueArray {
public:
    using Items = std::vector<Value, PoolAllocator<Value>>;
    Items items;

    // A new empty array body from the value pool.
    static std::shared_ptr<ValueArray> make();

    size_t size() const { return items.size(); }
    const Value& at(size_t index) const { return index < items.size() ? items[index] : Value::undefined(); }
    void set(size_t index, Value value);
    void push(Value value) { items.push_back(std::move(value)); }
};

}  // namespace rt
