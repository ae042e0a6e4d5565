/*
 * Cuts the shop's goods into pages for the touch list and turns taps and drags into a selection or
 * a page move. updateFrame() loads the pages, show() and hide() switch the touches on and off. One
 * highlight object is shared by the icons: a drag takes it off, and the end of the drag lays it
 * back on currentSelectIcon, a plain pointer that owns nothing.
 */
#include "game/view/league/shop/LeagueShopItemList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "game/data/league/LeagueShopData.h"
#include "game/view/league/shop/LeagueShopTile.h"
#include "game/view/ui/PublicAsset.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

LeagueShopItemList::LeagueShopItemList(std::shared_ptr<rt::DisplayObjectContainer> listSkin) {
    select_ = PublicAsset::iconSelected();
    // The highlight lies over the icon and must not become the tap's target itself.
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(select_)) area->setMouseEnabled(false);
    if (!listSkin) return;
    setup(listSkin, TouchList::tileClass<LeagueShopTile>(), TILE_NAME);
    touch_ = std::make_shared<Touch>(listSkin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueShopItemList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &LeagueShopItemList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &LeagueShopItemList::onMoveEnd));
}

LeagueShopItemList::~LeagueShopItemList() {
    if (touch_) touch_->stop();
}

void LeagueShopItemList::show() {
    if (touch_) touch_->start();
}

void LeagueShopItemList::hide() {
    if (touch_) touch_->stop();
    clearSelect();
    currentSelectIcon = nullptr;
}

void LeagueShopItemList::clearSelect() {
    if (select_ && select_->parent()) select_->parent()->removeChild(select_.get());
}

// Page k holds goods 15k to 15k + 14, in the map's order.
void LeagueShopItemList::updateFrame() {
    std::vector<int> ids;
    for (const auto& [itemId, vo] : LeagueShopData::leagueShopKey) ids.push_back(itemId);
    rt::Value pages = rt::Value::array();
    // With 32 goods the pages start at 0, 15 and 30 and hold 15, 15 and 2 ids; an empty map gives
    // no page.
    for (size_t at = 0; at < ids.size(); at += LeagueShopTile::ICON_ALL_NUM) {
        rt::Value page = rt::Value::array();
        for (size_t i = at; i < std::min(ids.size(), at + LeagueShopTile::ICON_ALL_NUM); ++i)
            page.push(ids[i]);
        pages.push(page);
    }
    // The tiles are about to get new goods, so the old selection could point at an icon showing
    // something else.
    clearSelect();
    currentSelectIcon = nullptr;
    update(pages, 0);
}

void LeagueShopItemList::onClick(const rt::Value& target) {
    clearSelect();
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || at->name().find(LeagueShopTile::ICON_NAME) == std::string::npos || !at->parent()) return;
    const int icon = indexAfter(at->name(), LeagueShopTile::ICON_NAME);
    const int tile = tileIndex(at->parent()->name());
    // The index is read from a display name, so one outside the list is dropped before it reaches
    // tileList.
    if (tile < 0 || tile >= static_cast<int>(tileList.size())) return;
    auto page = std::dynamic_pointer_cast<LeagueShopTile>(tileList[tile]);
    LeagueShopIcon* chosen = page ? page->getItemIcon(icon) : nullptr;
    if (!chosen || !chosen->leagueShopVO) return;
    currentSelectIcon = chosen;
    chosen->addSelect(select_);
    // The first event asks for the details panel, the second hands over the chosen entry.
    EventManager::dispatchEvent(LEAGUE_SHOP_ATTR, true);
    EventManager::dispatchEvent(LEAGUE_SHOP_ATTR_UPDATE,
                                rt::Value(std::static_pointer_cast<rt::Object>(chosen->leagueShopVO)));
}

void LeagueShopItemList::onMove(const rt::Value&) {
    clearSelect();
    // Dragging from x 300 to 250 gives 50, a positive distance for a move to the left.
    move(touch_->startX - touch_->stageX);
}

void LeagueShopItemList::onMoveEnd(const rt::Value&) {
    moveEnd();
    if (currentSelectIcon && currentSelectIcon->skin() && currentSelectIcon->skin()->visible())
        currentSelectIcon->addSelect(select_);
}
