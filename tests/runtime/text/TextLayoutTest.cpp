/*
 * Lays out formatted text and checks the resulting numbers: line counts, measured sizes,
 * alignment, caret and hit positions, and the bounds on extreme input. Most tests send HTML
 * through layOut, which parses it with uiFormat as the base format and hands the result to
 * TextLayout; others build FormattedText directly to control the exact characters or options.
 * Character indexes count code points, and a line break takes one index of its own. The expected
 * pixel values depend on the font and base size, so changing either shifts them.
 */
#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/HtmlText.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

// The UI's own format; with the bundled font a 16-pixel line is 19 pixels
// high (15 above the baseline), a CJK character 16 wide, "Hello world" 81.
TextFormat uiFormat() {
    TextFormat f = TextFormat::defaults();
    f.font = "STHeitiSC-Medium";
    f.size = 16;
    return f;
}

// With a wrapWidth of 0 only line breaks start new lines. The empty format matters when there are
// no characters to take a height from.
TextLayout::Options options(double wrapWidth = 0) {
    TextLayout::Options o;
    o.wrapWidth = wrapWidth;
    o.emptyFormat = uiFormat();
    return o;
}

TextLayout layOut(const std::string& html, double wrapWidth = 0) {
    return TextLayout(HtmlText::parse(html, uiFormat()), options(wrapWidth));
}

TEST(TextLayoutTest, Metrics) {
    struct Case {
        const char* html;
        double wrap;
        size_t lines;
        double width;
        double height;
    };
    const Case cases[] = {
        {"", 0, 1, 0, 0},
        {"Hello world", 0, 1, 81, 19},
        {"中文测试", 0, 1, 64, 19},
        {"Hello 中文", 0, 1, 73, 19},
        {"<font size='24'>中</font>", 0, 1, 24, 29},
        {"a<br>b", 0, 2, 9, 38},
        {"<p>a</p><p>b</p><p>c</p>", 0, 3, 9, 57},
        // A closing line break opens a line that a dynamic field does not measure.
        {"a<br>", 0, 2, 8, 19},
        {"中文测试中文测试", 40, 4, 32, 76},
        {"中文测试中文测试", 1000, 1, 128, 19},
        {"Hello world", 50, 2, 40, 38},
        // A word longer than the line breaks inside it.
        {"abcdefghijklmnopqrstuvwxyz", 60, 4, 60, 76},
        {"<textformat leading='10'>a<br>b<br>c</textformat>", 0, 3, 9, 77},
        // One line counts its leading, as the runtime has it.
        {"<textformat leading='10'>a</textformat>", 0, 1, 8, 29},
        {"<textformat leading='-5'>a<br>b</textformat>", 0, 2, 9, 33},
    };
    for (const Case& c : cases) {
        TextLayout l = layOut(c.html, c.wrap);
        EXPECT_EQ(l.numLines(), c.lines) << c.html;
        EXPECT_NEAR(l.textWidth(), c.width, 0.01) << c.html;
        EXPECT_NEAR(l.textHeight(), c.height, 0.01) << c.html;
    }
}

TEST(TextLayoutTest, SpacingAndBoldWiden) {
    for (const char* text : {"Hello world", "中文测试中文"}) {
        // Letter spacing widens the gaps between glyphs and adds nothing after the last one: 11
        // characters have 10 gaps, so a spacing of 2 adds 20 pixels. Decoding first counts
        // characters instead of UTF-8 bytes.
        size_t gaps = Utf8::decode(text).size() - 1;
        double plain = layOut(text).textWidth();
        double spaced = layOut(std::string("<font letterspacing='2'>") + text + "</font>").textWidth();
        double wide = layOut(std::string("<font letterspacing='5'>") + text + "</font>").textWidth();
        double bold = layOut(std::string("<b>") + text + "</b>").textWidth();
        EXPECT_NEAR(spaced, plain + 2.0 * gaps, 0.5) << text;
        EXPECT_NEAR(wide, plain + 5.0 * gaps, 0.5) << text;
        // The synthetic bold's 16 / 24 pixels between glyphs.
        EXPECT_NEAR(bold, plain + gaps * 16.0 / 24, 0.5) << text;
        EXPECT_GT(bold, plain) << text;
    }
}

TEST(TextLayoutTest, ParagraphsAlignInTheArea) {
    TextLayout l = layOut("<p align='left'>中</p><p align='center'>中</p><p align='right'>中文</p>中");
    // Centering 16 pixels in 100 leaves 84 / 2 = 42 on the left; 32 pixels aligned right start at
    // 100 - 32 = 68.
    l.alignIn(100);
    ASSERT_EQ(l.numLines(), 4u);
    EXPECT_EQ(l.lines()[0].x, 0);
    EXPECT_EQ(l.lines()[1].x, 42);
    EXPECT_EQ(l.lines()[2].x, 68);
    EXPECT_EQ(l.lines()[3].x, 0);
    // A line wider than the area starts at its left edge.
    l.alignIn(10);
    // Plain right alignment would give 10 - 32 = -22, which is held at 0.
    EXPECT_EQ(l.lines()[2].x, 0);
}

