#include "game/view/ui/active/chat/AloneRoleFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/ChatData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/chat/AloneRoleFrameTile.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

AloneRoleFrame::AloneRoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    if (auto roles = skin_->getChild<rt::DisplayObjectContainer>("roleList")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->isInertia = true;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(roles, TouchList::tileClass<AloneRoleFrameTile>());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AloneRoleFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &AloneRoleFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &AloneRoleFrame::onMoveEnd));
    socialFrame_ = std::make_shared<chat::SocialFrame>(true);
}

AloneRoleFrame::~AloneRoleFrame() {
    if (touch_) touch_->stop();
    if (listening_)
        EventManager::removeEventListener(chat::SocialFrame::REMOVE_ROLE,
                                          rt::listener(this, &AloneRoleFrame::onRemoved));
}

void AloneRoleFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    if (!listening_) {
        listening_ = true;
        EventManager::addEventListener(chat::SocialFrame::REMOVE_ROLE,
                                       rt::listener(this, &AloneRoleFrame::onRemoved));
    }
    touch_->start();
    parent->addChild(skin_);
    refresh();
}

void AloneRoleFrame::hide() {
    if (listening_) {
        listening_ = false;
        EventManager::removeEventListener(chat::SocialFrame::REMOVE_ROLE,
                                          rt::listener(this, &AloneRoleFrame::onRemoved));
    }
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (list_) list_->update(rt::Value::null());
    if (socialFrame_) socialFrame_->hide();
}

void AloneRoleFrame::refresh() {
    if (!list_) return;
    rt::Value partners = rt::Value::array();
    for (const auto& partner : ChatData::aloneRoleVector)
        if (partner) partners.push(rt::Value(partner));
    list_->update(partners);
}

void AloneRoleFrame::onRemoved(const rt::Value&) {
    refresh();
    EventManager::dispatchEvent(SHOW_ROLE_INFO, rt::Value::null());
}

void AloneRoleFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !list_) return;
    const int index = tileIndex(object->name());
    if (index < 0 || index >= static_cast<int>(list_->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<AloneRoleFrameTile>(list_->tileList[static_cast<size_t>(index)]);
    if (!tile || !tile->partner()) return;
    tile->stopShake();
    const auto partner = tile->partner();
    chooseRoleFromSocial(tile, partner->uid);
    if (!partner->baseRole || !socialFrame_ || !socialFrame_->skin()) return;
    const rt::Point at = tile->skin->localToGlobal({0, 0});
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    socialFrame_->show(partner->baseRole, at.x / (scale ? scale : 1) - socialFrame_->skin()->width(),
                       at.y / (scale ? scale : 1));
}

void AloneRoleFrame::chooseRoleFromSocial(const std::shared_ptr<AloneRoleFrameTile>& tile, int uid) {
    ChatData::aloneSelectUid = uid;
    if (auto previous = selected_.lock()) previous->unSelect();
    if (tile) tile->select();
    selected_ = tile;
    EventManager::dispatchEvent(SHOW_ROLE_INFO, rt::Value::null());
    ChatData::setLook(uid, 1);
}

void AloneRoleFrame::onMove(const rt::Value&) {
    if (list_) list_->move(touch_->startY - touch_->stageY);
}

void AloneRoleFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}
