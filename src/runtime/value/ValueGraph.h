#pragma once

#include <unordered_set>
#include <vector>

#include "runtime/value/Value.h"

namespace rt {

// Walks of the containers a value reaches. Values read from outside (AMF3
// with object references) can be cyclic, and shared ownership never frees a
// cycle: whoever drops such a value takes it apart with breakCycles.
class ValueGraph {
public:
    // Every array and object reachable from root, each once, root first.
    static std::vector<Value> containers(const Value& root);
    // The bodies of those containers, for membership tests.
    static std::unordered_set<const void*> bodies(const Value& root);
    // Empties every container reachable from root, which frees any cycle
    // among them once the last outside holder lets go.
    static void breakCycles(const Value& root);
    // Empties one container (array or object) in place.
    static void empty(const Value& container);
};

}  // namespace rt