TEST(TextLayoutTest, CaretsAndHits) {
    TextLayout l = layOut("中文<br>测试abc", 0);
    ASSERT_EQ(l.numLines(), 2u);
    // Indexes 0 and 1 are the first line's characters, 2 is the break, and 3 to 7 are the second
    // line, so end is one past its last character.
    EXPECT_EQ(l.lines()[1].begin, 3u);
    EXPECT_EQ(l.lines()[1].end, 8u);
    EXPECT_EQ(l.caretRect(1).x, 16);
    EXPECT_EQ(l.caretRect(1).y, 0);
    EXPECT_EQ(l.caretRect(2).x, 32);
    EXPECT_EQ(l.caretRect(5).x, 32);
    EXPECT_EQ(l.caretRect(5).y, 19);
    EXPECT_EQ(l.caretRect(5).height, 19);
    EXPECT_EQ(l.lineOfChar(2), 0u);
    EXPECT_EQ(l.lineOfChar(3), 1u);

    EXPECT_EQ(l.charIndexAt(20, 5), 1u);
    EXPECT_EQ(l.charIndexAt(20, 25), 4u);
    // A character hit needs a point on a character: the first line is 32 wide, so 40 misses. The
    // caret lookups below clamp to the nearest line and edge instead.
    EXPECT_EQ(l.charIndexAt(40, 5), std::nullopt);
    EXPECT_EQ(l.charIndexAt(5, -1), std::nullopt);
    // The nearest edge: left of a character's middle is before it.
    EXPECT_EQ(l.caretIndexAt(7, 5), 0u);
    EXPECT_EQ(l.caretIndexAt(9, 5), 1u);
    // Past the right end the caret stops before the break, at 2, because 3 already belongs to the
    // next line.
    EXPECT_EQ(l.caretIndexAt(500, 5), 2u);
    EXPECT_EQ(l.caretIndexAt(-50, 30), 3u);
    EXPECT_EQ(l.caretIndexAt(500, 500), 8u);

    // The range is half open: characters 1 to 4 are selected, one rectangle per line, and the
    // break at 2 adds no width.
    auto rects = l.selectionRects(1, 5);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], Rectangle(16, 0, 16, 19));
    EXPECT_EQ(rects[1], Rectangle(0, 19, 32, 19));
}

TEST(TextLayoutTest, PasswordShowsStars) {
    TextLayout::Options o = options();
    o.password = true;
    TextLayout stars(FormattedText(U"中文ab", uiFormat()), o);
    // One star stands for each code point, not each byte, so four characters measure like four
    // stars.
    EXPECT_EQ(stars.textWidth(), layOut("****").textWidth());
}

TEST(TextLayoutTest, EmptyTextHasACaretLine) {
    TextLayout::Options o = options();
    o.input = true;
    o.emptyFormat.size = 24;
    TextLayout l(FormattedText(), o);
    EXPECT_EQ(l.textHeight(), 0);
    // The caret takes its height from the empty format, 29 pixels at size 24, although the text
    // itself measures 0.
    EXPECT_EQ(l.caretRect(0), Rectangle(0, 0, 0, 29));
    EXPECT_EQ(l.caretIndexAt(30, 30), 0u);
}

TEST(TextLayoutTest, OutsizedFormatsAreBounded) {
    FormattedText t = HtmlText::parse(
        "<font size='1e300' letterspacing='-1e300'>x</font><textformat leading='1e300'>y<br>z</textformat>"
        "<font size='0'>w</font>",
        uiFormat());
    TextLayout l(t, options(1e300));
    EXPECT_TRUE(std::isfinite(l.textWidth()));
    EXPECT_TRUE(std::isfinite(l.textHeight()));
    EXPECT_EQ(l.numLines(), 2u);
}

TEST(TextLayoutTest, OverlongTextIsCut) {
    std::u32string text(TextLayout::MAX_CHARS + 10, U'a');
    text[100] = U'\n';
    TextLayout l(FormattedText(text, uiFormat()), options());
    ASSERT_EQ(l.numLines(), 2u);
    EXPECT_EQ(l.lines()[1].end, TextLayout::MAX_CHARS);
    // The break at 100 makes 101 the first index of the second line, whose end is cut to
    // MAX_CHARS. An index past the cut still gets a caret on that last line.
    EXPECT_EQ(l.caretIndexAt(-1e9, 30), 101u);
    EXPECT_EQ(l.caretRect(TextLayout::MAX_CHARS + 10).y, 19);
}

TEST(TextLayoutTest, NulAndBadBytesStillLayOut) {
    std::u32string text = U"a";
    // The zero is appended by itself because a literal containing it would end there when
    // converted to a string. It keeps an index: a, NUL, b and the break are 0 to 3, so c is 4.
    text.push_back(0);
    text += U"b\nc";
    TextLayout l(FormattedText(text, uiFormat()), options());
    EXPECT_EQ(l.numLines(), 2u);
    EXPECT_EQ(l.lines()[1].begin, 4u);
}

}  // namespace
}  // namespace rt
