/*
 * Exercises a text that keeps its formats as half-open runs of character positions. Most cases
 * start from three runs of three characters, then edit a range or ask for the format at a position
 * or across a range. Runs are expected to stay adjacent, with equal neighbours merged.
 */
#include "runtime/text/FormattedText.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TextFormat sized(double size) {
    TextFormat f = TextFormat::defaults();
    f.size = size;
    return f;
}

// "aaa" in size 10, "bbb" in 20, "ccc" in 30.
FormattedText threeRuns() {
    FormattedText t;
    t.append(U"aaa", sized(10));
    t.append(U"bbb", sized(20));
    t.append(U"ccc", sized(30));
    return t;
}

TEST(FormattedTextTest, ReplaceKeepsRunsAroundIt) {
    FormattedText t = threeRuns();
    // Positions 2 to 7 hold the last "a", the whole "bbb" and the first "c", so two runs are cut
    // and one disappears.
    t.replace(2, 7, U"XY", sized(99));
    EXPECT_EQ(t.text(), U"aaXYcc");
    ASSERT_EQ(t.runs().size(), 3u);
    EXPECT_EQ(t.runs()[0], (TextRun{0, 2, sized(10)}));
    EXPECT_EQ(t.runs()[1], (TextRun{2, 4, sized(99)}));
    EXPECT_EQ(t.runs()[2], (TextRun{4, 6, sized(30)}));

    // Removing the middle joins neighbours of one format into one run.
    FormattedText u;
    u.append(U"ab", sized(10));
    u.append(U"-", sized(20));
    u.append(U"cd", sized(10));
    u.replace(2, 3, U"", sized(10));
    ASSERT_EQ(u.runs().size(), 1u);
    EXPECT_EQ(u.runs()[0], (TextRun{0, 4, sized(10)}));

    // Out-of-range positions are clamped.
    u.replace(10, 20, U"!", sized(10));
    EXPECT_EQ(u.text(), U"abcd!");
    u.replace(0, 100, U"", sized(10));
    EXPECT_TRUE(u.empty());
    EXPECT_TRUE(u.runs().empty());
}

TEST(FormattedTextTest, FormatsOfRanges) {
    FormattedText t = threeRuns();
    EXPECT_EQ(t.formatAt(4, TextFormat()).size, 20);
    EXPECT_EQ(t.formatAt(100, TextFormat()).size, 30);
    EXPECT_EQ(FormattedText().formatAt(0, sized(5)).size, 5);
    // The range covers sizes 10 and 20, so size comes back unset while the shared font stays.
    TextFormat common = t.formatOf(1, 5);
    EXPECT_FALSE(common.size);
    EXPECT_EQ(common.font, TextFormat::defaults().font);
    EXPECT_EQ(t.formatOf(3, 6).size, 20);
}

TEST(FormattedTextTest, ParagraphFieldsCoverWholeParagraphs) {
    FormattedText t(U"one\ntwo\nthree", TextFormat::defaults());
    TextFormat f;
    f.align = TextFormatAlign::Center;
    f.bold = true;
    t.applyFormat(f, 5, 6);  // the "w" of "two"
    EXPECT_EQ(t.paragraphStart(5), 4u);
    EXPECT_EQ(t.paragraphEnd(5), 8u);
    // Paragraph "two" runs from 4 to 8 with its line break. Alignment spreads over that whole
    // range, while bold stays on character 5.
    for (size_t i = 0; i < t.length(); ++i) {
        bool inTwo = i >= 4 && i < 8;
        EXPECT_EQ(t.formatAt(i, TextFormat()).align == TextFormatAlign::Center, inTwo) << i;
        EXPECT_EQ(*t.formatAt(i, TextFormat()).bold, i == 5) << i;
    }
}

}  // namespace
}  // namespace rt
