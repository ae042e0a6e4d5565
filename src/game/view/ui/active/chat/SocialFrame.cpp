/*
 * Shows one role's card on the tips layer and carries out the button tapped on it. show stores the
 * role, attaches, places and draws the skin, and last starts the watch that closes the popup on a
 * press outside; hide stops the watch and the touch and detaches the skin. The role stays stored
 * after hide until the next show replaces it. onClick chooses the action by the tapped part's
 * name, while drawCard and challenge work from their arguments and use none of the popup's own
 * state.
 */
#include "game/view/ui/active/chat/SocialFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AloneChatSharedObject.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/pack/PvpRolePack.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace chat {

namespace {

// Changes the look only: a greyed button still takes taps, and the camp check in onClick or the
// checks in challenge then answer with a message.
void grey(const std::shared_ptr<rt::DisplayObject>& btn, bool greyed) {
    if (!btn) return;
    btn->setFilters(greyed ? std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF}
                           : std::vector<rt::BitmapFilter>{});
}

}  // namespace

SocialFrame::SocialFrame(bool removeOption) : removeOption_(removeOption) {
    skin_ = rt::ClassRegistry::instance().create<rt::MovieClip>(SKIN);
    if (!skin_) return;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) name->setMouseEnabled(false);
    // With its children closed to the mouse, the button itself is the tap's target, so onClick
    // sees the names it compares and not those of inner parts.
    for (std::string_view btn : {"addFriendBtn", "addTeamBtn", "lookBtn", "duelBtn", "PvpBtn"})
        if (auto part = skin_->getChild<rt::DisplayObjectContainer>(btn)) part->setMouseChildren(false);
    if (auto chatMc = skin_->getChild<rt::MovieClip>("chatMc")) {
        // Frame 2 carries the remove button, frame 1 the private chat button. The clip itself
        // takes no taps, but the buttons in it still do.
        chatMc->gotoAndStop(removeOption_ ? 2 : 1);
        chatMc->setMouseEnabled(false);
        for (std::string_view btn : {"chatBtn", "removeBtn"})
            if (auto part = chatMc->getChild<rt::DisplayObjectContainer>(btn)) part->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SocialFrame::onClick));
}

SocialFrame::~SocialFrame() {
    if (touch_) touch_->stop();
}

bool SocialFrame::isShow() const {
    return skin_ && skin_->parent();
}

void SocialFrame::show(const std::shared_ptr<BaseRoleVO>& baseRoleVO, double x, double y) {
    if (!skin_ || !baseRoleVO || !TipsManager::tipsLayer) return;
    role_ = baseRoleVO;
    touch_->start();
    TipsManager::tipsLayer->addChild(skin_);
    if (auto chatMc = skin_->getChild<rt::MovieClip>("chatMc")) chatMc->gotoAndStop(removeOption_ ? 2 : 1);
    place(x, y);
    draw();
    outside_.start(this, skin_.get(), [this] { hide(); });
}

void SocialFrame::hide() {
    outside_.stop();
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

// Pulled in at the right and bottom edges only: a popup is opened right of
// and below the tap.
void SocialFrame::place(double x, double y) {
    // On a stage 800 wide, a popup 200 wide asked for at x 700 is moved to 600, while one at 500
    // stays where it is.
    const double w = skin_->width(), h = skin_->height();
    if (y > StageManager::height - h) y = StageManager::height - h;
    if (x > StageManager::width - w) x = StageManager::width - w;
    skin_->setX(x);
    skin_->setY(y);
}

void SocialFrame::draw() {
    drawCard(*skin_, *role_);
}

void SocialFrame::drawCard(rt::DisplayObjectContainer& card, const BaseRoleVO& role) {
    if (auto name = card.getChild<rt::TextField>("nameTxt")) {
        name->setText("Lv." + std::to_string(role.lv) + " " + role.name);
        UiConfig::setTextFont(*name);
    }
    grey(card.getChildByName("addTeamBtn"), role.camp != PlayerData::camp());
    grey(card.getChildByName("PvpBtn"), !FunOpenData::isOpen(FunOpenConfig::PVP));
}

void SocialFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !role_) return;
    const std::string& name = object->name();
    // This copy keeps the role alive to the end of the tap, even if role_ is replaced by something
    // the action sets off.
    const auto role = role_;
    if (name == "addFriendBtn") {
        Social::addFriend(role);
    } else if (name == "chatBtn") {
        // The closing is passed along as a callback, so Social::chat decides whether and when the
        // popup goes; the callback holds a plain this.
        Social::chat(role, [this] { hide(); });
    } else if (name == "removeBtn") {
        removePartner();
        hide();
    } else if (name == "addTeamBtn") {
        if (role->camp != PlayerData::camp()) {
            Message::show(LanguageConfig::getMsg(MSG_OTHER_CAMP));
            return;
        }
        Social::addTeam(role);
    } else if (name == "lookBtn") {
        hide();
        Social::look(role->uid);
    } else if (name == "duelBtn") {
        if (FightMain::isFightIng) {
            Message::show(LanguageConfig::getMsg(MSG_DUEL_IN_FIGHT));
            return;
        }
        hide();
        Social::pvp(role->uid);
    } else if (name == "PvpBtn") {
        pvpChallenge();
    }
}

void SocialFrame::pvpChallenge() {
    // A refused challenge leaves the popup open, so another button can still be chosen.
    if (!challenge(role_->uid)) return;
    hide();
}

// The first check that fails picks the message, so a closed PVP function is reported even during a
// fight. True means that no check refused and the request was passed to PvpRolePack.
bool SocialFrame::challenge(int uid) {
    int refused = 0;
    if (!FunOpenData::isOpen(FunOpenConfig::PVP)) {
        refused = PVP_MSG_NOT_OPEN;
    } else if (FightMain::isFightIng) {
        refused = MSG_PVP_IN_FIGHT;
    } else if (PlayerData::flag() == 1) {
        refused = MSG_IN_INSTANCE;
    } else if (PlayerData::flag() == 3) {
        refused = MSG_BUSY;
    }
    if (refused != 0) {
        Message::show(LanguageConfig::getMsg(refused));
        return false;
    }
    PvpRolePack::pvp(uid);
    return true;
}

// The partner's lines in memory stay, and so does the selection.
void SocialFrame::removePartner() {
    auto& partners = ChatData::aloneRoleVector;
    for (auto it = partners.begin(); it != partners.end(); ++it) {
        if (*it && (*it)->uid == role_->uid) {
            // erase invalidates the iterator, so the loop must end here; only the first entry with
            // this uid goes. The list is shortened before the event is sent, so listeners that
            // read it no longer find the partner. When no uid matches, nothing is written and no
            // event is sent.
            partners.erase(it);
            AloneChatSharedObject::writeRemoveDataToLoacl(role_->uid);
            EventManager::dispatchEvent(REMOVE_ROLE, true);
            return;
        }
    }
}

}  // namespace chat
