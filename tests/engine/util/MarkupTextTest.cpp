// Runs of shown characters written back as markup of their own: every cut
// keeps its tags whole and its characters' formats, whatever the source.
#include "engine/util/MarkupText.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/HtmlText.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/Utf8.h"

namespace {

TEST(MarkupTextTest, ARunOpensTheElementsAroundItAndClosesThem) {
    struct Case {
        const char* markup;
        const char* text;
        size_t begin, end;
        const char* html;
    };
    const Case cases[] = {
        {"ab", "ab", 0, 2, "ab"},
        {"<font color=\"#f00\">abc</font>d", "abcd", 1, 4, "<FONT COLOR=\"#f00\">bc</FONT>d"},
        {"<B>a<I>bc</I></B>", "abc", 2, 3, "<B><I>c</I></B>"},
        // An end tag closes what was opened inside its element too.
        {"<b>a<i>b</b>c", "abc", 0, 3, "<B>a<I>b</I></B>c"},
        // An entity is one character; text that was no tag stays text.
        {"a&amp;b", "a&b", 1, 2, "&amp;"},
        {"a < b", "a < b", 0, 5, "a &lt; b"},
        // Line breaks are read as the fields read them, run by run.
        {"a\r\n<b>\r</b>\nb", "a\n\n\nb", 0, 5, "a\n<B>\n</B>\nb"},
        {"<FONT COLOR=\"#FEC515\">", "", 0, 1, ""},
        // Tags the fields do not read change nothing and are left out.
        {"<img src=\"x\">a<br>b</img>", "ab", 0, 2, "ab"},
        {"<font face='a\"b'>x</font>", "x", 0, 1, "<FONT FACE=\"a&quot;b\">x</FONT>"},
        {"ab", "ab", 1, 99, "b"},
        {"ab", "ab", 5, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const MarkupText markup(c.markup);
        EXPECT_EQ(rt::Utf8::encode(markup.text()), c.text);
        EXPECT_EQ(markup.html(c.begin, c.end), c.html);
    }
}

// Cut anywhere, the pieces read back as the whole does, format for format.
TEST(MarkupTextTest, EveryCutReadsBackWithTheFormatsOfTheWhole) {
    const std::string source =
        "<FONT COLOR=\"#FF0000\" SIZE=\"+2\">红<B>粗&lt;体</B></FONT>中<U><I>斜</I>线</U>尾";
    const MarkupText markup(source);
    const auto whole = rt::HtmlText::parse(source, rt::TextFormat::defaults(), false);
    ASSERT_EQ(whole.text(), markup.text());
    for (size_t cut = 0; cut <= markup.text().size(); ++cut) {
        SCOPED_TRACE(cut);
        const auto head = rt::HtmlText::parse(markup.html(0, cut), rt::TextFormat::defaults(), false);
        const auto tail = rt::HtmlText::parse(markup.html(cut, 99), rt::TextFormat::defaults(), false);
        ASSERT_EQ(head.text() + tail.text(), whole.text());
        for (size_t i = 0; i < whole.length(); ++i) {
            const rt::TextFormat got = i < cut ? head.formatAt(i, {}) : tail.formatAt(i - cut, {});
            const rt::TextFormat want = whole.formatAt(i, {});
            EXPECT_EQ(got.color, want.color) << i;
            EXPECT_EQ(got.size, want.size) << i;
            EXPECT_EQ(got.bold, want.bold) << i;
            EXPECT_EQ(got.italic, want.italic) << i;
            EXPECT_EQ(got.underline, want.underline) << i;
        }
    }
}

TEST(MarkupTextTest, ElementsTooDeepForTheFieldsAreDroppedWithTheirEndTags) {
    std::string source;
    for (size_t i = 0; i < rt::HtmlText::MAX_DEPTH; ++i) source += "<b>";
    // Past the limit: this <i> and its end tag count for nothing.
    source += "<i>x</i>y";
    for (size_t i = 0; i < rt::HtmlText::MAX_DEPTH; ++i) source += "</b>";
    source += "z";
    const MarkupText markup(source);
    const auto whole = rt::HtmlText::parse(source, rt::TextFormat::defaults(), false);
    const auto cut = rt::HtmlText::parse(markup.html(0, 3), rt::TextFormat::defaults(), false);
    ASSERT_EQ(cut.text(), U"xyz");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cut.formatAt(i, {}).bold, whole.formatAt(i, {}).bold) << i;
        EXPECT_EQ(cut.formatAt(i, {}).italic, whole.formatAt(i, {}).italic) << i;
    }
}

// The limit counts the elements themselves: the innermost of exactly that
// many still reaches the cut markup.
TEST(MarkupTextTest, AnElementExactlyAtTheDepthLimitIsKept) {
    std::string source;
    for (size_t i = 1; i < rt::HtmlText::MAX_DEPTH; ++i) source += "<b>";
    source += "<i>x</i>";
    for (size_t i = 1; i < rt::HtmlText::MAX_DEPTH; ++i) source += "</b>";
    const MarkupText markup(source);
    const auto cut = rt::HtmlText::parse(markup.html(0, 1), rt::TextFormat::defaults(), false);
    ASSERT_EQ(cut.text(), U"x");
    EXPECT_EQ(cut.formatAt(0, {}).italic, true);
    EXPECT_EQ(cut.formatAt(0, {}).bold, true);
}

}  // namespace
