/*
 * Turns touches on a paged list of goods into data indexes and list moves, and keeps the state of
 * the press under way. setupGrid expects list_ to exist already; it creates touch_, without which
 * moveList refuses to act. An index joins the cell number in an icon's name with the page number
 * its tile reports. The press state lasts until endDrag resets it, while the ring is kept for
 * reuse and only taken off the display when the tips close.
 */
#include "game/view/ui/base/ItemGrid.h"

#include <cstdlib>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/BaseUiTile.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Rectangle.h"
#include "runtime/loop/Timer.h"

namespace {

constexpr std::string_view ICON_PREFIX = "icon_";

// The cell an icon's name gives, "icon_0" to "icon_15"; -1 for another name.
int cellOf(const std::shared_ptr<rt::DisplayObject>& target) {
    if (!target) return -1;
    const std::string& name = target->name();
    // One or two characters may follow the prefix, which also keeps the sum below small: "icon_7"
    // gives 7 and "icon_15" gives 15, while "icon_", "icon_16" and "icon_123" give -1.
    if (name.rfind(ICON_PREFIX, 0) != 0 || name.size() == ICON_PREFIX.size() ||
        name.size() > ICON_PREFIX.size() + 2)
        return -1;
    int cell = 0;
    for (size_t i = ICON_PREFIX.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        cell = cell * 10 + (name[i] - '0');
    }
    return cell < ItemGrid::CELLS ? cell : -1;
}

}  // namespace

ItemGrid::~ItemGrid() {
    cancelLongPress();
    if (touch_) touch_->stop();
}

void ItemGrid::setupGrid(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                         const TouchList::TileClass& tiles, const rt::Rectangle& crop) {
    list_->setup(skin, tiles, "tile_", std::string("page_"));
    // The grid shows one page; the next tile waits beside it, outside.
    skin->setX(skin->x() + crop.x);
    skin->setY(skin->y() + crop.y);
    // The scroll rect draws the crop's corner at the skin's origin, so the shift by that same
    // corner leaves the page where it stood.
    skin->setScrollRect(crop);
    selected_ = PublicAsset::iconSelected();
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        interactive->setMouseEnabled(false);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    touch_ = std::make_shared<Touch>(skin);
}

int ItemGrid::page() const {
    return list_ ? list_->currentTileId : 0;
}

std::shared_ptr<BaseUiTile> ItemGrid::tileAt(const std::shared_ptr<rt::DisplayObject>& target) const {
    if (!list_ || !target) return nullptr;
    for (const auto& tile : list_->tileList) {
        auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tile->skin);
        // The clip itself counts as well as anything nested in it, at whatever depth.
        if (container && (container.get() == target.get() || container->contains(target.get()))) return tile;
    }
    return nullptr;
}

int ItemGrid::indexOf(const std::shared_ptr<rt::DisplayObject>& target) const {
    std::shared_ptr<rt::DisplayObject> part = target;
    int cell = cellOf(part);
    // The icon's child that took the touch names no icon; its parent does.
    if (cell < 0 && target && target->parent()) {
        part = std::dynamic_pointer_cast<rt::DisplayObject>(target->parent()->shared_from_this());
        cell = cellOf(part);
    }
    if (cell < 0) return -1;
    auto tile = tileAt(part);
    const rt::Value page = tile ? tile->data()["index"] : rt::Value();
    // A target outside the tiles, or a tile whose data has no page number, ends here with -1.
    // Otherwise "icon_5" on page 2 gives 2 * 16 + 5 = 37.
    if (!page.isNumber() || page.toInt() < 0) return -1;
    return page.toInt() * CELLS + cell;
}

bool ItemGrid::moveList() {
    if (isDragItem_ || !touch_ || !list_) return false;
    const int distance =
        list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX : touch_->startY - touch_->stageY;
    // The start distance is tested only until the first move. After that listMoving_ stays set
    // until endDrag, so a finger coming back close to its starting point still carries the list
    // with it. A list already in motion follows at once.
    if (!listMoving_ && std::abs(distance) <= touch_->moveStart && !list_->isMoveing) return false;
    listMoving_ = true;
    list_->move(distance);
    return true;
}

void ItemGrid::onTipsHide(const rt::Value&) {
    // The listener removes itself, so it has to be added again each time tips are shown.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &ItemGrid::onTipsHide));
    if (!selected_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (auto* owner = selected_->parent()) owner->removeChild(selected_.get());
}

void ItemGrid::cancelLongPress() {
    if (upIconId_) rt::cancelDelay(upIconId_);
    // Zero means no delay is pending, so a repeated call cancels nothing.
    upIconId_ = 0;
}

void ItemGrid::endDrag() {
    cancelLongPress();
    beginIconId_ = -1;
    beginCell_.reset();
    isDragItem_ = false;
    listMoving_ = false;
}

double ItemGrid::uiScale(bool x) {
    if (!ViewManager::ALL_LAYER) return 1;
    const double s = x ? ViewManager::ALL_LAYER->scaleX() : ViewManager::ALL_LAYER->scaleY();
    // A zero scale becomes 1, like a missing layer, so callers can divide by the result.
    return s == 0 ? 1 : s;
}

// Both equipment kinds carry their own quality, while a plain item's is looked up in its table
// row. A missing row or another kind of goods gives 0.
int ItemGrid::qualityOf(const GoodsVO& goods) {
    if (auto* equ = dynamic_cast<const EquVO*>(&goods)) return equ->quality;
    if (auto* mate = dynamic_cast<const MateEquVO*>(&goods)) return mate->quality;
    if (auto* item = dynamic_cast<const ItemVO*>(&goods)) {
        const ItemTableVO* row = ItemTable::getTableVO(item->tableId);
        return row ? row->quality : 0;
    }
    return 0;
}
