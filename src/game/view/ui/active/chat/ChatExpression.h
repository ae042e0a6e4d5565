#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayFwd.h"

// The expression codes of a player's chat text ("#" and two digits, the
// first 0 to 2), shown by the chat lines and the horn as a picture over a
// gap in the text: codes 00 to 21 have a picture, 22 to 29 leave the gap
// empty. Codes are found in the player's text before it is escaped, so the
// markup's own characters can never be taken for one.
class ChatExpression {
public:
    static constexpr std::string_view EXPRESSION_CLASS = "asset.ui.active.chatMc.Expression";
    static constexpr int MAX_PICTURE = 21;

    // One code of a text: where it starts (in code points) and its number.
    struct Code {
        size_t at;
        int number;
    };

    // The codes of a text, in order.
    static std::vector<Code> codes(std::u32string_view text);
    // The text escaped for markup, each code replaced by `gap`; `cut` ends it
    // after that many code points.
    static std::string html(std::u32string_view text, const std::vector<Code>& codes, std::string_view gap,
                            size_t cut = std::u32string_view::npos);
    // A new picture of the code; null for a code that has none.
    static std::shared_ptr<rt::DisplayObject> picture(const Code& code);
};
