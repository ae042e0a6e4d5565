#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The runtime's restrict rule for what a player may type into a field.
//
// The rule lists characters and ranges ("A-Z0-9"). A rule that starts with
// "^" accepts everything except what follows; a later "^" switches between
// accepting and refusing ("a-z^q": the lower-case letters but q). "\" takes
// the next character as itself, so "\-", "\^" and "\\" mean those characters.
// A "-" with nothing on one side is itself. The last part of the rule that
// names a character decides; a character no part names is refused when the
// rule starts with a list of its own and accepted when it starts with "^".
// A null or empty rule accepts everything.
class TextRestrict {
public:
    TextRestrict() = default;
    explicit TextRestrict(std::optional<std::string> rule);

    const std::optional<std::string>& rule() const { return rule_; }
    bool allows(char32_t c) const;
    // The characters of `text` that the rule accepts, in order.
    std::u32string filter(std::u32string_view text) const;

private:
    struct Part {
        char32_t first;
        char32_t last;
        bool accept;
    };

    std::optional<std::string> rule_;
    std::vector<Part> parts_;
    bool acceptUnlisted_ = true;
};

}  // namespace rt
