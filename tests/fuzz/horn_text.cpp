// The marquee's and the horn's markup on whatever players type: the sender's
// name and the message go through the line tile's and the horn line's
// markup builders, and the markup read back as the HTML subset must give the
// typed text unchanged (expression codes as the gap of one picture), so no
// player's text can become markup. The expression-code scanner must find
// codes only where the text has them. The message read as a server's
// markup, cut anywhere by its shown characters as the marquee cuts system
// lines, must read back piece by piece as the whole does, formats included,
// so no cut leaves a piece of a tag showing.
//
// Input: [u8 flags][name bytes] 0x00 [message bytes].
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/MarkupText.h"
#include "game/data/player/ChatData.h"
#include "game/view/ui/active/chat/ChatExpression.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/fixed/marqueeFrame/HornFrame.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/Utf8.h"

namespace {

// Control characters are laid out by the text engine, not kept as typed.
std::u32string printable(std::string_view bytes) {
    std::u32string out;
    for (char32_t c : rt::Utf8::decode(bytes))
        if (c >= 0x20 && c != 0x7F) out += c;
    return out;
}

std::u32string plainOf(const std::string& html) {
    return rt::HtmlText::parse(html, rt::TextFormat::defaults()).text();
}

void checkCut(std::string_view markup, size_t cut) {
    const MarkupText text(markup);
    const auto whole = rt::HtmlText::parse(markup, rt::TextFormat::defaults(), false);
    const size_t n = text.text().size();
    cut = n == 0 ? 0 : cut % (n + 1);
    const auto head = rt::HtmlText::parse(text.html(0, cut), rt::TextFormat::defaults(), false);
    const auto tail = rt::HtmlText::parse(text.html(cut, n), rt::TextFormat::defaults(), false);
    const std::u32string_view shown = text.text();
    if (whole.text() != shown || head.text() != shown.substr(0, cut) || tail.text() != shown.substr(cut))
        __builtin_trap();
    for (size_t i = 0; i < n; ++i) {
        const rt::TextFormat want = whole.formatAt(i, {});
        const rt::TextFormat got = i < cut ? head.formatAt(i, {}) : tail.formatAt(i - cut, {});
        if (got.color != want.color || got.size != want.size || got.bold != want.bold ||
            got.italic != want.italic || got.underline != want.underline || got.font != want.font ||
            got.letterSpacing != want.letterSpacing)
            __builtin_trap();
    }
}

bool endsWith(const std::u32string& text, const std::u32string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t cut = rest.find('\0');
    const std::u32string name = printable(rest.substr(0, cut));
    const std::u32string desc =
        printable(cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1));

    ChatVO vo;
    vo.outputChannelId = (flags & 1) ? ChatData::HORN_CHANNEL_ID : ChatData::WORLD_CHANNEL_ID;
    vo.vipLv = (flags >> 1) & 3;
    vo.camp = (flags >> 3) & 3;
    vo.serverId = (flags >> 5) & 1;
    vo.serverName = "远方";
    vo.name = rt::Utf8::encode(name);
    vo.desc = rt::Utf8::encode(desc);

    // The line tile: the typed message ends the line as typed.
    if (!endsWith(plainOf(ChatFrameTile::lineHtml(vo, 0)), name + U":" + desc)) __builtin_trap();

    // The horn line: codes found only at "#" and two digits, the first 0 to 2.
    const auto codes = ChatExpression::codes(desc);
    size_t last = 0;
    for (const auto& code : codes) {
        if (code.at + 2 >= desc.size() || code.at < last || desc[code.at] != U'#' || code.number < 0 ||
            code.number > 29)
            __builtin_trap();
        last = code.at + 3;
    }
    std::u32string gapped;
    size_t next = 0;
    for (size_t i = 0; i < desc.size();) {
        if (next < codes.size() && codes[next].at == i) {
            gapped += U'\u3000';
            i += 3;
            ++next;
        } else {
            gapped += desc[i++];
        }
    }
    const std::string horn = HornFrame::senderHtml(vo, 0) + HornFrame::messageHtml(desc, codes);
    if (!endsWith(plainOf(horn), name + U":" + gapped)) __builtin_trap();

    checkCut(cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1), flags * 7u);
    return 0;
}
