/*
 * Tests a text field through its own interface and through input injected into a stage. Keys and
 * typed text go to the stage, which passes them to the focused field, so an editing test first
 * makes the field an input field and gives it the focus. Edits made by such input raise change
 * events, while edits made by code do not, and the tests count those events. Expected boxes follow
 * from CJK characters as wide as the font size, 19 pixel lines at size 16, and a 2 pixel gutter on
 * each side.
 */
#include "runtime/text/TextField.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextEvent.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/TextFieldPainter.h"

namespace rt {
namespace {

constexpr uint32_t BACKSPACE = 8, ENTER = 13, END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40,
                   DELETE = 46, KEY_A = 65;

// Sets font and size alone. The other fields are left unset, and the field fills them in: the
// colour of such text reads as 0, for example.
TextFormat uiFormat(double size = 16) {
    TextFormat f;
    f.font = "STHeitiSC-Medium";
    f.size = size;
    return f;
}

// A 960 x 640 stage on the virtual loop holding one field at (100, 50) in
// the UI font; "change" events are counted. Not a test itself, so a test can
// make several.
struct FieldWorld {
    // Created in the constructor body, because the run loop is reset first.
    std::shared_ptr<Stage> stage;
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    int changes = 0;

    FieldWorld() {
        // The loop is shared by the whole process, so each world resets it and does not inherit
        // the state an earlier test left behind.
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        stage = std::make_shared<Stage>(960, 640);
        field->setDefaultTextFormat(uiFormat());
        field->setX(100);
        field->setY(50);
        stage->addChild(field);
        // The listener captures this and counts into this very object, so a world must stay where
        // it was built while its field is in use.
        field->addEventListener(Event::CHANGE, eventListener([this](Event&) { ++changes; }));
    }

