/*
 * Carries out the player's actions on another role, mostly as a request and its answer. A method
 * first makes its checks, which end in a message, then asks the player where a confirmation is
 * needed, and only then sends. The wait for an answer is set up before its request goes out, so
 * that even an immediate answer finds its listener. The class holds no state: callbacks capture
 * the uid, or a shared pointer that keeps the role or entry alive after the screen behind it has
 * let go.
 */
#include "game/view/ui/active/social/Social.h"

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/look/LookData.h"
#include "game/data/map/MapData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/PvpPack.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/popup/look/LookMainFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Both conditions must hold, a running league fight and the map state for it. gotoFriend() then
// asks before leaving, while pvp() refuses outright.
bool onGuildBattlefield() {
    return LeagueFightData::isFighting() && MapData::state == Social::GUILD_BATTLEFIELD;
}

}  // namespace

// Shows the message itself when closed, so callers simply return.
bool Social::socialOpen() {
    if (FunOpenData::isOpen(FunOpenConfig::SOCIAL)) return true;
    Message::show(msg(MSG_NOT_OPEN));
    return false;
}

void Social::look(int uid) {
    auto finish = BusyReply::begin();
    ReplyWait::once(LookData::eventOf(uid), [finish, uid](const rt::Value&) {
        // finish() is false when the wait has already ended, so an answer arriving after the
        // time-out opens nothing.
        if (!finish()) return;
        // LookData keeps its result in one shared place, so the uid is compared before the popup
        // opens on it.
        if (LookData::fightRoleVO && LookData::fightRoleVO->uid() == uid) LookMainFrame::showLookInfo();
    });
    LookData::look(uid);
}

void Social::chat(const std::shared_ptr<BaseRoleVO>& role, std::function<void()> callBack) {
    if (!role) return;
    if (role->uid == PlayerData::uid()) {
        Message::show(msg(MSG_CHAT_SELF));
        return;
    }
    // Runs only once the checks have passed and before the chat opens, so a caller that hides
    // itself here stays open when the chat is refused.
    if (callBack) callBack();
    ChatMainFrame::socialToAloneChat(role);
}

void Social::addFriend(const std::shared_ptr<BaseRoleVO>& role) {
    if (!role || !socialOpen()) return;
    if (role->uid == PlayerData::uid()) {
        Message::show(msg(MSG_FRIEND_SELF));
        return;
    }
    BusyReply::wait(FriendData::ADD_EVENT, [role](const rt::Value& code) {
        const int c = code.toInt();
        // These two codes end the wait without a message. For the others the text is optional, and
        // nothing is shown when there is none.
        if (c == 1 || c == 11) return;
        if (auto text = FriendData::getAddFriendOrTeamInfo(*role, c)) Message::show(*text);
    });
    FriendData::addFriend(role->uid);
}

void Social::addTeam(const std::shared_ptr<BaseRoleVO>& role) {
    if (!role || !socialOpen()) return;
    if (role->uid == PlayerData::uid()) {
        Message::show(msg(MSG_TEAM_SELF));
        return;
    }
    // Listens to the same event as addFriend() and skips the same two codes, but code 16 gets an
    // answer of its own.
    BusyReply::wait(
        FriendData::ADD_EVENT,
        [role](const rt::Value& code) {
            const int c = code.toInt();
            if (c == 1 || c == 11) return;
            auto text = FriendData::getAddFriendOrTeamInfo(*role, c);
            // What code 16 leads to depends on the relation: a friend gets the team-full message,
            // while for anyone else the reason is joined with an offer to send a friend request,
            // which goes through addFriend() and its checks.
            if (c == 16) {
                if (FriendData::isFriend(role->uid)) {
                    Message::show(msg(MSG_TEAM_FULL));
                    return;
                }
                NormalWarn::show(StringUtil::compose(StringUtil::Markup{text.value_or("")}, "，",
                                                     LanguageConfig::markup(MSG_ADD_FRIEND_TOO)),
                                 [role](bool ok, std::optional<bool>) {
                                     if (ok) addFriend(role);
                                 });
                return;
            }
            if (text) Message::show(*text);
        },
        0);
    FriendData::addTeam(role->uid);
}

