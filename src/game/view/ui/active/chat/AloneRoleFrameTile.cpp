/*
 * Shows one chat partner in a list row and jiggles the row while isLook is 0. update fills the
 * parts, asks FriendData for the online state and starts or stops the frame listener, and clear
 * does the reverse for an empty row. shaking_ records whether the listener is registered, so it is
 * added and removed once.
 */
#include "game/view/ui/active/chat/AloneRoleFrameTile.h"

#include "engine/event/EventManager.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/FriendData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

AloneRoleFrameTile::~AloneRoleFrameTile() {
    // A tile can be destroyed in the middle of a jiggle, and its listener must go with it.
    if (shaking_)
        EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                          rt::listener(this, &AloneRoleFrameTile::onEnterFrame));
}

void AloneRoleFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                               const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    RecordTile::setup(skin, parent);
    if (!row_) return;
    shakeMc_ = row_->getChild<rt::DisplayObjectContainer>("shakeMc");
    // Parts missing from the skin stay null, and the later methods test for that.
    if (!shakeMc_) return;
    nameTxt_ = shakeMc_->getChild<rt::TextField>("nameTxt");
    iconMc_ = shakeMc_->getChildByName("iconMc");
    vipMc_ = shakeMc_->getChildByName("vipMc");
    lightMc_ = shakeMc_->getChildByName("lightMc");
}

void AloneRoleFrameTile::update(const rt::Value& item) {
    vo_ = item.native<ChatRoleVO>();
    // Also the way out for a row that lost its partner: clear stops a jiggle still running for the
    // old one.
    if (!row_ || !shakeMc_ || !vo_) return clear();
    showRow();
    const auto& role = vo_->baseRole;
    if (nameTxt_) {
        // Without role data the uid stands in for the name, the portrait shows frame 1 and the VIP
        // mark is hidden.
        nameTxt_->setText(role ? role->name : std::to_string(vo_->uid));
        UiConfig::setTextFont(*nameTxt_);
    }
    if (auto icon = std::dynamic_pointer_cast<rt::MovieClip>(iconMc_))
        icon->gotoAndStop(role ? role->styleId : 1);
    if (vipMc_) {
        const int vip = role ? role->vip : 0;
        vipMc_->setVisible(vip != 0);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_); clip && vip != 0)
            clip->gotoAndStop(vip);
    }
    // A late answer for a tile since given another partner changes nothing.
    std::weak_ptr<AloneRoleFrameTile> self = std::static_pointer_cast<AloneRoleFrameTile>(shared_from_this());
    const int uid = vo_->uid;
    FriendData::isOnlineFromUid(uid, [self, uid](int online) {
        auto tile = self.lock();
        if (!tile || !tile->vo_ || tile->vo_->uid != uid || !tile->iconMc_) return;
        // Both cases set the filters, since a reused tile may still carry the grey of an earlier
        // partner.
        tile->iconMc_->setFilters(online != 0 ? std::vector<rt::BitmapFilter>{}
                                              : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    });
    if (vo_->isLook == 0) {
        // The cycle starts over on each update, but a tile already jiggling keeps its one
        // listener.
        frame_ = 1;
        if (!shaking_) {
            shaking_ = true;
            EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                           rt::listener(this, &AloneRoleFrameTile::onEnterFrame));
        }
    } else {
        stopShake();
    }
    // Tiles are refilled with other partners, so the highlight is worked out from the uid each
    // time.
    if (vo_->uid == ChatData::aloneSelectUid) {
        select();
    } else {
        unSelect();
    }
}

void AloneRoleFrameTile::clear() {
    stopShake();
    // Without a partner, an online answer that arrives late is ignored.
    vo_.reset();
    hideRow();
}

void AloneRoleFrameTile::select() {
    if (lightMc_) lightMc_->setVisible(true);
}

void AloneRoleFrameTile::unSelect() {
    if (lightMc_) lightMc_->setVisible(false);
}

void AloneRoleFrameTile::stopShake() {
    if (shaking_) {
        shaking_ = false;
        EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                          rt::listener(this, &AloneRoleFrameTile::onEnterFrame));
    }
    // Done even when no jiggle runs, so the row never rests at an offset.
    if (shakeMc_) {
        shakeMc_->setX(0);
        shakeMc_->setY(0);
    }
}

void AloneRoleFrameTile::onEnterFrame(const rt::Value&) {
    if (!shakeMc_) return;
    switch (frame_) {
        case 6:
        case 18:
            shakeMc_->setX(1);
            shakeMc_->setY(-1);
            break;
        case 12:
            shakeMc_->setX(2);
            shakeMc_->setY(0);
            break;
        case SHAKE_FRAMES:
            shakeMc_->setX(0);
            shakeMc_->setY(0);
            break;
        default:
            break;
    }
    // Counts 1 to 24 and starts again. The offset changes at 6, 12, 18 and 24, going (1,-1),
    // (2,0), (1,-1), (0,0), and holds in between.
    frame_ = frame_ >= SHAKE_FRAMES ? 1 : frame_ + 1;
}
