/*
 * Lays formatted text out with Pango and keeps its own list of measured lines. The constructor
 * runs build(), which makes the Pango layout and the table from characters to bytes, and then
 * measure(), which stacks the lines from top to bottom. alignIn() afterwards sets each line's x,
 * which the hit tests, caret, selection and drawing all add in. Callers speak in character indices
 * and pixels, Pango in UTF-8 bytes and its own units, and the conversions between them happen
 * here.
 */
#include "runtime/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/text/FontSetup.h"
#include "runtime/text/Utf8.h"

namespace rt {

namespace {

// Bounds on what a format may ask of Pango, whose units are 1/1024 px in an
// int: no size, spacing or wrap width from markup can overflow them.
constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 256;
constexpr double MAX_SPACING = 256;
// Leading is not handed to Pango; measure() adds it between the lines itself.
constexpr double MAX_LEADING = 1024;
// 1048576 px make 2^30 Pango units, which still fit an int.
constexpr double MAX_WRAP = 1 << 20;

// A NaN would pass through std::clamp unchanged, and rounding it to an integer has no defined
// result, so it becomes the lower bound.
double clampFinite(double v, double lo, double hi) {
    return std::isnan(v) ? lo : std::clamp(v, lo, hi);
}
// Saturates: a point far outside any line still names its first or last place.
int pangoUnits(double px) {
    // With 1024 units to the pixel this is 2097150 px, so the product stays within an int after
    // rounding.
    constexpr double LIMIT = static_cast<double>(std::numeric_limits<int>::max() / PANGO_SCALE - 1);
    return static_cast<int>(std::lround(clampFinite(px, -LIMIT, LIMIT) * PANGO_SCALE));
}
double pixels(int units) {
    return static_cast<double>(units) / PANGO_SCALE;
}

double sizeOf(const TextFormat& f) {
    return clampFinite(f.size.value_or(12), MIN_SIZE, MAX_SIZE);
}

// The caller owns the description and must free it. The size is set as absolute, so it is taken as
// pixels and not scaled as points would be.
PangoFontDescription* describe(const TextFormat& f) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, f.font.value_or("").c_str());
    pango_font_description_set_absolute_size(desc, pangoUnits(sizeOf(f)));
    pango_font_description_set_weight(desc, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc,
                                     f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return desc;
}

// Begin and end are byte offsets into the UTF-8 text, end excluded. The list takes ownership of
// the attribute, so callers must not free it.
void addAttribute(PangoAttrList* list, PangoAttribute* attr, size_t begin, size_t end) {
    attr->start_index = static_cast<guint>(begin);
    attr->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attr);
}

}  // namespace

// The order matters: measure() reads the layout, the byte table and the shown length that build()
// sets.
TextLayout::TextLayout(const FormattedText& text, const Options& options) {
    build(text, options);
    measure(text, options);
}

// The entries of pangoLines_ belong to this layout and go with it, so they are not released on
// their own.
TextLayout::~TextLayout() {
    if (layout_) g_object_unref(layout_);
}

