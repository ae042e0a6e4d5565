#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "runtime/codec/XmlNode.h"

namespace rt {

// Turns byte offsets in a skin library's text into line numbers for its error
// messages. Holds a view: the text must outlive it.
class SkinSource {
public:
    explicit SkinSource(std::string_view text);

    // Lines count from 1; offsets outside the text give the nearest line.
    int lineOfOffset(long offset) const;
    int lineOf(const XmlNode& node) const { return lineOfOffset(node.offset()); }

private:
    std::vector<size_t> lineStarts_;
};

}  // namespace rt
