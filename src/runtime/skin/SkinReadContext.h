#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

#include "runtime/codec/XmlNode.h"
#include "runtime/skin/SkinAttributes.h"
#include "runtime/skin/SkinSource.h"

namespace rt {

// What the readers of one skin library share while they walk it: where its
// lines are, the folder its files lie in, the bounds on its size, and the
// counters that give parts their order and keys.
struct SkinReadContext {
    static constexpr size_t MAX_ELEMENTS = 200000;
    static constexpr int MAX_NESTING = 16;

    SkinReadContext(std::string_view text, std::filesystem::path folder)
        : source(text), folder(std::move(folder)) {}

    // The element's attributes; every element passes here, so it is also
    // where the element count is bounded.
    SkinAttributes attrs(const XmlNode& node) {
        int line = source.lineOf(node);
        if (++elements > MAX_ELEMENTS) {
            SkinAttributes(node, line).fail("is one element too many: a library holds at most 200000");
        }
        return SkinAttributes(node, line);
    }
    std::string nextKey() { return "~" + std::to_string(keys++); }

    SkinSource source;
    std::filesystem::path folder;
    size_t elements = 0;
    int keys = 0;
    int order = 0;
    int nesting = 0;
};

}  // namespace rt
