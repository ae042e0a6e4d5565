/*
 * Splits markup held as code points into tags and text, working along html_ with the one cursor
 * pos_. At a "<", next() first tries to skip a comment or declaration, then to read a tag; both
 * look no further than MAX_TAG characters ahead and move pos_ only on success. When both fail, the
 * "<" becomes ordinary text. Text runs and attribute values go through the same entity decoding.
 */
#include "runtime/text/HtmlTokenizer.h"

#include <algorithm>
#include <array>

#include "runtime/text/Utf8.h"

namespace rt {

namespace {

bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool isNameChar(char32_t c) {
    return isAsciiLetter(c) || (c >= U'0' && c <= U'9') || c == U'-' || c == U'_' || c == U':' || c == U'.';
}
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f';
}

char lowerAscii(char32_t c) {
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    return c < 0x80 ? static_cast<char>(c) : '?';
}

struct NamedEntity {
    std::u32string_view name;
    char32_t value;
};
constexpr std::array<NamedEntity, 6> ENTITIES = {{
    {U"lt", U'<'},
    {U"gt", U'>'},
    {U"amp", U'&'},
    {U"quot", U'"'},
    {U"apos", U'\''},
    {U"nbsp", 0xA0},
}};

// The entity at text[i] (which holds "&"): its character and length, or 0.
size_t readEntity(std::u32string_view text, size_t i, char32_t& out) {
    constexpr size_t LONGEST = 12;
    size_t semi = text.find(U';', i + 1);
    // 0 tells the caller that the "&" is plain text. For "&lt;" semi - i is 3, the body is "lt"
    // and the result is 4, the number of characters to skip.
    if (semi == std::u32string_view::npos || semi - i > LONGEST) return 0;
    std::u32string_view body = text.substr(i + 1, semi - i - 1);
    if (body.size() >= 2 && body[0] == U'#') {
        bool hex = body[1] == U'x' || body[1] == U'X';
        std::u32string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty()) return 0;
        uint32_t value = 0;
        for (char32_t c : digits) {
            uint32_t d;
            if (c >= U'0' && c <= U'9') {
                d = c - U'0';
            } else if (hex && c >= U'a' && c <= U'f') {
                d = c - U'a' + 10;
            } else if (hex && c >= U'A' && c <= U'F') {
                d = c - U'A' + 10;
            } else {
                return 0;
            }
            // LONGEST keeps the digits few enough that this cannot wrap.
            value = value * (hex ? 16 : 10) + d;
        }
        // A number that is no character still uses up its whole entity, so its digits do not show
        // as text.
        out = value != 0 && Utf8::isScalar(value) ? value : 0xFFFD;
        return semi - i + 1;
    }
    for (const NamedEntity& e : ENTITIES) {
        if (body == e.name) {
            out = e.value;
            return semi - i + 1;
        }
    }
    return 0;
}

}  // namespace

