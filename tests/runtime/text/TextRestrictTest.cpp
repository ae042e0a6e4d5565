/*
 * Filters typed text through restriction rules and compares what is kept, decoding to code points
 * before the filter and encoding again after it.
 */
#include "runtime/text/TextRestrict.h"

#include <gtest/gtest.h>

#include "runtime/text/Utf8.h"

namespace rt {
namespace {

TEST(TextRestrictTest, Rules) {
    struct Case {
        std::optional<std::string> rule;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {std::nullopt, "any 中文!", "any 中文!"},
        {"", "any 中文!", "any 中文!"},
        {"0-9", "a1b2-3", "123"},
        {"A-Z 0-9", "Ab 9z", "A 9"},
        {"a-zA-Z0-9_", "user_01!@", "user_01"},
        {"^0-9", "a1b2", "ab"},
        {"a-z^q", "quick", "uick"},
        {"^a-z^x", "axb1", "x1"},
        {"\\-0-9", "-1+2", "-12"},
        {"0-9-", "-1+2", "-12"},
        {"-a", "-ab", "-a"},
        {"\\^\\\\", "^\\a", "^\\"},
        {"9-0", "5a", "5"},
        {"\u4e00-\u9fa5", "中a文", "中文"},
        {"^", "abc", "abc"},
        {"\\", "\\a", "\\"},
    };
    // A caret switches between allowing and excluding, so "^a-z^x" drops the letters but lets x
    // back in. A leading or trailing hyphen is literal, and the reversed range 9-0 still matches
    // 5.
    for (const Case& c : cases) {
        TextRestrict r(c.rule);
        EXPECT_EQ(Utf8::encode(r.filter(Utf8::decode(c.typed))), c.kept)
            << c.rule.value_or("(null)") << " " << c.typed;
    }
}

}  // namespace
}  // namespace rt
