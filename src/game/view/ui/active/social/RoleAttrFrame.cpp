/*
 * Binds a prepared skin to one friend entry and turns taps on its buttons into actions. update()
 * takes the entry, puts the skin on the parent and redraws; onClick() later reads the same entry
 * and hands it, or its role, to Social or to an event. friendRoleVO is the state they share:
 * update() sets it and hide() clears it, while draw() and drawButtons() dereference it without a
 * test, so they may run only after update() has accepted an entry. Touch follows the same path,
 * started by update() and stopped by hide().
 */
#include "game/view/ui/active/social/RoleAttrFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/TaskTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/active/social/FriendIntimacy.h"
#include "game/view/ui/active/social/RoleAttrTexts.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/base/PositiveRole.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

RoleAttrFrame::RoleAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                             std::shared_ptr<rt::DisplayObjectContainer> parent)
    : skin_(std::move(skin)), parent_(parent) {
    if (!skin_) return;
    // onClick() tells buttons apart by the name of the tapped object, so texts and decorative
    // parts are taken out of hit testing; one lying over a button would otherwise become the
    // target itself.
    for (std::string_view name :
         {"nameTxt", "lvTxt", "strengthTxt", "teamNumTxt", "gangTxt", "guildTxt", "stateTxt", "onlineTxt"})
        if (auto txt = skin_->getChild<rt::TextField>(name)) txt->setMouseEnabled(false);
    for (std::string_view name : {"intimateMc", "campMc", "vipMc", "roleMc"})
        if (auto part = skin_->getChild<rt::DisplayObjectContainer>(name)) {
            // Both switches are needed: the first covers only the container itself, and its
            // children would still take taps without the second.
            part->setMouseEnabled(false);
            part->setMouseChildren(false);
        }
    if (auto intimate = skin_->getChild<rt::DisplayObjectContainer>("intimateMc"))
        bar_.setup(intimate->getChildByName("bar"));
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("roleMc"))
        figure_ = std::make_shared<PositiveRole>(holder);
    vipMc_ = skin_->getChildByName("vipMc");
    // A movie clip runs through its frames by itself, and here a frame is a button set, so it is
    // held until drawButtons() picks one.
    if (auto set = skin_->getChild<rt::MovieClip>("btnListMc")) set->stop();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RoleAttrFrame::onClick));
}

// touch_ is null when the constructor got no skin and returned early.
RoleAttrFrame::~RoleAttrFrame() {
    if (touch_) touch_->stop();
}

// Being on any parent counts, not only on parent_.
bool RoleAttrFrame::isShow() const {
    return skin_ && skin_->parent();
}

// Without a skin or a clip the answer is 0, which equals none of the set constants, as they start
// at 1.
int RoleAttrFrame::buttonSet() const {
    auto set = skin_ ? skin_->getChild<rt::MovieClip>("btnListMc") : nullptr;
    return set ? set->currentFrame() : 0;
}

// An entry without a role is ignored as a whole, and the panel keeps what it showed before. If the
// parent is already gone, the skin is still redrawn but not added.
void RoleAttrFrame::update(const std::shared_ptr<FriendRoleVO>& entry) {
    if (!skin_ || !entry || !entry->baseRole) return;
    friendRoleVO = entry;
    auto parent = parent_.lock();
    // Adding a child again would lift it above its siblings, so a panel already in place is only
    // redrawn, and its touch is not started twice.
    if (parent && skin_->parent() != parent.get()) {
        touch_->start();
        parent->addChild(skin_);
    }
    draw();
}

// Can be called on a panel that is already hidden. Dropping the entry also makes a click that
// still arrives end at the first test of onClick().
void RoleAttrFrame::hide() {
    if (touch_) touch_->stop();
    if (figure_) figure_->hide();
    friendRoleVO.reset();
    isDelFriend = false;
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void RoleAttrFrame::setText(std::string_view name, const std::string& text, bool html) {
    SkillText::set(skin_, name, text, html);
}

void RoleAttrFrame::draw() {
    const FriendRoleVO& entry = *friendRoleVO;
    const BaseRoleVO& role = *entry.baseRole;
    if (auto intimate = skin_->getChild<rt::DisplayObjectContainer>("intimateMc"))
        FriendIntimacy::draw(*intimate, bar_, entry);
    RoleAttrTexts::draw(skin_, role);
    // The vip level is used as the frame number, so level 3 shows frame 3. Level 0 has no frame of
    // its own and hides the part instead.
    if (vipMc_) {
        vipMc_->setVisible(role.vip != 0);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_); clip && role.vip != 0)
            clip->gotoAndStop(role.vip);
    }
    drawButtons();
    // Three cases: online, offline with no known leave time (0), and offline with a time, which is
    // shown as text made from that time.
    if (entry.isOnline) {
        setText("onlineTxt", msg(MSG_ONLINE));
    } else if (entry.lastLeaveTime == 0) {
        setText("onlineTxt", msg(MSG_OFFLINE));
    } else {
        // The multiplication is done in double because the product can outgrow a 32-bit integer:
        // 1700000000 becomes 1700000000000.
        setText("onlineTxt", TimeUtils::getSub(double(entry.lastLeaveTime) * 1000));
    }
    if (figure_) figure_->setup(role.styleId, role.weaponStyle);
}

