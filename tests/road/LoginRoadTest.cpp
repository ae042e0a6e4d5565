// The login roads against the demo world, from a fresh install to the
// loading of the world: the channel account with one role, the server list,
// the queue, a new account through role creation, an account with several
// roles choosing one, and the create-role preview's loop. Each case is a
// road of its own (ctest runs each case in its own process).
//
// The desktop build signs in through its local channel, so the roads of
// other demo accounts answer the channel login with that account's id and
// login value; the game server's scripted answers then follow as for the
// account's own login.
#include <gtest/gtest.h>

#include <string>

#include "devserver/Scenario.h"
#include "engine/event/EventManager.h"
#include "game/data/login/LoginData.h"
#include "game/manager/store/TableManager.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/text/TextField.h"

namespace {

class LoginRoadTest : public tovan::test::LoginRoad {};

TEST_F(LoginRoadTest, TheChannelAccountWithOneRoleGoesStraightToTheLoadingOfTheWorld) {
    toStartBlock();
    EXPECT_TRUE(road.matches("login-start"));
    startAndFetchTables();
    ASSERT_TRUE(toWorldLoading()) << logged();
    EXPECT_EQ(LoginData::uid, 900041u);
    road.runFor(300);
    EXPECT_TRUE(road.matches("login-world-loading"));
}

TEST_F(LoginRoadTest, TheServerListMakesTheTappedServerCurrent) {
    toStartBlock();
    ASSERT_TRUE(LoginData::currentServer);
    const int first = LoginData::currentServer->serverId;
    ASSERT_TRUE(road.tap("newServer"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("tile_0") != nullptr; }, 3000));
    road.runFor(600);
    EXPECT_TRUE(road.matches("login-server-list"));
    ASSERT_TRUE(road.tap("tile_2"));
    road.runFor(800);
    EXPECT_FALSE(road.find("tile_0"));
    ASSERT_TRUE(LoginData::currentServer);
    EXPECT_NE(LoginData::currentServer->serverId, first);
    EXPECT_TRUE(road.find("fastBtn"));
}

TEST_F(LoginRoadTest, AFullServerQueuesThePlayerWhoMayLeaveTheQueue) {
    channelSignsInAs(5005, "r-queue");
    toStartBlock();
    startAndFetchTables();
    ASSERT_TRUE(road.runUntil([&] { return road.find("cancelBtn") != nullptr; }, 60000));
    road.runFor(500);
    EXPECT_TRUE(road.matches("login-queue"));
    ASSERT_TRUE(road.tap("cancelBtn"));
    EXPECT_TRUE(road.runUntil([&] { return heard("3/7"); }, 3000)) << logged();
    EXPECT_FALSE(over);
}

TEST_F(LoginRoadTest, ANewAccountChoosesACampNamesItsRoleAndEntersTheWorld) {
    channelSignsInAs(5004, "r-new");
    toStartBlock();
    startAndFetchTables();
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("nextBtn") != nullptr && !BigProgress::isShow(); }, 60000));
    ASSERT_TRUE(road.tap("leftBtn"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("create-camp"));
    ASSERT_TRUE(road.tap("nextBtn"));
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("createBtn") != nullptr && !BigProgress::isShow(); }, 30000));
    ASSERT_TRUE(road.tap("roleMc2"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("create-role"));

    ASSERT_TRUE(road.tap("randomBtn"));
    ASSERT_TRUE(road.runUntil([&] { return text("nameTxt") == "江南少侠"; }, 3000));
    for (const std::string refused : {"萧逸", "<侠>"}) {
        retype("nameTxt", refused);
        ASSERT_TRUE(road.tap("createBtn"));
        ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
        EXPECT_EQ(text("nameTxt"), refused);
        EXPECT_FALSE(over);
    }
    EXPECT_TRUE(road.matches("create-refused"));
    retype("nameTxt", "江南少侠");
    ASSERT_TRUE(road.tap("createBtn"));
    ASSERT_TRUE(toWorldLoading());
    EXPECT_EQ(LoginData::uid, 900031u);
    EXPECT_FALSE(road.find("createBtn"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("create-world-loading"));
}

TEST_F(LoginRoadTest, AnAccountWithSeveralRolesEntersWithTheSecond) {
    channelSignsInAs(5003, "r-roles");
    // The role choice carries the account's own name and password, which a
    // channel sign-in does not have: any choice is answered here.
    answerFirst(R"([{"id":3,"type":6,"reply":[]}])");
    toStartBlock();
    startAndFetchTables();
    ASSERT_TRUE(road.runUntil([&] { return road.find("enterBtn") != nullptr; }, 60000));
    road.runFor(500);
    ASSERT_TRUE(road.tap("tile_0"));
    ASSERT_TRUE(road.tap("tile_1"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("select-roles"));
    ASSERT_TRUE(road.tap("enterBtn"));
    ASSERT_TRUE(toWorldLoading());
    EXPECT_EQ(LoginData::uid, 900022u);
}

TEST_F(LoginRoadTest, ThePreviewStandsWithItsBadgeThenPlaysItsActionsInTurn) {
    channelSignsInAs(5004, "r-new");
    toStartBlock();
    startAndFetchTables();
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("nextBtn") != nullptr && !BigProgress::isShow(); }, 60000));
    // A camp of one's own: with none the screen draws one at random.
    ASSERT_TRUE(road.tap("leftBtn"));
    ASSERT_TRUE(road.tap("nextBtn"));
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("createBtn") != nullptr && !BigProgress::isShow(); }, 30000));
    // Standing: the badge grows in five frames and stays for the pause.
    road.runFor(300);
    EXPECT_TRUE(road.find("picMc"));
    EXPECT_TRUE(road.matches("preview-stand"));
    road.runFor(1300);
    EXPECT_FALSE(road.find("picMc")) << "the badge leaves with the first action";
    EXPECT_TRUE(road.matches("preview-action"));
    // Four actions of eight frames, then the stand and its badge again.
    EXPECT_TRUE(road.runUntil([&] { return road.find("picMc") != nullptr; }, 3000));
}

}  // namespace
