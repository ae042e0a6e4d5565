/*
 * Checks the conversion between HTML markup and formatted text in both directions, and the
 * tokenizer that splits markup into tags and text. Parsing starts from a base format that elements
 * override while they are open, so most tests look up a character and compare its format with that
 * base. Malformed input is expected to yield text or leave formats alone, not to fail. Written
 * markup is judged by parsing it again.
 */
#include "runtime/text/HtmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/HtmlTokenizer.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

// Starts from the defaults so that the format has its other fields filled too; the tests rely on
// this when they compare whole formats or expect complete runs.
TextFormat base() {
    TextFormat f = TextFormat::defaults();
    f.font = "STHeitiSC-Medium";
    f.size = 16;
    f.color = 0xFFFFFF;
    return f;
}

std::string plain(const FormattedText& t) {
    return Utf8::encode(t.text());
}

// The format of the first character of `needle` in the parsed text.
TextFormat formatOf(const FormattedText& t, const std::string& needle) {
    // Takes the first occurrence, so a needle has to be unique in the text or come first.
    // EXPECT_NE does not stop the helper when nothing is found.
    size_t at = t.text().find(Utf8::decode(needle));
    EXPECT_NE(at, std::u32string::npos) << needle;
    return t.formatAt(at, TextFormat());
}

TEST(HtmlTextTest, PlainTextOfMarkup) {
    struct Case {
        const char* html;
        const char* text;
    };
    // Paragraph breaks separate, they do not terminate: two paragraphs give one line break and the
    // last adds none, yet an empty paragraph still counts. Numeric references to zero, a surrogate
    // or a value above 0x10FFFF become U+FFFD, while unknown references and those without a
    // semicolon stay as written.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"<font color='#FF0000'>red</font> and <b>bold</b>", "red and bold"},
        {"a<br>b<BR/>c<br />d", "a\nb\nc\nd"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"before<p align='center'>mid</p>after", "before\nmid\nafter"},
        {"<p>a</p><p></p>", "a\n"},
        {"<p></p><p>a</p>", "\na"},
        {"&lt;b&gt; &amp; &quot;q&quot; &apos;s&apos;&nbsp;x", "<b> & \"q\" 's'\u00A0x"},
        {"&#65;&#x42;&#X43;&#20013;", "ABC中"},
        {"&#0;&#xD800;&#x110000;", "\uFFFD\uFFFD\uFFFD"},
        {"&unknown; &amp &; &#; &#xZZ;", "&unknown; &amp &; &#; &#xZZ;"},
        // Unknown tags go, their content stays; nothing is loaded or linked.
        {"<img src='http://example.com/x.png'>pic<a href='event:x'>link</a><span class='c'>s</span>",
         "piclinks"},
        {"<!-- note -->x<!DOCTYPE html><?xml version='1.0'?>y", "xy"},
        // Markup that is no tag shows as text.
        {"a < b > c", "a < b > c"},
        {"1<2 and 3>2", "1<2 and 3>2"},
        {"<b unclosed", "<b unclosed"},
        {"<font color='#fff>x", "<font color='#fff>x"},
        {"<>x</>", "<>x</>"},
        {"</b>stray</font>", "stray"},
        {"line1\r\nline2\rline3\n", "line1\nline2\nline3\n"},
        {"<b>中文<i>测试</i></b>", "中文测试"},
    };
    for (const Case& c : cases) EXPECT_EQ(plain(HtmlText::parse(c.html, base())), c.text) << c.html;
}

