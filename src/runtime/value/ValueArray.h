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

    ValueArray() = default;
    ValueArray(const ValueArray&) = default;
    ValueArray(ValueArray&&) noexcept = default;
    ValueArray& operator=(const ValueArray&) = default;
    ValueArray& operator=(ValueArray&&) noexcept = default;
    // Elements go last first: the value pool then hands their blocks out again
    // in the order they were taken, so the next reply of the same shape walks
    // memory the same way forward, which the cache keeps up with.
    ~ValueArray() {
        while (!items.empty()) items.pop_back();
    }

    // A new empty array body from the value pool.
    static std::shared_ptr<ValueArray> make() {
        return std::allocate_shared<ValueArray>(PoolAllocator<ValueArray>());
    }

    size_t size() const { return items.size(); }
    const Value& at(size_t index) const { return index < items.size() ? items[index] : Value::undefined(); }
    void set(size_t index, Value value);
    void push(Value value) { items.push_back(std::move(value)); }
};

inline const Value& Value::operator[](size_t index) const {
    if (kind_ != Kind::Array) return undefined();
    return body<ValueArray>()->at(index);
}

inline size_t Value::size() const {
    if (kind_ == Kind::Array) return body<ValueArray>()->size();
    return objectSize();
}

}  // namespace rt
