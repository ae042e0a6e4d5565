#include "game/data/login/LoginData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginReplyWait.h"
#include "game/data/system/System.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/ServerManager.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ModelWorld.h"

namespace {

// The model alone, with no link: answers are handed to it as the codecs
// announce them on the hub, and requests go nowhere.
class LoginDataTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::Folders::setStorage(dir.path());
        for (std::string_view event : {LoginData::LOGIN_BACK, LoginData::LOGIN_COMPLETE, LoginData::RE_LOGIN,
                                       LoginData::GET_SERVER_LIST_EVENT, LoginData::START_CREATE_EVENT,
                                       LoginData::UPDATE_PASSWORD_BACK, LoginData::REG_EVENT}) {
            std::string name(event);
            EventManager::addEventListener(
                event, rt::listener([this, name](const rt::Value& v) {
                    heard.push_back(name + " " + (v.isString() ? v.toString() : rt::Json::stringify(v)));
                }));
        }
    }

    static void answer(int type, const std::string& json) {
        auto value = rt::Json::parse(json);
        ASSERT_TRUE(value) << json;
        EventManager::dispatchEvent("pack_login_recv" + std::to_string(type), value.value());
    }
    static std::string entry(int id, int flagged) {
        return "[" + std::to_string(id) + ",\"127.0.0.1\",9000,1,\"d\",\"n\"," + std::to_string(flagged) +
               ",0]";
    }
    // An account accepted, then the list in answer.
    static void listArrives(const std::string& list) {
        LoginData::connectListServer("a", "b");
        answer(1002, "[0,1,\"x\"]");
        answer(1000, list);
    }
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& s : LoginData::serverList) out.push_back(s->serverId);
        return out;
    }

    rt::FileTempFolder dir;
    std::vector<std::string> heard;
};

TEST_F(LoginDataTest, TheCurrentServerIsTheRememberedThenTheFlaggedThenTheHighest) {
    // Two flagged: the higher number wins; broken entries are dropped.
    listArrives("[" + entry(4, 0) + "," + entry(7, 1) + ",[1,2]," + entry(9, 1) +
                ",[5,\"h\",70000,1,\"\",\"\",0,0]]");
    EXPECT_EQ(ids(), (std::vector<int>{9, 7, 4}));
    EXPECT_EQ(LoginData::currentServer->serverId, 9);

    // Nothing remembered, nothing flagged: a later road keeps the server
    // made current earlier in the process, though it is not in the list.
    LoginData::setCurrentServer(LoginData::serverList[1]);
    listArrives("[" + entry(2, 0) + "," + entry(3, 0) + "]");
    EXPECT_EQ(LoginData::currentServer->serverId, 7);

    // The remembered server wins over the flag, and carries its role.
    DataManager::writeSharedObj(
        LoginData::DEFAULT_SERVER_KEY,
        rt::Json::parse(R"({"serverId":3,"3":{"isRole":true,"roleName":"r","roleLv":5,"icon":8},"2":7})")
            .value(),
        true);
    listArrives("[" + entry(2, 1) + "," + entry(3, 0) + "]");
    EXPECT_EQ(LoginData::currentServer->serverId, 3);
    EXPECT_TRUE(LoginData::currentServer->isHasRole);
    EXPECT_EQ(LoginData::currentServer->roleLv, 5);
    EXPECT_EQ(LoginData::currentServer->icon, 8);
    EXPECT_FALSE(LoginData::serverList[1]->isHasRole);  // "2" is no role record

    // An empty list changes nothing and says so with null.
    heard.clear();
    listArrives("[]");
    EXPECT_EQ(LoginData::currentServer->serverId, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"login_data_get_server_list_event null"}));
}

TEST_F(LoginDataTest, TheFirstLoginOfTheProcessTakesTheHighestWhenNothingIsFlagged) {
    listArrives("[" + entry(2, 0) + "," + entry(5, 0) + "," + entry(3, 0) + "]");
    EXPECT_EQ(LoginData::currentServer->serverId, 5);
}

