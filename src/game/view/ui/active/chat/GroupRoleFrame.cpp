#include "game/view/ui/active/chat/GroupRoleFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/chat/GroupRoleFrameTile.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

GroupRoleFrame::GroupRoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent, bool isTeam)
    : parent_(parent), isTeam_(isTeam) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    if (auto roles = skin_->getChild<rt::DisplayObjectContainer>("roleList")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->isInertia = true;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(roles, TouchList::tileClass<GroupRoleFrameTile>());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &GroupRoleFrame::onClick));
    // Only the guild's list is long enough to be dragged.
    if (!isTeam_) {
        touch_->addEventListener(Touch::MOVE, rt::listener(this, &GroupRoleFrame::onMove));
        touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &GroupRoleFrame::onMoveEnd));
    }
    socialFrame_ = std::make_shared<chat::SocialFrame>(false);
}

GroupRoleFrame::~GroupRoleFrame() {
    if (touch_) touch_->stop();
    if (listening_)
        EventManager::removeEventListener(FriendData::UPDATE, rt::listener(this, &GroupRoleFrame::fill));
}

void GroupRoleFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    if (!listening_) {
        listening_ = true;
        EventManager::addEventListener(FriendData::UPDATE, rt::listener(this, &GroupRoleFrame::fill));
    }
    touch_->start();
    parent->addChild(skin_);
    // The guild list is filled each time the page draws; only the team list
    // follows the friends model while shown.
    rt::Value members = rt::Value::array();
    if (isTeam_) {
        for (const auto& mate : FriendData::teamData)
            if (mate) members.push(rt::Value(mate));
    } else {
        for (const auto& member : LeagueData::memberList)
            if (member) members.push(rt::Value(member));
    }
    if (list_) list_->update(members);
}

void GroupRoleFrame::fill(const rt::Value&) {
    if (!isTeam_ || !list_) return;
    rt::Value members = rt::Value::array();
    for (const auto& mate : FriendData::teamData)
        if (mate) members.push(rt::Value(mate));
    list_->update(members);
}

void GroupRoleFrame::hide() {
    if (listening_) {
        listening_ = false;
        EventManager::removeEventListener(FriendData::UPDATE, rt::listener(this, &GroupRoleFrame::fill));
    }
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (touch_) touch_->stop();
    if (list_) list_->update(rt::Value::null());
    if (socialFrame_) socialFrame_->hide();
}

void GroupRoleFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !list_) return;
    const int index = tileIndex(object->name());
    if (index < 0 || static_cast<size_t>(index) >= list_->tileList.size()) return;
    auto tile = std::dynamic_pointer_cast<GroupRoleFrameTile>(list_->tileList[index]);
    if (!tile || !tile->baseRole()) return;
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    socialFrame_->show(tile->baseRole(), Touch::absStageX / scale, Touch::absStageY / scale);
}

void GroupRoleFrame::onMove(const rt::Value&) {
    if (list_) list_->move(touch_->startY - touch_->stageY);
}

void GroupRoleFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}
