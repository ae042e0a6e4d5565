/*
 * Turns a page number into twelve icons. setup binds them once to the skin's "icon1" to "icon12";
 * update then fills them from the shared memoir model, and clear takes the whole page off the
 * display.
 */
#include "game/view/ui/active/heroMemoiristFreame/HeroFrameTile.h"

#include <string>

#include "game/data/player/HeroMemoiristData.h"
#include "game/view/ui/active/heroMemoiristFreame/HeroIcon.h"
#include "runtime/display/DisplayObjectContainer.h"

void HeroFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!page) return;
    for (int i = 1; i <= TILE_ALL_NUM; ++i)
        icons_[static_cast<size_t>(i - 1)] = std::make_shared<HeroIcon>(
            page->getChild<rt::DisplayObjectContainer>("icon" + std::to_string(i)));
}

void HeroFrameTile::update(const rt::Value& item) {
    page_ = item.toInt();
    const auto& entries = HeroMemoiristData::data;
    for (int i = 0; i < TILE_ALL_NUM; ++i) {
        // Page 2 starts at entry 24, so its fourth icon (i = 3) shows entry 27.
        const size_t index = static_cast<size_t>(page_ * TILE_ALL_NUM + i);
        const auto& icon = icons_[static_cast<size_t>(i)];
        if (index < entries.size())
            icon->update(entries[index]);
        else
            icon->clear();
    }
    // clear removed the skin from its parent, so a reused page has to be added again.
    if (parent && skin && !skin->parent()) parent->addChild(skin);
}

void HeroFrameTile::clear() {
    page_ = -1;
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

rt::Value HeroFrameTile::data() const {
    // Page 0 is a real page, so an empty tile answers null rather than 0.
    return page_ >= 0 ? rt::Value(page_) : rt::Value::null();
}

std::shared_ptr<HeroIcon> HeroFrameTile::getTile(int i) const {
    return i >= 1 && i <= TILE_ALL_NUM ? icons_[static_cast<size_t>(i - 1)] : nullptr;
}
