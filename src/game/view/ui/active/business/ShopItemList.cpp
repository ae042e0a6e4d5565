/*
 * Turns one shop tab into swipeable pages of goods and turns touches on them into a selection and
 * events. updateFrame joins the seller table with the player's seller data by id, lets chooseData
 * filter and order the result, and hands it to update page by page. onClick recovers page and cell
 * from display names and stores them, so that selectAgain can put the single shared marker back
 * after a swipe. Touches count only between show and hide.
 */
#include "game/view/ui/active/business/ShopItemList.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SellerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/business/BusinessIcon.h"
#include "game/view/ui/active/business/BusinessTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

namespace {

// "tile_3" with the prefix "tile_" gives 3. A name without the prefix, or without a number behind
// it, gives -1, because from_chars leaves n alone when it fails.
int numberAfter(const std::string& name, std::string_view prefix) {
    if (name.rfind(prefix, 0) != 0) return -1;
    int n = -1;
    std::from_chars(name.data() + prefix.size(), name.data() + name.size(), n);
    return n;
}

}  // namespace

ShopItemList::ShopItemList(std::shared_ptr<rt::DisplayObjectContainer> listSkin)
    : skin_(std::move(listSkin)) {
    select_ = PublicAsset::iconSelected();
    // The marker is laid on the chosen cell, so it must not become the target of the next tap
    // there.
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(select_)) area->setMouseEnabled(false);
    // Without a skin touch_ stays null, which is why show, hide and the destructor test it.
    if (!skin_) return;
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ShopItemList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &ShopItemList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &ShopItemList::onMoveEnd));
}

ShopItemList::~ShopItemList() {
    if (touch_) touch_->stop();
}

void ShopItemList::show() {
    if (touch_) touch_->start();
}

void ShopItemList::hide() {
    if (touch_) touch_->stop();
    clearSelect();
    currentSelectBusinessIcon = nullptr;
    tab_ = 0;
}

// An unknown tab gives null, which makes updateFrame leave the present pages and tab as they are.
SellerTable::Rows* ShopItemList::getItemDataByTpye(int tab) {
    switch (tab) {
        case 11:
            return &SellerTable::dataType_1;
        case 12:
            return &SellerTable::dataType_2;
        case 13:
            return &SellerTable::dataType_3;
        case 14:
            return &SellerTable::dataType_4;
        case 21:
            return &SellerTable::dataType_0;
        default:
            return nullptr;
    }
}

// The keys compare as their texts, as the shop always has: level 9 sorts
// before level 10 in this descending order.
std::vector<std::shared_ptr<SellerVO>> ShopItemList::chooseData(std::vector<std::shared_ptr<SellerVO>> goods,
                                                                int tab) {
    std::vector<std::shared_ptr<SellerVO>> kept;
    for (auto& vo : goods) {
        if (!vo) continue;
        // Stays -1 when the tab's table has no row for the item; such goods are dropped below.
        int quality = -1;
        if (tab == MATE_EQUIP_TAB) {
            const auto found = MateEquipTable::dataById.find(vo->itemId);
            if (found != MateEquipTable::dataById.end() && found->second) quality = found->second->quality;
        } else if (const ItemTableVO* item = ItemTable::getTableVO(vo->itemId)) {
            quality = item->quality;
        }
        if (quality < 0) continue;
        // Tabs 11 to 14 hide goods above the player's level: at level 30 an item of level 31 is
        // dropped, while tab 21 keeps it.
        if (tab < RARE_TAB && vo->lv > PlayerData::lv()) continue;
        // Written into the shared object, where the sort key below reads it.
        vo->quality = quality;
        kept.push_back(std::move(vo));
    }
    const auto key = [](const SellerVO& vo) {
        return std::make_tuple(std::to_string(vo.quality), std::to_string(vo.lv), std::to_string(vo.itemId));
    };
    // Quality decides first, then level, then item id. Goods equal in all three keep the id order
    // that updateFrame gave them.
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
    return kept;
}

