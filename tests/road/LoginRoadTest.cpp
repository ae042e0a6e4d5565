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
#include "game/manager/TableManager.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/text/TextField.h"
#include "support/road/Road.h"

namespace {

using tovan::test::Road;

class LoginRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::addEventListener(MainLogin::LOGIN_OVER,
                                       rt::listener([this](const rt::Value&) { over = true; }));
        // The demo list names the list server's own port, which the road's
        // one server is not on: the same list, on the road's port.
        const std::string port = std::to_string(road.server().tcpPort());
        answerFirst(R"([{"id":3,"type":1000,"reply":[{"id":3,"type":1000,"json":[[1,"127.0.0.1",)" + port +
                    R"(,1,"老服","一区 青山",0,2000],[3,"127.0.0.1",)" + port +
                    R"(,1,"新服","三区 烟雨",1,2000],[2,"127.0.0.1",)" + port +
                    R"(,2,"火爆","二区 <b>江湖</b> & 风云",0,2000]]}]}])");
    }
    // Rules in front of the demo world's, for this road only.
    void answerFirst(const std::string& rulesJson) {
        auto extra = devserver::Scenario::parse(R"({"rules":)" + rulesJson + "}", {});
        ASSERT_TRUE(extra) << extra.error();
        auto& rules = road.scenario().rules;
        rules.insert(rules.begin(), extra.value().rules.begin(), extra.value().rules.end());
    }
    void channelSignsInAs(int accountId, const std::string& random) {
        answerFirst(R"([{"id":3,"type":1003,"reply":[{"id":3,"type":1003,"json":[0,)" +
                    std::to_string(accountId) + ",\"" + random + "\"]}]}]");
    }
    // From a fresh install through the notice and the channel sign-in to the
    // start block. The notice comes back once when the channel's sign-in
    // answers within its close delay; its OK then shows the start block.
    void toStartBlock() {
        road.start();
        ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 30000));
        for (int i = 0; i < 2 && road.runUntil([&] { return road.find("okBtn") != nullptr; }, 3000); ++i) {
            road.runFor(500);
            ASSERT_TRUE(road.tap("okBtn"));
            road.runFor(1000);
        }
        ASSERT_TRUE(road.runUntil([&] { return road.find("fastBtn") && !road.find("okBtn"); }, 5000));
        road.runFor(600);
    }
    // The tap on the start button, and the static tables after it. Tables of
    // features not built yet never report, so once the built ones are in and
    // nothing more comes, the road counts the rest in for them.
    void startAndFetchTables() {
        ASSERT_TRUE(road.tap("fastBtn"));
        ASSERT_TRUE(road.runUntil([] { return TableManager::completeNum() > 0; }, 30000)) << logged();
        for (int before = -1; before != TableManager::completeNum();) {
            before = TableManager::completeNum();
            road.runFor(1000);
        }
        for (int i = TableManager::completeNum(); i < TableManager::MAX_NUM; ++i)
            TableManager::completeNumAdd("not built yet " + std::to_string(i));
    }
    bool toWorldLoading() {
        return road.runUntil([&] { return over && BigProgress::isShow(); }, 60000);
    }
    // What the client logged, for the message of a road that stalls.
    std::string logged() {
        std::string all = "\nthe client logged:\n";
        for (const std::string& line : road.log()) all += line + "\n";
        all += "the server heard:\n";
        for (size_t c = 0; c < road.server().connectionCount(); ++c)
            for (const auto& f : road.server().connection(c).frames)
                all +=
                    std::to_string(f.id) + "/" + std::to_string(f.type) + " " + f.text().substr(0, 80) + "\n";
        (void)road.matches("stalled");
        return all;
    }
    bool heard(const std::string& frame) {
        for (size_t c = 0; c < road.server().connectionCount(); ++c)
            for (const auto& f : road.server().connection(c).frames)
                if (std::to_string(f.id) + "/" + std::to_string(f.type) == frame) return true;
        return false;
    }
    // Types into the field in place of what it shows.
    void retype(std::string_view path, const std::string& value) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(road.find(path));
        ASSERT_TRUE(field) << path;
        field->setText("");
        ASSERT_TRUE(road.type(path, value));
    }
    std::string text(std::string_view path) const {
        auto field = std::dynamic_pointer_cast<rt::TextField>(road.find(path));
        return field ? field->text() : "(none)";
    }

    Road road;
    bool over = false;
};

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
