#pragma once

#include <vector>

#include "runtime/value/Value.h"

namespace rt {

// The shared body of an array Value: a dense list in which unset elements read
// as undefined. Setting past the end extends it with undefined holes.
class ValueArray {
public:
    std::vector<Value> items;

    size_t size() const { return items.size(); }
    const Value& at(size_t index) const { return index < items.size() ? items[index] : Value::undefined(); }
    void set(size_t index, Value value);
    void push(Value value) { items.push_back(std::move(value)); }
};

}  // namespace rt
