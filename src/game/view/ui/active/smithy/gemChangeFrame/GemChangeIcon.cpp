/*
 * Draws one candidate of the gem change tab and keeps the table row and item behind it for the tab
 * to read. update sets these and shows the slot, greyed if the change is refused; hide clears
 * them, which is how the tab knows that the slot is empty. A missing skin leaves the slot
 * permanently empty.
 */
#include "game/view/ui/active/smithy/gemChangeFrame/GemChangeIcon.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace smithy {

GemChangeIcon::GemChangeIcon(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int number) {
    skin = parent
               ? parent->getChild<rt::DisplayObjectContainer>(std::string(ICON_NAME) + std::to_string(number))
               : nullptr;
    if (!skin) return;
    // Makes a tap anywhere on the slot report this skin, which the tab compares with the touched
    // object.
    skin->setMouseChildren(false);
    icon_ = std::make_unique<BaseIcon>(skin->getChild<rt::DisplayObjectContainer>("iconMc"));
    hide();
}

GemChangeIcon::~GemChangeIcon() = default;

std::shared_ptr<rt::DisplayObjectContainer> GemChangeIcon::iconSkin() const {
    return icon_ ? icon_->skin : nullptr;
}

void GemChangeIcon::update(const ItemTableVO* row, int oldItemId) {
    itemTableVO = row;
    // hide also undoes the assignment just above, so a slot that isn't drawn keeps no row.
    if (!skin || !row) return hide();
    gemVO = ItemData::getItemVO(row->id);
    const GemLvUpTableVO* old = GemLvUpTable::getTableVO(oldItemId);
    // Asks about this row as if it were chosen: the tab passes 0 for no choice, so 1 stands here
    // for a choice made, whatever the slot's number.
    const std::string refusal = ItemData::getGemChangeError(1, old ? old->needChangeMoney : 0, row->id,
                                                            oldItemId, old ? old->gemLv : 1);
    // A gem of quality 4 that is refused is drawn as quality 1 in both its name and its icon.
    const int quality = refusal.empty() ? row->quality : 1;
    if (auto name = skin->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(UiConfig::qualityText(ItemData::getItemName(row), quality));
    if (icon_) {
        icon_->setIcon(quality, row->icon);
        if (icon_->icon) {
            // The filter is cleared as well as set, because the slot is reused and would otherwise
            // stay grey from an earlier gem.
            if (refusal.empty())
                icon_->icon->setFilters({});
            else
                icon_->icon->setFilters({UiConfig::DISABLE_CMF});
        }
    }
    if (auto attr = skin->getChild<rt::MovieClip>("attMc")) attr->gotoAndStop(row->minorType);
    skin->setVisible(true);
}

void GemChangeIcon::hide() {
    itemTableVO = nullptr;
    gemVO = nullptr;
    if (skin) skin->setVisible(false);
}

}  // namespace smithy
