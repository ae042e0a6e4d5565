#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/InteractiveObject.h"
#include "runtime/text/FormattedText.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextRestrict.h"

namespace rt {

class Event;

enum class TextFieldType : uint8_t { Dynamic, Input };
enum class TextFieldAutoSize : uint8_t { None, Left, Center, Right };

// The runtime's TextField: a box of text on the display tree, shown through
// the HTML subset or as plain text, and, as an input field, edited by the
// player while it has the stage's focus.
//
// The box is width x height with a 2-pixel gutter inside each edge; the text
// area is what lies within the gutters, scrolled by whole lines (scrollV,
// from 1) and, for lines that do not wrap, by pixels (scrollH). With autoSize
// the box follows the text after every change: width and height both when
// lines do not wrap, the height alone when they do; the box grows from its
// left edge, its centre or its right edge, moving x to keep that edge.
//
// Indices (caret, selection, ranges of setTextFormat, maxChars) count
// characters as code points. Line breaks are "\n" (a "\r" or "\r\n" given to
// text becomes one). The layout is made again only when something changed,
// and only when asked for.
//
// Editing: an input field takes the focus on a press, where the press puts
// the caret (a drag selects); "textInput" inserts text through restrict and
// maxChars (line breaks only when multiline); keys move the caret (arrows,
// Home, End; Shift extends the selection), delete (Backspace, Delete), break
// lines (Enter, multiline only) and select everything (Ctrl+A). Each edit by
// the player dispatches "change"; changes made by code do not. The field's
// own handlers run after every other listener of the event, so a listener
// that calls preventDefault() keeps the field from acting, and a refused text
// input is reported the same way. A selectable dynamic field takes presses,
// drags and Ctrl+A for its selection but no edits.
//
// The field holds state only; TextFieldPainter draws it from layout(),
// textOrigin() and the box, selection and focus.
class TextField : public InteractiveObject {
public:
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    std::string text() const;
    void setText(std::string_view text);
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    size_t length() const { return content_.length(); }
    const FormattedText& content() const { return content_; }
    // Adds text at the end in the format of the last character.
    void appendText(std::string_view text);
    // Replaces the selection, or [begin, end), with text in the default format.
    void replaceSelectedText(std::string_view text);
    void replaceText(int begin, int end, std::string_view text);

    // What new text is set in; setting merges the fields the format sets.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Both take (-1, -1) for the whole text and (i, -1) for character i.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // The colour of the first character; setting colours the whole text and the default format.
    uint32_t textColor() const;
    void setTextColor(uint32_t color);

    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize autoSize);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool password);
    // The most characters the player can bring the text to; 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int maxChars) { maxChars_ = std::max(0, maxChars); }
    // What the player may type (see TextRestrict); null for anything.
    const std::optional<std::string>& restrict() const { return restrict_.rule(); }
    void setRestrict(std::optional<std::string> rule) { restrict_ = TextRestrict(std::move(rule)); }

    bool border() const { return border_; }
    void setBorder(bool border);
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t color);
    bool background() const { return background_; }
    void setBackground(bool background);
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t color);

    // Setting the width or height sets the box, not the scale.
    void setWidth(double width) override;
    void setHeight(double height) override;
    // The box in the field's own coordinates, before any scale.
    double boxWidth() const { return width_; }
    double boxHeight() const { return height_; }
    double textWidth() const { return layout().textWidth(); }
    double textHeight() const { return layout().textHeight(); }
    int numLines() const { return static_cast<int>(layout().numLines()); }

    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    double scrollH() const;
    void setScrollH(double pixels);
    double maxScrollH() const;

    int caretIndex() const { return static_cast<int>(caret_); }
    int selectionBeginIndex() const { return static_cast<int>(std::min(anchor_, caret_)); }
    int selectionEndIndex() const { return static_cast<int>(std::max(anchor_, caret_)); }
    // The caret ends at `end`; both are clamped to the text.
    void setSelection(int begin, int end);
    void selectAll() { setSelection(0, static_cast<int>(length())); }

    // The text of a line, with its closing line break; empty past the last line.
    std::string getLineText(int line) const;
    int getLineOffset(int line) const;
    int getLineLength(int line) const;
    int getLineIndexOfChar(int index) const;
    // Points in the field's own coordinates; -1 when no character or line is there.
    int getCharIndexAtPoint(double x, double y) const;
    int getLineIndexAtPoint(double x, double y) const;
    // The line's box and metrics in the text area (-1 for a line that does not exist).
    std::optional<TextLine> getLineMetrics(int line) const;

    bool takesFocusOnPress() const override { return type_ == TextFieldType::Input; }
    bool hasFocus() const { return focused_; }

    // The laid-out text, made now if a change is pending.
    const TextLayout& layout() const;
    // The text area's offset in the field: the gutter less the scroll.
    Point textOrigin() const;

protected:
    Rectangle contentBounds(bool withStrokes) const override;

private:
    void contentChanged();
    void applyAutoSize();
    void clampScroll() const;
    void keepCaretVisible();
    double areaWidth() const { return std::max(0.0, width_ - 2 * GUTTER); }
    double areaHeight() const { return std::max(0.0, height_ - 2 * GUTTER); }
    double lineTop(int scrollV) const;
    std::u32string normalized(std::string_view text) const;

    void placeCaret(size_t caret, bool extend);
    // What the player typed or pasted, through restrict and maxChars; true when any went in.
    bool insertTyped(std::u32string text);
    void eraseTyped(size_t begin, size_t end);
    void dispatchChange();

    void onKeyDown(Event& e);
    void onTextInput(Event& e);
    void onMouseDown(Event& e);
    void onMouseMove(Event& e);
    void onMouseUp(Event& e);
    void onMouseWheel(Event& e);
    void onFocusIn(Event& e);
    void onFocusOut(Event& e);

    FormattedText content_;
    TextFormat defaultFormat_;
    TextFieldType type_ = TextFieldType::Dynamic;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool selectable_ = true;
    bool multiline_ = false;
    bool wordWrap_ = false;
    bool password_ = false;
    bool border_ = false;
    bool background_ = false;
    uint32_t borderColor_ = 0x000000;
    uint32_t backgroundColor_ = 0xFFFFFF;
    int maxChars_ = 0;
    TextRestrict restrict_;
    double width_ = 100;
    double height_ = 100;
    // Clamped to the text whenever the layout is made again.
    mutable int scrollV_ = 1;
    mutable double scrollH_ = 0;
    size_t anchor_ = 0;
    size_t caret_ = 0;
    bool focused_ = false;
    bool dragging_ = false;
    mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace rt
