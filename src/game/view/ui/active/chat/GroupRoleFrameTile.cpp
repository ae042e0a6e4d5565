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
    BaseUiTile::setup(skin, parent);
    box_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!box_) return;
    box_->setMouseChildren(false);
    nameTxt_ = box_->getChild<rt::TextField>("nameTxt");
    iconMc_ = box_->getChildByName("iconMc");
    vipMc_ = box_->getChildByName("vipMc");
}

void GroupRoleFrameTile::update(const rt::Value& item) {
    bool online = false;
    if (auto mate = item.native<FriendRoleVO>()) {
        baseRole_ = mate->baseRole;
        online = mate->isOnline;
    } else if (auto member = item.native<LeagueMemberVO>()) {
        baseRole_ = member->baseRoleVO;
        online = baseRole_ && baseRole_->lastLeaveTime == 0;
    } else {
        return;
    }
    if (!box_ || !baseRole_) return;
    box_->setVisible(true);
    if (nameTxt_) {
        nameTxt_->setText(baseRole_->name);
        UiConfig::setTextFont(*nameTxt_);
    }
    if (iconMc_) {
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(iconMc_))
            clip->gotoAndStop(baseRole_->styleId);
        iconMc_->setFilters(online ? std::vector<rt::BitmapFilter>{}
                                   : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    }
    if (vipMc_) {
        if (baseRole_->vip == 0) {
            if (vipMc_->parent()) vipMc_->parent()->removeChild(vipMc_.get());
        } else {
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_))
                clip->gotoAndStop(baseRole_->vip);
            if (!vipMc_->parent()) box_->addChild(vipMc_);
        }
    }
}

void GroupRoleFrameTile::clear() {
    baseRole_.reset();
    if (box_) box_->setVisible(false);
}

rt::Value GroupRoleFrameTile::data() const {
    return baseRole_ ? rt::Value(baseRole_) : rt::Value::null();
}