void Social::delFriend(const std::shared_ptr<FriendRoleVO>& entry) {
    if (!entry || !entry->baseRole || !socialOpen()) return;
    if (entry->baseRole->uid == PlayerData::uid()) {
        Message::show(msg(MSG_DEL_SELF));
        return;
    }
    // Nothing is sent until the player agrees. The lambda holds the entry, so the answer still
    // works after the panel has dropped it.
    NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_DEL_ASK), entry->baseRole->name, "?"),
                     [entry](bool ok, std::optional<bool>) {
                         if (ok) FriendData::delFriendOrTeam(*entry);
                     });
}

void Social::delTeam(const std::shared_ptr<FriendRoleVO>& entry) {
    if (!entry || !entry->baseRole || !socialOpen()) return;
    if (entry->baseRole->uid == PlayerData::uid()) {
        Message::show(msg(MSG_DISMISS_SELF));
        return;
    }
    // Ends in the same call as delFriend(); only the checks' messages and the question differ.
    NormalWarn::show(msg(MSG_DISMISS_ASK), [entry](bool ok, std::optional<bool>) {
        if (ok) FriendData::delFriendOrTeam(*entry);
    });
}

void Social::gotoFriend(const std::shared_ptr<BaseRoleVO>& role) {
    if (!role || !socialOpen()) return;
    if (role->uid == PlayerData::uid()) {
        Message::show(msg(MSG_VISIT_SELF));
        return;
    }
    // Tested before the battlefield question, so nobody is asked to leave the battlefield for a
    // visit that could not take place. One remaining visit is enough to go on.
    if (PlayerData::friendPass() <= 0) {
        Message::show(msg(MSG_NO_VISITS));
        return;
    }
    if (onGuildBattlefield()) {
        NormalWarn::show(msg(MSG_LEAVE_BATTLEFIELD), [role](bool ok, std::optional<bool>) {
            if (ok) visit(role);
        });
        return;
    }
    visit(role);
}

// Relies on gotoFriend() for the null test and the other checks. The main role is halted before
// the request, so it does not walk on while the answer is awaited.
void Social::visit(const std::shared_ptr<BaseRoleVO>& role) {
    if (MainRole::instance) MainRole::instance->stop();
    auto finish = BusyReply::begin(0);
    FriendData::gotoFriend(role->uid, [finish](int code) {
        if (!finish()) return;
        // Code 0 is the only success; any other leaves the window open and shows the refusal.
        if (code != 0) {
            Message::show(msg(MSG_VISIT_REFUSED));
            return;
        }
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml");
        // The loading screen is timed: it runs for VISIT_LOADING_MS, 2000, and is then hidden by
        // the callback.
        BigProgress::virtualProgress(VISIT_LOADING_MS, rt::listener([] { BigProgress::hide(); }));
    });
}

void Social::pvp(int uid) {
    if (!socialOpen()) return;
    if (uid == PlayerData::uid()) {
        Message::show(msg(MSG_DUEL_SELF));
        return;
    }
    if (onGuildBattlefield()) {
        Message::show(msg(MSG_DUEL_BATTLEFIELD));
        return;
    }
    // Too little health does not forbid the duel, it only puts a question first; agreeing goes
    // straight to duel() without repeating the checks above.
    if (!LineupData::isEnoughBlood()) {
        NormalWarn::show(FightData::FIGHT_HP_STR(), [uid](bool ok, std::optional<bool>) {
            if (ok) duel(uid);
        });
        return;
    }
    duel(uid);
}

// The fight itself comes through the fight subsystem; the world comes back
// when it ends, whatever its result.
void Social::duel(int uid) {
    // The listener for the end of the fight is set only when the reply arrives and serves once.
    // Set any earlier, it could stay behind after an unanswered request and close the layer at the
    // end of some other fight.
    BusyReply::wait(
        PvpPack::eventOf(2),
        [](const rt::Value&) {
            ReplyWait::once(FightData::FIGHT_OVER,
                            [](const rt::Value&) { ViewManager::close(ViewManager::FIGHT_LAYER); });
        },
        0);
    // Set before the request, so the background is in place when the fight starts.
    FightData::setBg(DUEL_BG);
    PvpPack::pvp1(uid);
}
