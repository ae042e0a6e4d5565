/*
 * Puts the friends window together from its loaded skin and switches its parts on and off as one.
 * The constructor starts the load, build() creates the inner frame, the popups and the touch
 * handling, and opened() and closed() then mirror each other in listener, touch and display. Both
 * use the objects from build() without testing them, so build() has to come first. Taps on the
 * window's own buttons arrive in onClick(), while the gift popup is opened by an event from the
 * role panel.
 */
#include "game/view/ui/active/social/SocialFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/social/AddFriendFrame.h"
#include "game/view/ui/active/social/FriendFrame.h"
#include "game/view/ui/active/social/GiftFrame.h"
#include "game/view/ui/active/social/RoleAttrFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

std::string SocialFrame::skinUrl() {
    return Config::ASSET_UI_URL + "friend.skn";
}

SocialFrame::SocialFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

// Covers a window destroyed while still open: the event manager would otherwise keep a listener
// bound to a dead object.
SocialFrame::~SocialFrame() {
    if (listening_)
        EventManager::removeEventListener(RoleAttrFrame::SHOW_GIFT_FRAME,
                                          rt::listener(this, &SocialFrame::onShowGift));
    if (touch_) touch_->stop();
}

void SocialFrame::build() {
    skin_->setName("socialMc");
    if (auto tab = skin_->getChild<rt::MovieClip>("friendBtn")) {
        tab->gotoAndStop(2);
        tab->setMouseEnabled(false);
        tab->setMouseChildren(false);
    }
    for (std::string_view name : {"helpBtn", "closeBtn"})
        if (auto btn = skin_->getChild<rt::DisplayObjectContainer>(name)) btn->setMouseChildren(false);
    // One shape is handed to both popups. A display object has a single parent at a time, so it
    // can lie behind only one of them. Its drawing is done by align().
    backdrop_ = std::make_shared<rt::Shape>();
    backdrop_->setName("socialBackdrop");
    auto parent = parent_.lock();
    // The string has to equal the part's name in the skin, spelling included.
    friendFrame_ = std::make_shared<FriendFrame>(skin_->getChild<rt::DisplayObjectContainer>("firendMc"));
    // The popups get the window's parent and not its skin, so they are not part of what centre()
    // moves and are aligned by their own calls.
    addFriendFrame_ = std::make_shared<AddFriendFrame>(parent, backdrop_);
    giftFrame_ = std::make_shared<GiftFrame>(parent, backdrop_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SocialFrame::onClick));
}

void SocialFrame::opened(rt::DisplayObjectContainer& host) {
    // The flag keeps a repeated opening from registering the listener again, and tells closed()
    // and the destructor whether there is one to remove.
    if (!listening_) {
        listening_ = true;
        EventManager::addEventListener(RoleAttrFrame::SHOW_GIFT_FRAME,
                                       rt::listener(this, &SocialFrame::onShowGift));
    }
    host.addChild(skin_);
    touch_->start();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
    friendFrame_->show();
    friendFrame_->update();
}

void SocialFrame::closed() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
    if (listening_) {
        listening_ = false;
        EventManager::removeEventListener(RoleAttrFrame::SHOW_GIFT_FRAME,
                                          rt::listener(this, &SocialFrame::onShowGift));
    }
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    friendFrame_->hide();
    // Taking the skin off does not reach the popups, which were given the parent instead, so each
    // is hidden by its own call.
    addFriendFrame_->hide();
    giftFrame_->hide();
}

// Can be called before the skin has loaded, when there is nothing to place yet. The backdrop is
// redrawn here as well, so it follows a change of the stage.
void SocialFrame::align() {
    if (!skin_) return;
    centre(skin_);
    drawBackdrop();
    addFriendFrame_->align();
    giftFrame_->align();
}

void SocialFrame::drawBackdrop() {
    StageCover::draw(*backdrop_, 0.5);
}

// The inner parts of the help and close buttons were switched off in build(), so the target is the
// named button. Closing goes out as an event to the layer and does not remove the skin here.
void SocialFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "addFriendBtn") {
        addFriendFrame_->show();
    } else if (name == "returnBtn") {
        EventManager::dispatchEvent(FriendFrame::RETURN_BTN, true);
    } else if (name == "changeBtn") {
        FriendData::toRandomFriend();
    } else if (name == "helpBtn") {
        help();
    }
}

void SocialFrame::help() {
    // The cast gives null when no help popup of this type was returned, and the help page is then
    // not set.
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP_ID);
    // Looked up twice because replaying needs a movie clip, while the glow is taken off any
    // container.
    if (auto helpBtn = skin_->getChild<rt::MovieClip>("helpBtn")) helpBtn->gotoAndPlay(1);
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

void SocialFrame::onShowGift(const rt::Value& entry) {
    // A payload that is not a friend entry gives null and is ignored.
    if (auto vo = entry.native<FriendRoleVO>()) giftFrame_->show(vo);
}