TEST(HtmlTextTest, FormatsOfElements) {
    // Signed sizes are relative to the enclosing element: 20, then +4 gives 24, then -10 gives 14.
    // Closing the elements brings D back to 20.
    FormattedText t = HtmlText::parse(
        "<font color='#70dd' size='20' face='Arial' letterspacing='2'>A<font size='+4'>B<font "
        "size='-10'>C</font>"
        "</font>D</font><b>E<i>F<u>G</u></i></b>H<textformat leading='10'>I</textformat>"
        "<font COLOR=\"0xFFC600\" SIZE=24>J</font><FONT color='nothex' size='big' letterspacing=''>K</FONT>",
        base());
    EXPECT_EQ(plain(t), "ABCDEFGHIJK");
    TextFormat a = formatOf(t, "A");
    // The four digits are read as one hexadecimal number, 0x70DD, so the missing leading digits
    // count as zero.
    EXPECT_EQ(a.color, 0x0070DDu);
    EXPECT_EQ(a.size, 20);
    EXPECT_EQ(a.font, "Arial");
    EXPECT_EQ(a.letterSpacing, 2);
    EXPECT_EQ(formatOf(t, "B").size, 24);
    EXPECT_EQ(formatOf(t, "B").color, 0x0070DDu);
    EXPECT_EQ(formatOf(t, "C").size, 14);
    EXPECT_EQ(formatOf(t, "D").size, 20);
    EXPECT_EQ(formatOf(t, "E").bold, true);
    EXPECT_EQ(formatOf(t, "E").italic, false);
    EXPECT_EQ(formatOf(t, "F").italic, true);
    EXPECT_EQ(formatOf(t, "G").underline, true);
    // Compares the whole format, so a bold, italic or underline left over from the closed elements
    // would show here.
    EXPECT_EQ(formatOf(t, "H"), base());
    EXPECT_EQ(formatOf(t, "I").leading, 10);
    EXPECT_EQ(formatOf(t, "J").color, 0xFFC600u);
    EXPECT_EQ(formatOf(t, "J").size, 24);
    // Values that do not read leave the format as it was.
    EXPECT_EQ(formatOf(t, "K"), base());
    for (const TextRun& r : t.runs()) EXPECT_TRUE(r.format.isComplete());
}

