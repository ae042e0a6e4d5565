// The player actions' gates and answers: the social function's gate on all
// but look and chat, acting on oneself, the team-full answer that asks to
// befriend a stranger but only tells a friend, the visit's checks in their
// order, and the duel refused on the guild battlefield before any question.
#include "game/view/ui/active/social/Social.h"

#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/server/ReplyWait.h"

namespace {

std::shared_ptr<BaseRoleVO> roleOf(int uid) {
    auto role = std::make_shared<BaseRoleVO>();
    role->uid = uid;
    role->name = "乙";
    return role;
}

class SocialTest : public viewtest::ViewFixture {
protected:
    // The player is uid 1, so roleOf(1) means oneself in the tests below. The social function is
    // opened here; the check of the closed gate empties the map again.
    void SetUp() override {
        ViewFixture::SetUp();
        stage = worldStage();
        PlayerData::setUid(1);
        FunOpenData::data[FunOpenConfig::SOCIAL] = true;
        TimeUtils::setServerTime(1700000000000);
    }
    void TearDown() override {
        FunOpenData::data.clear();
        LeagueFightData::fightState = 0;
        MapData::state = -1;
        ViewFixture::TearDown();
    }
    std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(SocialTest, TheGatesComeBeforeAnyRequest) {
    struct Case {
        const char* what;
        // Held as a function, since the call has to happen inside the loop, after the open waits
        // were counted.
        std::function<void()> act;
        int toastMsg;
    };
    const Case cases[] = {
        {"add friend, oneself", [] { Social::addFriend(roleOf(1)); }, Social::MSG_FRIEND_SELF},
        {"add team mate, oneself", [] { Social::addTeam(roleOf(1)); }, Social::MSG_TEAM_SELF},
        {"visit, oneself", [] { Social::gotoFriend(roleOf(1)); }, Social::MSG_VISIT_SELF},
        {"visit, no visits left", [] { Social::gotoFriend(roleOf(2)); }, Social::MSG_NO_VISITS},
        {"duel, oneself", [] { Social::pvp(1); }, Social::MSG_DUEL_SELF},
    };
    // No visits are left from the start, so the visit to oneself would fail on two grounds; its
    // toast shows that the check for oneself comes first.
    PlayerData::setFriendPass(0);
    // Taken once before the loop, so the comparison after it covers all five actions.
    const size_t waits = ReplyWait::openCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(toast(), msg(c.toastMsg));
        EXPECT_FALSE(NormalWarn::isShowing());
    }
    EXPECT_EQ(ReplyWait::openCount(), waits);

    // With the entry gone the function counts as closed. Someone else's uid is used next, so that
    // the check for oneself can't be what answers.
    FunOpenData::data.clear();
    Social::addFriend(roleOf(2));
    EXPECT_EQ(toast(), msg(Social::MSG_NOT_OPEN));
    // Chatting needs no gate; with oneself it says so and calls nobody back.
    bool called = false;
    Social::chat(roleOf(1), [&] { called = true; });
    EXPECT_EQ(toast(), msg(Social::MSG_CHAT_SELF));
    EXPECT_FALSE(called);
}

TEST_F(SocialTest, ATeamFullAnswerTellsAFriendAndAsksToBefriendAStranger) {
    auto friendEntry = std::make_shared<FriendRoleVO>();
    friendEntry->friendState = 2;
    friendEntry->baseRole = roleOf(2);
    // Friendship is looked up here by uid. Uid 3 gets no entry and so stands for the stranger
    // below.
    FriendData::dataUidKey[2] = friendEntry;

    Social::addTeam(roleOf(2));
    // The event carries just the code, not the uid. Whom the answer is about comes from the
    // addTeam call before it, so the two must stay in this order.
    EventManager::dispatchEvent(FriendData::ADD_EVENT, 16);
    EXPECT_EQ(toast(), msg(Social::MSG_TEAM_FULL));
    EXPECT_FALSE(NormalWarn::isShowing());

    Social::addTeam(roleOf(3));
    EventManager::dispatchEvent(FriendData::ADD_EVENT, 16);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(msg(Social::MSG_ADD_FRIEND_TOO)), std::string::npos);
    NormalWarn::hide();

    // The entry push tells codes 1 and 11 itself.
    const size_t before = Message::stageList().size();
    Social::addFriend(roleOf(3));
    EventManager::dispatchEvent(FriendData::ADD_EVENT, 1);
    EXPECT_EQ(Message::stageList().size(), before);
}

TEST_F(SocialTest, OnTheGuildBattlefieldAVisitAsksFirstAndADuelIsRefused) {
    const int now = static_cast<int>(TimeUtils::getTime() / 1000);
    LeagueFightData::fightState = 1;
    // The fight began 10 seconds ago and has 600 to run, in whole seconds. State, times and map
    // are set together to place the player in a running fight.
    LeagueFightData::fightStartTime = now - 10;
    LeagueFightData::fightEndTime = now + 600;
    MapData::state = Social::GUILD_BATTLEFIELD;
    // Three visits are left, so the allowance can't be what stops the visit.
    PlayerData::setFriendPass(3);

    Social::pvp(2);
    EXPECT_EQ(toast(), msg(Social::MSG_DUEL_BATTLEFIELD));
    EXPECT_FALSE(NormalWarn::isShowing());

    const size_t waits = ReplyWait::openCount();
    Social::gotoFriend(roleOf(2));
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), msg(Social::MSG_LEAVE_BATTLEFIELD));
    // Declining drops the visit, and no request has gone out.
    NormalWarn::clickFalseBtn();
    EXPECT_EQ(ReplyWait::openCount(), waits);
}

}  // namespace
