/*
 * Builds and cleans display text, returning new strings and keeping no state. Only escapeHtml
 * makes text fit for markup; substituteValues and setColor insert what they get unchanged.
 */
#include "engine/util/StringUtil.h"

std::string StringUtil::substituteValues(std::string_view text, std::span<const rt::Value> args) {
    std::string out(text);
    // Each index searches the already changed text from its start: "{0}{1}" with "{1}" and "x"
    // becomes "{1}{1}", then "x{1}".
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const size_t at = out.find(placeholder);
        if (at == std::string::npos) continue;
        // The inserted text is taken as it is: a "$" or a brace in a player's
        // text is not a pattern here.
        out.replace(at, placeholder.size(), args[i].toString());
    }
    return out;
}

std::string StringUtil::colorHex(uint32_t rgb) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text(7, '#');
    // Fills from the right: the lowest four bits land at index 6, the highest of the six digits at
    // index 1, and index 0 keeps its "#".
    for (int i = 0; i < 6; ++i) text[static_cast<size_t>(6 - i)] = DIGITS[(rgb >> (4 * i)) & 0xF];
    return text;
}

std::string StringUtil::setColor(std::string_view text, std::string_view colour) {
    std::string out;
    // 22 is the length of the fixed markup: 13 + 2 + 7 characters.
    out.reserve(text.size() + colour.size() + 22);
    out += "<FONT COLOR=\"";
    out += colour;
    out += "\">";
    out += text;
    out += "</FONT>";
    return out;
}

std::string StringUtil::trim(std::optional<std::string_view> text) {
    if (!text) return {};
    constexpr std::string_view blanks = " \t\r\n\f";
    const size_t first = text->find_first_not_of(blanks);
    // Blank or empty text ends here, since substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    const size_t last = text->find_last_not_of(blanks);
    return std::string(text->substr(first, last - first + 1));
}

// Reads the input once, so the "&" of an entity just written is not escaped again. Text escaped
// beforehand is: "&lt;" becomes "&amp;lt;", so escape once only.
std::string StringUtil::escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
