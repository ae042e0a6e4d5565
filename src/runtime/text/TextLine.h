#pragma once

#include <cstddef>

namespace rt {

// One laid-out line: the characters [begin, end) it shows (a paragraph's
// closing "\n" belongs to no line), and its box in the text area, whose
// origin is the top-left corner inside the field's gutter. The line's
// leading is the space below it, before the next line.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;

    double height() const { return ascent + descent; }
};

}  // namespace rt