TEST_F(LoginDataTest, EmptyFieldsAreRefusedWithoutSending) {
    const struct {
        std::function<void()> call;
        std::string heard;
    } cases[] = {
        {[] { LoginData::login("", "p"); }, "login_data_login_back " + LanguageConfig::getMsg(4)},
        {[] { LoginData::login("n", ""); }, "login_data_login_back " + LanguageConfig::getMsg(5)},
        {[] { LoginData::updatePassword("", "o", "n", "n"); },
         "update_data_password_back " + LanguageConfig::getMsg(4)},
        {[] { LoginData::updatePassword("a", "", "n", "n"); },
         "update_data_password_back " + LanguageConfig::getMsg(6)},
        {[] { LoginData::updatePassword("a", "o", "", "n"); },
         "update_data_password_back " + LanguageConfig::getMsg(7)},
        {[] { LoginData::updatePassword("a", "o", "n", ""); },
         "update_data_password_back " + LanguageConfig::getMsg(8)},
    };
    for (const auto& c : cases) {
        heard.clear();
        c.call();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard[0], c.heard);
        // Nothing waits for an answer.
        EXPECT_FALSE(LoginReplyWait::isWaiting("pack_login_recv1002"));
        EXPECT_FALSE(LoginReplyWait::isWaiting("pack_login_recv1007"));
    }
}

// The remembered account gives its name, never a password; a record without
// a name gives the login value instead.
TEST_F(LoginDataTest, TheRememberedAccountGivesItsNameButNeverAPassword) {
    DataManager::writeSharedObj(
        LoginData::USER_KEY,
        rt::Json::parse(R"({"uid":1,"name":"demo","password":"leaked","random":"77"})").value(), true);
    LoginData::init();
    EXPECT_EQ(LoginData::name, "demo");
    EXPECT_EQ(LoginData::password, "");
    EXPECT_EQ(LoginData::random, 0);
    EXPECT_EQ(LoginData::uid, 0u);

    LoginData::reset();
    DataManager::writeSharedObj(LoginData::USER_KEY, rt::Json::parse(R"({"name":"","random":"77"})").value(),
                                true);
    LoginData::init();
    EXPECT_EQ(LoginData::random, 77);
    LoginData::reset();
    DataManager::writeSharedObj(LoginData::USER_KEY, rt::Json::parse(R"({"random":"abc"})").value(), true);
    LoginData::init();
    EXPECT_EQ(LoginData::random, 0);
}

// An accepted login's "user" record holds an empty password whatever was
// typed or sent back.
TEST_F(LoginDataTest, TheStoredAccountNeverHoldsThePassword) {
    LoginData::connectListServer("demo", "secret");
    answer(1002, "[0,5,12]");
    const rt::Value user = DataManager::readSharedObj(LoginData::USER_KEY, true);
    EXPECT_EQ(rt::Json::stringify(user), R"({"uid":5,"name":"demo","password":"","random":12})");
    EXPECT_EQ(LoginData::password, "secret");
}

// A step that the screens wait on ends on a lost connection as on a time-out,
// and a late answer then changes nothing.
TEST_F(LoginDataTest, AWaitEndsWhenTheConnectionIsLost) {
    LoginData::connectListServer("demo", "secret");
    EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"login_data_login_back " + LanguageConfig::getMsg(562),
                                               "login_data_login_complete " + LanguageConfig::getMsg(562)}));
    heard.clear();
    answer(1002, "[0,5,12]");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(LoginData::password, "");

    LoginData::reg("demo", "secret");
    rt::RunLoop::instance().advance(LoginData::REPLY_TIME_OUT);
    EXPECT_EQ(heard, (std::vector<std::string>{"login_data_reg_event " + LanguageConfig::getMsg(1111)}));
    heard.clear();
    LoginData::updatePassword("demo", "a", "b", "b");
    EventManager::dispatchEvent(ServerManager::SOCKET_ERROR, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"update_data_password_back " + LanguageConfig::getMsg(562)}));
    heard.clear();
    answer(1007, "[0]");
    EXPECT_TRUE(heard.empty());
}

