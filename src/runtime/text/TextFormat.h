#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class TextFormatAlign : uint8_t { Left, Center, Right, Justify };

// The runtime's TextFormat: character attributes (font, size, colour, bold,
// italic, underline, letter spacing) and paragraph attributes (alignment,
// leading). Every field may be unset: a format handed to setTextFormat or
// defaultTextFormat changes only the fields it sets, and getTextFormat leaves
// unset what differs across the range. The runs of a text always hold
// complete formats (see withDefaults).
//
// Sizes, leading and letter spacing are pixels; colours are 0xRRGGBB.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextFormatAlign> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    // The runtime's starting format: "Times New Roman" 12, black, left, no
    // leading or spacing, nothing bold, italic or underlined.
    static TextFormat defaults();

    // This format with every field that `over` sets taken from `over`.
    TextFormat mergedWith(const TextFormat& over) const;
    // This format with its unset fields taken from defaults().
    TextFormat withDefaults() const { return defaults().mergedWith(*this); }
    // Keeps only the fields on which this format and `other` agree.
    void intersectWith(const TextFormat& other);
    bool isComplete() const;
    bool hasParagraphFields() const { return align || leading; }

    // "left", "center", "right", "justify" (any case); null for other words.
    static std::optional<TextFormatAlign> alignFromName(std::string_view name);
    static std::string_view alignName(TextFormatAlign align);

    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
