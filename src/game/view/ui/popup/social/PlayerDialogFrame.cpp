/*
 * Shows a card with actions for the player in PlayerManager::currentInfo, next to the pointer. The
 * constructor already calls show(), which reads that player anew, attaches the skin, places and
 * draws it, and starts watching for presses outside. onClick() passes the chosen action to Social
 * or SocialFrame; some actions close the popup first, others leave it open. Closing goes through
 * PopupLayer, by class.
 */
#include "game/view/ui/popup/social/PlayerDialogFrame.h"

#include <cmath>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ViewManager.h"
#include "game/view/game/manager/PlayerManager.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

PlayerDialogFrame::PlayerDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::MovieClip>(SKIN);
    if (!skin_) return;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) name->setMouseEnabled(false);
    // With mouse children off, a press on a label or picture inside a button reports the button
    // itself, whose name onClick() compares.
    for (std::string_view btn : {"addFriendBtn", "addTeamBtn", "lookBtn", "duelBtn", "PvpBtn"})
        if (auto part = skin_->getChild<rt::DisplayObjectContainer>(btn)) part->setMouseChildren(false);
    // The skin's second frame is the partner list's remove button, which the
    // world has no use for.
    if (auto chatMc = skin_->getChild<rt::MovieClip>("chatMc")) {
        chatMc->gotoAndStop(1);
        // Turns off the container alone; its chatBtn child still receives clicks and becomes the
        // target.
        chatMc->setMouseEnabled(false);
        if (auto chat = chatMc->getChild<rt::DisplayObjectContainer>("chatBtn"))
            chat->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PlayerDialogFrame::onClick));
    show();
}

PlayerDialogFrame::~PlayerDialogFrame() {
    if (touch_) touch_->stop();
}

void PlayerDialogFrame::show() {
    auto parent = parent_.lock();
    info_ = PlayerManager::currentInfo;
    // Past this line info_ and its baseRoleVO are set, which draw() relies on when it dereferences
    // both.
    if (!skin_ || !parent || !info_ || !info_->baseRoleVO) return;
    touch_->start();
    parent->addChild(skin_);
    place();
    draw();
    outside_.start(this, skin_.get(), [this] { close(); });
}

void PlayerDialogFrame::hide() {
    outside_.stop();
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void PlayerDialogFrame::close() {
    PopupLayer::hide(FrameClass::of<PlayerDialogFrame>());
}

// The pointer is in stage pixels; the popup lives in the logical stage the
// UI root is scaled to.
void PlayerDialogFrame::place() {
    rt::Point pointer;
    if (StageManager::stage) pointer = StageManager::stage->pointer();
    const auto& all = ViewManager::ALL_LAYER;
    const double sx = all && all->scaleX() ? all->scaleX() : 1;
    const double sy = all && all->scaleY() ? all->scaleY() : 1;
    // The gap is added in stage pixels, before scaling: a pointer at 400 with scale 2 gives (400 +
    // 50) / 2 = 225.
    double x = std::trunc((pointer.x + POINTER_GAP) / sx);
    double y = std::trunc(pointer.y / sy);
    // Keeps the right edge on the stage: with a width of 960 and a skin 200 wide, x is at most
    // 760. The next line does the same for the bottom edge.
    if (x > StageManager::width - skin_->width()) x = StageManager::width - skin_->width();
    if (y > StageManager::height - skin_->height()) y = StageManager::height - skin_->height();
    skin_->setX(x);
    skin_->setY(y);
}

void PlayerDialogFrame::draw() {
    chat::SocialFrame::drawCard(*skin_, *info_->baseRoleVO);
}

void PlayerDialogFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !info_ || !info_->baseRoleVO) return;
    const std::string& name = object->name();
    // Local copies, so the branches that close the popup first need nothing from it afterwards.
    const auto role = info_->baseRoleVO;
    const int uid = info_->uid;
    if (name == "lookBtn") {
        close();
        Social::look(uid);
    } else if (name == "chatBtn") {
        Social::chat(role, [] { PopupLayer::hide(FrameClass::of<PlayerDialogFrame>()); });
    } else if (name == "duelBtn") {
        close();
        Social::pvp(uid);
    } else if (name == "addTeamBtn") {
        // A player of another camp is refused here with a message, and the popup stays open for
        // the other buttons.
        if (role->camp != PlayerData::camp()) {
            Message::show(LanguageConfig::getMsg(MSG_OTHER_CAMP));
            return;
        }
        Social::addTeam(role);
    } else if (name == "addFriendBtn") {
        Social::addFriend(role);
    } else if (name == "PvpBtn") {
        pvpChallenge(uid);
    }
}

void PlayerDialogFrame::pvpChallenge(int uid) {
    // A challenge that returns false leaves the popup open.
    if (chat::SocialFrame::challenge(uid)) close();
}
