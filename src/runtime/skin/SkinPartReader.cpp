/*
 * Builds a SkinChildDef from one part element: read() fills in what is particular to the kind,
 * then readPlace() and readLook() add what the kinds share. A nested sprite or clip goes back
 * through SkinSymbolReader, so symbols and parts are read recursively over one shared context. The
 * instances met on the way are collected as references, which SkinClassTable later follows to find
 * symbols that contain themselves.
 */
#include "runtime/skin/SkinPartReader.h"

#include <array>
#include <charconv>

#include "runtime/skin/SkinDrawing.h"
#include "runtime/skin/SkinFilterReader.h"
#include "runtime/skin/SkinSymbolReader.h"

namespace rt {

namespace {

// The message in readLook() spells this number out, so the two change together.
constexpr size_t MAX_FILTERS = 8;
constexpr std::string_view DEFAULT_FONT = "STHeitiSC-Medium";

// "normal" must stay first: readPlace() uses index 0 as the default.
constexpr std::array<std::string_view, 14> BLEND_MODES = {
    "normal", "layer",    "multiply", "screen", "lighten", "darken",  "difference",
    "add",    "subtract", "invert",   "alpha",  "erase",   "overlay", "hardlight"};

// The attributes every part takes; each kind adds its own.
constexpr std::array<std::string_view, 13> PLACE_ATTRS = {
    "name",   "x",     "y",       "scaleX",        "scaleY",    "rotation", "width",
    "height", "alpha", "visible", "cacheAsBitmap", "blendMode", "frames"};

// Text of nothing but whitespace becomes empty; the early return is needed because there is then
// no first character to cut from.
std::string trimmed(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

// read() expects an element accepted here and treats any name it has no branch for as a nested
// symbol.
bool SkinPartReader::isPart(std::string_view e) {
    return e == "shape" || e == "text" || e == "bitmap" || e == "instance" || e == "sprite" || e == "clip";
}

SkinChildDef SkinPartReader::read(const SkinAttributes& a, bool inClip,
                                  std::vector<std::pair<std::string, int>>& references) {
    std::string e = a.node().name();
    SkinChildDef child;
    child.line = a.line();
    // Counted as the element is met, so parts written later lie in front. The key taken next is
    // replaced further down if the part is an instance.
    child.order = context_.order++;
    child.placementKey = context_.nextKey();
    if (e == "shape") {
        a.allowOnly(PLACE_ATTRS, {});
        child.kind = SkinChildKind::Shape;
        auto art = std::make_shared<Shape>();
        SkinDrawing drawing(art->graphics());
        for (const XmlNode& n : a.node().children()) {
            // Other children are passed over here and judged by readLook(), which in turn skips
            // the drawing commands. Between them each child is either used or refused.
            if (SkinDrawing::isCommand(n.name())) drawing.draw(context_.attrs(n));
        }
        child.art = std::move(art);
    } else if (e == "text") {
        a.allowOnly(PLACE_ATTRS,
                    {"mouseEnabled", "font",     "size",        "color",         "bold",           "italic",
                     "underline",    "align",    "leading",     "letterSpacing", "html",           "type",
                     "autoSize",     "wordWrap", "multiline",   "selectable",    "password",       "maxChars",
                     "restrict",     "border",   "borderColor", "background",    "backgroundColor"});
        child.kind = SkinChildKind::Text;
        readText(a, child);
    } else if (e == "bitmap" || e == "instance") {
        a.allowOnly(PLACE_ATTRS, {"class", "smoothing", "mouseEnabled", "mouseChildren"});
        child.kind = e == "bitmap" ? SkinChildKind::Bitmap : SkinChildKind::Instance;
        child.className = a.required("class");
        child.smoothing = a.flag("smoothing", false);
        // An instance is matched by its class, so the same class on the next frame can be
        // recognised as the same placement. Only instances are noted as references; the line goes
        // along for the message about a cycle.
        if (child.kind == SkinChildKind::Instance) {
            child.placementKey = child.className;
            references.emplace_back(child.className, a.line());
        }
    } else {
        a.allowOnly(PLACE_ATTRS, {"base", "totalFrames", "mouseEnabled", "mouseChildren"});
        child.kind = SkinChildKind::Inline;
        // Raised before going deeper, which bounds the recursion. A fault inside skips the
        // decrement below, but it also ends the whole read, and the context with it.
        if (++context_.nesting > SkinReadContext::MAX_NESTING) a.fail("is nested more than 16 deep");
        child.symbol = SkinSymbolReader(context_).read(a, "", a.text("base"), true);
        --context_.nesting;
        // A nested symbol has no class name to be looked up by, so its references are passed to
        // the symbol around it. If class A holds an inline sprite that holds an instance of A, A
        // itself then lists that reference and the cycle is found.
        const auto& inner = child.symbol->def().references;
        references.insert(references.end(), inner.begin(), inner.end());
    }
    readPlace(a, child, inClip);
    readLook(a, child, child.kind == SkinChildKind::Inline);
    return child;
}

void SkinPartReader::readPlace(const SkinAttributes& a, SkinChildDef& child, bool inClip) {
    child.name = a.text("name");
    child.x = a.number("x", 0);
    child.y = a.number("y", 0);
    child.scaleX = a.number("scaleX", 1);
    child.scaleY = a.number("scaleY", 1);
    child.rotation = a.number("rotation", 0);
    // Left empty when not written, which differs from a size of 0: only a given size makes the
    // part scale to it.
    child.width = a.optionalNumber("width", 0);
    child.height = a.optionalNumber("height", 0);
    child.alpha = a.number("alpha", 1, 0, 1);
    child.visible = a.flag("visible", true);
    child.cacheAsBitmap = a.flag("cacheAsBitmap", false);
    child.blendMode = BLEND_MODES[a.choice("blendMode", BLEND_MODES, 0)];
    // Asked for every kind, though a shape allows neither and a text only the first; allowOnly()
    // has already refused them there. An omitted flag stays unset and is not taken as false.
    child.mouseEnabled = a.optionalFlag("mouseEnabled");
    child.mouseChildren = a.optionalFlag("mouseChildren");
    if (a.has("frames")) {
        if (!inClip) a.fail("is not in a clip, so it has no \"frames\"");
        child.frames = readFrames(a);
    }
}

// Filters and the mask; a nested symbol's other elements are its body.
void SkinPartReader::readLook(const SkinAttributes& a, SkinChildDef& child, bool nested) {
    // Filters and a mask directly inside a nested sprite or clip belong to the part that places
    // it, which is why they are looked for before the nested case skips the rest.
    for (const XmlNode& n : a.node().children()) {
        std::string e = n.name();
        if (SkinFilterReader::isFilter(e)) {
            SkinAttributes f = context_.attrs(n);
            // Tested before adding, so eight filters pass and the ninth fails, on its own line.
            if (child.filters.size() == MAX_FILTERS) f.fail("is one filter too many: a part has at most 8");
            child.filters.push_back(SkinFilterReader::read(f));
        } else if (e == "mask") {
            readMask(context_.attrs(n), child);
        } else if (nested || (child.kind == SkinChildKind::Shape && SkinDrawing::isCommand(e))) {
            continue;
        } else {
            // The error carries the line of the offending child, not that of the part.
            context_.attrs(n).fail("cannot be inside <" + a.node().name() + ">");
        }
    }
}

void SkinPartReader::readMask(const SkinAttributes& a, SkinChildDef& child) {
    if (child.mask) a.fail("is the second mask of its part");
    a.allowOnly({"x", "y"});
    auto mask = std::make_shared<Shape>();
    // The offset moves the mask shape as a whole; its drawing keeps its own coordinates.
    mask->setX(a.number("x", 0));
    mask->setY(a.number("y", 0));
    // Only a mask's area counts, never its colour: its shapes cover where
    // they are drawn even when the skin gives them no fill, or a mask left
    // unfilled would hide its part whole.
    mask->graphics().beginFill(0x000000);
    SkinDrawing drawing(mask->graphics());
    for (const XmlNode& n : a.node().children()) {
        SkinAttributes c = context_.attrs(n);
        if (!SkinDrawing::isCommand(n.name())) c.fail("is no drawing element, which is all a mask holds");
        drawing.draw(c);
    }
    child.mask = std::move(mask);
}

// Some defaults depend on values read earlier, so the order of the reads matters: wordWrap before
// multiline, type before selectable, and the font size before the height.
void SkinPartReader::readText(const SkinAttributes& a, SkinChildDef& child) {
    SkinTextDef t;
    // Whitespace around the text is layout of the library, not text: a part
    // written over several lines, or with filter elements after its text, reads as written.
    t.content = trimmed(a.node().text());
    t.html = a.flag("html", false);
    TextFormat& f = t.format;
    f.font = a.text("font", DEFAULT_FONT);
    f.size = a.number("size", 16, 1, 200);
    f.color = a.color("color", 0xFFFFFF);
    f.bold = a.flag("bold", false);
    f.italic = a.flag("italic", false);
    f.underline = a.flag("underline", false);
    // As with the other casts from choice(), the words must stand in the order of the enum.
    f.align = static_cast<TextFormatAlign>(a.choice("align", {"left", "center", "right", "justify"}, 0));
    f.leading = a.number("leading", 0, -100, 100);
    f.letterSpacing = a.number("letterSpacing", 0, -100, 100);
    t.type = a.choice("type", {"dynamic", "input"}, 0) == 0 ? TextFieldType::Dynamic : TextFieldType::Input;
    t.autoSize = static_cast<TextFieldAutoSize>(a.choice("autoSize", {"none", "left", "center", "right"}, 0));
    t.wordWrap = a.flag("wordWrap", false);
    // Wrapped text is multiline unless the skin says otherwise, and below, only an input field is
    // selectable by default.
    t.multiline = a.flag("multiline", t.wordWrap);
    t.selectable = a.flag("selectable", t.type == TextFieldType::Input);
    t.password = a.flag("password", false);
    t.maxChars = a.integer("maxChars", 0, 0, 100000);
    // Touched only when written; otherwise the definition keeps its initial value.
    if (a.has("restrict")) t.restrict = a.text("restrict");
    t.border = a.flag("border", false);
    t.borderColor = a.color("borderColor", 0x000000);
    t.background = a.flag("background", false);
    t.backgroundColor = a.color("backgroundColor", 0xFFFFFF);
    // The box: the part's size, else a line of the text's size.
    t.width = a.number("width", 100, 0);
    // The size is certain to be set by now, with 16 as its default, which makes the default height
    // 26.
    t.height = a.number("height", *f.size + 10, 0);
    child.text = std::move(t);
}

// Splits the list at its commas into inclusive ranges: "1,4-5" becomes 1 to 1 and 4 to 5.
std::vector<std::pair<int, int>> SkinPartReader::readFrames(const SkinAttributes& a) {
    std::string frameList = a.text("frames");
    // Relies on fail() throwing, because the callers go on as if the value were good.
    auto bad = [&]() {
        a.fail("\"frames\" names frames as \"2\", \"1-3\" or \"1,4-5\", from 1 to 1000: \"" + frameList +
               "\"");
    };
    auto number = [&](std::string_view s) {
        int n = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The whole item must be digits: "3x" leaves a rest, " 3" fails because from_chars skips
        // no spaces, and an empty item comes from "1,,2".
        if (s.empty() || error != std::errc() || end != s.data() + s.size() || n < 1 ||
            n > SkinSymbolReader::MAX_FRAMES)
            bad();
        return n;
    };
    std::vector<std::pair<int, int>> ranges;
    std::string_view rest = frameList;
    while (true) {
        // When no comma is left this becomes the length of the rest, which also ends the loop
        // below.
        size_t comma = std::min(rest.find(','), rest.size());
        std::string_view item = rest.substr(0, comma);
        // Only the first dash splits, so in "1-3-5" the second half is "3-5" and is refused as a
        // number; "-3" fails on its empty first half.
        size_t dash = item.find('-');
        int from = number(item.substr(0, dash));
        int to = dash == std::string_view::npos ? from : number(item.substr(dash + 1));
        // A backward range such as "4-2" fails, and the number of ranges is bounded. Overlapping
        // or repeated ranges are kept, as onFrame() only asks whether one of them fits.
        if (to < from || ranges.size() == SkinSymbolReader::MAX_FRAMES) bad();
        ranges.emplace_back(from, to);
        if (comma == rest.size()) break;
        // After a trailing comma the rest is empty, so the next round refuses it as a number.
        rest.remove_prefix(comma + 1);
    }
    return ranges;
}

}  // namespace rt
