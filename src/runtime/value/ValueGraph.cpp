/*
 * Flattens the arrays and objects under a value into a list of distinct bodies, from which both
 * the membership set and the cycle breaking work.
 */
#include "runtime/value/ValueGraph.h"

#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

namespace {

const void* bodyOf(const Value& v) {
    if (ValueArray* array = v.asArray()) return array;
    if (ValueObject* object = v.asObject()) return object;
    return nullptr;
}

}  // namespace

std::vector<Value> ValueGraph::containers(const Value& root) {
    std::vector<Value> found;
    std::unordered_set<const void*> seen;
    std::vector<Value> pending = {root};
    // An explicit stack: a hostile value can nest far deeper than the call
    // stack would allow.
    while (!pending.empty()) {
        Value v = std::move(pending.back());
        pending.pop_back();
        const void* body = bodyOf(v);
        // Marking a body before its children are queued ends the walk on a cycle; values without a
        // body drop out here.
        if (!body || !seen.insert(body).second) continue;
        if (ValueArray* array = v.asArray()) {
            for (const Value& item : array->items) pending.push_back(item);
        } else {
            for (const auto& entry : v.asObject()->entries()) pending.push_back(entry.second);
        }
        found.push_back(std::move(v));
    }
    return found;
}

// The pointers own nothing, so they identify bodies only while the graph itself is alive.
std::unordered_set<const void*> ValueGraph::bodies(const Value& root) {
    std::unordered_set<const void*> out;
    for (const Value& v : containers(root)) out.insert(bodyOf(v));
    return out;
}

void ValueGraph::empty(const Value& container) {
    if (ValueArray* array = container.asArray()) array->items.clear();
    // Assigning a fresh object clears the class name and index along with the fields.
    if (ValueObject* object = container.asObject()) *object = ValueObject();
}

void ValueGraph::breakCycles(const Value& root) {
    // The list shares ownership of each body, so emptying one cannot destroy another still to be
    // visited.
    for (const Value& v : containers(root)) empty(v);
}

}  // namespace rt
