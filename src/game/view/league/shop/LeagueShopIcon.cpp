/*
 * Fills a ready-made skin with one shop entry. update() stores the entry and sets the picture,
 * name and time flag from it; a null entry ends in hide(), which empties leagueShopVO. The item
 * list reads that field to tell whether a tapped place holds goods, then calls addSelect() to lay
 * its highlight here.
 */
#include "game/view/league/shop/LeagueShopIcon.h"

#include "engine/util/TimeUtils.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/LeagueShopVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

LeagueShopIcon::LeagueShopIcon(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    skin_->setMouseChildren(false);
    if (auto iconMc = skin_->getChild<rt::DisplayObjectContainer>("iconMc"))
        icon_ = std::make_unique<BaseIcon>(iconMc);
    if (auto flag = skin_->getChild<rt::DisplayObject>("timeFlag")) flag->setVisible(false);
}

// Defined here because the header only declares BaseIcon, and unique_ptr needs the full type to
// delete it.
LeagueShopIcon::~LeagueShopIcon() = default;

void LeagueShopIcon::update(const std::shared_ptr<LeagueShopVO>& vo) {
    leagueShopVO = vo;
    if (!skin_ || !vo) return hide();
    skin_->setVisible(true);
    // Without a table row the icon still shows, with quality 1, an empty name and picture 0.
    const ItemTableVO* item = ItemTable::getTableVO(vo->itemId);
    const int quality = item ? item->quality : 1;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText(item ? item->name : "");
        name->setTextColor(UiConfig::qualityToColor(quality));
        UiConfig::setTextFont(*name);
    }
    // endDate is in seconds, getTime() in milliseconds: at 5000000 ms an endDate of 5001 shows the
    // flag, 5000 does not.
    if (auto flag = skin_->getChild<rt::DisplayObject>("timeFlag"))
        flag->setVisible(vo->endDate > 0 && vo->endDate > TimeUtils::getTime() / 1000);
    if (icon_) icon_->setIcon(quality, item ? item->icon : 0, std::nullopt, ItemData::isChip(item));
}

void LeagueShopIcon::hide() {
    leagueShopVO.reset();
    if (skin_) skin_->setVisible(false);
}

void LeagueShopIcon::addSelect(const std::shared_ptr<rt::DisplayObject>& select) {
    if (!skin_ || !select) return;
    // Over the picture's quality frame, inside the icon, so it moves and
    // hides with it.
    select->setX(0);
    select->setY(0);
    skin_->addChild(select);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select)) clip->gotoAndPlay(1);
}
