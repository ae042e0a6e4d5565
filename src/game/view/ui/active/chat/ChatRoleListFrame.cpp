/*
 * Builds the skin's list, touch handling and popup once, in the constructor, and leaves the skin
 * off the stage until show. From then on show and hide mirror each other: one registers the
 * followed event, starts the touch, attaches the skin and calls the subclass's draw, the other
 * undoes this and empties the list. Taps and the followed event go straight to the subclass, while
 * drags are turned into list movement here.
 */
#include "game/view/ui/active/chat/ChatRoleListFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

ChatRoleListFrame::ChatRoleListFrame(std::shared_ptr<rt::DisplayObjectContainer> parent,
                                     const Options& options)
    : parent_(parent), followed_(options.followed) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(options.skin);
    // Without a skin, list_, touch_ and socialFrame_ stay null, and show returns before it uses
    // them.
    if (!skin_) return;
    if (auto roles = skin_->getChild<rt::DisplayObjectContainer>("roleList")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->isInertia = true;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(roles, options.tileClass);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ChatRoleListFrame::onClick));
    if (options.drags) {
        touch_->addEventListener(Touch::MOVE, rt::listener(this, &ChatRoleListFrame::onMove));
        touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &ChatRoleListFrame::onMoveEnd));
    }
    socialFrame_ = std::make_shared<chat::SocialFrame>(options.removeOption);
}

ChatRoleListFrame::~ChatRoleListFrame() {
    if (touch_) touch_->stop();
    if (listening_)
        EventManager::removeEventListener(followed_, rt::listener(this, &ChatRoleListFrame::onFollowed));
}

void ChatRoleListFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    // The flag pairs one registration with one removal, so a repeated show redraws but does not
    // register again.
    if (!listening_) {
        listening_ = true;
        EventManager::addEventListener(followed_, rt::listener(this, &ChatRoleListFrame::onFollowed));
    }
    touch_->start();
    parent->addChild(skin_);
    draw();
}

void ChatRoleListFrame::hide() {
    if (listening_) {
        listening_ = false;
        EventManager::removeEventListener(followed_, rt::listener(this, &ChatRoleListFrame::onFollowed));
    }
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (list_) list_->update(rt::Value::null());
    if (socialFrame_) socialFrame_->hide();
}

void ChatRoleListFrame::onMove(const rt::Value&) {
    // The distance is the start less the present position: startY 300 and stageY 260 move the list
    // by 40.
    if (list_) list_->move(touch_->startY - touch_->stageY);
}

void ChatRoleListFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}
