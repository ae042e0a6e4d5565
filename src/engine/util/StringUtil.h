#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/value/Value.h"

// Text helpers for what screens show: composing a shown text from messages
// and arguments, filling numbered placeholders, colour markup in the text
// fields' HTML subset, trimming, and escaping text that came from outside
// before it goes into markup.
//
//     Message::show(StringUtil::compose(LanguageConfig::markup(856), name, LanguageConfig::markup(857)));
//     field->setHtmlText(StringUtil::setColor(StringUtil::compose(name, " x", count), "#FFC600"));
//     // LanguageConfig::markup(id) is the text of message id as Markup.
//
// A player's name or chat line, a table's title or a server's word may hold
// "<", "&" or quotes; put into markup unescaped it would become markup (a
// colour, a size, a broken tag). compose is the one way to join such texts
// with messages: every text argument is escaped, and only what the caller
// marks as Markup (a message, a colour it wrote, markup the server sends as
// markup) goes in as it is.
class StringUtil {
public:
    // A part of a composed text that is markup already.
    struct Markup {
        std::string html;
    };

    // The parts joined in order: Markup as it is, numbers as the runtime
    // writes them, any other text escaped.
    template <typename... Parts>
    static std::string compose(const Parts&... parts) {
        std::string out;
        (append(out, parts), ...);
        return out;
    }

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

private:
    static void append(std::string& out, const Markup& part) { out += part.html; }
    static void append(std::string& out, std::string_view text) { out += escapeHtml(text); }
    // A char or a bool is almost always a slip for a text; neither is taken.
    template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, char> &&
             !std::is_same_v<Number, bool>) static void append(std::string& out, Number number) {
        out += rt::Value(number).toString();
    }
};
