/*
 * Compiles a rule once into ordered ranges that either accept or refuse, then tests characters
 * against them. The constructor first marks which characters were escaped, so that only plain "^"
 * and "-" act as operators. filter() asks allows() about each character, and the ranges don't
 * change in between.
 */
#include "runtime/text/TextRestrict.h"

#include <utility>

#include "runtime/text/Utf8.h"

namespace rt {

TextRestrict::TextRestrict(std::optional<std::string> rule) : rule_(std::move(rule)) {
    if (!rule_ || rule_->empty()) return;
    std::u32string chars = Utf8::decode(*rule_);
    // Each character of the rule, with whether it came escaped.
    std::vector<std::pair<char32_t, bool>> items;
    for (size_t i = 0; i < chars.size(); ++i) {
        // A lone backslash at the end of the rule has nothing to escape and stands for itself.
        if (chars[i] == U'\\' && i + 1 < chars.size()) {
            items.emplace_back(chars[++i], true);
        } else {
            items.emplace_back(chars[i], false);
        }
    }
    acceptUnlisted_ = !items.empty() && items[0] == std::pair<char32_t, bool>(U'^', false);
    bool accept = true;
    for (size_t i = 0; i < items.size(); ++i) {
        auto [c, escaped] = items[i];
        if (c == U'^' && !escaped) {
            accept = !accept;
            continue;
        }
        // In "a-^q" the plain "^" cannot end a range, so "a" and "-" become single parts and "^"
        // still switches.
        bool range = i + 2 < items.size() && items[i + 1] == std::pair<char32_t, bool>(U'-', false) &&
                     !(items[i + 2] == std::pair<char32_t, bool>(U'^', false));
        if (range) {
            char32_t last = items[i + 2].first;
            // allows() needs first <= last, so "z-a" is stored as a to z.
            if (last < c) std::swap(c, last);
            parts_.push_back({c, last, accept});
            i += 2;
        } else {
            parts_.push_back({c, c, accept});
        }
    }
}

bool TextRestrict::allows(char32_t c) const {
    if (!rule_ || rule_->empty()) return true;
    // Searching backwards lets later parts win: for "a-z^q", "q" meets its refusal before the
    // accepting a-z.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        if (c >= it->first && c <= it->last) return it->accept;
    }
    return acceptUnlisted_;
}

std::u32string TextRestrict::filter(std::u32string_view text) const {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (allows(c)) out.push_back(c);
    }
    return out;
}

}  // namespace rt
