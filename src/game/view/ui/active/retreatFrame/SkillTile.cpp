/*
 * Spreads one page of books over a fixed set of icons. setup() binds the icons to the page's parts
 * once, then update() fills them in order and clear() empties the page for reuse.
 */
#include "game/view/ui/active/retreatFrame/SkillTile.h"

#include <string>

#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/retreatFrame/SkillIcon.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace retreat {

SkillTile::SkillTile() = default;
SkillTile::~SkillTile() = default;

void SkillTile::setup(const std::shared_ptr<rt::DisplayObject>& p_skin,
                      const std::shared_ptr<rt::DisplayObjectContainer>& p_parent) {
    BaseUiTile::setup(p_skin, p_parent);
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!page) return;
    page->setCacheAsBitmap(true);
    for (int n = 1; n <= ICON_ALL_NUM; ++n) {
        auto part = page->getChild<rt::DisplayObjectContainer>(std::string(ICON_NAME) + std::to_string(n));
        // Parts count from 1 and the array from 0. The page's name is read now, so it must be set
        // before setup().
        icons_[n - 1] = std::make_shared<SkillIcon>(part, page->name());
    }
}

void SkillTile::update(const rt::Value& books) {
    data_ = books;
    // Puts back a page that clear() took off its parent.
    if (skin && parent && !skin->parent()) parent->addChild(skin);
    const int k = static_cast<int>(books.size());
    for (int i = 0; i < ICON_ALL_NUM; ++i) {
        if (i < k) {
            icons_[i]->update(books[i].native<SkillVO>());
        } else {
            icons_[i]->hide();
        }
    }
}

void SkillTile::clear() {
    data_ = rt::Value::null();
    for (auto& icon : icons_) icon->hide();
    // The page named "tile_0" stays attached, with its icons hidden, while other pages are
    // removed.
    if (skin && skin->name() != "tile_0" && skin->parent()) skin->parent()->removeChild(skin.get());
}

std::shared_ptr<SkillIcon> SkillTile::getItemIcon(int n) const {
    return n >= 1 && n <= ICON_ALL_NUM ? icons_[n - 1] : nullptr;
}

}  // namespace retreat
