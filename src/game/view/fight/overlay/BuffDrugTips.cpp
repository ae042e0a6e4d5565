/*
 * Builds the tooltip's text anew at each show, from the drug's item row and the buff row that item
 * points to. The rows go in from top to bottom between beginRows and finishRows, and the icon is
 * laid in the top-right corner afterwards. An item the table does not know still gives a tooltip,
 * with an empty name and type.
 */
#include "game/view/fight/overlay/BuffDrugTips.h"

#include <algorithm>
#include <string>

#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"

namespace fight {

namespace {

// Puts text into the markup as it is, so callers escape it first; escaping the result would spoil
// the tags.
std::string font(std::string_view text, std::string_view colour, int size) {
    return "<FONT COLOR=\"" + std::string(colour) + "\" SIZE=\"" + std::to_string(size) +
           "\" LETTERSPACING=\"2\">" + std::string(text) + "</FONT>";
}

}  // namespace

BuffDrugTips::BuffDrugTips() {
    icon_ = std::make_shared<IconPic>();
}

std::string BuffDrugTips::effectText(const BuffDrugVO& vo) {
    const ItemTableVO* item = ItemTable::getTableVO(vo.itemId);
    const auto buff = item ? BuffTable::getRow(item->id_1) : nullptr;
    std::string text;
    // An attribute named Power with num 50 gives "Power+50," ahead of what is left; without a buff
    // row the line starts at the message below.
    if (buff) text = DataIdTo::toString(buff->attr) + "+" + std::to_string(buff->num) + ",";
    text += LanguageConfig::getMsg(LEFT_MSG);
    if (vo.type == BuffDrugVO::FIGHTS) {
        // Not capped here, so 1500 fights read as 1500 where the icon writes 999.
        text += rt::Value(vo.time).toString() + LanguageConfig::getMsg(FIGHTS_MSG);
    } else if (vo.type == BuffDrugVO::UNTIL) {
        const double left = std::max(0.0, vo.time - TimeUtils::getTime() / 1000);
        text += TimeUtils::getTimeStr(left, 1);
    }
    return text;
}

void BuffDrugTips::show(const std::shared_ptr<BuffDrugVO>& vo, int x, int y) {
    if (!vo) return;
    const ItemTableVO* item = ItemTable::getTableVO(vo->itemId);
    beginRows();
    const std::string name = item ? ItemData::getItemName(item) : std::string();
    if (auto* row =
            addTxtRow(font(StringUtil::escapeHtml(name), UiConfig::qualityHex(item ? item->quality : 0),
                           UiConfig::TIPS_FONT_SIZE_NAME))) {
        // Room on the right of the name for the icon.
        rowW = std::max(rowW, static_cast<int>(row->textWidth()) + ICON_MAX_SIZE + 6);
    }
    const auto type = item ? DataIdTo::getItemTypeName(item->mainType, item->minorType) : std::nullopt;
    addTxtRow(font(StringUtil::escapeHtml(type.value_or("")), "#FFFFFF", UiConfig::TIPS_FONT_SIZE));
    // The icon reaches from 6 down to ICON_MAX_SIZE + 6, so the dividing line must not start
    // higher, even when the two text rows are shorter than that.
    rowY = std::max(rowY, ICON_MAX_SIZE + 6);
    addLineRow();
    addTxtRow(font(StringUtil::escapeHtml(effectText(*vo)), "#1EFF00", UiConfig::TIPS_FONT_SIZE));
    finishRows();
    if (item) {
        icon_->update(item->icon);
        // panelW is read after finishRows, when no further row can widen the panel.
        icon_->setX(panelW - ICON_MAX_SIZE - 6);
        icon_->setY(6);
        addChild(icon_);
    }
    setX(x);
    setY(y);
    // Needs the tooltip to be held by a shared_ptr, as BuffDrugFrame holds it.
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

}  // namespace fight
