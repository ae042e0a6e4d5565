/*
 * Draws one recipe row onto a skin and remembers the row, so that whoever handles a tap can read
 * it back from makeDrugTableVO. An icon without a row is hidden, and addSelect() lays a shared
 * highlight over it.
 */
#include "game/view/ui/active/pharmacy/Icon.h"

#include "game/data/player/ItemData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/MakeDrugTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace pharmacy {

Icon::Icon(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    icon_ = std::make_unique<BaseIcon>(skin_);
    skin_->setMouseChildren(false);
}

// Defined here because the header only forward-declares BaseIcon, and unique_ptr needs the full
// type to delete it.
Icon::~Icon() = default;

void Icon::update(const std::shared_ptr<MakeDrugTableVO>& row) {
    makeDrugTableVO = row;
    if (!skin_ || !row) return hide();
    const ItemTableVO* item = ItemTable::getTableVO(row->itemId);
    // The condition covers both tests: an unlearned recipe or a missing item gets quality 1.
    const int quality = row->isShow && item ? item->quality : 1;
    if (icon_) icon_->setIcon(quality, item ? item->icon : 0);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText(ItemData::getItemName(item));
        name->setTextColor(UiConfig::qualityToColor(quality));
        UiConfig::setTextFont(*name);
    }
    // Filters are set both ways, since the same icon is refilled with other rows and would
    // otherwise stay grey.
    if (row->isShow)
        skin_->setFilters({});
    else
        skin_->setFilters({UiConfig::DISABLE_CMF});
    skin_->setVisible(true);
}

void Icon::hide() {
    // Dropping the row also makes the list ignore a tap on this icon.
    makeDrugTableVO.reset();
    if (skin_) skin_->setVisible(false);
}

void Icon::addSelect(const std::shared_ptr<rt::DisplayObject>& select) {
    if (!skin_ || !select || !skin_->parent()) return;
    // The highlight becomes a sibling of the skin, so the skin's own coordinates fit it unchanged.
    select->setX(skin_->x());
    select->setY(skin_->y());
    skin_->parent()->addChild(select);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select)) clip->play();
}

}  // namespace pharmacy
