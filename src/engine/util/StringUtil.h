#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

// Text helpers for what screens show: filling numbered placeholders, colour
// markup in the text fields' HTML subset, trimming, and escaping text that
// came from outside before it goes into markup.
//
//     std::string line = StringUtil::substitute("{0} 获得 {1}", StringUtil::escapeHtml(name), count);
//     field->setHtmlText(StringUtil::setColor(line, "#FFC600"));
//
// A player's name or chat line may hold "<", "&" or quotes; put into markup
// unescaped it would become markup (a colour, a size, a broken tag), so every
// text from another player or the server passes escapeHtml first. Markup that
// the server sends as markup stays as it is.
class StringUtil {
public:
    // Replaces the first "{0}" by the text of the first argument, then the
    // first "{1}" by the second, and so on. A placeholder inside an inserted
    // text is replaced when its index comes later; placeholders without an
    // argument stay. Numbers are written as the runtime writes them.
    template <typename... Args>
    static std::string substitute(std::string_view text, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(text);
        } else {
            const rt::Value values[] = {rt::Value(args)...};
            return substituteValues(text, values);
        }
    }
    static std::string substituteValues(std::string_view text, std::span<const rt::Value> args);

    // <FONT COLOR="colour">text</FONT>
    static std::string setColor(std::string_view text, std::string_view colour);
    // "#RRGGBB" of the low 24 bits, the colour form setColor takes.
    static std::string colorHex(uint32_t rgb);

    // Strips spaces, tabs, carriage returns, line feeds and form feeds from
    // both ends; an absent text gives "".
    static std::string trim(std::optional<std::string_view> text);

    // & < > " ' as entities, so the text shows as written in an HTML field.
    static std::string escapeHtml(std::string_view text);
};
