/*
 * Plays login roads through the LoginData model against a list server and a game server, then
 * compares the requests each one received, the events heard and the records stored. A road runs in
 * a fixed order: the list server's notice, the account login, the list of servers, then the game
 * server with its clock and game login. The journal holds event names in order, and last() gives
 * an event's latest payload as text. LoginData keeps its state in statics, so a second road inside
 * one test starts from what the first left behind. Endings other than the plain one are rows of a
 * table run by one parameterised test.
 */
#include <functional>

#include "game/data/login/LoginDataServer.h"
#include "game/data/player/PlayerData.h"
#include "game/server/pack/LoginPack.h"

namespace logintest {
namespace {

using Strings = std::vector<std::string>;

// Own account, one role: every request, every event of the road, the
// records it leaves and the memory of servers written at the barrier.
TEST_F(LoginDataServerTest, AnAccountWithOneRoleEntersTheGame) {
    accountLogin("demo", "demo123");
    EXPECT_EQ(LoginData::serverPost.substr(0, 3), "<P ");
    ASSERT_EQ(LoginData::serverList.size(), 3u);
    // The list is ordered by falling server number (3, 2, 1), whatever is flagged, so index 2 is
    // server 1. Later tests pick by that index.
    EXPECT_EQ(LoginData::serverList[0]->serverId, 3);
    EXPECT_EQ(LoginData::serverList[2]->serverId, 1);
    // Nothing remembered: the flagged server, though not the highest.
    EXPECT_EQ(LoginData::currentServer->serverId, 2);
    EXPECT_EQ(LoginData::password, "demo123");
    enterGame();
    waitFor(LoginData::LOGIN_COMPLETE);
    ASSERT_TRUE(loop.runUntil([] { return PlayerData::name() == "萧逸"; }));

    // Each entry is the frame's id, a slash, its type and then the payload. The notice (1001)
    // comes before the account login (1002), and the list (1000) is asked for after the login is
    // accepted.
    EXPECT_EQ(requests(*list), (Strings{"3/1001", R"(3/1002 ["demo","demo123"])", "3/1000"}));
    EXPECT_EQ(afterTables(requests(*game)),
              (Strings{"1/1", R"(3/1 [5001,"r-8f3a"])", R"(3/6 [900001,"demo","demo123",0])"}));
    // On success the complete event comes before the back event; a refusal announces them the
    // other way round. The first four entries belong to the account login, which the table test
    // below relies on.
    EXPECT_EQ(journal, (Strings{"loginDataReLogin", "connect_to_list_server",
                                "login_data_get_server_list_event", "show_server_list", "login_data_to_login",
                                "login_data_login_complete", "login_data_login_back"}));
    EXPECT_EQ(last(LoginData::GET_SERVER_LIST_EVENT), "server 2");
    // The complete event ends a road either way: a null payload means the player is in, a text is
    // the message to show.
    EXPECT_EQ(last(LoginData::LOGIN_COMPLETE), "null");
    // Three numbers must not be mixed up: 900001 is the role that enters, 7001 is the account in
    // the stored record, and 5001 is what the game login and the statistics carry.
    EXPECT_EQ(LoginData::uid, 900001u);
    EXPECT_EQ(LoginData::accountID, 7001u);
    EXPECT_TRUE(LoginData::isLoginOver);
    // Kept in memory for a later road through the start block; never stored.
    EXPECT_EQ(LoginData::password, "demo123");
    EXPECT_EQ(statistics->logins, (std::vector<std::pair<std::string, int>>{{"2", 5001}}));
    EXPECT_EQ(rt::Json::stringify(DataManager::readSharedObj("user", true)),
              R"({"uid":7001,"name":"demo","password":"","random":"r-8f3a"})");

    completeBarrier();
    const rt::Value memory = DataManager::readSharedObj("default_server", true);
    EXPECT_EQ(memory["serverId"].toInt(), 2);
    EXPECT_EQ(memory["port"].toInt(), game->tcpPort());
    EXPECT_EQ(memory["serverName"].toString(), "two <b>");
    // The role is filed under the server's number as a text key, beside the fields of the last
    // server. A later road reads it back to mark that server in the list.
    EXPECT_EQ(rt::Json::stringify(memory["2"]), R"({"isRole":true,"roleName":"萧逸","roleLv":12,"icon":2})");
}

// One connection serves both servers: entering the game server closes the
// list server's; a second road reconnects to the list server and fetches
// the notice again, the tables are not fetched again, and the remembered
// server is the one entered.
TEST_F(LoginDataServerTest, ASecondRoadReconnectsToTheListServerAndSkipsTheTables) {
    LoginData::init();
    LoginData::init();  // while the first connection is under way
    ASSERT_TRUE(loop.runUntil([] { return LoginData::isCanLogin; }));
    EXPECT_EQ(list->connectionCount(), 1u);
    // The second init joins the road already under way: it opens no connection and announces
    // nothing.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "loginDataReLogin"), 1);
    LoginData::login("demo", "demo123");
    waitFor(LoginData::SHOW_SERVER_LIST);
    // Picks server 1 although 2 is flagged, so the next road can show that the remembered server
    // beats the flag.
    LoginData::setCurrentServer(LoginData::serverList[2]);
    EXPECT_EQ(last(LoginData::CURRENT_SERVER_UPDATE_EVENT), "true");
    enterGame();
    waitFor(LoginData::LOGIN_COMPLETE);
    EXPECT_TRUE(loop.runUntil([&] { return !list->connection(0).open; }));
    completeBarrier();

    journal.clear();
    LoginData::init();
    ASSERT_TRUE(loop.runUntil([] { return LoginData::isCanLogin; }));
    EXPECT_EQ(list->connectionCount(), 2u);
    // The rule holds in the other direction too: going back to the list server closes the game
    // server's connection.
    EXPECT_TRUE(loop.runUntil([&] { return !game->connection(0).open; }));
    LoginData::login("demo", "demo123");
    waitFor(LoginData::SHOW_SERVER_LIST);
    EXPECT_EQ(LoginData::currentServer->serverId, 1);
    // These values come from the record written at the barrier, so the role shows before the game
    // server is reached again.
    EXPECT_TRUE(LoginData::serverList[2]->isHasRole);
    EXPECT_EQ(LoginData::serverList[2]->roleName, "萧逸");
    LoginData::fast();
    waitFor(LoginData::LOGIN_COMPLETE);
    // Must hold before connection(1) is indexed below.
    ASSERT_EQ(game->connectionCount(), 2u);
    Strings second;
    for (const auto& f : game->connection(1).frames)
        second.push_back(std::to_string(f.id) + "/" + std::to_string(f.type));
    // No table request: straight to the clock and the login. The remembered
    // account has a name, so the role-chosen message's value stays 0.
    EXPECT_EQ(second, (Strings{"1/1", "3/1", "3/6"}));
    EXPECT_EQ(requests(*game).back(), R"(3/6 [900001,"demo","demo123",0])");
}

// The start block enters the current server again without the account form:
// the role-chosen message still carries the password typed at the first
// login, which the store never saw.
TEST_F(LoginDataServerTest, ASecondRoadThroughTheStartBlockSendsThePasswordAgain) {
    accountLogin("demo", "demo123");
    enterGame();
    waitFor(LoginData::LOGIN_COMPLETE);
    completeBarrier();

    LoginData::init();
    ASSERT_TRUE(loop.runUntil([] { return LoginData::isCanLogin; }));
    journal.clear();
    LoginData::fast();
    waitFor(LoginData::LOGIN_COMPLETE);
    // The complete event can be heard before the last frame reaches the server, so this waits for
    // all three: the clock (1/1), the login (3/1) and the role-chosen message (3/6).
    ASSERT_TRUE(loop.runUntil(
        [&] { return game->connectionCount() == 2 && game->connection(1).frames.size() >= 3; }));
    EXPECT_EQ(requests(*game).back(), R"(3/6 [900001,"demo","demo123",0])");
    EXPECT_EQ(rt::Json::stringify(DataManager::readSharedObj("user", true)["password"]), R"("")");
}

// Declared ahead because the two types need each other: a row's function takes the test, and the
// test is parameterised by the row.
class LoginDataEndingsTest;

// One ending of the road: play drives it up to that ending, and the two lists are then compared
// exactly, order included.
struct RoadCase {
    const char* name;
    std::function<void(LoginDataEndingsTest&)> play;
    Strings gameRequests;  // from the clock's request on
    Strings events;        // after the account login's own four
};

// Republishes the fixture's members as public, because the functions in the table are lambdas
// outside the class and could not reach protected ones.
class LoginDataEndingsTest : public LoginDataServerTest, public ::testing::WithParamInterface<RoadCase> {
public:
    using LoginDataServerTest::accountLogin;
    using LoginDataServerTest::enterGame;
    using LoginDataServerTest::game;
    using LoginDataServerTest::last;
    using LoginDataServerTest::loop;
    using LoginDataServerTest::waitFor;
};

// Built on the first call and kept. The table's lambdas call it while a test runs, so the message
// is not looked up during static initialisation.
const std::string& bannedText() {
    static const std::string text = LanguageConfig::getMsg(11) + " 2015-3-7 9:5:3";
    return text;
}

const RoadCase cases[] = {
    {"SeveralRolesThePickEndsTheRoad",
     [](LoginDataEndingsTest& s) {
         s.accountLogin("roles", "demo123");
         s.enterGame();
         s.waitFor(LoginData::SELECT_ROLE_START_EVENT);
         ASSERT_EQ(LoginData::tmpSelectList.size(), 3u);
         EXPECT_EQ(LoginData::tmpSelectList[1]->uid, 900022);
         // The second of the three roles is preselected, but the road stays open until a pick is
         // confirmed.
         EXPECT_EQ(LoginData::tmpCurrentSelectUID, 900022);
         EXPECT_FALSE(LoginData::isLoginOver);
         // Ends the road at once, without a turn of the loop; the 3/6 message with the picked uid
         // reaches the server later.
         LoginData::loginSelectOver(900022);
         EXPECT_TRUE(LoginData::isLoginOver);
         EXPECT_EQ(LoginData::uid, 900022u);
     },
     {"1/1", R"(3/1 [5003,"r-roles"])", R"(3/6 [900022,"roles","demo123",0])"},
     {"login_data_to_login", "login_data_login_back", "login_data_select_role_statr_event",
      "login_data_login_complete", "login_data_login_back"}},
    {"NewAccountRandomNameTwoRefusedNamesThenTheRole",
     [](LoginDataEndingsTest& s) {
         s.accountLogin("newbie", "demo123");
         s.enterGame();
         s.waitFor(LoginData::START_CREATE_EVENT);
         EXPECT_FALSE(LoginData::isLoginOver);
         LoginData::getRandomName(1);
         s.waitFor(LoginData::GET_RANDOM_NAME_EVENT);
         EXPECT_EQ(s.last(LoginData::GET_RANDOM_NAME_EVENT), "江南少侠");
         // The first two names are refused and the third is accepted, yet each gives a
         // create-complete event, so that event alone doesn't mean success. After a creation no
         // 3/6 message follows.
         for (const char* name : {"萧逸", "<侠>", "江南少侠"}) {
             LoginData::createRole(name, 2, 1);
             s.loop.advance(10);
         }
         s.waitFor(LoginData::LOGIN_COMPLETE);
         EXPECT_TRUE(LoginData::isLoginOver);
         EXPECT_EQ(LoginData::uid, 900031u);
         // The random-name request is the bare sex: length 5, payload "1".
         const auto& frames = s.game->connection(0).frames;
         auto randomName = std::find_if(frames.begin(), frames.end(),
                                        [](const auto& f) { return f.id == 1018 && f.type == 2; });
         ASSERT_NE(randomName, frames.end());
         EXPECT_EQ(randomName->payload, (std::vector<uint8_t>{'1'}));
     },
     {"1/1", R"(3/1 [5004,"r-new"])", "1018/2 1", R"(1018/1 ["萧逸",2,1])", R"(1018/1 ["<侠>",2,1])",
      R"(1018/1 ["江南少侠",2,1])"},
     {"login_data_to_login", "login_data_start_create_event", "login_data_login_back",
      "login_data_get_random_name_event", "login_data_create_complete_event",
      "login_data_create_complete_event", "login_data_create_complete_event", "login_data_login_complete"}},
    {"QueueTwoPushesThePlayerLeavesTheLoginGivesUpInTime",
     [](LoginDataEndingsTest& s) {
         s.accountLogin("queue", "demo123");
         s.enterGame();
         s.waitFor(LoginData::SHOW_QUEUE_UP_FRAME);
         EXPECT_EQ(s.last(LoginData::SHOW_QUEUE_UP_FRAME), "[120,30,1]");
         // Waiting in the queue never times out.
         s.loop.advance(LoginData::REPLY_TIME_OUT + 1000);
         EXPECT_EQ(s.last(LoginData::SHOW_QUEUE_UP_FRAME), "[120,29,0]");
         // Leaving the queue sends 3/7. Once the frame is hidden the login is under the time limit
         // again, so a further REPLY_TIME_OUT without an answer ends it with the time-out message.
         LoginPack::seedQueueUp();
         s.waitFor(LoginData::HIDE_QUEUE_UP_FRAME);
         s.loop.advance(LoginData::REPLY_TIME_OUT);
         EXPECT_EQ(s.last(LoginData::LOGIN_COMPLETE), LanguageConfig::getMsg(LoginReplyWait::TIME_OUT_MSG));
     },
     {"1/1", R"(3/1 [5005,"r-queue"])", "3/7"},
     {"login_data_to_login", "show_queue_up_frame", "show_queue_up_frame", "hide_queue_up_frame",
      "login_data_login_back", "login_data_login_complete"}},
    {"RefusedReason1",
     [](LoginDataEndingsTest& s) {
         s.accountLogin("refused", "demo123");
         s.enterGame();
         s.waitFor(LoginData::LOGIN_COMPLETE);
         EXPECT_EQ(s.last(LoginData::LOGIN_COMPLETE), LanguageConfig::getMsg(10));
         // A refusal ends the road but leaves the connection to the game server open.
         EXPECT_TRUE(s.game->connection(0).open);
     },
     {"1/1", R"(3/1 [5006,"r-refused"])"},
     {"login_data_to_login", "login_data_login_back", "login_data_login_complete"}},
    {"BannedReason10ShowsTheEndInLocalTime",
     [](LoginDataEndingsTest& s) {
         s.accountLogin("banned", "demo123");
         s.enterGame();
         s.waitFor(LoginData::LOGIN_COMPLETE);
         // The back event and the complete event carry the same full text, the end of the ban
         // included.
         EXPECT_EQ(s.last(LoginData::LOGIN_BACK), bannedText());
         EXPECT_EQ(s.last(LoginData::LOGIN_COMPLETE), bannedText());
     },
     {"1/1", R"(3/1 [5007,"r-banned"])"},
     {"login_data_to_login", "login_data_login_back", "login_data_login_complete"}},
    {"RefusedForAnotherReasonTellsThePlayer",
     [](LoginDataEndingsTest& s) {
         s.accountLogin("odd", "demo123");
         s.enterGame();
         s.waitFor(LoginData::LOGIN_COMPLETE);
         EXPECT_EQ(s.last(LoginData::LOGIN_COMPLETE), LanguageConfig::getMsg(LoginData::LOGIN_REFUSED_MSG));
     },
     {"1/1", R"(3/1 [5008,"r-odd"])"},
     {"login_data_to_login", "login_data_login_back", "login_data_login_complete"}},
};

TEST_P(LoginDataEndingsTest, EndsAsTheServerSays) {
    const RoadCase& c = GetParam();
    // A failed ASSERT inside play leaves only the lambda, so the comparisons below still run. The
    // result of the wait that follows is ignored on purpose: if requests are missing, the last
    // comparison shows which.
    c.play(*this);
    // The last request may still be on its way to the server.
    loop.runUntil([&] { return afterTables(requests(*game)).size() >= c.gameRequests.size(); }, 1000);
    // Drops the account login's four events: a refused road of seven leaves three. The min keeps
    // the iterator inside a journal that stopped short of four.
    Strings after(journal.begin() + std::min<size_t>(journal.size(), 4), journal.end());
    EXPECT_EQ(after, c.events);
    EXPECT_EQ(afterTables(requests(*game)), c.gameRequests);
}

INSTANTIATE_TEST_SUITE_P(DemoWorld, LoginDataEndingsTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<RoadCase>& info) {
                             // The row's name becomes the end of the test's name, so it must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// The channel account: no "user" record from the list server, the value as
// a number there and as a text to the game server, no password, and the
// game server's type-11 push handed to the channel adapter.
TEST_F(LoginDataServerTest, AChannelAccountEntersWithoutAPassword) {
    // Held here as well so that the test can read what the adapter was given.
    auto platform = std::make_shared<FakePlatform>();
    PlatformManager::platform = platform;
    startRoad();
    LoginData::loginPlatform("chan-42", "session-xyz", "nick");
    waitFor(LoginData::SHOW_SERVER_LIST);
    // The record is still absent at this point and appears with the game login, as the check of
    // its name further down shows.
    EXPECT_TRUE(DataManager::readSharedObj("user", true).isNull());
    enterGame();
    waitFor(LoginData::LOGIN_COMPLETE);
    // Index 1 is the request after the notice. The third argument, "nick", is not sent.
    EXPECT_EQ(requests(*list)[1], R"(3/1003 ["chan-42","session-xyz"])");
    EXPECT_EQ(afterTables(requests(*game)),
              (Strings{"1/1", R"(3/1 [5002,"777"])", R"(3/6 [900041,"chan-42","",0])"}));
    EXPECT_EQ(DataManager::readSharedObj("user", true)["name"].toString(), "chan-42");
    game->push({3, 11, {'{', '}'}, false, 0});
    ASSERT_TRUE(loop.runUntil([&] { return !platform->backs.empty(); }));
    // The adapter receives the parsed value, not the raw bytes of the payload.
    EXPECT_TRUE(platform->backs[0].isObject());
}

// The list server's account forms: refusals, registration codes, name
// checks answered out of order, password-change codes.
TEST_F(LoginDataServerTest, ListServerRefusalsAndFormAnswers) {
    startRoad();
    LoginData::login("demo", "wrong");
    waitFor(LoginData::LOGIN_COMPLETE);
    EXPECT_EQ(last(LoginData::LOGIN_BACK), LanguageConfig::getMsg(10));
    EXPECT_EQ(last(LoginData::LOGIN_COMPLETE), LanguageConfig::getMsg(10));
    EXPECT_TRUE(DataManager::readSharedObj("user", true).isNull());
    // A refused login also drops the typed password from memory, so it cannot go out with a later
    // road.
    EXPECT_EQ(LoginData::password, "");

    // Each name is paired with the text REG_EVENT must carry: "0" when the account is registered,
    // otherwise the message for the player.
    const std::pair<const char*, std::string> regs[] = {
        {"demo", msg(9)}, {"fresh", "0"}, {"other", msg(LoginData::REG_REFUSED_MSG)}};
    for (const auto& [name, answer] : regs) {
        LoginData::reg(name, "demo123");
        ASSERT_TRUE(loop.runUntil([&] { return last(LoginData::REG_EVENT) == answer; })) << name;
        journal.clear();
        payloads.clear();
    }
    // "other" was tried last, but a refused registration leaves the name of the accepted one in
    // place.
    EXPECT_EQ(LoginData::name, "fresh");
    EXPECT_EQ(LoginData::CAMP_TYPE, 2);
    // The field is static and would carry over into later tests.
    LoginData::CAMP_TYPE = 0;

    LoginData::checkName("alice");
    LoginData::checkName("bob");
    // Alice's answer is the slower one.
    loop.advance(100);
    // After 100 only bob's answer is in, and alice's comes within the next 200. Each payload names
    // its account, so answers can be matched whatever their order.
    ASSERT_TRUE(loop.runUntil([&] { return payloads.size() == 1; }));
    loop.advance(200);
    ASSERT_TRUE(loop.runUntil([&] { return payloads.size() == 2; }));
    EXPECT_EQ(payloads, (Strings{R"([0,"bob"])", R"([1,"alice"])"}));
    journal.clear();
    payloads.clear();

    const std::pair<const char*, const char*> changes[] = {
        {"wrong", "[1]"}, {"<bad>", "[2]"}, {"good", "[0]"}};
    for (const auto& [pass, answer] : changes) {
        // In the "wrong" row the text is the old password and the new one is "new123"; in the
        // other rows it is the new password, typed twice. The string_view compares the characters,
        // where == on two char pointers would compare addresses.
        const bool wrongOld = std::string_view(pass) == "wrong";
        LoginData::updatePassword("demo", wrongOld ? "wrong" : "demo123", wrongOld ? "new123" : pass,
                                  wrongOld ? "new123" : pass);
        ASSERT_TRUE(loop.runUntil([&] { return !payloads.empty(); })) << pass;
        EXPECT_EQ(payloads, Strings{answer}) << pass;
        journal.clear();
        payloads.clear();
    }
}

}  // namespace
}  // namespace logintest