// Shows at most MAX_CHARS characters. byteOf_ gets one entry more than that, for the end of the
// text: "aéb" gives 0, 1, 3, 4, since é takes two bytes.
void TextLayout::build(const FormattedText& text, const Options& options) {
    shown_ = std::min(text.length(), MAX_CHARS);
    std::string utf8;
    utf8.reserve(shown_);
    byteOf_.resize(shown_ + 1);
    const std::u32string& chars = text.text();
    for (size_t i = 0; i < shown_; ++i) {
        byteOf_[i] = utf8.size();
        char32_t c = chars[i];
        // Line breaks stay as they are, so a password keeps its lines.
        if (options.password && c != U'\n') {
            c = U'*';
        } else if (c == 0) {
            c = 0xFFFD;  // Pango would end the text at a NUL
        }
        Utf8::append(utf8, c);
    }
    byteOf_[shown_] = utf8.size();

    layout_ = pango_layout_new(FontSetup::context());
    // The base font gives an empty text, which has no characters for a run to style, a line height
    // and so a caret height.
    PangoFontDescription* base = describe(options.emptyFormat);
    pango_layout_set_font_description(layout_, base);
    pango_font_description_free(base);

    PangoAttrList* attrs = pango_attr_list_new();
    for (const TextRun& run : text.runs()) {
        // byteOf_ ends at shown_, so a run beyond the cut cannot be looked up; a run that crosses
        // it is shortened by the min below.
        if (run.begin >= shown_) break;
        size_t b = byteOf_[run.begin];
        size_t e = byteOf_[std::min(run.end, shown_)];
        const TextFormat& f = run.format;
        PangoFontDescription* desc = describe(f);
        addAttribute(attrs, pango_attr_font_desc_new(desc), b, e);
        pango_font_description_free(desc);
        uint32_t rgb = f.color.value_or(0);
        // Multiplying by 257 spreads 8 bits over Pango's 16: 0xFF becomes 0xFFFF and 0 stays 0.
        addAttribute(attrs,
                     pango_attr_foreground_new(static_cast<guint16>(((rgb >> 16) & 0xFF) * 257),
                                               static_cast<guint16>(((rgb >> 8) & 0xFF) * 257),
                                               static_cast<guint16>((rgb & 0xFF) * 257)),
                     b, e);
        if (f.underline.value_or(false))
            addAttribute(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), b, e);
        double spacing = clampFinite(f.letterSpacing.value_or(0), -MAX_SPACING, MAX_SPACING);
        // The extra width for bold joins the letter spacing in one attribute, because two of the
        // same kind over one range would not add up.
        if (f.bold.value_or(false))
            spacing += FontSetup::syntheticBoldAdvance(f.font.value_or(""), sizeOf(f));
        if (spacing != 0) addAttribute(attrs, pango_attr_letter_spacing_new(pangoUnits(spacing)), b, e);
    }
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);

    // A width of 0 or less leaves the lines unwrapped. When wrapping, a word too wide for the line
    // is broken between characters.
    if (options.wrapWidth > 0) {
        pango_layout_set_width(layout_, pangoUnits(std::clamp(options.wrapWidth, 1.0, MAX_WRAP)));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
}

void TextLayout::measure(const FormattedText& text, const Options& options) {
    double y = 0;
    for (GSList* l = pango_layout_get_lines_readonly(layout_); l; l = l->next) {
        auto* pl = static_cast<PangoLayoutLine*>(l->data);
        PangoRectangle logical;
        pango_layout_line_get_extents(pl, nullptr, &logical);
        TextLine line;
        line.begin = charOfByte(static_cast<size_t>(pl->start_index));
        line.end = charOfByte(static_cast<size_t>(pl->start_index + pl->length));
        line.width = pixels(logical.width);
        line.ascent = pixels(-logical.y);
        // The logical rectangle is relative to the baseline, with y negative above it: y = -9 and
        // height = 12 give an ascent of 9 and a descent of 3.
        line.descent = pixels(logical.height + logical.y);
        const TextFormat& own = text.formatAt(line.begin, options.emptyFormat);
        line.leading = clampFinite(own.leading.value_or(0), -MAX_LEADING, MAX_LEADING);
        line.y = y;
        y += line.height() + line.leading;
        // Leading comes from the line's own first character, but alignment from the paragraph's,
        // so wrapped lines align like the line that starts the paragraph.
        const TextFormat& paragraph = text.formatAt(text.paragraphStart(line.begin), options.emptyFormat);
        aligns_.push_back(paragraph.align.value_or(TextFormatAlign::Left));
        pangoLines_.push_back(pl);
        lines_.push_back(line);
        textWidth_ = std::max(textWidth_, line.width);
    }

    // A text ending in a line break has an empty line after it. That line stays in lines_, where a
    // caret can stand on it, but adds to the text height only for an input field.
    size_t counted = lines_.size();
    bool closingEmptyLine = shown_ > 0 && text.text()[shown_ - 1] == U'\n' && counted > 1;
    if (closingEmptyLine && !options.input) --counted;
    if (shown_ == 0 || counted == 0) {
        textHeight_ = 0;
    } else {
        const TextLine& last = lines_[counted - 1];
        // Leading after the last line counts only when a single line is counted: with 12-pixel
        // lines and a leading of 2, one line is 14 high and two are 26.
        textHeight_ = last.y + last.height() + (counted == 1 ? last.leading : 0);
    }
}

// Changes only x, so it can run again for another width without a new layout. In an area of 100, a
// line of 60 starts at 20 when centred and at 40 when set right; a line wider than the area starts
// at 0.
void TextLayout::alignIn(double areaWidth) {
    for (size_t i = 0; i < lines_.size(); ++i) {
        double room = std::max(0.0, areaWidth - lines_[i].width);
        switch (aligns_[i]) {
            case TextFormatAlign::Center:
                lines_[i].x = room / 2;
                break;
            case TextFormatAlign::Right:
                lines_[i].x = room;
                break;
            default:
                lines_[i].x = 0;
                break;
        }
    }
}

