/*
 * Shows what one gem fusion makes and costs, and carries it out. update keeps the table row and
 * fills the panel from it, and gemLvUp later acts on that same row. The button's state and the
 * fusion go through the same error test, so the panel and the action agree on what is allowed.
 */
#include "game/view/ui/active/smithy/gemfusionFrame/AttrFrame.h"

#include <string>

#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

// The first n characters of a UTF-8 text, and the rest.
std::pair<std::string, std::string> splitChars(const std::string& text, size_t n) {
    size_t at = 0;
    for (size_t count = 0; at < text.size() && count < n; ++count) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // The lead byte tells how many bytes the character takes, so a cut can't fall inside one.
        // With n = 2 and lead bytes 0x61 and 0xC3, the cut comes after 1 + 2 = 3 bytes.
        at += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    // A sequence broken off at the end of the text could step past it, and substr throws for a
    // start beyond the size.
    at = std::min(at, text.size());
    return {text.substr(0, at), text.substr(at)};
}

}  // namespace

AttrFrame::AttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    gemIcon_ = std::make_unique<BaseIcon>(skin_->getChild<rt::DisplayObjectContainer>("gemIconMc"));
    if (auto icon = skin_->getChild<rt::DisplayObjectContainer>("gemIconMc")) icon->setMouseChildren(false);
}

AttrFrame::~AttrFrame() = default;

void AttrFrame::update(const GemLvUpTableVO* row) {
    // The pointer is kept and the row isn't copied, so the row must outlive its display here.
    row_ = row;
    if (!skin_ || !row) return clear();
    const ItemTableVO* item = ItemTable::getTableVO(row->itemId);
    auto field = [&](std::string_view name) { return skin_->getChild<rt::TextField>(name); };
    if (auto name = field("nameTxt"))
        name->setHtmlText(UiConfig::qualityText(ItemData::getItemName(item), item ? item->quality : 1));
    if (auto desc = field("descTxt")) {
        // The text is split before it is escaped, so the cut can't land inside an entity such as
        // &amp;. Without an item the description is empty.
        const auto [head, rest] =
            splitChars(item ? DecodeString::replaceField(item, item->txt) : "", DESC_HEAD);
        desc->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(head), "#FFC600") +
                          StringUtil::escapeHtml(rest));
    }
    // The picture is that of the needed gem, while the quality comes from the item the fusion
    // makes, or is 1 without one.
    if (gemIcon_) gemIcon_->setIcon(item ? item->quality : 1, row->needGemIcon);
    const int held = ItemData::getGemLvUpNum(*row);
    if (auto gold = field("goldTxt"))
        UiConfig::setColor(*gold, std::to_string(row->needLvUpMoney),
                           PlayerData::gold() < row->needLvUpMoney);
    if (auto gems = field("gemTxt"))
        UiConfig::setColor(*gems, std::to_string(row->needGemNum), row->needGemNum > held);
    if (auto btn = skin_->getChild<TouchBtn>("fusionBtn"))
        btn->setDisable(!ItemData::getGemLvUpError(*row).empty());
    skin_->setVisible(true);
}

// Does nothing after clear has dropped the row. The test is repeated because gold and gems may
// have changed since update, and the price is taken off locally before the request is sent.
void AttrFrame::gemLvUp() {
    if (!row_) return;
    const std::string refusal = ItemData::getGemLvUpError(*row_);
    if (!refusal.empty()) return Message::show(refusal);
    auto finish = BusyReply::begin(0);
    PlayerData::setGold(PlayerData::gold() - row_->needLvUpMoney);
    ItemData::gemLvUp(row_->itemId, [finish](const rt::Value&) { finish(); });
    // The fusion is told at once; the new gem comes with the item pushes.
    Message::show(LanguageConfig::getMsg(MSG_SUCCESS));
}

// Forgetting the row along with hiding the panel keeps a later gemLvUp from fusing something no
// longer shown.
void AttrFrame::clear() {
    row_ = nullptr;
    if (skin_) skin_->setVisible(false);
}

}  // namespace smithy
