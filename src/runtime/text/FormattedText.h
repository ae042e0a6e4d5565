#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextFormat.h"
#include "runtime/text/TextRun.h"

namespace rt {

// The content of a text field: characters (code points) and the runs of
// complete formats that cover them, what the HTML subset parses into and what
// a layout is built from. "\n" ends a paragraph; a paragraph's alignment and
// leading are those of its first character, as in the runtime, so setting
// them on any part of a paragraph sets them on all of it.
//
// The runs always cover the text from 0 to length() without gaps, none is
// empty, and neighbours differ in format.
class FormattedText {
public:
    FormattedText() = default;
    FormattedText(std::u32string text, const TextFormat& format);

    const std::u32string& text() const { return text_; }
    size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    const std::vector<TextRun>& runs() const { return runs_; }

    // The format of the character at `index` (of the last one past the end);
    // `fallback` when there is no text.
    const TextFormat& formatAt(size_t index, const TextFormat& fallback) const;
    // The fields on which every character of [begin, end) agrees.
    TextFormat formatOf(size_t begin, size_t end) const;

    void append(std::u32string_view text, const TextFormat& format);
    // Replaces [begin, end) with `text` in `format` (a complete format).
    void replace(size_t begin, size_t end, std::u32string_view text, const TextFormat& format);
    // Sets the fields that `format` sets on [begin, end); its alignment and
    // leading go to every paragraph the range touches.
    void applyFormat(const TextFormat& format, size_t begin, size_t end);

    // The first character of the paragraph holding `index`, and the index
    // just past its "\n" (or the length).
    size_t paragraphStart(size_t index) const;
    size_t paragraphEnd(size_t index) const;

private:
    // Splits the run that holds `pos` so that a run starts there; returns its index.
    size_t splitAt(size_t pos);
    void overlay(const TextFormat& format, size_t begin, size_t end);
    void normalize();

    std::u32string text_;
    std::vector<TextRun> runs_;
};

}  // namespace rt