std::u32string HtmlTokenizer::decodeEntities(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c;
        // c is set whenever n is not 0, and is read only then. Decoded characters are not looked
        // at again: "&amp;lt;" gives the text "&lt;", not "<".
        size_t n = text[i] == U'&' ? readEntity(text, i, c) : 0;
        if (n) {
            out.push_back(c);
            i += n;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

bool HtmlTokenizer::next(HtmlToken& token) {
    while (pos_ < html_.size()) {
        if (html_[pos_] == U'<') {
            if (skipDeclaration()) continue;
            if (readTag(token)) return true;
        }
        // Text up to the next "<" that opens a tag; a "<" that does not is
        // part of the text.
        size_t begin = pos_;
        // Searching from pos_ + 1 steps over a "<" that opened no tag, so the cursor moves on by
        // at least one character. "a < b" comes out as two text tokens, "a " and "< b".
        size_t end = html_.find(U'<', pos_ + 1);
        if (end == std::u32string_view::npos) end = html_.size();
        pos_ = end;
        token.kind = HtmlToken::Kind::Text;
        token.name.clear();
        token.attributes.clear();
        token.text = decodeEntities(html_.substr(begin, end - begin));
        return true;
    }
    return false;
}

size_t HtmlTokenizer::tagLimit() const {
    return std::min(html_.size(), pos_ + MAX_TAG);
}

bool HtmlTokenizer::skipDeclaration() {
    if (pos_ + 1 >= html_.size() || (html_[pos_ + 1] != U'!' && html_[pos_ + 1] != U'?')) return false;
    std::u32string_view window = html_.substr(pos_, tagLimit() - pos_);
    size_t end;
    if (window.substr(0, 4) == U"<!--") {
        // The search starts after the opening, so "<!-->" does not close itself. An unclosed
        // comment is not retried as a declaration ending at the next ">"; it stays text.
        end = window.find(U"-->", 4);
        if (end == std::u32string_view::npos) return false;
        end += 3;
    } else {
        end = window.find(U'>');
        if (end == std::u32string_view::npos) return false;
        end += 1;
    }
    pos_ += end;
    return true;
}

bool HtmlTokenizer::readTag(HtmlToken& token) {
    size_t limit = tagLimit();
    size_t i = pos_ + 1;
    bool closing = i < limit && html_[i] == U'/';
    if (closing) ++i;
    // A letter must follow at once: "< b", "</ b>" and "<3" are text.
    if (i >= limit || !isAsciiLetter(html_[i])) return false;

    std::string name;
    while (i < limit && isNameChar(html_[i])) name.push_back(lowerAscii(html_[i++]));

    std::vector<std::pair<std::string, std::u32string>> attributes;
    for (;;) {
        while (i < limit && isSpace(html_[i])) ++i;
        if (i >= limit) return false;
        char32_t c = html_[i];
        if (c == U'>') {
            ++i;
            break;
        }
        if (c == U'/' && i + 1 < limit && html_[i + 1] == U'>') {
            i += 2;
            break;
        }
        // An attribute: a name, then maybe "=" and a quoted or bare value.
        std::string attrName;
        while (i < limit && !isSpace(html_[i]) && html_[i] != U'=' && html_[i] != U'>' &&
               !(html_[i] == U'/' && i + 1 < limit && html_[i + 1] == U'>')) {
            attrName.push_back(lowerAscii(html_[i++]));
        }
        while (i < limit && isSpace(html_[i])) ++i;
        std::u32string_view value;
        if (i < limit && html_[i] == U'=') {
            ++i;
            while (i < limit && isSpace(html_[i])) ++i;
            if (i >= limit) return false;
            if (html_[i] == U'"' || html_[i] == U'\'') {
                char32_t quote = html_[i++];
                // Cutting at limit keeps the search within the tag's bound. Inside quotes ">" and
                // "/>" are plain characters; with no closing quote in reach the whole tag is text.
                size_t close = html_.substr(0, limit).find(quote, i);
                if (close == std::u32string_view::npos) return false;
                value = html_.substr(i, close - i);
                i = close + 1;
            } else {
                size_t begin = i;
                // A "/" belongs to the value unless ">" follows it, so SRC=a/b stays whole.
                while (i < limit && !isSpace(html_[i]) && html_[i] != U'>' &&
                       !(html_[i] == U'/' && i + 1 < limit && html_[i + 1] == U'>')) {
                    ++i;
                }
                value = html_.substr(begin, i - begin);
            }
        }
        if (attrName.empty()) {
            // A stray "=" or quote: skip it rather than loop on it.
            if (i < limit && html_[i] != U'>') ++i;
            continue;
        }
        // A name without "=" gets an empty value. A repeated name is kept, and
        // HtmlToken::attribute() finds the first.
        attributes.emplace_back(std::move(attrName), decodeEntities(value));
    }

    // The token and pos_ change from here on, when nothing can fail any more; next() relies on
    // that to read the same characters again as text. "<br/>" and "<br>" give the same token.
    token.kind = closing ? HtmlToken::Kind::EndTag : HtmlToken::Kind::StartTag;
    token.name = std::move(name);
    token.attributes = std::move(attributes);
    token.text.clear();
    pos_ = i;
    return true;
}

}  // namespace rt