// A byte inside a character gives the next character: with offsets 0, 1, 3, 4, byte 2 gives
// character 2.
size_t TextLayout::charOfByte(size_t byte) const {
    auto it = std::lower_bound(byteOf_.begin(), byteOf_.end(), byte);
    return static_cast<size_t>(it - byteOf_.begin());
}

// Points above the text give the first line and points below it the last. The gap made by positive
// leading belongs to the line above.
size_t TextLayout::lineAt(double y) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& l = lines_[i];
        if (y < l.y + l.height() + std::max(0.0, l.leading)) return i;
    }
    return lines_.empty() ? 0 : lines_.size() - 1;
}

size_t TextLayout::lineOfChar(size_t index) const {
    auto it = std::upper_bound(lines_.begin(), lines_.end(), index,
                               [](size_t i, const TextLine& l) { return i < l.begin; });
    return it == lines_.begin() ? 0 : static_cast<size_t>(it - lines_.begin()) - 1;
}

// A strict hit test, unlike caretIndexAt(): points in the leading, beside a line or on an empty
// line find nothing. It names the character under the point, whichever half was hit, so trailing
// is ignored.
std::optional<size_t> TextLayout::charIndexAt(double x, double y) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& l = lines_[i];
        if (y < l.y || y >= l.y + l.height() || x < l.x || x >= l.x + l.width || l.begin >= l.end) continue;
        int index = 0;
        int trailing = 0;
        pango_layout_line_x_to_index(pangoLines_[i], pangoUnits(x - l.x), &index, &trailing);
        size_t c = charOfByte(static_cast<size_t>(index));
        if (c < l.end) return c;
    }
    return std::nullopt;
}

size_t TextLayout::caretIndexAt(double x, double y) const {
    if (lines_.empty()) return 0;
    size_t i = lineAt(y);
    const TextLine& l = lines_[i];
    int index = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(pangoLines_[i], pangoUnits(x - l.x), &index, &trailing);
    // Trailing is above 0 when the point is on the far half of a character, which puts the caret
    // after it: the far half of character 4 gives 5. The clamp below keeps the caret on the line
    // that was hit.
    size_t c = charOfByte(static_cast<size_t>(index)) + static_cast<size_t>(std::max(trailing, 0));
    return std::clamp(c, l.begin, l.end);
}

Rectangle TextLayout::caretRect(size_t index) const {
    if (lines_.empty()) return {};
    size_t i = lineOfChar(index);
    const TextLine& l = lines_[i];
    index = std::clamp(index, l.begin, l.end);
    int x = 0;
    // FALSE asks for the leading edge of the character, which is where a caret before it stands.
    pango_layout_line_index_to_x(pangoLines_[i], static_cast<int>(byteOfChar(index)), FALSE, &x);
    return {l.x + pixels(x), l.y, 0, l.height()};
}

std::vector<Rectangle> TextLayout::selectionRects(size_t begin, size_t end) const {
    std::vector<Rectangle> out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& l = lines_[i];
        // Cut to the line first, as Pango would carry a range running over the line's ends out to
        // the layout's edge.
        size_t b = std::max(begin, l.begin);
        size_t e = std::min(end, l.end);
        if (b >= e) continue;
        int* ranges = nullptr;
        int count = 0;
        pango_layout_line_get_x_ranges(pangoLines_[i], static_cast<int>(byteOfChar(b)),
                                       static_cast<int>(byteOfChar(e)), &ranges, &count);
        // Text of mixed direction can split one stretch of characters into several ranges, each a
        // pair of start and end x. The array is ours to free, even when the count is 0.
        for (int r = 0; r < count; ++r) {
            double x0 = pixels(ranges[2 * r]);
            double x1 = pixels(ranges[2 * r + 1]);
            out.emplace_back(l.x + x0, l.y, x1 - x0, l.height());
        }
        g_free(ranges);
    }
    return out;
}

void TextLayout::draw(cairo_t* cr, double top, double bottom) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& l = lines_[i];
        // Only lines wholly outside the band are skipped; one that is partly visible is drawn
        // whole and left to the caller's clip.
        if (l.y + l.height() <= top || l.y >= bottom) continue;
        // Pango draws a line from its baseline, hence the ascent added to the line's top.
        cairo_move_to(cr, l.x, l.y + l.ascent);
        pango_cairo_show_layout_line(cr, pangoLines_[i]);
    }
}

}  // namespace rt
