/*
 * Drives the skin's iconMc through a BaseIcon and lays a selection mark over it on request.
 */
#include "game/view/ui/base/IconCell.h"

#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"

IconCell::IconCell(std::shared_ptr<rt::DisplayObjectContainer> cellSkin) : skin(std::move(cellSkin)) {
    if (!skin) return;
    skin->setMouseChildren(false);
    icon_ = std::make_unique<BaseIcon>(skin->getChild<rt::DisplayObjectContainer>("iconMc"));
}

// Defined here because unique_ptr needs the complete BaseIcon to delete it, and the header only
// declares that class.
IconCell::~IconCell() = default;

void IconCell::addSelect(const std::shared_ptr<rt::DisplayObject>& selectMc) {
    auto iconMc = skin ? skin->getChildByName("iconMc") : nullptr;
    if (!selectMc || !iconMc) return;
    // The mark becomes a sibling of iconMc, so iconMc's coordinates fit it unchanged.
    selectMc->setX(iconMc->x());
    selectMc->setY(iconMc->y());
    skin->addChild(selectMc);
}
