/*
 * Fills a gift slot from the item's table row and reads the number held afresh at each update. The
 * constructor hides each slot but the first and update() returns early for those, so a caller can
 * make them all alike.
 */
#include "game/view/ui/active/social/Gift.h"

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

Gift::Gift(std::shared_ptr<rt::DisplayObjectContainer> skin, int index)
    : skin_(std::move(skin)), index_(index) {
    if (!skin_) return;
    // The slot's parts take no taps of their own; a tap counts for the slot as a whole.
    skin_->setMouseChildren(false);
    icon_ = std::make_shared<BaseIcon>(skin_->getChild<rt::DisplayObjectContainer>("iconMc"));
    if (index_ != 1) skin_->setVisible(false);
}

Gift::~Gift() = default;

void Gift::setText(std::string_view name, const std::string& text, bool html) {
    SkillText::set(skin_, name, text, html);
}

void Gift::update(int tableId) {
    if (!skin_ || index_ != 1) return;
    auto found = ItemTable::data.find(tableId);
    // An unknown id and an empty row are treated alike: the slot hides, and a later update with a
    // known item shows it again.
    const auto row = found == ItemTable::data.end() ? nullptr : found->second;
    if (!row) {
        skin_->setVisible(false);
        return;
    }
    skin_->setVisible(true);
    setText("nameTxt", UiConfig::qualityText(row->name, row->quality), true);
    setText("intimateTxt", LanguageConfig::getMsg(MSG_INTIMACY) + "+" + std::to_string(row->num_1), false);
    if (icon_) icon_->setIcon(row->quality, row->icon, std::to_string(ItemData::getItemNum(tableId)));
}
