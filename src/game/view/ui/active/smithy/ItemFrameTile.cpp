/*
 * Draws one page of the smithy grid from a page value. The icons are built once in setup, and
 * update and clear then refill the same 16 objects as the list moves pages through the tile. setup
 * must therefore run before either of them.
 */
#include "game/view/ui/active/smithy/ItemFrameTile.h"

#include <string>

#include "game/data/vo/GoodsVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace smithy {

void ItemFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& p_skin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& p_parent) {
    BaseUiTile::setup(p_skin, p_parent);
    // Each slot gets an ItemIcon even when no cell skin could be made, so update and clear can use
    // icons_ without a null check.
    for (int i = 0; i < ICON_ALL_NUM; ++i) {
        auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
        icons_[i] = std::make_shared<ItemIcon>(cell);
        if (!cell) continue;
        cell->setName("icon_" + std::to_string(i));
        // Column from the remainder, row from the quotient: icon 6 sits in column 6 % 4 = 2, row 6
        // / 4 = 1.
        cell->setX((i % ICON_WIDTH_NUM) * UiConfig::ITEM_TILE_WIDTH);
        cell->setY((i / ICON_WIDTH_NUM) * UiConfig::ITEM_TILE_HEIGHT);
    }
}

void ItemFrameTile::update(const rt::Value& item) {
    data_ = item;
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    const rt::Value& cells = item["cells"];
    for (int i = 0; i < ICON_ALL_NUM; ++i) {
        const auto& icon = icons_[i];
        auto goods = cells[i].native<GoodsVO>();
        if (goods) {
            icon->update(goods);
            // A cell joins the tile the first time it has goods to show; later updates find its
            // parent set and leave it.
            if (holder && icon->skin && !icon->skin->parent()) holder->addChild(icon->skin);
        } else {
            icon->clear();
        }
    }
    if (skin) skin->setVisible(true);
}

void ItemFrameTile::clear() {
    data_ = rt::Value::null();
    for (const auto& icon : icons_) icon->clear();
    // tile_0 stays visible with its icons cleared; the other tiles disappear until update shows
    // them again.
    if (skin && skin->name() != "tile_0") skin->setVisible(false);
}

std::shared_ptr<ItemIcon> ItemFrameTile::getItemIcon(int iconId) const {
    return iconId >= 0 && iconId < ICON_ALL_NUM ? icons_[iconId] : nullptr;
}

int ItemFrameTile::page() const {
    return data_["index"].isNumber() ? data_["index"].toInt() : -1;
}

}  // namespace smithy
