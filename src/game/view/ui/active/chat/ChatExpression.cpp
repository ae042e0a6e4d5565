/*
 * Finds picture codes in chat text, swaps them for a gap in the markup and creates their pictures.
 * html needs the list that codes returned for the same text, as it matches by position.
 */
#include "game/view/ui/active/chat/ChatExpression.h"

#include <algorithm>

#include "engine/util/StringUtil.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/Utf8.h"

std::vector<ChatExpression::Code> ChatExpression::codes(std::u32string_view text) {
    std::vector<Code> out;
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const char32_t a = text[i + 1], b = text[i + 2];
        if (text[i] == U'#' && a >= U'0' && a <= U'2' && b >= U'0' && b <= U'9') {
            // "#05#21" gives number 5 at 0 and 21 at 3, while "#30" stays plain text.
            out.push_back({i, int(a - U'0') * 10 + int(b - U'0')});
            i += 2;
        }
    }
    return out;
}

std::string ChatExpression::html(std::u32string_view text, const std::vector<Code>& codes,
                                 std::string_view gap, size_t cut) {
    std::string html;
    size_t next = 0;
    const size_t end = std::min(cut, text.size());
    for (size_t i = 0; i < end;) {
        if (next < codes.size() && codes[next].at == i) {
            html += gap;
            // A code that starts before the cut is replaced whole, even if its digits lie beyond
            // it.
            i += 3;
            ++next;
            continue;
        }
        html += StringUtil::escapeHtml(rt::Utf8::encode(text.substr(i, 1)));
        ++i;
    }
    return html;
}

std::shared_ptr<rt::DisplayObject> ChatExpression::picture(const Code& code) {
    if (code.number > MAX_PICTURE) return nullptr;
    return rt::ClassRegistry::instance().create(std::string(EXPRESSION_CLASS) + std::to_string(code.number));
}
