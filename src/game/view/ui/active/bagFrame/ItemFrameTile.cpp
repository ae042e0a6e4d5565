/*
 * Draws one page of the bag. setup makes an icon and a lock for each cell once, and update or
 * clear then restyle these same objects, so drawCell must set everything that an earlier good may
 * have left behind. The lock serves three ends: a padlock, a badge and an unseen touch area.
 */
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"

#include <string>

#include "game/data/vo/GoodsVO.h"
#include "game/view/ui/PublicAsset.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

namespace {

// The badge of a temporary good: half size, at the cell's top right.
constexpr double BADGE_SCALE = 0.5;
constexpr double BADGE_X = 43;
constexpr double BADGE_Y = -3;

}  // namespace

void ItemFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& p_skin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& p_parent) {
    BaseUiTile::setup(p_skin, p_parent);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    for (int i = 0; i < TILE_ALL_NUM; ++i) {
        const std::string name = "icon_" + std::to_string(i);
        auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
        icons_[i] = std::make_shared<ItemIcon>(cell);
        // The icon is placed but not yet added to the page; drawCell adds it when the cell first
        // gets a good. The lock is added at once and gets its place in drawCell.
        if (cell) {
            cell->setName(name);
            cell->setX((i % TILE_WIDTH_NUM) * ITEM_TILE_WIDTH);
            cell->setY((i / TILE_WIDTH_NUM) * ITEM_TILE_HEIGHT);
        }
        locks_[i] = PublicAsset::lockMc();
        if (locks_[i]) {
            locks_[i]->setName(name);
            if (holder) holder->addChild(locks_[i]);
        }
    }
}

void ItemFrameTile::update(const rt::Value& item) {
    data_ = item;
    const rt::Value& cells = item["cells"];
    // page() reads data_, so the new item has to be stored first.
    const int shown = page();
    for (int i = 0; i < TILE_ALL_NUM; ++i) {
        // A cell's kind is given by its index in the whole bag.
        const bool locked = item["maxNum"].toInt() <= shown * TILE_ALL_NUM + i;
        drawCell(i, cells[i].native<GoodsVO>(), locked);
    }
}

void ItemFrameTile::clear() {
    data_ = rt::Value::null();
    for (int i = 0; i < TILE_ALL_NUM; ++i) drawCell(i, nullptr, true);
}

void ItemFrameTile::drawCell(int i, const std::shared_ptr<GoodsVO>& goods, bool locked) {
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    const auto& icon = icons_[i];
    const auto& lock = locks_[i];
    // Cell 6 is in column 2 and row 1, so at 202, 101. Its badge would stand at 245, 98.
    const double x = (i % TILE_WIDTH_NUM) * ITEM_TILE_WIDTH;
    const double y = (i / TILE_WIDTH_NUM) * ITEM_TILE_HEIGHT;
    auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(lock);
    if (goods) {
        icon->update(goods);
        if (holder && icon->skin && !icon->skin->parent()) holder->addChild(icon->skin);
    } else {
        icon->clear();
    }
    if (!lock) return;
    if (goods && goods->state == GoodsVO::TEMPORARY) {
        lock->setScaleX(BADGE_SCALE);
        lock->setScaleY(BADGE_SCALE);
        lock->setX(x + BADGE_X);
        lock->setY(y + BADGE_Y);
        lock->setVisible(true);
        lock->setAlpha(1);
        // The badge lets touches through to the icon below, which has the same name.
        if (interactive) interactive->setMouseEnabled(false);
    } else if (goods) {
        lock->setVisible(false);
    } else {
        // Scale and place are set back because this lock may have been a badge for the previous
        // good.
        lock->setScaleX(1);
        lock->setScaleY(1);
        lock->setX(x);
        lock->setY(y);
        lock->setVisible(true);
        // A free normal cell takes taps and drops without being seen.
        lock->setAlpha(locked ? 1 : 0);
        if (interactive) interactive->setMouseEnabled(true);
    }
    // The lock lies over the icon, so the badge is seen.
    if (holder && lock->parent() == holder.get())
        holder->setChildIndex(lock.get(), holder->numChildren() - 1);
}

std::shared_ptr<ItemIcon> ItemFrameTile::getTile(int i) const {
    return i >= 0 && i < TILE_ALL_NUM ? icons_[i] : nullptr;
}

int ItemFrameTile::page() const {
    // Null data, as after clear, has no numeric index and gives -1.
    return data_["index"].isNumber() ? data_["index"].toInt() : -1;
}