void ShopItemList::updateFrame(int tab) {
    SellerTable::Rows* rows = getItemDataByTpye(tab);
    if (!rows) return;
    tab_ = tab;
    std::vector<std::shared_ptr<SellerVO>> goods;
    for (const auto& [id, row] : *rows) {
        const auto found = SellerData::sellerVoByIdKey.find(id);
        // A table row counts only when the player's seller data holds the same id.
        if (found == SellerData::sellerVoByIdKey.end() || !found->second || !row) continue;
        found->second->goodsType = row->goodsType;
        goods.push_back(found->second);
    }
    // The table is a hash map: put the goods in id order before the sort, so
    // equal keys keep one order.
    std::sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    const auto kept = chooseData(std::move(goods), tab);
    count_ = kept.size();
    rt::Value pages = rt::Value::array();
    // With twelve cells a page, 30 goods make pages of 12, 12 and 6; no goods make an empty array.
    for (size_t at = 0; at < kept.size(); at += BusinessTile::ICON_ALL_NUM) {
        rt::Value page = rt::Value::array();
        for (size_t i = at; i < std::min(kept.size(), at + BusinessTile::ICON_ALL_NUM); ++i)
            page.push(kept[i]);
        pages.push(page);
    }
    // A plain pointer to a cell of the old pages, so it is dropped before the cells are filled
    // anew.
    currentSelectBusinessIcon = nullptr;
    update(pages, 0);
    // Entries of pageList beyond the new page count are hidden: with two pages only 0 and 1 stay
    // visible.
    for (size_t i = 0; i < pageList.size(); ++i)
        if (pageList[i]) pageList[i]->setVisible(i < pages.size());
}

void ShopItemList::setCurClickObj(int tileId, int iconId, bool isClick) {
    curTile_ = tileId;
    curIcon_ = iconId;
    clicked_ = isClick;
}

void ShopItemList::clearSelect() {
    if (select_ && select_->parent()) select_->parent()->removeChild(select_.get());
}

// The answer is an array of seller id and new count. A malformed one, or an unknown id, changes
// nothing.
void ShopItemList::updataItemNum(const rt::Value& answer) {
    if (!answer.isArray() || answer.size() < 2) return;
    const auto found = SellerData::sellerVoByIdKey.find(answer[0].toInt());
    if (found == SellerData::sellerVoByIdKey.end() || !found->second) return;
    found->second->num = answer[1].toInt();
    update(touchListData);
    EventManager::dispatchEvent(SHOP_ATTR_UPDATE_NUM, found->second);
}

void ShopItemList::onClick(const rt::Value& target) {
    // Comes before the checks, so a tap that hits no cell also takes the marker off.
    clearSelect();
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || !at->parent()) return;
    const int icon = numberAfter(at->name(), BusinessTile::ICON_NAME);
    const int tile = numberAfter(at->parent()->name(), TILE_NAME);
    if (icon < 0 || tile < 0 || tile >= static_cast<int>(tileList.size())) return;
    auto page = std::dynamic_pointer_cast<BusinessTile>(tileList[tile]);
    BusinessIcon* chosen = page ? page->getItemIcon(icon) : nullptr;
    if (!chosen || !chosen->sellerVO) return;
    currentSelectBusinessIcon = chosen;
    setCurClickObj(tile, icon, true);
    chosen->addSelect(select_);
    EventManager::dispatchEvent(SHOP_ATTR, true);
    EventManager::dispatchEvent(SHOP_ATTR_UPDATE, chosen->sellerVO);
}

void ShopItemList::onMove(const rt::Value&) {
    clearSelect();
    // Start minus present position: a finger that went from 300 to 250 moves the list by 50.
    move(touch_->startX - touch_->stageX);
}

void ShopItemList::onMoveEnd(const rt::Value&) {
    moveEnd();
    // Runs after moveEnd because it compares the chosen page with the one getTile then reports; on
    // another page the marker stays off.
    selectAgain();
}

void ShopItemList::selectAgain() {
    if (!clicked_ || curTile_ < 0 || curTile_ >= static_cast<int>(tileList.size())) return;
    auto page = std::dynamic_pointer_cast<BusinessTile>(tileList[curTile_]);
    if (!page || getTile() != tileList[curTile_]) return;
    if (BusinessIcon* icon = page->getItemIcon(curIcon_)) icon->addSelect(select_);
}
