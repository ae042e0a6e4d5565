// The login road where a server says no or says nothing: a channel account
// the list server refuses, a list server that never sends its notice, and
// a game server that never answers the clock. Each ends with the player
// told what happened and given a way on.
#include <algorithm>

#include <gtest/gtest.h>

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/LoginReplyWait.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/text/TextField.h"

namespace {

class LoginStopsRoadTest : public tovan::test::LoginRoad {
protected:
    // How often the server heard this request, on all its connections.
    int heardTimes(const std::string& frame) { return static_cast<int>(heardCount(frame)); }
    static std::string busyText() {
        const auto& spinner = SmallLoading::spinner();
        auto txt = spinner ? spinner->getChild<rt::TextField>("txt") : nullptr;
        return SmallLoading::isShow() && txt ? txt->text() : "(no busy indicator)";
    }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }
};

TEST_F(LoginStopsRoadTest, ARefusedChannelAccountReadsWhyAndSignsInAgain) {
    answerFirst(R"([{"id":3,"type":1003,"reply":[{"id":3,"type":1003,"json":[1,0,""]}]}])");
    road.start();
    ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 30000));
    ASSERT_TRUE(road.runUntil([&] { return road.find("okBtn") != nullptr; }, 5000)) << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("okBtn"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 5000)) << logged();
    EXPECT_EQ(NormalWarn::text(), msg(LoginData::WRONG_ACCOUNT_MSG));
    EXPECT_FALSE(NormalWarn::hasCancel());
    road.runFor(600);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_FALSE(road.find("okBtn"));  // the notice stays away
    EXPECT_TRUE(road.matches("login-channel-refused"));

    // Its button asks the channel again, which signs in at the list server.
    ASSERT_TRUE(road.tap("trueBtn"));
    EXPECT_TRUE(road.runUntil([&] { return heardTimes("3/1003") == 2; }, 5000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 5000)) << logged();
}

TEST_F(LoginStopsRoadTest, ASilentListServerShowsThatTheClientTriesAgain) {
    answerFirst(R"([{"id":3,"type":1001,"reply":[]}])");
    road.start();
    ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 30000));
    EXPECT_EQ(busyText(), msg(MainLogin::CONNECTING_MSG) + "...");
    ASSERT_TRUE(road.runUntil([&] { return heardTimes("3/1001") == 2; }, LoginData::REPLY_TIME_OUT + 3000))
        << logged();
    road.runFor(300);
    EXPECT_EQ(busyText(), msg(1111) + "," + msg(MainLogin::CONNECTING_MSG) + "...");
    EXPECT_GE(road.server().connectionCount(), 2u);
    EXPECT_TRUE(road.matches("login-notice-retrying"));
}

TEST_F(LoginStopsRoadTest, AClockThatNeverComesEndsInTheWayBackToTheStartBlock) {
    answerFirst(R"([{"id":1,"type":1,"reply":[]}])");
    toStartBlock();
    const int notices = heardTimes("3/1001");
    startAndFetchTables();
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, LoginData::REPLY_TIME_OUT + 3000))
        << logged();
    EXPECT_EQ(NormalWarn::text(), msg(1111));
    road.runFor(600);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_TRUE(road.matches("login-no-clock"));

    // Back over a new list-server connection to the start block, whose start
    // button goes in again.
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("fastBtn") && !SmallLoading::isShow(); }, 10000))
        << logged();
    EXPECT_EQ(heardTimes("3/1001"), notices + 1);
    road.runFor(600);
    EXPECT_FALSE(over);
    EXPECT_TRUE(road.matches("login-back-to-start"));
    ASSERT_TRUE(road.tap("fastBtn"));
    EXPECT_TRUE(road.runUntil([&] { return heardTimes("1/1") == 2; }, 10000)) << logged();
}

// A role whose login the server never answers: the world's loading ends
// with the time-out message and the way back to the login screens.
TEST_F(LoginStopsRoadTest, ARoleLoginTheServerNeverAnswersGoesBackToTheLoginScreens) {
    road.allowUnanswered("3/6");
    // The demo answers every role's login; this one's answer is taken away.
    auto& rules = road.scenario().rules;
    rules.erase(std::remove_if(rules.begin(), rules.end(),
                               [](const devserver::Scenario::Rule& rule) {
                                   return rule.id == 3 && rule.type == 6 && rule.payloadJson &&
                                          (*rule.payloadJson)[0].toNumber() == 900023;
                               }),
                rules.end());
    road.useAccountForm();
    road.start();
    ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 30000));
    ASSERT_TRUE(road.runUntil([&] { return road.find("okBtn") != nullptr; }, 5000)) << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("okBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("nameTxt") && road.find("trueBtn"); }, 5000))
        << logged();
    road.runFor(600);
    ASSERT_TRUE(road.type("nameTxt", "roles"));
    ASSERT_TRUE(road.type("passTxt", "demo123"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("fastBtn") && !road.find("trueBtn"); }, 8000))
        << logged();
    road.runFor(800);
    startAndFetchTables();
    ASSERT_TRUE(road.runUntil([&] { return road.find("enterBtn") != nullptr; }, 60000)) << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("tile_2"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("enterBtn"));
    ASSERT_TRUE(toWorldLoading()) << logged();
    EXPECT_EQ(LoginData::uid, 900023u);
    ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 30000)) << logged();
    EXPECT_TRUE(toasted(LoginReplyWait::TIME_OUT_MSG));
    EXPECT_FALSE(SmallLoading::isShow());
    road.runFor(1000);
    EXPECT_TRUE(road.matches("login-role-unanswered"));
    // The way on: the login screens begin again with their notice.
    EXPECT_TRUE(road.find("okBtn"));
}

}  // namespace