// The team state is tested before the friend state, so someone who is both gets the team set, and
// for a team mate the camp plays no part. For example, teamState 1 with friendState 2 and another
// camp gives HOSTILITY_CAMP_FRIEND, frame 4. States below 2 count as no relation.
void RoleAttrFrame::drawButtons() {
    const FriendRoleVO& entry = *friendRoleVO;
    const bool sameCamp = entry.baseRole->camp == PlayerData::camp();
    int set = OTHER;
    if (entry.teamState >= 2) {
        setText("stateTxt", msg(MSG_TEAM_MATE));
        set = TEAM;
    } else if (entry.friendState >= 2) {
        setText("stateTxt", msg(MSG_FRIEND));
        set = sameCamp ? FRIEND : HOSTILITY_CAMP_FRIEND;
    } else {
        setText("stateTxt", msg(MSG_STRANGER));
        set = sameCamp ? OTHER : HOSTILITY_CAMP_OTHER;
    }
    auto buttons = skin_->getChild<rt::MovieClip>("btnListMc");
    if (!buttons) return;
    buttons->gotoAndStop(set);
    // The children belong to the frame, so this has to follow gotoAndStop(). With its inner parts
    // switched off, a button is itself the tap target and carries the name that onClick()
    // compares.
    for (int i = 0; i < buttons->numChildren(); ++i)
        if (auto btn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(buttons->getChildAt(i)))
            btn->setMouseChildren(false);
    // visit() tests the same function again, so a tap that gets through still ends in a message
    // and not in a visit.
    if (auto go = buttons->getChild<TouchBtn>("gotoBtn"))
        go->setDisable(!FunOpenData::isOpen(FunOpenConfig::SOCIAL_TP));
}

void RoleAttrFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !friendRoleVO || !friendRoleVO->baseRole) return;
    const std::string& name = object->name();
    // This copy holds the entry, and with it the role below, for the whole call: an action that
    // leads to hide() resets the member while the role is still in use.
    const auto entry = friendRoleVO;
    const auto& role = entry->baseRole;
    if (name == "gotoBtn") {
        visit();
    } else if (name == "lookBtn") {
        Social::look(role->uid);
    } else if (name == "chatBtn") {
        Social::chat(role);
    } else if (name == "duelBtn") {
        Social::pvp(role->uid);
    } else if (name == "giftBtn") {
        // SocialFrame listens for this event and opens the gift popup with the entry, so the panel
        // needs no link to that popup.
        EventManager::dispatchEvent(SHOW_GIFT_FRAME, rt::Value(entry));
    } else if (name == "shareBtn" || name == "brotherBtn") {
        Message::show(msg(MSG_NOT_OPEN_YET));
    } else if (name == "delBtn") {
        // Recorded before the call, while the list still has its old length. Social::delFriend()
        // only opens a question, so a set flag means that a removal was asked for, not that it has
        // happened.
        isDelFriend = true;
        friendDataLen = FriendData::teamAndFriendData.size();
        Social::delFriend(entry);
    } else if (name == "removeBtn") {
        Social::delTeam(entry);
    } else if (name == "addTeamBtn") {
        Social::addTeam(role);
    } else if (name == "addFriend") {
        Social::addFriend(role);
    }
}

// While visits are locked, the task filed under the same function code supplies the name of what
// has to be completed. If there is no such task, the message is shown with an empty name.
void RoleAttrFrame::visit() {
    if (!FunOpenData::isOpen(FunOpenConfig::SOCIAL_TP)) {
        auto task = TaskTable::dataByFunCode.find(FunOpenConfig::SOCIAL_TP);
        const std::string taskName =
            task != TaskTable::dataByFunCode.end() && task->second ? task->second->name : std::string();
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_VISIT_LOCKED), " ", taskName, " ",
                                          LanguageConfig::markup(MSG_COMPLETE_TASK)));
        return;
    }
    Social::gotoFriend(friendRoleVO->baseRole);
}
