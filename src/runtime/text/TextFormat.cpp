/*
 * Combines formats field by field, with an unset optional meaning "no opinion". Merging lets set
 * fields win, intersecting unsets the fields that differ, and the alignment names are turned into
 * enum values and back through one table.
 */
#include "runtime/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rt {

namespace {

// Tests whether the field is set, not its value, so a bold of false in `from` still replaces true.
template <typename T>
void take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}

// Unset against set counts as different too, so a field once reset stays unset through further
// intersections.
template <typename T>
void keepIfSame(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (mine != theirs) mine.reset();
}

// Indexed by TextFormatAlign in both directions, so the order must follow the enum; the names must
// be lower case for alignFromName() to match them.
constexpr std::array<std::string_view, 4> ALIGN_NAMES = {"left", "center", "right", "justify"};

}  // namespace

TextFormat TextFormat::defaults() {
    TextFormat f;
    f.font = "Times New Roman";
    f.size = 12;
    f.color = 0;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.align = TextFormatAlign::Left;
    f.leading = 0;
    f.letterSpacing = 0;
    return f;
}

TextFormat TextFormat::mergedWith(const TextFormat& over) const {
    TextFormat f = *this;
    take(f.font, over.font);
    take(f.size, over.size);
    take(f.color, over.color);
    take(f.bold, over.bold);
    take(f.italic, over.italic);
    take(f.underline, over.underline);
    take(f.align, over.align);
    take(f.leading, over.leading);
    take(f.letterSpacing, over.letterSpacing);
    return f;
}

void TextFormat::intersectWith(const TextFormat& other) {
    keepIfSame(font, other.font);
    keepIfSame(size, other.size);
    keepIfSame(color, other.color);
    keepIfSame(bold, other.bold);
    keepIfSame(italic, other.italic);
    keepIfSame(underline, other.underline);
    keepIfSame(align, other.align);
    keepIfSame(leading, other.leading);
    keepIfSame(letterSpacing, other.letterSpacing);
}

// Each optional is tested for being set: a size of 0 or a bold of false counts as present.
bool TextFormat::isComplete() const {
    return font && size && color && bold && italic && underline && align && leading && letterSpacing;
}

std::optional<TextFormatAlign> TextFormat::alignFromName(std::string_view name) {
    for (size_t i = 0; i < ALIGN_NAMES.size(); ++i) {
        std::string_view want = ALIGN_NAMES[i];
        // The lengths are compared first because std::equal reads as many characters of `want` as
        // `name` has.
        if (name.size() == want.size() &&
            std::equal(name.begin(), name.end(), want.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
            return static_cast<TextFormatAlign>(i);
        }
    }
    return std::nullopt;
}

std::string_view TextFormat::alignName(TextFormatAlign align) {
    return ALIGN_NAMES[static_cast<size_t>(align)];
}

}  // namespace rt