    // The type is set before the focus, so the field is already editable when it becomes the
    // target of the input.
    void makeInput() {
        field->setType(TextFieldType::Input);
        stage->setFocus(field.get());
    }
    // The event goes to the stage, not straight to the field, so it has an effect on the field
    // only while the field has the focus. Call makeInput first.
    void key(uint32_t code, bool shift = false, bool ctrl = false) {
        stage->injectKey(true, code, 0, shift, ctrl);
    }
};

// Googletest builds a new fixture for each test, so the field is fresh and changes starts at 0.
struct TextFieldTest : ::testing::Test, FieldWorld {};

TEST_F(TextFieldTest, BoxFollowsTheText) {
    struct Case {
        const char* html;
        double width;
        bool wrap;
        TextFieldAutoSize autoSize;
        int lines;
        double textWidth;
        double x, boxWidth, boxHeight;
    };
    using A = TextFieldAutoSize;
    // Four characters of 16 make 64, plus the gutters 68, and one line makes 19 + 4 = 23. The 32
    // pixels left of the width 100 move x by 16 for Center and by 32 for Right. Text wider than
    // the box moves x the other way: (100 - 196) / 2 = -48 gives 52. With wrapping, a width of 36
    // leaves 32 inside, two characters a line, so six lines give 6 * 19 + 4 = 118.
    const Case cases[] = {
        {"中文测试", 100, false, A::None, 1, 64, 100, 100, 100},
        {"中文测试", 100, false, A::Left, 1, 64, 100, 68, 23},
        {"中文测试", 100, false, A::Center, 1, 64, 116, 68, 23},
        {"中文测试", 100, false, A::Right, 1, 64, 132, 68, 23},
        {"中文测试中文测试中文测试", 100, false, A::Left, 1, 192, 100, 196, 23},
        {"中文测试中文测试中文测试", 100, false, A::Center, 1, 192, 52, 196, 23},
        // Wrapped lines keep the width and grow the height, at any autoSize.
        {"中文测试中文测试中文测试", 100, true, A::Center, 2, 96, 100, 100, 42},
        {"中文测试中文测试中文测试", 100, true, A::None, 2, 96, 100, 100, 100},
        {"中文测试中文测试中文测试", 36, true, A::Left, 6, 32, 100, 36, 118},
        {"Hello world, hello 中文", 100, true, A::Left, 2, 85, 100, 100, 42},
        {"", 100, false, A::Left, 1, 0, 100, 4, 4},
        {"<font size='24'>大</font>字", 100, false, A::Left, 1, 40, 100, 44, 33},
    };
    for (const Case& c : cases) {
        // These fields are never added to the stage, so the layout has to work without one.
        auto f = std::make_shared<TextField>();
        f->setDefaultTextFormat(uiFormat());
        f->setX(100);
        f->setWidth(c.width);
        f->setWordWrap(c.wrap);
        f->setMultiline(true);
        f->setAutoSize(c.autoSize);
        f->setHtmlText(c.html);
        EXPECT_EQ(f->numLines(), c.lines) << c.html;
        EXPECT_DOUBLE_EQ(f->textWidth(), c.textWidth) << c.html;
        EXPECT_DOUBLE_EQ(f->x(), c.x) << c.html;
        EXPECT_DOUBLE_EQ(f->width(), c.boxWidth) << c.html;
        EXPECT_DOUBLE_EQ(f->height(), c.boxHeight) << c.html;
    }
}

TEST_F(TextFieldTest, CentredBoxStaysCentredAsTheTextChanges) {
    field->setAutoSize(TextFieldAutoSize::Center);
    field->setText("中文");
    // The box is 36 wide here. Eight characters make it 132 and empty text makes it 4, so x has to
    // move by half of each difference to hold the centre.
    double centre = field->x() + field->width() / 2;
    for (const char* text : {"中文测试中文测试", "", "a"}) {
        field->setText(text);
        EXPECT_DOUBLE_EQ(field->x() + field->width() / 2, centre) << text;
    }
    // Bold text is wider, and the box with it.
    field->setText("中文测试");
    double plain = field->width();
    TextFormat bold;
    bold.bold = true;
    field->setTextFormat(bold);
    EXPECT_GT(field->width(), plain);
}

TEST_F(TextFieldTest, TextAndFormats) {
    field->setMultiline(true);
    field->setHtmlText("<p align='center'><font color='#70dd' size='20'>蓝</font>色</p><p>第二<b>段</b></p>");
    EXPECT_EQ(field->text(), "蓝色\n第二段");
    EXPECT_EQ(field->getTextFormat(0).color, 0x0070DDu);
    EXPECT_EQ(field->getTextFormat(0).size, 20);
    EXPECT_EQ(field->getTextFormat(1).size, 16);
    // Characters 0 and 1 have sizes 20 and 16, so the range has no common size, while the
    // alignment of their paragraph is shared.
    EXPECT_EQ(field->getTextFormat(0, 2).size, std::nullopt);
    EXPECT_EQ(field->getTextFormat(0, 2).align, TextFormatAlign::Center);
    EXPECT_EQ(field->getTextFormat(5).bold, true);
    // Character 3 is the first one after the line break, which shows that the centring ends with
    // its paragraph.
    EXPECT_EQ(field->getTextFormat(3).align, TextFormatAlign::Left);

    // What htmlText gives back reads back to the same text and formats.
    auto copy = std::make_shared<TextField>();
    copy->setDefaultTextFormat(uiFormat());
    copy->setMultiline(true);
    copy->setHtmlText(field->htmlText());
    EXPECT_EQ(copy->text(), field->text());
    EXPECT_EQ(copy->content().runs(), field->content().runs());

    // Plain text takes the default format and drops the old runs.
    field->setText("a\r\nb\rc");
    // A CR LF pair and a lone CR each become one line break, which puts b at index 2 and makes the
    // range 2 to 3 below exactly that letter.
    EXPECT_EQ(field->text(), "a\nb\nc");
    EXPECT_EQ(field->content().runs().size(), 1u);
    EXPECT_EQ(field->getTextFormat().size, 16);

    TextFormat red;
    red.color = 0xFF0000;
    field->setTextFormat(red, 2, 3);
    EXPECT_EQ(field->getTextFormat(2).color, 0xFF0000u);
    EXPECT_EQ(field->getTextFormat(0).color, 0u);
    // Recolours the text already there, including the red letter, and the text appended
    // afterwards.
    field->setTextColor(0x00FF00);
    EXPECT_EQ(field->getTextFormat().color, 0x00FF00u);
    EXPECT_EQ(field->textColor(), 0x00FF00u);
    field->appendText("!");
    EXPECT_EQ(field->text(), "a\nb\nc!");
    EXPECT_EQ(field->getTextFormat(5).color, 0x00FF00u);
    // Out-of-range formats change nothing.
    field->setTextFormat(red, 100, 200);
    EXPECT_EQ(field->getTextFormat().color, 0x00FF00u);
    // None of the edits above came from the user, so no change event was raised.
    EXPECT_EQ(changes, 0);
}

TEST_F(TextFieldTest, SingleLineFieldsIgnoreBreakElements) {
    field->setHtmlText("<p>a</p><p>b<br>c</p>");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(field->numLines(), 1);
}

TEST_F(TextFieldTest, ScrollsByLines) {
    field->setMultiline(true);
    field->setHeight(100);  // 96 inside the gutters: five lines of 19
    field->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    EXPECT_EQ(field->numLines(), 10);
    EXPECT_EQ(field->scrollV(), 1);
    EXPECT_EQ(field->bottomScrollV(), 5);
    // Scroll positions count from 1 and name the top visible line. With ten lines and five
    // visible, the last useful top line is 10 - 5 + 1 = 6.
    EXPECT_EQ(field->maxScrollV(), 6);
    field->setScrollV(100);
    EXPECT_EQ(field->scrollV(), 6);
    EXPECT_EQ(field->bottomScrollV(), 10);
    // Line indexes count from 0 over the whole text, so the top line at scroll position 6 has
    // index 5.
    EXPECT_EQ(field->getLineIndexAtPoint(10, 3), 5);
    // The line break belongs to the line it ends. The last line has none, and an index past it
    // gives an empty string.
    EXPECT_EQ(field->getLineText(5), "6\n");
    EXPECT_EQ(field->getLineText(9), "10");
    EXPECT_EQ(field->getLineText(10), "");
    // Fewer lines pull the scroll back.
    field->setText("1\n2\n3");
    EXPECT_EQ(field->scrollV(), 1);
    EXPECT_EQ(field->maxScrollV(), 1);
    // A wheel step scrolls a line.
    field->setText("1\n2\n3\n4\n5\n6\n7\n8");
    // The delta counts lines and a negative one scrolls down: -2 takes the position from 1 to 3,
    // still below the maximum of 4 for eight lines.
    stage->injectWheel(110, 60, -2);
    EXPECT_EQ(field->scrollV(), 3);
}

TEST_F(TextFieldTest, LinesAndPoints) {
    field->setWordWrap(true);
    field->setWidth(68);  // four CJK characters a line
    field->setText("中文测试中文");
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_EQ(field->getLineOffset(1), 4);
    EXPECT_EQ(field->getLineLength(1), 2);
    EXPECT_EQ(field->getLineIndexOfChar(5), 1);
    // The point lies 3 pixels into the second character of the second line, which starts at offset
    // 4, so the index is 4 + 1 = 5.
    EXPECT_EQ(field->getCharIndexAtPoint(2 + 16 + 3, 2 + 19 + 3), 5);
    // The second line ends at 2 + 32 = 34, so a point at x 60 is on the line but on no character.
    EXPECT_EQ(field->getCharIndexAtPoint(60, 30), -1);
    auto m = field->getLineMetrics(0);
    // Stops the test before the empty result would be dereferenced.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->width, 64);
    EXPECT_EQ(m->ascent, 15);
    EXPECT_FALSE(field->getLineMetrics(2));
}

TEST_F(TextFieldTest, TypedTextThroughRestrictAndMaxChars) {
    struct Case {
        std::optional<std::string> restrict;
        int maxChars;
        bool multiline;
        std::vector<std::string> typed;
        std::string text;
        int changes;
    };
    // A change is counted for each piece of typed text of which something gets in, not for each
    // character: "1a2" is one change and a fully refused "x" is none. The maximum counts
    // characters, not bytes, and cuts a piece that fits only in part, so "defg" after "abc" adds
    // just "d".
    const Case cases[] = {
        {std::nullopt, 0, false, {"ab", "中文"}, "ab中文", 2},
        {"0-9", 0, false, {"1a2", "x", "3"}, "123", 2},
        {"^0-9", 0, false, {"a1", "2"}, "a", 1},
        {"a-zA-Z0-9_", 20, false, {"user name!", "_1"}, "username_1", 2},
        {std::nullopt, 4, false, {"abc", "defg", "h"}, "abcd", 2},
        {std::nullopt, 3, false, {"中文测试"}, "中文测", 1},
        // Line breaks go into multiline fields only; control characters never.
        {std::nullopt, 0, false, {"a\nb\r\nc\x01"}, "abc", 1},
        {std::nullopt, 0, true, {"a\nb\r\nc\t"}, "a\nb\nc", 1},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, so text, focus and change count do not carry over
        // from the previous case.
        FieldWorld t;
        t.field->setRestrict(c.restrict);
        t.field->setMaxChars(c.maxChars);
        t.field->setMultiline(c.multiline);
        t.makeInput();
        for (const std::string& s : c.typed) t.stage->injectText(s);
        EXPECT_EQ(t.field->text(), c.text) << c.restrict.value_or("(any)") << " " << c.maxChars;
        EXPECT_EQ(t.changes, c.changes) << c.text;
    }
}

TEST_F(TextFieldTest, RefusedInputIsReported) {
    field->setRestrict("0-9");
    EXPECT_FALSE(stage->injectText("typed"));  // no focus
    makeInput();
    EXPECT_FALSE(stage->injectText("abc"));
    EXPECT_TRUE(stage->injectText("1"));
    // A listener that prevents the default keeps the text out.
    field->addEventListener(TextEvent::TEXT_INPUT, eventListener([](Event& e) { e.preventDefault(); }));
    // The digit would pass the restriction, so the refusal can come only from the listener.
    EXPECT_FALSE(stage->injectText("2"));
    EXPECT_EQ(field->text(), "1");
    // Dynamic fields take no typing.
    auto label = std::make_shared<TextField>();
    stage->addChild(label);
    // Either step may refuse: the field may not get the focus, or it may get it and still take no
    // text.
    EXPECT_FALSE(stage->setFocus(label.get()) && stage->injectText("x"));
    EXPECT_EQ(label->text(), "");
}

TEST_F(TextFieldTest, CodeIsNotRestricted) {
    field->setRestrict("0-9");
    field->setMaxChars(2);
    field->setText("abcdef");
    // Nothing is selected, so the new text goes in at the caret, which here is after the last
    // character. Neither the digit restriction nor the limit of 2 applies.
    field->replaceSelectedText("xyz");
    EXPECT_EQ(field->text(), "abcdefxyz");
    EXPECT_EQ(changes, 0);
}

TEST_F(TextFieldTest, PasswordShowsStarsAndKeepsTheText) {
    field->setAutoSize(TextFieldAutoSize::Left);
    // Four real asterisks give the reference width. The four characters typed later must measure
    // the same, although the two CJK ones would be wider if shown.
    field->setText("****");
    double stars = field->textWidth();
    field->setDisplayAsPassword(true);
    makeInput();
    field->setText("");
    stage->injectText("pw中文");
    EXPECT_EQ(field->text(), "pw中文");
    EXPECT_EQ(field->textWidth(), stars);
}

TEST_F(TextFieldTest, EditingKeys) {
    field->setMultiline(true);
    makeInput();
    stage->injectText("abc");
    EXPECT_EQ(field->caretIndex(), 3);
    key(LEFT);
    // Left moves the caret from 3 to 2, so Backspace removes the b before it.
    key(BACKSPACE);  // "ac", caret 1
    EXPECT_EQ(field->text(), "ac");
    EXPECT_EQ(field->caretIndex(), 1);
    key(DELETE);  // "a"
    EXPECT_EQ(field->text(), "a");
    key(ENTER);
    stage->injectText("xyz");  // "a\nxyz"
    key(HOME);
    // Home goes to the start of the current line, just after the line break, not to the start of
    // the text.
    EXPECT_EQ(field->caretIndex(), 2);
    // With shift held, the caret moves to 5 while the other end of the selection stays at 2.
    key(END, true);
    EXPECT_EQ(field->selectionBeginIndex(), 2);
    EXPECT_EQ(field->selectionEndIndex(), 5);
    stage->injectText("Q");  // typing replaces the selection
    EXPECT_EQ(field->text(), "a\nQ");
    key(UP);
    // Up keeps the column: the caret was one character into "Q" and lands one character into "a".
    EXPECT_EQ(field->caretIndex(), 1);
    key(DOWN);
    EXPECT_EQ(field->caretIndex(), 3);
    key(RIGHT);
    // The caret is already at the end of the text and stays there.
    EXPECT_EQ(field->caretIndex(), 3);
    key(KEY_A, false, true);
    EXPECT_EQ(field->selectionBeginIndex(), 0);
    EXPECT_EQ(field->selectionEndIndex(), 3);
    key(BACKSPACE);
    EXPECT_EQ(field->text(), "");
    key(BACKSPACE);  // nothing left: no change
    // The seven are the typed "abc", Backspace, Delete, Enter, "xyz", the "Q" that replaces a
    // selection in one step, and the Backspace that clears the text. Moving the caret or selecting
    // raises none.
    EXPECT_EQ(changes, 7);

    // Enter breaks no line in a single-line field.
    field->setMultiline(false);
    key(ENTER);
    EXPECT_EQ(field->text(), "");
}

TEST_F(TextFieldTest, PressPlacesTheCaretAndTakesTheFocus) {
    field->setType(TextFieldType::Input);
    field->setText("中文测试");
    // The second character spans x 118 .. 134 on the stage (field at 100, gutter 2).
    stage->injectPointer(PointerPhase::Down, 100 + 2 + 16 + 10, 60);
    EXPECT_EQ(stage->focus(), field.get());
    EXPECT_TRUE(field->hasFocus());
    // The press falls 10 pixels into a character 16 wide, past its middle, so the caret goes
    // behind it.
    EXPECT_EQ(field->caretIndex(), 2);
    // The drag ends 5 pixels beyond the last character. The selection runs from the pressed
    // position 2 to the end of the text at 4.
    stage->injectPointer(PointerPhase::Move, 100 + 2 + 64 + 5, 60);
    stage->injectPointer(PointerPhase::Up, 100 + 2 + 64 + 5, 60);
    EXPECT_EQ(field->selectionBeginIndex(), 2);
    EXPECT_EQ(field->selectionEndIndex(), 4);
    // A press elsewhere takes the focus away; a dynamic field does not take it.
    stage->injectPointer(PointerPhase::Down, 800, 600);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(field->hasFocus());
    field->setType(TextFieldType::Dynamic);
    stage->injectPointer(PointerPhase::Down, 110, 60);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(field->needsSoftKeyboard());
}

TEST_F(TextFieldTest, SelectionIsClamped) {
    field->setText("abc");
    // Each end is clamped on its own: -5 becomes 0 and 100 becomes the length 3.
    field->setSelection(-5, 100);
    EXPECT_EQ(field->selectionBeginIndex(), 0);
    EXPECT_EQ(field->selectionEndIndex(), 3);
    field->setText("x");
    // The selection reached to 3, so the shorter text pulls the caret back to its new end.
    EXPECT_EQ(field->caretIndex(), 1);
    field->selectAll();
    field->replaceSelectedText("yz");
    EXPECT_EQ(field->text(), "yz");
    EXPECT_EQ(field->caretIndex(), 2);
}

TEST_F(TextFieldTest, RendersBoxTextAndCaret) {
    field->setWidth(60);
    field->setHeight(30);
    field->setBackground(true);
    field->setBackgroundColor(0x0000FF);
    field->setBorder(true);
    field->setBorderColor(0xFF0000);
    TextFormat white;
    white.color = 0xFFFFFF;
    white.size = 24;
    // Has to come before setText, because plain text takes the default format of that moment.
    field->setDefaultTextFormat(white);
    field->setText("中");
    // The surface has the size of the field, and painting starts at its corner: the field's
    // position of 100, 50 on the stage plays no part.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 30);
    auto pixel = [&](int x, int y) {
        // Cairo needs pending drawing flushed before the pixels are read directly. The stride is
        // in bytes, so the row offset is added before the cast to 32-bit pixels, and the mask
        // drops the alpha byte.
        cairo_surface_flush(surface);
        auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                                y * cairo_image_surface_get_stride(surface));
        return row[x] & 0xFFFFFF;
    };
    auto paint = [&] {
        cairo_t* cr = cairo_create(surface);
        TextFieldPainter::paint(cr, *field);
        cairo_destroy(cr);
    };
    paint();
    EXPECT_EQ(pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(pixel(40, 20), 0x0000FFu);
    // Counts pure white pixels in the 24 pixel cell of the character. A low threshold is enough,
    // since the smoothed edges of the glyph are not pure white.
    int bright = 0;
    for (int y = 2; y < 28; ++y) {
        for (int x = 2; x < 26; ++x) bright += pixel(x, y) == 0xFFFFFFu;
    }
    EXPECT_GT(bright, 10);
    // The focused input field shows its caret after the character.
    EXPECT_EQ(pixel(26, 15), 0x0000FFu);
    makeInput();
    paint();
    // Column 26 is the gutter of 2 plus the 24 pixel character, the first column behind it. It was
    // background blue before the focus, so the white must come from the caret.
    EXPECT_EQ(pixel(26, 15), 0xFFFFFFu);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace rt
