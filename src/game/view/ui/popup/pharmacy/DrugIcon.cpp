/*
 * Fills one place of the recipe study popup from an item table row and remembers both the row and
 * the matching ItemVO. The popup treats a null itemTableVO as an empty place, so update() and
 * clear() set it along with the visibility. The selection mark and the tooltip are put up on the
 * popup's request.
 */
#include "game/view/ui/popup/pharmacy/DrugIcon.h"

#include "game/data/player/ItemData.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

DrugIcon::DrugIcon(std::shared_ptr<rt::DisplayObjectContainer> skin, int place)
    : place(place), skin_(std::move(skin)) {
    // Without a skin, update() returns before it sets itemTableVO, so such a place stays empty and
    // cannot be chosen.
    if (!skin_) return;
    skin_->setMouseChildren(false);
    icon_ = std::make_unique<BaseIcon>(skin_->getChild<rt::DisplayObjectContainer>("iconMc"));
}

// Defined here because the header only declares BaseIcon, and unique_ptr needs the full type to
// delete it.
DrugIcon::~DrugIcon() = default;

void DrugIcon::update(const ItemTableVO& row) {
    if (!skin_) return;
    // Only the address is kept, so the row must outlive its use here, until the next update() or
    // clear().
    itemTableVO = &row;
    itemVO = ItemData::getItemVO(row.id);
    if (icon_) icon_->setIcon(row.quality, row.icon);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText(ItemData::getItemName(&row));
        name->setTextColor(UiConfig::qualityToColor(row.quality));
        UiConfig::setTextFont(*name);
    }
    skin_->setVisible(true);
}

void DrugIcon::clear() {
    itemTableVO = nullptr;
    itemVO.reset();
    if (skin_) skin_->setVisible(false);
}

void DrugIcon::addSelect(const std::shared_ptr<rt::DisplayObject>& select) {
    if (!skin_ || !select) return;
    auto holder = skin_->getChild<rt::DisplayObjectContainer>("iconMc");
    (holder ? holder : skin_)->addChild(select);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select)) clip->play();
}

void DrugIcon::showTips(const rt::DisplayObjectContainer& popupSkin, double x, double y) {
    if (!itemVO) return;
    const rt::Point at = popupSkin.localToGlobal({x, y});
    // The global point is divided by the layer's scale to give the tooltip's position: 600 at a
    // scale of 1.5 becomes 400. A scale of 0 counts as 1, which avoids dividing by zero.
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    const double s = scale ? scale : 1;
    ItemTips::getInstance()->show(itemVO, static_cast<int>(at.x / s), static_cast<int>(at.y / s),
                                  ItemTips::OTHER, true);
}