// The game login's answer, as the roads do not meet it: creation asked for
// with roles listed, no role and no creation asked for, malformed answers.
TEST_F(LoginDataTest, GameLoginAnswersThatStartCreationOrFail) {
    const std::string role = "[11,\"r\",\"\",1,2,3,0,4,1,1,0,0,0,1,0,0,0,0,0,\"\",0,0,0,0,0,0]";
    const struct {
        std::string answer;
        std::string last;
    } cases[] = {
        {"[0,[11,[" + role + "]],\"a\",\"\",\"x\",1,9]", "login_data_login_back null"},
        {"[0,[0,[]],\"a\",\"\",\"x\",0,9]", "login_data_login_back null"},
        {"[0,[0,3],\"a\",\"\",\"x\",0,9]", "login_data_login_complete " + LanguageConfig::getMsg(1100)},
        {"[0]", "login_data_login_complete " + LanguageConfig::getMsg(1100)},
        {"{}", "login_data_login_complete " + LanguageConfig::getMsg(1100)},
    };
    LoginData::currentServer = std::make_shared<ServerVO>();
    while (!TableManager::isComplete()) TableManager::completeNumAdd("table");
    for (const auto& c : cases) {
        heard.clear();
        // The game server is reached, the tables are in, the clock is set:
        // the game login goes out.
        LoginData::fast();
        EventManager::dispatchEvent(ServerManager::SOCKET_SUCCESS, true);
        EventManager::dispatchEvent(System::OVER, true);
        answer(1, c.answer);
        ASSERT_FALSE(heard.empty()) << c.answer;
        EXPECT_EQ(heard.back(), c.last) << c.answer;
        const bool creates = c.last == "login_data_login_back null";
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "login_data_start_create_event true"),
                  creates ? 1 : 0)
            << c.answer;
        EXPECT_FALSE(LoginData::isLoginOver);
    }
}

// The connection drops while the notice is awaited: the road starts once
// more, also when the system-error handler (listening first) already asked
// for a new road while this one was still under way.
TEST_F(LoginDataTest, ALostNoticeStartsTheRoadOnceMore) {
    EventManager::addEventListener(ServerManager::SOCKET_CLOSE,
                                   rt::listener([](const rt::Value&) { LoginData::init(); }));
    LoginData::init();
    EventManager::dispatchEvent(ServerManager::SOCKET_SUCCESS, true);
    EXPECT_TRUE(LoginReplyWait::isWaiting("pack_login_recv1001"));
    EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "loginDataReLogin true"), 2);
    EventManager::dispatchEvent(ServerManager::SOCKET_SUCCESS, true);
    answer(1001, "[\"notice\"]");
    EXPECT_TRUE(LoginData::isCanLogin);
    EXPECT_EQ(LoginData::serverPost, "notice");

    // A silent list server: the player is told, and the road starts again.
    LoginData::init();
    EventManager::dispatchEvent(ServerManager::SOCKET_SUCCESS, true);
    heard.clear();
    rt::RunLoop::instance().advance(LoginData::REPLY_TIME_OUT);
    EXPECT_EQ(heard, (std::vector<std::string>{"login_data_login_back " + LanguageConfig::getMsg(1111),
                                               "loginDataReLogin true"}));
}

TEST_F(LoginDataTest, TheBanEndIsLocalTimeWithoutLeadingZeros) {
    rt::Clock::setLocalOffsetMinutes(0);
    EXPECT_EQ(LoginData::banEndText(1425719103), "2015-3-7 9:5:3");
    EXPECT_EQ(LoginData::banEndText(1451606399), "2015-12-31 23:59:59");
}

}  // namespace
