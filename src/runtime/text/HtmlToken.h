#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// One piece of markup: a run of text with its entities decoded, or a start
// or end tag with its name and attributes in lower case (values decoded).
struct HtmlToken {
    enum class Kind : uint8_t { Text, StartTag, EndTag };

    Kind kind = Kind::Text;
    std::u32string text;
    std::string name;
    std::vector<std::pair<std::string, std::u32string>> attributes;

    // The first value given for the attribute; null when it is absent.
    const std::u32string* attribute(std::string_view attributeName) const {
        for (const auto& [n, v] : attributes) {
            if (n == attributeName) return &v;
        }
        return nullptr;
    }
};

}  // namespace rt
