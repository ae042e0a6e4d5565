/*
 * Turns a small set of HTML into formatted text and back. parse() decodes the UTF-8 source, pulls
 * tokens one at a time and hands them to a Reader, whose stack of open elements has the format in
 * force at its top; text is appended in that format. The break after a paragraph is held back
 * until something follows, so a closing P at the end adds no line. write() goes paragraph by
 * paragraph and run by run, escaping what it writes.
 */
#include "runtime/text/HtmlText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "runtime/text/HtmlTokenizer.h"
#include "runtime/text/Utf8.h"

namespace rt {

namespace {

std::u32string_view trim(std::u32string_view s) {
    while (!s.empty() && (s.front() == U' ' || s.front() == U'\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == U' ' || s.back() == U'\t')) s.remove_suffix(1);
    return s;
}

// A plain decimal number ("12", "-2.5", "+3"); null for anything else.
std::optional<double> parseNumber(std::u32string_view value) {
    value = trim(value);
    if (value.empty() || value.size() > 32) return std::nullopt;
    std::string ascii;
    for (char32_t c : value) {
        if (!((c >= U'0' && c <= U'9') || c == U'.' || c == U'-' || c == U'+')) return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    char* end = nullptr;
    double d = std::strtod(ascii.c_str(), &end);
    // strtod must use up the whole string: "1-2" stops after "1" and a lone "+" reads nothing, so
    // both are refused.
    if (end != ascii.c_str() + ascii.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::u32string normalizeBreaks(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r') {
            out.push_back(U'\n');
            if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// What an element does to the format in force inside it.
void applyElement(const HtmlToken& tag, TextFormat& f) {
    // f starts as a copy of the enclosing element's format, so a field no branch sets is
    // inherited. A value that does not parse leaves its field alone too: COLOR="red" keeps the
    // outer colour.
    if (tag.name == "b") {
        f.bold = true;
    } else if (tag.name == "i") {
        f.italic = true;
    } else if (tag.name == "u") {
        f.underline = true;
    } else if (tag.name == "font") {
        if (const auto* v = tag.attribute("color")) {
            if (auto c = HtmlText::parseColor(*v)) f.color = *c;
        }
        if (const auto* v = tag.attribute("size")) {
            std::u32string_view s = trim(*v);
            // The sign alone decides: with 20 in force, "+2" gives 22 and "-2" gives 18, while "2"
            // sets 2. A format without a size counts as 12.
            bool relative = !s.empty() && (s.front() == U'+' || s.front() == U'-');
            if (auto n = parseNumber(s)) f.size = relative ? f.size.value_or(12) + *n : *n;
        }
        if (const auto* v = tag.attribute("face")) {
            if (!trim(*v).empty()) f.font = Utf8::encode(trim(*v));
        }
        if (const auto* v = tag.attribute("letterspacing")) {
            if (auto n = parseNumber(*v)) f.letterSpacing = *n;
        }
    } else if (tag.name == "p") {
        if (const auto* v = tag.attribute("align")) {
            if (auto a = TextFormat::alignFromName(Utf8::encode(trim(*v)))) f.align = *a;
        }
    } else if (tag.name == "textformat") {
        if (const auto* v = tag.attribute("leading")) {
            if (auto n = parseNumber(*v)) f.leading = *n;
        }
    }
}

// Has to list the names applyElement handles; one missing here is ignored by Reader::start before
// it gets that far. BR is left out because it has no content and so goes on no stack.
bool isFormattingElement(const std::string& name) {
    return name == "b" || name == "i" || name == "u" || name == "font" || name == "p" || name == "textformat";
}

// The reading of one document: a stack of open elements over the base format.
class Reader {
public:
    // The bottom entry holds the base format under an empty name, which no tag has, so current()
    // has something to read with no element open.
    Reader(const TextFormat& base, bool multiline) : multiline_(multiline) { stack_.push_back({"", base}); }

    void start(const HtmlToken& tag) {
        if (tag.name == "br") {
            if (multiline_) lineBreak();
            return;
        }
        if (!isFormattingElement(tag.name)) return;
        // An opening P starts a line of its own: it emits the break owed by an earlier P, then
        // adds one if the text so far does not end in a break. "a<p>b" becomes "a\nb".
        if (tag.name == "p" && multiline_) {
            flushParagraph();
            if (!out_.empty() && out_.text().back() != U'\n') lineBreak();
        }
        // The base entry counts in size(), so MAX_DEPTH elements fit and the next is dropped. Its
        // name is counted for end() to match.
        if (stack_.size() > HtmlText::MAX_DEPTH) {
            ++dropped_[tag.name];
            return;
        }
        TextFormat f = current();
        applyElement(tag, f);
        stack_.push_back({tag.name, f});
    }

    void end(const HtmlToken& tag) {
        // A dropped start tag takes the first end tag of its name; without the count, that end tag
        // would close an outer element still on the stack.
        if (auto it = dropped_.find(tag.name); it != dropped_.end() && it->second > 0) {
            --it->second;
            return;
        }
        // The search runs from the innermost element down to index 1, so the base entry stays.
        // resize(i) closes the match and whatever was opened inside it; without a match nothing
        // changes.
        for (size_t i = stack_.size(); i-- > 1;) {
            if (stack_[i].name != tag.name) continue;
            stack_.resize(i);
            // The break is only owed here. "<p>a</p><p>b</p>" gives "a\nb": the second P emits the
            // first break, and the one owed at the end is not written.
            if (tag.name == "p" && multiline_) paragraphPending_ = true;
            return;
        }
    }

    void text(std::u32string_view text) {
        if (text.empty()) return;
        flushParagraph();
        out_.append(normalizeBreaks(text), current());
    }

    FormattedText take() { return std::move(out_); }

private:
    struct Open {
        std::string name;
        TextFormat format;
    };

    const TextFormat& current() const { return stack_.back().format; }
    void lineBreak() { out_.append(U"\n", current()); }
    void flushParagraph() {
        if (paragraphPending_) lineBreak();
        paragraphPending_ = false;
    }

    bool multiline_;
    std::vector<Open> stack_;
    std::map<std::string, size_t> dropped_;
    bool paragraphPending_ = false;
    FormattedText out_;
};

std::string formatNumber(double v) {
    char buf[32];
    // Whole numbers below 1e15 print in full, where %g would turn 1234567 into 1.23457e+06; the
    // bound also keeps them within buf.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%g", v);
    }
    return buf;
}

void appendEscaped(std::string& out, std::u32string_view text, bool attribute) {
    for (char32_t c : text) {
        switch (c) {
            case U'<':
                out += "&lt;";
                break;
            case U'>':
                out += "&gt;";
                break;
            case U'&':
                out += "&amp;";
                break;
            case U'"':
                if (attribute) {
                    out += "&quot;";
                    break;
                }
                [[fallthrough]];
            default:
                Utf8::append(out, c);
        }
    }
}

void writeRun(std::string& out, std::u32string_view text, const TextFormat& f) {
    char color[16];
    std::snprintf(color, sizeof color, "#%06X", f.color.value_or(0) & 0xFFFFFF);
    out += "<FONT FACE=\"";
    appendEscaped(out, Utf8::decode(f.font.value_or("")), true);
    out += "\" SIZE=\"" + formatNumber(f.size.value_or(12)) + "\" COLOR=\"" + color + "\" LETTERSPACING=\"" +
           formatNumber(f.letterSpacing.value_or(0)) + "\" KERNING=\"0\">";
    if (f.bold.value_or(false)) out += "<B>";
    if (f.italic.value_or(false)) out += "<I>";
    if (f.underline.value_or(false)) out += "<U>";
    appendEscaped(out, text, false);
    if (f.underline.value_or(false)) out += "</U>";
    if (f.italic.value_or(false)) out += "</I>";
    if (f.bold.value_or(false)) out += "</B>";
    out += "</FONT>";
}

}  // namespace

std::optional<uint32_t> HtmlText::parseColor(std::u32string_view value) {
    value = trim(value);
    if (!value.empty() && value.front() == U'#') {
        value.remove_prefix(1);
    } else if (value.size() > 2 && value[0] == U'0' && (value[1] == U'x' || value[1] == U'X')) {
        value.remove_prefix(2);
    }
    if (value.empty()) return std::nullopt;
    uint32_t color = 0;
    for (char32_t c : value) {
        uint32_t d;
        if (c >= U'0' && c <= U'9') {
            d = c - U'0';
        } else if (c >= U'a' && c <= U'f') {
            d = c - U'a' + 10;
        } else if (c >= U'A' && c <= U'F') {
            d = c - U'A' + 10;
        } else {
            return std::nullopt;
        }
        // Longer numbers keep their last six digits, as a 24-bit colour would.
        color = ((color << 4) | d) & 0xFFFFFF;
    }
    return color;
}

FormattedText HtmlText::parse(std::string_view html, const TextFormat& base, bool multiline) {
    // The tokenizer keeps a view, not a copy, so source must outlive it.
    std::u32string source = Utf8::decode(html);
    HtmlTokenizer tokens(source);
    Reader reader(base, multiline);
    HtmlToken token;
    while (tokens.next(token)) {
        switch (token.kind) {
            case HtmlToken::Kind::Text:
                reader.text(token.text);
                break;
            case HtmlToken::Kind::StartTag:
                reader.start(token);
                break;
            case HtmlToken::Kind::EndTag:
                reader.end(token);
                break;
        }
    }
    return reader.take();
}

std::string HtmlText::write(const FormattedText& text) {
    std::string out;
    const TextFormat fallback = TextFormat::defaults();
    const std::u32string& chars = text.text();
    size_t begin = 0;
    for (;;) {
        size_t end = text.paragraphEnd(begin);
        // The paragraph's own line break is left out of its content, because the next P stands for
        // it when the markup is read back.
        size_t contentEnd = end > begin && chars[end - 1] == U'\n' ? end - 1 : end;
        const TextFormat& para = text.formatAt(begin, fallback);
        double leading = para.leading.value_or(0);
        if (leading != 0) out += "<TEXTFORMAT LEADING=\"" + formatNumber(leading) + "\">";
        out += "<P ALIGN=\"";
        for (char c : TextFormat::alignName(para.align.value_or(TextFormatAlign::Left))) {
            out.push_back(static_cast<char>(c - 'a' + 'A'));
        }
        out += "\">";
        for (const TextRun& r : text.runs()) {
            // The part of the run inside this paragraph: a run from 0 to 5 and content from 3 to 8
            // give 3 to 5.
            size_t b = std::max(r.begin, begin);
            size_t e = std::min(r.end, contentEnd);
            if (b < e) writeRun(out, std::u32string_view(chars).substr(b, e - b), r.format);
        }
        out += "</P>";
        if (leading != 0) out += "</TEXTFORMAT>";
        if (end >= chars.size()) {
            // A text that ends with a line break ends with an empty paragraph.
            if (end > begin && chars[end - 1] == U'\n') {
                begin = end;
                out += "<P ALIGN=\"LEFT\"></P>";
            }
            break;
        }
        begin = end;
    }
    // Empty text still goes through the loop once and leaves an empty P in out, which is thrown
    // away here.
    return text.empty() ? std::string() : out;
}

}  // namespace rt
