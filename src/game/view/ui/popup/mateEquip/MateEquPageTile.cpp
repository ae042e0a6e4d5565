/*
 * Keeps one page of list data and draws it into the numbered cells found in the tile's skin. setup
 * collects the cells and their icons once, update shows a page and puts the skin on the list, and
 * clear empties the tile again. Subclasses only fill single cells through drawCell.
 */
#include "game/view/ui/popup/mateEquip/MateEquPageTile.h"

#include <string>

#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/popup/mateEquip/MateEquIcon.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

constexpr int ICON_SHIFT = 2;

}  // namespace

void MateEquPageTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                            const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!clip) return;
    // Cells are collected until the first missing number: with cell_0 to cell_9 present the scan
    // stops at n = 10, and a gap would cut off the cells after it.
    for (int n = 0;; ++n) {
        auto cell = clip->getChild<rt::DisplayObjectContainer>("cell_" + std::to_string(n));
        if (!cell) break;
        cell->setMouseChildren(false);
        auto iconSkin = cell->getChild<rt::DisplayObjectContainer>("iconMc");
        auto icon = std::make_shared<MateEquIcon>(iconSkin);
        if (icon->baseIcon.icon) {
            icon->baseIcon.icon->setX(icon->baseIcon.icon->x() + ICON_SHIFT);
            icon->baseIcon.icon->setY(icon->baseIcon.icon->y() + ICON_SHIFT);
        }
        // Both lists grow together, so one index means the same cell in cells_ and icons_.
        cells_.push_back(cell);
        icons_.push_back(icon);
    }
}

void MateEquPageTile::update(const rt::Value& page) {
    page_ = page;
    for (int i = 0; i < cellCount(); ++i) {
        const rt::Value item = entry(i);
        // Cells past the end of a short page are hidden: 7 entries on ten cells leave cells 7, 8
        // and 9 invisible.
        cells_[i]->setVisible(!item.isNull());
        if (!item.isNull()) drawCell(i, *cells_[i], item);
    }
    attach();
}

void MateEquPageTile::clear() {
    page_ = rt::Value::null();
    if (skin && skin->name() == "tile_0") {
        for (const auto& cell : cells_) cell->setVisible(false);
        attach();
    } else if (skin && skin->parent()) {
        skin->parent()->removeChild(skin.get());
    }
}

void MateEquPageTile::attach() {
    // A skin that already has a parent stays where it is, so repeated updates do not change its
    // depth.
    if (!parent || !skin || skin->parent()) return;
    // The skin goes in just above the list's bottom child, or at index 0 when the list has no
    // children yet.
    parent->addChildAt(skin, std::min<int>(1, parent->numChildren()));
}

rt::Value MateEquPageTile::entry(int index) const {
    if (!page_.isArray() || index < 0 || index >= static_cast<int>(page_.size())) return rt::Value::null();
    return page_[index];
}

std::shared_ptr<rt::DisplayObjectContainer> MateEquPageTile::cell(int index) const {
    return index >= 0 && index < cellCount() ? cells_[index] : nullptr;
}

std::shared_ptr<MateEquIcon> MateEquPageTile::icon(int index) const {
    return index >= 0 && index < cellCount() ? icons_[index] : nullptr;
}
