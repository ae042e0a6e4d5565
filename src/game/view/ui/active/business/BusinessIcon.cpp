/*
 * Shows one goods record in a cell's skin and keeps that record for whoever asks what the cell
 * holds. update fills or hides the whole cell, while updateNum rewrites the stock text alone. The
 * selection marker belongs to the caller and is only moved here.
 */
#include "game/view/ui/active/business/BusinessIcon.h"

#include <string>

#include "game/data/player/ItemData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

BusinessIcon::BusinessIcon(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    skin_->setMouseChildren(false);
    if (auto cell = skin_->getChild<rt::DisplayObjectContainer>("iconMc"))
        icon_ = std::make_unique<BaseIcon>(cell);
}

// Defined here because the header only declares BaseIcon, and unique_ptr needs the full type to
// delete it.
BusinessIcon::~BusinessIcon() = default;

void BusinessIcon::update(std::shared_ptr<SellerVO> goods) {
    sellerVO = std::move(goods);
    // A null record empties the cell; hide also forgets the old goods.
    if (!skin_ || !sellerVO) return hide();
    skin_->setVisible(true);
    std::string name;
    // A record without a table row is still drawn, with no name, icon 0 and quality 1.
    int quality = 1, iconId = 0, mark = 0;
    if (sellerVO->goodsType == MATE_EQUIP) {
        const auto found = MateEquipTable::dataById.find(sellerVO->itemId);
        if (found != MateEquipTable::dataById.end() && found->second) {
            name = found->second->name;
            quality = found->second->quality;
            iconId = found->second->icon;
        }
    } else if (const ItemTableVO* item = ItemTable::getTableVO(sellerVO->itemId)) {
        name = item->name;
        quality = item->quality;
        iconId = item->icon;
        mark = ItemData::isChip(item);
    }
    if (auto field = skin_->getChild<rt::TextField>("nameTxt")) {
        field->setText(name);
        field->setTextColor(UiConfig::qualityToColor(quality));
        UiConfig::setTextFont(*field);
    }
    writeNum(sellerVO->num);
    if (icon_) icon_->setIcon(quality, iconId, std::nullopt, mark);
}

void BusinessIcon::writeNum(int num) {
    auto holder = skin_ ? skin_->getChild<rt::DisplayObjectContainer>("numMc") : nullptr;
    if (auto field = holder ? holder->getChild<rt::TextField>("numTxt") : nullptr) {
        field->setText(std::to_string(num));
        UiConfig::setTextFont(*field);
    }
}

void BusinessIcon::hide() {
    sellerVO.reset();
    if (skin_) skin_->setVisible(false);
}

void BusinessIcon::addSelect(const std::shared_ptr<rt::DisplayObject>& select) {
    if (!skin_ || !select || !skin_->parent()) return;
    // The marker becomes a sibling of the cell, so the cell's own coordinates fit it, and being
    // added last it lies on top.
    select->setX(skin_->x());
    select->setY(skin_->y());
    skin_->parent()->addChild(select);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select)) clip->play();
}

void BusinessIcon::updateNum(const rt::Value& answer) {
    // Changes the text only; the count inside sellerVO stays as it was.
    if (answer.isArray() && answer.size() > 1) writeNum(answer[1].toInt());
}
