/*
 * Draws one attachment into a tile of the prize list. setup must come first, as it makes the icon
 * that update draws into; an update without skin, icon or prize clears the tile instead. clear
 * takes the skin off its parent, and the next valid update puts it back.
 */
#include "game/view/ui/active/mailFrame/PrizeTile.h"

#include <optional>
#include <string>

#include "game/data/player/ItemData.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace mail {

void PrizeTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                      const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!box) return;
    // With its children deaf to the mouse, the tile itself is the target of a tap, and PrizeFrame
    // finds the tile by that target's name.
    box->setMouseChildren(false);
    icon_ = std::make_shared<BaseIcon>(box);
}

void PrizeTile::update(const rt::Value& item) {
    prize_ = item.native<PrizeVO>();
    if (!skin || !icon_ || !prize_) return clear();
    if (parent && !skin->parent()) parent->addChild(skin);
    // A count of 1 or less stays unset, so the icon gets no number; 5 is passed as "5".
    std::optional<std::string> count;
    if (prize_->num > 1) count = std::to_string(prize_->num);
    int mark = 0;
    if (prize_->moduleId == ITEM)
        mark = ItemData::isChip(dynamic_cast<const ItemTableVO*>(prize_->tableVO.get()));
    icon_->setIcon(prize_->quality, prize_->icon, count, mark, prize_->moduleId == PARTNER);
}

void PrizeTile::clear() {
    prize_.reset();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

rt::Value PrizeTile::data() const {
    return prize_ ? rt::Value(prize_) : rt::Value::null();
}

}  // namespace mail
