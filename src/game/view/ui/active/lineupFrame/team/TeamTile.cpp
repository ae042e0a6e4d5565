/*
 * Fills one row of the party list from a member record and keeps that record for the list's taps
 * and drags. setup() must run first, as it finds the row and builds the avatar. After that
 * update() shows a record and clear() empties the row, and both may be called again as the list
 * changes.
 */
#include "game/view/ui/active/lineupFrame/team/TeamTile.h"

#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/ui/active/lineupFrame/nineGrid/GridFrame.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/base/TilePortrait.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int AVATAR = 80;

}  // namespace

void TeamTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                     const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    RecordTile::setup(tileSkin, list);
    if (!row_) return;
    avatar_ = tilePortrait(*row_, "iconMc", AVATAR);
}

void TeamTile::update(const rt::Value& item) {
    vo_ = item.native<FightRoleBaseVO>();
    // A missing row or record ends in clear(), so fightBaseVo() is then null and TeamFrame ignores
    // taps and drags on the tile.
    if (!row_ || !vo_) return clear();
    showRow();
    if (auto name = row_->getChild<rt::TextField>("nameTxt")) name->setHtmlText(GridFrame::nameHtml(*vo_));
    if (auto battle = row_->getChildByName("battleMc")) battle->setVisible(vo_->isBattle != 0);
    if (avatar_) {
        avatar_->setSmoothing(true);
        // The member's own icon wins; with icon 0 the style id is used instead, so icon 0 and
        // style 12 ask for picture 12.
        avatar_->update(vo_->icon != 0 ? vo_->icon : vo_->styleId(), {}, true);
    }
}

void TeamTile::clear() {
    vo_.reset();
    hideRow();
}

void TeamTile::addSelected(const std::shared_ptr<rt::DisplayObject>& mark) {
    if (row_) row_->addChild(mark);
}
