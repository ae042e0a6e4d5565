// Parses arbitrary bytes as XML and queries every element and attribute.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/codec/Xml.h"

// Walks the tree depth first from the root and traps where two ways of asking about a node
// disagree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto doc = rt::Xml::parse(std::span<const uint8_t>(data, size));
    if (!doc.ok()) {
        // A refused document must still say why, so an empty error text counts as a failure.
        if (doc.error().empty()) __builtin_trap();
        return 0;
    }
    // An explicit stack: fuzzed documents nest far deeper than real ones.
    std::vector<rt::XmlNode> pending = {doc.value().root()};
    size_t seen = 0;
    while (!pending.empty()) {
        // The handle is copied out first, because pop_back ends the life of the element that
        // back() refers to.
        rt::XmlNode node = pending.back();
        pending.pop_back();
        ++seen;
        (void)node.name();
        (void)node.text();
        for (const auto& [name, value] : node.attributes()) {
            if (!node.hasAttr(name)) __builtin_trap();
            (void)node.attr(name);
            (void)node.attrNumber(name);
        }
        (void)node.attrNumber("x");
        if (!node.child("missing").children().empty()) __builtin_trap();
        for (const rt::XmlNode& child : node.children()) {
            // Children are checked before they are queued, so later rounds query only valid nodes.
            if (!child.valid()) __builtin_trap();
            pending.push_back(child);
        }
    }
    if (seen == 0) __builtin_trap();
    return 0;
}
