// Reads arbitrary bytes as the HTML subset, writes it back and reads that
// again, lays the text out at a fixed width and asks the layout and a text
// field the questions screens ask; then types the bytes into an input field.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/TextEvent.h"
#include "runtime/io/Folders.h"
#include "runtime/text/FontSetup.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"

namespace {

// The base format for parsing, layout and both text fields. The parser gets it so that text
// without any markup still ends up with a complete format, which the run check demands.
rt::TextFormat uiFormat() {
    rt::TextFormat f = rt::TextFormat::defaults();
    f.font = "STHeitiSC-Medium";
    f.size = 16;
    return f;
}

void checkLayout(const rt::FormattedText& text) {
    rt::TextLayout::Options o;
    o.wrapWidth = 200;
    o.emptyFormat = uiFormat();
    rt::TextLayout layout(text, o);
    layout.alignIn(200);
    // The layout is held to the first MAX_CHARS characters, so the checks below use this bound and
    // not the full length.
    size_t shown = std::min(text.length(), rt::TextLayout::MAX_CHARS);
    size_t previous = 0;
    for (const rt::TextLine& line : layout.lines()) {
        // Lines may leave a gap between them but may not overlap, run backwards or pass the end.
        if (line.begin < previous || line.end < line.begin || line.end > shown) __builtin_trap();
        previous = line.end;
    }
    for (double y : {-5.0, 0.0, 10.0, 40.0, 1e6}) {
        for (double x : {-5.0, 0.0, 30.0, 199.0, 1e6}) {
            // A caret may stand after the last character, so shown itself is allowed here; a
            // character hit must be below it. With empty text, any hit traps.
            if (layout.caretIndexAt(x, y) > shown) __builtin_trap();
            auto hit = layout.charIndexAt(x, y);
            if (hit && *hit >= shown) __builtin_trap();
        }
    }
    // The step grows with the text, so at most 16 carets are asked for: 160 characters give a step
    // of 11 and 15 calls.
    for (size_t i = 0; i <= shown; i += 1 + shown / 16) (void)layout.caretRect(i);
    (void)layout.selectionRects(0, shown);
}

// The same bytes typed into an input field whose restrict rule is their start.
void checkTyping(std::string_view typed) {
    constexpr int MAX_CHARS = 32;
    rt::TextField input;
    input.setDefaultTextFormat(uiFormat());
    input.setType(rt::TextFieldType::Input);
    input.setMultiline(!typed.empty() && typed[0] % 3 == 0);
    input.setMaxChars(MAX_CHARS);
    // Up to eight bytes, which may end in the middle of a UTF-8 character, so the rule can be
    // malformed as well as odd.
    input.setRestrict(std::string(typed.substr(0, std::min<size_t>(typed.size(), 8))));
    rt::TextEvent text(rt::TextEvent::TEXT_INPUT);
    text.text = std::string(typed);
    input.dispatchEvent(text);
    // The keys act on the field the text event has just filled. Even codes are sent with shift
    // held, odd ones without.
    for (uint32_t code : {37u, 8u, 38u, 46u, 36u, 13u, 35u, 40u, 39u}) {
        rt::KeyboardEvent key(rt::KeyboardEvent::KEY_DOWN);
        key.keyCode = code;
        key.shiftKey = code % 2 == 0;
        input.dispatchEvent(key);
        // A negative caret becomes a huge number in the cast, so this one comparison catches both
        // ends.
        if (input.length() > MAX_CHARS || static_cast<size_t>(input.caretIndex()) > input.length())
            __builtin_trap();
    }
}

}  // namespace

// libFuzzer calls this once before the first input, so the font configuration is set before any
// text is laid out.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::FontSetup::setConfigFile(rt::Folders::install() / "fonts.conf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view html(reinterpret_cast<const char*>(data), size);
    // Testing the size first keeps data[0] from being read on empty input. The byte also stays
    // part of the text.
    bool multiline = size == 0 || data[0] % 2 == 0;
    rt::FormattedText text = rt::HtmlText::parse(html, uiFormat(), multiline);

    size_t covered = 0;
    for (const rt::TextRun& run : text.runs()) {
        // Runs must start at 0, touch each other and hold at least one character, so empty text
        // has no runs at all.
        if (run.begin != covered || run.end <= run.begin || !run.format.isComplete()) __builtin_trap();
        covered = run.end;
    }
    if (covered != text.length()) __builtin_trap();

    // What is written reads back to the same characters.
    rt::FormattedText again = rt::HtmlText::parse(rt::HtmlText::write(text), uiFormat());
    // Only characters are compared; a format that changes on the way does not trap.
    if (again.text() != text.text()) __builtin_trap();

    checkLayout(text);

    rt::TextField field;
    field.setDefaultTextFormat(uiFormat());
    field.setMultiline(multiline);
    field.setWordWrap(true);
    field.setWidth(150);
    field.setAutoSize(rt::TextFieldAutoSize::Center);
    field.setHtmlText(html);
    // Scrolls to the end, which depends on the text and width set above, so it has to come after
    // them.
    field.setScrollV(field.maxScrollV());
    if (field.bottomScrollV() < field.scrollV()) __builtin_trap();
    for (int line = 0; line < field.numLines() && line < 8; ++line) (void)field.getLineText(line);
    (void)field.getCharIndexAtPoint(20, 20);

    checkTyping(html);
    return 0;
}
