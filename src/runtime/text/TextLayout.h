#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/display/Rectangle.h"
#include "runtime/text/FormattedText.h"
#include "runtime/text/TextLine.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoLayoutLine PangoLayoutLine;

namespace rt {

// A formatted text shaped by Pango into lines, and the questions a text field
// asks of them: text width and height, line count, line boxes, the character
// under a point, where the caret stands, what a selection covers.
//
// Pango breaks and shapes the lines (one layout, left-aligned, wrapped at the
// wrap width when there is one); this class places them itself, because the
// runtime aligns and spaces every paragraph by its own format: each line
// moves right by its paragraph's alignment within the area width, and each
// line's leading follows it. Letter spacing and underline are Pango
// attributes; synthetic bold widens its run by the advance FontSetup gives.
//
// Measures follow the runtime: textHeight runs from the top of the first line
// to the bottom of the last, with the leading between lines but not after
// them (a single line counts its leading); an empty text measures 0 by 0 and
// still has one line, of the empty format's height, for a caret. A line
// break at the very end opens an empty last line, which counts in numLines
// and, for input fields only, in textHeight.
//
// Coordinates are in the text area: the caller adds the field's gutter and
// scroll. Character indices are code points of the formatted text.
class TextLayout {
public:
    // The most characters laid out; the rest of a longer text is kept by its
    // field but not shown, so no text from outside can stall a frame.
    static constexpr size_t MAX_CHARS = 1 << 18;

    struct Options {
        // Lines break at this width when it is above 0.
        double wrapWidth = 0;
        // Every character shows as "*".
        bool password = false;
        // An input field: a closing empty line counts in textHeight.
        bool input = false;
        // The format of an empty text (the field's default format).
        TextFormat emptyFormat = TextFormat::defaults();
    };

    TextLayout(const FormattedText& text, const Options& options);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Moves each line to its paragraph's alignment in an area this wide.
    void alignIn(double areaWidth);

    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }
    size_t numLines() const { return lines_.size(); }
    const std::vector<TextLine>& lines() const { return lines_; }

    // The line at height y (the first above, the last below).
    size_t lineAt(double y) const;
    // The line that shows the character, or where a caret before it stands.
    size_t lineOfChar(size_t index) const;
    // The character drawn under the point, if any.
    std::optional<size_t> charIndexAt(double x, double y) const;
    // The insertion point nearest to the point (where a press puts the caret).
    size_t caretIndexAt(double x, double y) const;
    // The caret before character `index`: a zero-width box of its line's height.
    Rectangle caretRect(size_t index) const;
    // The boxes a selection of [begin, end) covers, one or more per line.
    std::vector<Rectangle> selectionRects(size_t begin, size_t end) const;

    // Draws the lines that reach into [top, bottom) of the text area at their
    // places, the area's origin at the user-space origin.
    void draw(cairo_t* cr, double top = -1e300, double bottom = 1e300) const;
    // The Pango layout, for a renderer that draws it some other way. Its lines
    // stand where Pango put them, not aligned or spaced as lines() says.
    PangoLayout* pangoLayout() const { return layout_; }

private:
    void build(const FormattedText& text, const Options& options);
    void measure(const FormattedText& text, const Options& options);
    size_t charOfByte(size_t byte) const;
    size_t byteOfChar(size_t index) const { return byteOf_[std::min(index, shown_)]; }

    PangoLayout* layout_ = nullptr;
    std::vector<PangoLayoutLine*> pangoLines_;
    std::vector<TextLine> lines_;
    std::vector<TextFormatAlign> aligns_;
    // Byte offset in the layout's UTF-8 of each shown character, and of the end.
    std::vector<size_t> byteOf_;
    size_t shown_ = 0;
    double textWidth_ = 0;
    double textHeight_ = 0;
};

}  // namespace rt
