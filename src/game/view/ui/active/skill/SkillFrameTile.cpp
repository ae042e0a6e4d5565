/*
 * Lays out a page of skill icons and passes each record of the page's array to the icon at the
 * same index. The icons are made once in setup() and reused by every update(), while clear() only
 * takes the page off its parent.
 */
#include "game/view/ui/active/skill/SkillFrameTile.h"

#include "game/view/ui/active/skill/BaseSkillIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

SkillFrameTile::SkillFrameTile() = default;
SkillFrameTile::~SkillFrameTile() = default;

void SkillFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& p_skin,
                           const std::shared_ptr<rt::DisplayObjectContainer>& p_parent) {
    BaseUiTile::setup(p_skin, p_parent);
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!page) return;
    page->setMouseChildren(false);
    // Remembers the page's depth so that update() can return it there after clear().
    if (parent) index_ = parent->getChildIndex(page.get());
    for (int i = 0; i < TILE_ALL_NUM; ++i) {
        auto iconSkin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(ICON_CLASS);
        if (!iconSkin) continue;
        // Cells fill row by row: icon 7 is in column 7 % 5 = 2 and row 7 / 5 = 1, so it sits at
        // (228, 153).
        iconSkin->setX((i % TILE_WIDTH_NUM) * TILE_WIDTH);
        iconSkin->setY((i / TILE_WIDTH_NUM) * TILE_HEIGHT);
        icons_[i] = std::make_shared<BaseSkillIcon>();
        icons_[i]->setup(iconSkin, page);
    }
}

void SkillFrameTile::update(const rt::Value& page) {
    data_ = page;
    const int n = static_cast<int>(page.size());
    for (int i = 0; i < TILE_ALL_NUM; ++i) {
        if (!icons_[i]) continue;
        if (i < n && !page[i].isNullish()) {
            icons_[i]->update(page[i]);
        } else {
            // Cells past the end of a short page, or holding a null record, must be cleared, or
            // they would keep the previous page's icons.
            icons_[i]->clear();
        }
    }
    if (skin && parent && !skin->parent()) {
        // If the parent now has fewer children than the remembered index, the page goes on top.
        const int at = index_ >= 0 && index_ <= parent->numChildren() ? index_ : parent->numChildren();
        parent->addChildAt(skin, at);
    }
}

void SkillFrameTile::clear() {
    data_ = rt::Value::null();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

std::shared_ptr<BaseSkillIcon> SkillFrameTile::getTile(int i) const {
    return i >= 0 && i < TILE_ALL_NUM ? icons_[i] : nullptr;
}
