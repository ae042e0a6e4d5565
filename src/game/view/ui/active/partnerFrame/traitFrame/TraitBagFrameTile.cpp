/*
 * Draws one page of traits, either in the bag list or in the swallow panel, the list skin's name
 * deciding which. setup() makes one icon and one lock per cell and gives both the same place;
 * update() then puts at most one of the two on the tile for each cell, according to its state, and
 * clear() shows a tile that has no page. Cells are reused from page to page, so each redraw must
 * also take off what the last page left.
 */
#include "game/view/ui/active/partnerFrame/traitFrame/TraitBagFrameTile.h"

#include <algorithm>
#include <string>

#include "game/data/table/TraitTable.h"
#include "game/data/table/tableVO/TraitTableVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

// Null when the skin is missing or is no container; the callers check for that.
std::shared_ptr<rt::DisplayObjectContainer> TraitBagFrameTile::holder() const {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
}

// Meant to run once for a tile: the lists are appended to, and a second run would double them.
void TraitBagFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                              const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    bagMode_ = listSkin && listSkin->name() == "itemListMc";
    if (skin) skin->setCacheAsBitmap(true);
    const int count = bagMode_ ? TILE_ALL_NUM : EAT_TILE_ALL_NUM;
    const std::string iconName = bagMode_ ? "icon_" : "eatIcon_";
    const std::string lockName = bagMode_ ? "lock_" : "eatLock_";
    auto tile = holder();
    for (int i = 0; i < count; ++i) {
        auto iconSkin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
        tileList.push_back(std::make_shared<TraitIcon>(iconSkin));
        if (iconSkin) iconSkin->setName(iconName + std::to_string(i));
        auto lock = PublicAsset::lockMc();
        if (lock) lock->setName(lockName + std::to_string(i));
        lockList.push_back(lock);
        if (bagMode_) {
            // Fills row by row: with four cells to a row, cell 5 lands in column 1 of row 1.
            place(i, (i % TILE_WIDTH_NUM) * ITEM_TILE_WIDTH, (i / TILE_WIDTH_NUM) * ITEM_TILE_WIDTH);
        } else if (auto frame = tile ? tile->getChild<rt::DisplayObjectContainer>("cell_" + std::to_string(i))
                                     : nullptr) {
            // The swallow panel's skin brings its own cell frames, so the places come from them. A
            // cell without a frame is not placed.
            place(i, frame->x(), frame->y());
            if (auto mark = frame->getChildByName("markMc")) mark->setVisible(false);
        }
    }
}

void TraitBagFrameTile::place(int i, double x, double y) {
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(tileList[i]->skin), lockList[i]}) {
        if (!part) continue;
        part->setX(x);
        part->setY(y);
    }
}

void TraitBagFrameTile::update(const rt::Value& page) {
    page_ = page;
    if (skin) skin->setVisible(true);
    auto tile = holder();
    // A page longer than the icon list is cut to it, and a value that is no array counts as empty.
    const int length = page.isArray() ? static_cast<int>(std::min<size_t>(page.size(), tileList.size())) : 0;
    for (int i = 0; i < length; ++i) {
        const rt::Value& cell = page[static_cast<size_t>(i)];
        const int state = cell[0].toInt();
        if (state == 1) {
            const rt::Value& record = cell[1];
            const TraitTableVO* row = TraitTable::getTableVO(record[1].toInt(), record[2].toInt());
            const auto& icon = tileList[i];
            icon->baseIcon.setIcon(row ? row->quality : 0, row ? row->titleIcon : 0);
            // chosen may be null, and then no cell carries the flag.
            icon->isFlag(chosen && chosen->count(record[0].toInt()) > 0);
            if (tile && icon->skin) {
                // An icon already on the tile is raised to the top and a new one is added there,
                // so both end up above the lock and frames.
                if (icon->skin->parent() == tile.get())
                    tile->setChildIndex(icon->skin.get(), tile->numChildren() - 1);
                else
                    tile->addChild(icon->skin);
            }
            removeLock(i);
        } else {
            // State 0 is an empty cell: its lock is there but fully transparent, so the cell can
            // still be touched. Other states show the lock.
            showLock(i, state == 0 ? 0 : 1);
            removeIcon(i);
        }
    }
    // Cells past the end of a short page lose whatever an earlier page put there.
    for (int i = length; i < cellCount(); ++i) {
        removeIcon(i);
        removeLock(i);
    }
    if (!bagMode_) showFrames(length);
}

void TraitBagFrameTile::clear() {
    page_ = rt::Value::null();
    if (!skin) return;
    // Only the first tile stays visible without a page, as a sheet of empty cells; the others
    // hide.
    if (skin->name() != "tile_0") {
        skin->setVisible(false);
        return;
    }
    skin->setVisible(true);
    for (int i = 0; i < cellCount(); ++i) {
        removeIcon(i);
        showLock(i, 0);
    }
    showFrames(0);
}

void TraitBagFrameTile::showLock(int i, double alpha) {
    const auto& lock = lockList[i];
    auto tile = holder();
    if (!lock || !tile) return;
    // Scale and alpha are set anew each time, since the lock object is reused.
    lock->setScaleX(1);
    lock->setScaleY(1);
    lock->setAlpha(alpha);
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(lock))
        interactive->setMouseEnabled(true);
    if (lock->parent() != tile.get()) tile->addChild(lock);
}

void TraitBagFrameTile::removeIcon(int i) {
    const auto& icon = tileList[i];
    // Flag and selection are cleared with the icon, or the next trait in this cell would inherit
    // them.
    icon->isFlag(false);
    icon->isSelect(false);
    if (icon->skin && icon->skin->parent()) icon->skin->parent()->removeChild(icon->skin.get());
}

void TraitBagFrameTile::removeLock(int i) {
    const auto& lock = lockList[i];
    if (lock && lock->parent()) lock->parent()->removeChild(lock.get());
}

// A count of 3 shows cell_0 to cell_2 and hides the rest.
void TraitBagFrameTile::showFrames(int count) {
    auto tile = holder();
    if (!tile) return;
    for (int i = 0; i < EAT_TILE_ALL_NUM; ++i)
        if (auto frame = tile->getChildByName("cell_" + std::to_string(i))) frame->setVisible(i < count);
}

std::shared_ptr<TraitIcon> TraitBagFrameTile::getTraitIcon(int i) const {
    return i >= 0 && i < cellCount() ? tileList[i] : nullptr;
}

// Points into the icon the tile owns, so the caller must not delete it or keep it beyond the tile.
// An index out of range gives null.
BaseIcon* TraitBagFrameTile::getTile(int i) const {
    return i >= 0 && i < cellCount() ? &tileList[i]->baseIcon : nullptr;
}

// The touch part is the lock, which covers empty cells as well as locked ones.
std::shared_ptr<rt::DisplayObject> TraitBagFrameTile::getTouchBtn(int i) const {
    return i >= 0 && i < cellCount() ? lockList[i] : nullptr;
}
