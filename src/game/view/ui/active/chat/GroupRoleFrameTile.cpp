/*
 * Reduces two kinds of entry to a role summary and an online flag, then draws both the same way.
 * setup looks the parts up once, update fills them for an entry, and clear drops the role and
 * hides the row.
 */
#include "game/view/ui/active/chat/GroupRoleFrameTile.h"

#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void GroupRoleFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                               const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    RecordTile::setup(skin, parent);
    if (!row_) return;
    nameTxt_ = row_->getChild<rt::TextField>("nameTxt");
    iconMc_ = row_->getChildByName("iconMc");
    vipMc_ = row_->getChildByName("vipMc");
}

void GroupRoleFrameTile::update(const rt::Value& item) {
    bool online = false;
    if (auto mate = item.native<FriendRoleVO>()) {
        vo_ = mate->baseRole;
        online = mate->isOnline;
    } else if (auto member = item.native<LeagueMemberVO>()) {
        vo_ = member->baseRoleVO;
        // A guild member counts as online while lastLeaveTime is 0; a team mate carries a flag of
        // its own.
        online = vo_ && vo_->lastLeaveTime == 0;
    } else {
        return;
    }
    if (!row_ || !vo_) return;
    showRow();
    if (nameTxt_) {
        nameTxt_->setText(vo_->name);
        UiConfig::setTextFont(*nameTxt_);
    }
    if (iconMc_) {
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(iconMc_)) clip->gotoAndStop(vo_->styleId);
        iconMc_->setFilters(online ? std::vector<rt::BitmapFilter>{}
                                   : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    }
    if (vipMc_) {
        if (vo_->vip == 0) {
            // The mark is taken off the row, but vipMc_ keeps it alive for the tile's next entry:
            // after a role with vip 0, one with vip 3 sets it to frame 3 and puts it back.
            if (vipMc_->parent()) vipMc_->parent()->removeChild(vipMc_.get());
        } else {
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_)) clip->gotoAndStop(vo_->vip);
            if (!vipMc_->parent()) row_->addChild(vipMc_);
        }
    }
}

void GroupRoleFrameTile::clear() {
    vo_.reset();
    hideRow();
}
