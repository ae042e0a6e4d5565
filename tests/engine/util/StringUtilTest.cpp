#include "engine/util/StringUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/HtmlText.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/Utf8.h"

namespace {

TEST(StringUtilTest, SubstituteFillsTheFirstPlaceholderOfEachIndexInOrder) {
    EXPECT_EQ(StringUtil::substitute("{0} and {0}", "a"), "a and {0}");
    EXPECT_EQ(StringUtil::substitute("{0}/{1}", 3), "3/{1}");
    EXPECT_EQ(StringUtil::substitute("{1}-{0}", 1.5, "x"), "x-1.5");
    // A placeholder brought in by an earlier argument is filled by a later one.
    EXPECT_EQ(StringUtil::substitute("{0}!", "{1}", "late"), "late!");
    // An inserted "{0}" is not filled again, since index 0 is done by then.
    EXPECT_EQ(StringUtil::substitute("{1}{0}", "a", "{0}"), "{0}a");
    // Player text is inserted literally, whatever it holds.
    EXPECT_EQ(StringUtil::substitute("[{0}]", "$& $1 {x}"), "[$& $1 {x}]");
    EXPECT_EQ(StringUtil::substitute("no args {0}"), "no args {0}");
    EXPECT_EQ(StringUtil::substitute("{10}{1}", "a", "b"), "{10}b");
}

TEST(StringUtilTest, SetColorWrapsInAFontElement) {
    EXPECT_EQ(StringUtil::setColor("银两", "#FFC600"), "<FONT COLOR=\"#FFC600\">银两</FONT>");
    EXPECT_EQ(StringUtil::setColor("", "#1EFF00"), "<FONT COLOR=\"#1EFF00\"></FONT>");
}

TEST(StringUtilTest, ColorHexIsSixUpperDigitsOfTheLow24Bits) {
    EXPECT_EQ(StringUtil::colorHex(0x0070DD), "#0070DD");
    EXPECT_EQ(StringUtil::colorHex(0), "#000000");
    EXPECT_EQ(StringUtil::colorHex(0xFF1EFF00u), "#1EFF00");
}

TEST(StringUtilTest, TrimStripsBlanksAtBothEnds) {
    struct Case {
        std::optional<std::string_view> in;
        const char* out;
    };
    const Case cases[] = {
        {std::nullopt, ""}, {"", ""},         {" \t \t", ""}, {" \r\n\f a b \t", "a b"},
        {"名字", "名字"},   {"\v x", "\v x"}, {"x\n", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::trim(c.in), c.out) << (c.in ? *c.in : "(none)");
}

TEST(StringUtilTest, EscapedTextShowsAsWrittenInsideMarkup) {
    EXPECT_EQ(StringUtil::escapeHtml("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
    EXPECT_EQ(StringUtil::escapeHtml("侠客"), "侠客");

    const rt::TextFormat base = rt::TextFormat::defaults();
    const std::string names[] = {
        "</FONT><FONT COLOR=\"#FF0000\">red",
        "<B>bold</B> &amp; &lt;",
        "a'b\"c<BR>d",
        "&#60;&&;&",
    };
    for (const std::string& name : names) {
        rt::FormattedText shown =
            rt::HtmlText::parse(StringUtil::setColor(StringUtil::escapeHtml(name), "#FFC600"), base);
        EXPECT_EQ(rt::Utf8::encode(shown.text()), name);
        // One run: the name could not change the colour or open an element.
        ASSERT_EQ(shown.runs().size(), 1u) << name;
        EXPECT_EQ(shown.runs()[0].format.color.value_or(0), 0xFFC600u) << name;
    }
}

// Markup parts go in as they are, numbers as the runtime writes them, and
// every other text escaped: the shown text holds the argument as written
// inside the message's own element.
TEST(StringUtilTest, ComposeEscapesTheArgumentsAndKeepsTheMarkupParts) {
    const StringUtil::Markup open{"<B>"}, close{"</B>"};
    const std::string name = "<b>&\"";
    EXPECT_EQ(StringUtil::compose(open, name, "x", 12, close, 1.5), "<B>&lt;b&gt;&amp;&quot;x12</B>1.5");
    EXPECT_EQ(StringUtil::compose(), "");

    rt::FormattedText shown =
        rt::HtmlText::parse(StringUtil::compose(open, name, close), rt::TextFormat::defaults());
    EXPECT_EQ(rt::Utf8::encode(shown.text()), name);
    ASSERT_EQ(shown.runs().size(), 1u);
    EXPECT_TRUE(shown.runs()[0].format.bold.value_or(false));
}

}  // namespace