TEST(HtmlTextTest, Colours) {
    struct Case {
        const char* value;
        std::optional<uint32_t> color;
    };
    // The prefix may be "#", "0x" or absent, and surrounding spaces are skipped. Eight digits keep
    // the low 24 bits, so FF00FF00 becomes 00FF00. One bad digit rejects the whole value, as does
    // having no digits.
    const Case cases[] = {
        {"#70dd", 0x0070DD},  {"#FFFFFF", 0xFFFFFF}, {"ff0000", 0xFF0000}, {"0x1EFF00", 0x1EFF00},
        {" #abc ", 0x000ABC}, {"#FF00FF00", 0xFF00}, {"#", std::nullopt},  {"#12G", std::nullopt},
        {"", std::nullopt},   {"red", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlText::parseColor(Utf8::decode(c.value)), c.color) << c.value;
}

TEST(HtmlTextTest, ParagraphAlignmentCoversItsParagraph) {
    FormattedText t = HtmlText::parse("<p align='right'>r</p><P ALIGN=\"CENTER\">c<b>b</b></P>plain", base());
    EXPECT_EQ(formatOf(t, "r").align, TextFormatAlign::Right);
    EXPECT_EQ(formatOf(t, "c").align, TextFormatAlign::Center);
    EXPECT_EQ(formatOf(t, "b").align, TextFormatAlign::Center);
    // Text after the closing tag returns to the alignment of the base format, not that of the last
    // paragraph.
    EXPECT_EQ(formatOf(t, "plain").align, TextFormatAlign::Left);
}

TEST(HtmlTextTest, SingleLineFieldsIgnoreBreakElements) {
    // With false as the last argument, p and br add no line breaks, but the newline character
    // written in the source still does.
    FormattedText t = HtmlText::parse("<p>a</p><p>b<br>c</p>d\ne", base(), false);
    EXPECT_EQ(plain(t), "abcd\ne");
}

TEST(HtmlTextTest, UnclosedAndCrossedElements) {
    // An element left open lasts to the end; an end tag closes what was opened inside it.
    FormattedText t = HtmlText::parse("<b>x<i>y</b>z</i>w<font size='30'>open", base());
    EXPECT_EQ(formatOf(t, "x").bold, true);
    EXPECT_EQ(formatOf(t, "y").italic, true);
    // The b end tag has already closed the i element, so the later i end tag finds nothing to
    // close and z is back at the base format.
    EXPECT_EQ(formatOf(t, "z"), base());
    EXPECT_EQ(formatOf(t, "w"), base());
    EXPECT_EQ(formatOf(t, "open").size, 30);
}

TEST(HtmlTextTest, DeepNestingIsBounded) {
    std::string html;
    for (int i = 0; i < 1000; ++i) html += "<font size='+1'>";
    html += "deep";
    for (int i = 0; i < 1000; ++i) html += "</font>";
    html += "<b>after</b>";
    FormattedText t = HtmlText::parse(html, base());
    EXPECT_EQ(plain(t), "deepafter");
    // Each level that counts adds 1 to the base size 16, so the size shows how many levels were
    // applied. Elements beyond the limit keep their text but add nothing.
    EXPECT_EQ(formatOf(t, "deep").size, 16 + HtmlText::MAX_DEPTH);
    // The surplus end tags must neither leave a size behind nor disturb the element that follows.
    EXPECT_EQ(formatOf(t, "after").size, 16);
    EXPECT_EQ(formatOf(t, "after").bold, true);
}

TEST(HtmlTextTest, WrittenMarkupReadsBack) {
    const char* sources[] = {
        "<p align='center'><font color='#FF0000' size='20'>red</font> <b>b &amp; &lt;i&gt;</b></p><p>two</p>",
        "<textformat leading='10'><font letterspacing='2'>spaced<u>under</u><i>it</i></font></textformat>",
        "one<br>two<br>",
        "中文<font face='a&quot;b'>x</font>",
    };
    for (const char* html : sources) {
        FormattedText first = HtmlText::parse(html, base());
        std::string written = HtmlText::write(first);
        // The written markup need not match the source, since the writer uses its own element and
        // attribute layout. Text and runs are compared instead, under the same base format.
        FormattedText again = HtmlText::parse(written, base());
        EXPECT_EQ(again.text(), first.text()) << written;
        EXPECT_EQ(again.runs(), first.runs()) << written;
    }
    EXPECT_EQ(HtmlText::write(FormattedText()), "");
    // Face, size and colour are written even though they equal the base format, so the markup does
    // not depend on the reader's defaults for them.
    EXPECT_EQ(
        HtmlText::write(FormattedText(U"a", base())),
        "<P ALIGN=\"LEFT\"><FONT FACE=\"STHeitiSC-Medium\" SIZE=\"16\" COLOR=\"#FFFFFF\" LETTERSPACING=\"0\" "
        "KERNING=\"0\">a</FONT></P>");
}

TEST(HtmlTokenizerTest, TagsAttributesAndText) {
    // Covers the spellings of an attribute: spaces around the equals sign, double quotes, single
    // quotes, no quotes, and no value. The slash before the closing bracket must not end up in the
    // value of bare.
    std::u32string html = U"x<FONT Color = \"#1\" size=2 face='a b' empty bare=v/>y</font ><br/>&lt;";
    HtmlTokenizer tokens(html);
    std::vector<HtmlToken> all;
    // The same token is passed to each call, so push_back has to copy it before the next call.
    HtmlToken t;
    while (tokens.next(t)) all.push_back(t);
    // Stops the test on a wrong count, because the checks below index into the vector.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0].text, U"x");
    EXPECT_EQ(all[1].kind, HtmlToken::Kind::StartTag);
    EXPECT_EQ(all[1].name, "font");
    ASSERT_EQ(all[1].attributes.size(), 5u);
    EXPECT_EQ(*all[1].attribute("color"), U"#1");
    EXPECT_EQ(*all[1].attribute("size"), U"2");
    EXPECT_EQ(*all[1].attribute("face"), U"a b");
    // An attribute without a value is still present, with an empty value.
    EXPECT_EQ(*all[1].attribute("empty"), U"");
    EXPECT_EQ(*all[1].attribute("bare"), U"v");
    EXPECT_EQ(all[2].text, U"y");
    EXPECT_EQ(all[3].kind, HtmlToken::Kind::EndTag);
    EXPECT_EQ(all[3].name, "font");
    EXPECT_EQ(all[4].name, "br");
    EXPECT_EQ(all[5].text, U"<");
}

TEST(HtmlTokenizerTest, OverlongTagIsText) {
    // The name, the space and MAX_TAG further characters push the tag past the limit although it
    // is properly closed.
    std::u32string html = U"<b " + std::u32string(HtmlTokenizer::MAX_TAG, U'a') + U">z";
    HtmlTokenizer tokens(html);
    HtmlToken t;
    std::u32string text;
    while (tokens.next(t)) {
        EXPECT_EQ(t.kind, HtmlToken::Kind::Text);
        // The text may arrive in several tokens, so the pieces are joined before the comparison.
        // Nothing of the input may be lost.
        text += t.text;
    }
    EXPECT_EQ(text, html);
}

}  // namespace
}  // namespace rt
