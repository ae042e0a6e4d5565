/*
 * Keeps a field's text, selection and scroll position and changes them from code or from user
 * input. Changes to content_ end in contentChanged(), which drops the cached layout, pulls the
 * selection back into range and resizes an auto-sizing field; layout() builds a new layout when
 * one is next needed. Typing and deleting go through insertTyped() and eraseTyped(), which also
 * scroll to the caret and dispatch CHANGE; the setters dispatch none. Line and point queries read
 * the same layout, shifted by textOrigin() where a point is involved.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/display/Event.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextEvent.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/Utf8.h"

namespace rt {

namespace {

// The runtime's key codes of the editing keys.
constexpr uint32_t KEY_BACKSPACE = 8;
constexpr uint32_t KEY_ENTER = 13;
constexpr uint32_t KEY_END = 35;
constexpr uint32_t KEY_HOME = 36;
constexpr uint32_t KEY_LEFT = 37;
constexpr uint32_t KEY_UP = 38;
constexpr uint32_t KEY_RIGHT = 39;
constexpr uint32_t KEY_DOWN = 40;
constexpr uint32_t KEY_DELETE = 46;
constexpr uint32_t KEY_A = 65;

// The field acts on its own events after every other listener has had them.
constexpr int LAST = std::numeric_limits<int>::min();

// -1 stands for "from the start" / "to the end" as the runtime's ranges have it.
std::pair<size_t, size_t> rangeOf(int begin, int end, size_t length) {
    // Two negative numbers mean the whole text, but a negative end beside a real begin means one
    // character: (3, -1) in a text of 10 is 3 to 4.
    if (begin < 0 && end < 0) return {0, length};
    size_t b = std::min(static_cast<size_t>(std::max(begin, 0)), length);
    size_t e = end < 0 ? b + 1 : static_cast<size_t>(end);
    return {b, std::clamp(e, b, length)};
}

}  // namespace

// LAST puts these handlers behind other listeners, and onKeyDown and onTextInput check
// isDefaultPrevented() so that a listener can veto them. The mouse and focus handlers make no such
// check.
TextField::TextField() : defaultFormat_(TextFormat::defaults()) {
    addEventListener(KeyboardEvent::KEY_DOWN, eventListener(this, &TextField::onKeyDown), false, LAST);
    addEventListener(TextEvent::TEXT_INPUT, eventListener(this, &TextField::onTextInput), false, LAST);
    addEventListener(MouseEvent::MOUSE_DOWN, eventListener(this, &TextField::onMouseDown), false, LAST);
    addEventListener(MouseEvent::MOUSE_MOVE, eventListener(this, &TextField::onMouseMove), false, LAST);
    addEventListener(MouseEvent::MOUSE_UP, eventListener(this, &TextField::onMouseUp), false, LAST);
    addEventListener(MouseEvent::MOUSE_WHEEL, eventListener(this, &TextField::onMouseWheel), false, LAST);
    addEventListener(FocusEvent::FOCUS_IN, eventListener(this, &TextField::onFocusIn), false, LAST);
    addEventListener(FocusEvent::FOCUS_OUT, eventListener(this, &TextField::onFocusOut), false, LAST);
}

TextField::~TextField() = default;

// --- content -------------------------------------------------------------

std::u32string TextField::normalized(std::string_view text) const {
    std::u32string chars = Utf8::decode(text);
    std::u32string out;
    out.reserve(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'\r') {
            out.push_back(U'\n');
            if (i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
        } else {
            out.push_back(chars[i]);
        }
    }
    return out;
}

std::string TextField::text() const {
    return Utf8::encode(content_.text());
}

void TextField::setText(std::string_view text) {
    content_ = FormattedText(normalized(text), defaultFormat_);
    anchor_ = caret_ = content_.length();
    contentChanged();
}

std::string TextField::htmlText() const {
    return HtmlText::write(content_);
}

void TextField::setHtmlText(std::string_view html) {
    content_ = HtmlText::parse(html, defaultFormat_, multiline_);
    anchor_ = caret_ = content_.length();
    contentChanged();
}

void TextField::appendText(std::string_view text) {
    std::u32string chars = normalized(text);
    if (chars.empty()) return;
    // New text continues in the format that formatAt() gives for the end of the old. The selection
    // is left alone, unlike in setText() and replaceText().
    content_.append(chars, content_.formatAt(content_.length(), defaultFormat_));
    contentChanged();
}

void TextField::replaceSelectedText(std::string_view text) {
    replaceText(selectionBeginIndex(), selectionEndIndex(), text);
}

void TextField::replaceText(int begin, int end, std::string_view text) {
    // max() turns negative arguments into 0 before rangeOf() could take them for its whole-text or
    // one-character cases: replaceText(-1, -1, s) inserts s at the start.
    auto [b, e] = rangeOf(std::max(begin, 0), std::max(end, 0), length());
    std::u32string chars = normalized(text);
    content_.replace(b, e, chars, defaultFormat_);
    anchor_ = caret_ = b + chars.size();
    contentChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_ = defaultFormat_.mergedWith(format);
    // An empty field measures its caret line in the default format.
    if (content_.empty()) contentChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    if (content_.empty()) return defaultFormat_;
    auto [b, e] = rangeOf(begin, end, length());
    return content_.formatOf(b, std::max(e, b + 1));
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    auto [b, e] = rangeOf(begin, end, length());
    if (b >= e) return;
    content_.applyFormat(format, b, e);
    contentChanged();
}

uint32_t TextField::textColor() const {
    return content_.formatAt(0, defaultFormat_).color.value_or(0);
}

void TextField::setTextColor(uint32_t color) {
    TextFormat f;
    f.color = color & 0xFFFFFF;
    // Changes the default too, so text set later has the colour as well, where setTextFormat()
    // touches existing text alone.
    defaultFormat_ = defaultFormat_.mergedWith(f);
    content_.applyFormat(f, 0, length());
    contentChanged();
}

// --- properties ----------------------------------------------------------

void TextField::setType(TextFieldType type) {
    if (type == type_) return;
    type_ = type;
    setNeedsSoftKeyboard(type == TextFieldType::Input);
    // The type is one of the options the layout is built with, so a new type needs a new layout.
    contentChanged();
}

void TextField::setMultiline(bool multiline) {
    if (multiline == multiline_) return;
    multiline_ = multiline;
    contentChanged();
}

void TextField::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    contentChanged();
}

void TextField::setAutoSize(TextFieldAutoSize autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    contentChanged();
}

void TextField::setDisplayAsPassword(bool password) {
    if (password == password_) return;
    password_ = password;
    contentChanged();
}

void TextField::setBorder(bool border) {
    if (border == border_) return;
    invalidate();
    border_ = border;
}

void TextField::setBorderColor(uint32_t color) {
    invalidate();
    borderColor_ = color & 0xFFFFFF;
}

void TextField::setBackground(bool background) {
    if (background == background_) return;
    invalidate();
    background_ = background;
}

void TextField::setBackgroundColor(uint32_t color) {
    invalidate();
    backgroundColor_ = color & 0xFFFFFF;
}

void TextField::setWidth(double width) {
    if (!std::isfinite(width)) return;
    // width_ is in the field's own units, the argument in its parent's: 100 at a scale of 2 stores
    // 50. The sign of the scale is dropped for mirrored fields, and at scale 0 the number is
    // stored as it is.
    double scale = std::fabs(scaleX());
    width = std::max(0.0, scale > 0 ? width / scale : width);
    if (width == width_) return;
    // Called while contentBounds() still gives the old size. With auto-size on and no word wrap,
    // contentChanged() then replaces the width by the measured one.
    invalidate();
    width_ = width;
    contentChanged();
}

void TextField::setHeight(double height) {
    if (!std::isfinite(height)) return;
    double scale = std::fabs(scaleY());
    height = std::max(0.0, scale > 0 ? height / scale : height);
    if (height == height_) return;
    invalidate();
    height_ = height;
    contentChanged();
}

Rectangle TextField::contentBounds(bool) const {
    return {0, 0, width_, height_};
}

// --- layout and scrolling -----------------------------------------------

const TextLayout& TextField::layout() const {
    if (!layout_) {
        TextLayout::Options o;
        // 0 asks for no wrapping, so a wrapping field with no room left still asks for at least 1.
        o.wrapWidth = wordWrap_ ? std::max(1.0, areaWidth()) : 0;
        o.password = password_;
        o.input = type_ == TextFieldType::Input;
        o.emptyFormat = defaultFormat_;
        // layout_ must be set before clampScroll(), which calls layout() again through
        // maxScrollV(); with layout_ still null that would recurse without end.
        layout_ = std::make_unique<TextLayout>(content_, o);
        layout_->alignIn(areaWidth());
        clampScroll();
    }
    return *layout_;
}

void TextField::contentChanged() {
    invalidate();
    layout_.reset();
    // New content can be shorter than the old, so the selection is cut to fit. With auto-size on,
    // applyAutoSize() builds the new layout at once; otherwise that waits for the next layout()
    // call.
    anchor_ = std::min(anchor_, length());
    caret_ = std::min(caret_, length());
    applyAutoSize();
}

void TextField::applyAutoSize() {
    if (autoSize_ == TextFieldAutoSize::None) return;
    const TextLayout& l = layout();
    // The width follows the text only without word wrap; with it, the width is given and the lines
    // are broken to fit.
    if (!wordWrap_) {
        double old = width_;
        width_ = l.textWidth() + 2 * GUTTER;
        // The growth in the parent's units, as x is. From 50 to 70 at scale 1, Center moves the
        // field 10 to the left and Right moves it 20, so the middle or the right edge stays put.
        double grown = (width_ - old) * scaleX();
        if (autoSize_ == TextFieldAutoSize::Center) setX(x() - grown / 2);
        if (autoSize_ == TextFieldAutoSize::Right) setX(x() - grown);
        // The lines were aligned for the old width, so they are aligned again for the new one.
        layout_->alignIn(areaWidth());
    }
    height_ = l.textHeight() + 2 * GUTTER;
    clampScroll();
}

double TextField::lineTop(int scrollV) const {
    const auto& lines = layout().lines();
    if (lines.empty()) return 0;
    return lines[std::clamp<size_t>(static_cast<size_t>(std::max(scrollV, 1)) - 1, 0, lines.size() - 1)].y;
}

int TextField::maxScrollV() const {
    const auto& lines = layout().lines();
    if (lines.empty()) return 1;
    double bottom = lines.back().y + lines.back().height();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (bottom - lines[i].y <= areaHeight()) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(lines.size());
}

int TextField::bottomScrollV() const {
    const auto& lines = layout().lines();
    double limit = lineTop(scrollV_) + areaHeight();
    // The top line counts even when it is taller than the area. The loop begins with the line
    // after it, since lines count from 1 and indexes from 0, and stops at the first line the lower
    // edge cuts off.
    int bottom = scrollV_;
    for (size_t i = static_cast<size_t>(scrollV_); i < lines.size(); ++i) {
        if (lines[i].y + lines[i].height() > limit) break;
        bottom = static_cast<int>(i) + 1;
    }
    return bottom;
}

void TextField::setScrollV(int line) {
    line = std::clamp(line, 1, maxScrollV());
    if (line == scrollV_) return;
    invalidate();
    scrollV_ = line;
}

double TextField::maxScrollH() const {
    if (wordWrap_) return 0;
    // Rounded up to a whole pixel so that the end of the text can be reached: 100.3 of text in an
    // area of 80 gives 21.
    return std::max(0.0, std::ceil(layout().textWidth() - areaWidth()));
}

void TextField::setScrollH(double pixels) {
    if (!std::isfinite(pixels)) return;
    pixels = std::clamp(pixels, 0.0, maxScrollH());
    if (pixels == scrollH_) return;
    invalidate();
    scrollH_ = pixels;
}

int TextField::scrollV() const {
    // Called for its side effect: building a layout clamps the scroll position, which may be out
    // of range after a change to the text.
    layout();
    return scrollV_;
}

double TextField::scrollH() const {
    layout();
    return scrollH_;
}

void TextField::clampScroll() const {
    scrollV_ = std::clamp(scrollV_, 1, maxScrollV());
    scrollH_ = std::clamp(scrollH_, 0.0, maxScrollH());
}

void TextField::keepCaretVisible() {
    Rectangle caret = layout().caretRect(caret_);
    size_t line = layout().lineOfChar(caret_);
    int wanted = static_cast<int>(line) + 1;
    // A caret above the view makes its line the top one; a caret below is reached a line at a
    // time. The maxScrollV() check ends the loop when the caret's line cannot be shown in full.
    if (wanted < scrollV_) {
        setScrollV(wanted);
    } else {
        while (scrollV_ < maxScrollV() && wanted > bottomScrollV()) setScrollV(scrollV_ + 1);
    }
    if (caret.x < scrollH_) setScrollH(caret.x);
    if (caret.x > scrollH_ + areaWidth()) setScrollH(caret.x - areaWidth());
}

Point TextField::textOrigin() const {
    // scrollV() rather than scrollV_ brings the layout up to date, which also clamps scrollH_
    // before the next line reads it. The result is where the layout's zero point lies in the
    // field; the hit tests subtract it from a point.
    double top = lineTop(scrollV());
    return {GUTTER - scrollH_, GUTTER - top};
}

// --- selection and lines ---------------------------------------------------

void TextField::setSelection(int begin, int end) {
    size_t b = std::min(static_cast<size_t>(std::max(begin, 0)), length());
    size_t e = std::min(static_cast<size_t>(std::max(end, 0)), length());
    if (b == anchor_ && e == caret_) return;
    invalidate();
    // begin may lie after end; the caret then stands before the anchor.
    anchor_ = b;
    caret_ = e;
}

std::string TextField::getLineText(int line) const {
    int offset = getLineOffset(line);
    if (offset < 0) return {};
    return Utf8::encode(
        content_.text().substr(static_cast<size_t>(offset), static_cast<size_t>(getLineLength(line))));
}

int TextField::getLineOffset(int line) const {
    auto metrics = getLineMetrics(line);
    return metrics ? static_cast<int>(metrics->begin) : -1;
}

// A line's length counts the line break that ends it, as its text does.
int TextField::getLineLength(int line) const {
    auto metrics = getLineMetrics(line);
    if (!metrics) return -1;
    bool broken = metrics->end < length() && content_.text()[metrics->end] == U'\n';
    return static_cast<int>(metrics->end - metrics->begin) + (broken ? 1 : 0);
}

int TextField::getLineIndexOfChar(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= length()) return -1;
    return static_cast<int>(layout().lineOfChar(static_cast<size_t>(index)));
}

int TextField::getCharIndexAtPoint(double x, double y) const {
    Point o = textOrigin();
    auto index = layout().charIndexAt(x - o.x, y - o.y);
    return index ? static_cast<int>(*index) : -1;
}

int TextField::getLineIndexAtPoint(double x, double y) const {
    Point o = textOrigin();
    const auto& lines = layout().lines();
    double ay = y - o.y;
    if (x < 0 || x >= width_ || lines.empty() || ay < 0) return -1;
    size_t i = layout().lineAt(ay);
    // The whole width of the field counts, even beside a short line. Positive leading belongs to
    // the line above it; below the last line the answer is -1.
    return ay < lines[i].y + lines[i].height() + std::max(0.0, lines[i].leading) ? static_cast<int>(i) : -1;
}

std::optional<TextLine> TextField::getLineMetrics(int line) const {
    const auto& lines = layout().lines();
    if (line < 0 || static_cast<size_t>(line) >= lines.size()) return std::nullopt;
    return lines[static_cast<size_t>(line)];
}

// --- editing -------------------------------------------------------------

void TextField::placeCaret(size_t caret, bool extend) {
    // Callers may pass a place past the end, as the right arrow does at the end of the text.
    caret = std::min(caret, length());
    invalidate();
    caret_ = caret;
    if (!extend) anchor_ = caret;
    keepCaretVisible();
}

bool TextField::insertTyped(std::u32string text) {
    // A line break is judged by multiline_ alone and not by restrict_; the other control
    // characters, tab included, are dropped.
    std::erase_if(text, [this](char32_t c) {
        if (c == U'\n') return !multiline_;
        return c < 0x20 || c == 0x7F || !restrict_.allows(c);
    });
    size_t begin = static_cast<size_t>(selectionBeginIndex());
    size_t end = static_cast<size_t>(selectionEndIndex());
    if (maxChars_ > 0) {
        // Selected text is about to go, so it makes room: with a limit of 10, 9 characters and 3
        // of them selected, 4 can come in. Text already over the limit leaves room 0 instead of a
        // difference that wraps around.
        size_t kept = length() - (end - begin);
        size_t room = static_cast<size_t>(maxChars_) > kept ? static_cast<size_t>(maxChars_) - kept : 0;
        if (text.size() > room) text.resize(room);
    }
    // With nothing left to insert, the selection stays as it was and onTextInput() marks the event
    // as prevented.
    if (text.empty()) return false;
    content_.replace(begin, end, text, defaultFormat_);
    anchor_ = caret_ = begin + text.size();
    contentChanged();
    keepCaretVisible();
    // Comes last because listeners run inside this call and may read or change the field.
    dispatchChange();
    return true;
}

void TextField::eraseTyped(size_t begin, size_t end) {
    // Backspace at the start and Delete at the end of the text arrive here as empty ranges and
    // dispatch no CHANGE.
    if (begin >= end) return;
    content_.replace(begin, end, U"", defaultFormat_);
    anchor_ = caret_ = begin;
    contentChanged();
    keepCaretVisible();
    dispatchChange();
}

void TextField::dispatchChange() {
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

void TextField::onTextInput(Event& e) {
    auto* input = e.as<TextEvent>();
    if (!input || e.isDefaultPrevented()) return;
    if (type_ != TextFieldType::Input || !insertTyped(normalized(input->text))) e.preventDefault();
}

void TextField::onKeyDown(Event& e) {
    auto* key = e.as<KeyboardEvent>();
    if (!key || e.isDefaultPrevented()) return;
    bool editable = type_ == TextFieldType::Input;
    if (!editable && !selectable_) return;
    size_t begin = static_cast<size_t>(selectionBeginIndex());
    size_t end = static_cast<size_t>(selectionEndIndex());
    // l and line refer to the current layout, which insertTyped() and eraseTyped() throw away, so
    // nothing here may read them after such a call.
    const TextLayout& l = layout();
    const TextLine& line = l.lines()[l.lineOfChar(caret_)];
    switch (key->keyCode) {
        case KEY_LEFT:
            // Without shift a selection collapses to its left edge, and the caret takes no further
            // step.
            placeCaret(begin < end && !key->shiftKey ? begin : (caret_ > 0 ? caret_ - 1 : 0), key->shiftKey);
            break;
        case KEY_RIGHT:
            placeCaret(begin < end && !key->shiftKey ? end : caret_ + 1, key->shiftKey);
            break;
        case KEY_UP:
        case KEY_DOWN: {
            size_t i = l.lineOfChar(caret_);
            bool up = key->keyCode == KEY_UP;
            if ((up && i == 0) || (!up && i + 1 >= l.numLines())) {
                placeCaret(up ? 0 : length(), key->shiftKey);
                break;
            }
            const TextLine& to = l.lines()[up ? i - 1 : i + 1];
            // Keeps the caret's x and aims at the middle of the target line, clear of its edges.
            placeCaret(l.caretIndexAt(l.caretRect(caret_).x, to.y + to.height() / 2), key->shiftKey);
            break;
        }
        case KEY_HOME:
            placeCaret(line.begin, key->shiftKey);
            break;
        case KEY_END:
            placeCaret(line.end, key->shiftKey);
            break;
        case KEY_BACKSPACE:
            if (editable)
                eraseTyped(begin < end ? begin : (caret_ > 0 ? caret_ - 1 : 0), begin < end ? end : caret_);
            break;
        case KEY_DELETE:
            if (editable) eraseTyped(begin, begin < end ? end : std::min(caret_ + 1, length()));
            break;
        case KEY_ENTER:
            if (editable && multiline_) insertTyped(U"\n");
            break;
        case KEY_A:
            if (key->ctrlKey) selectAll();
            break;
        default:
            break;
    }
}

void TextField::onMouseDown(Event& e) {
    auto* mouse = e.as<MouseEvent>();
    if (!mouse || (!selectable_ && type_ != TextFieldType::Input)) return;
    // The stage point is brought into the field's units, then into the layout's. With shift the
    // anchor stays, as in a drag.
    Point local = globalToLocal({mouse->stageX, mouse->stageY});
    Point o = textOrigin();
    placeCaret(layout().caretIndexAt(local.x - o.x, local.y - o.y), mouse->shiftKey);
    dragging_ = true;
}

void TextField::onMouseMove(Event& e) {
    auto* mouse = e.as<MouseEvent>();
    if (!mouse || !dragging_) return;
    // The button was let go without a MOUSE_UP reaching the field, so the drag ends here.
    if (!mouse->buttonDown) {
        dragging_ = false;
        return;
    }
    Point local = globalToLocal({mouse->stageX, mouse->stageY});
    Point o = textOrigin();
    placeCaret(layout().caretIndexAt(local.x - o.x, local.y - o.y), true);
}

void TextField::onMouseUp(Event&) {
    dragging_ = false;
}

void TextField::onMouseWheel(Event& e) {
    auto* mouse = e.as<MouseEvent>();
    if (mouse && mouse->delta != 0) setScrollV(scrollV() - mouse->delta);
}

void TextField::onFocusIn(Event& e) {
    if (e.target() != this) return;
    invalidate();
    focused_ = true;
}

void TextField::onFocusOut(Event& e) {
    if (e.target() != this) return;
    invalidate();
    focused_ = false;
    // Losing the focus ends a drag, so later mouse moves no longer select.
    dragging_ = false;
}

}  // namespace rt
