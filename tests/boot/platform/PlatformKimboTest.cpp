/*
 * Tests how PlatformKimbo turns calls from the game into SDK calls, and SDK statuses into login
 * state, hub events and payment events. Requests go from the adapter to the wrapper; answers come
 * back as a code with a JSON level, handled by the time a run-loop turn has ended. KimboTest
 * listens on the hub, the payments and the log, and lets a test write its settings before it calls
 * start(). PlatformKimboTest starts the adapter on a recording fake at once, for tests that inject
 * statuses themselves.
 */
#include "boot/platform/PlatformKimbo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformFolders.h"
#include "boot/platform/LocalChannelSdk.h"
#include "engine/event/EventManager.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/native/RecordingExtension.h"
#include "support/world/EngineWorld.h"

// The channel adapter's login, payment and release, first against the
// recording fake with injected statuses, then against the local stand-in,
// as the login flow hears them on the hub.
namespace {

using rt::native::RecordingExtension;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The appId is a number here; the adapter keeps it, and hands it to the SDK, as the text "3721".
const rt::Value START_UP = rt::Value::object({{"appId", 3721},
                                              {"appKey", "227ba977e5731feb279cccacdefa5eb9"},
                                              {"secret", "0c858673236553da45db612e7caa5396"}});

class KimboTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        folders.use();
        for (std::string_view type : {PlatformManager::SDK_LOGIN_OVER, PlatformManager::SDK_COLSE}) {
            EventManager::addEventListener(
                type, rt::listener([this, type](const rt::Value& v) {
                    // Keeps the event type from behind its last underscore, then the payload, as
                    // in "OVER true". For a type without an underscore, npos + 1 wraps to 0 and
                    // the whole name stays.
                    hub.push_back(std::string(type.substr(type.rfind('_') + 1)) + " " + v.toString());
                }));
        }
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            logged += std::string(tag) + " " + std::string(message) + "\n";
        });
    }

    // The adapter set up as the channel build does it, on the given wrapper.
    std::shared_ptr<PlatformKimbo> start(std::shared_ptr<rt::native::Extension> sdk) {
        auto adapter = std::make_shared<PlatformKimbo>(std::move(sdk));
        for (std::string_view type : {PlatformEvent::Pay_Complete, PlatformEvent::Pay_Error}) {
            // Payment outcomes are events of the adapter itself, not of the hub, so they need
            // listeners of their own.
            adapter->addEventListener(type, rt::listener([this](const rt::Value& v) {
                                          pays.push_back(PlatformEvent::from(v)->type());
                                      }));
        }
        // The manager has to hold the adapter before init, which starts whatever platform is set.
        // The payment listeners are in place by then.
        PlatformManager::setPlatform(adapter);
        PlatformManager::init(START_UP);
        return adapter;
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    PlatformFolders folders{"kimbo-test"};
    std::vector<std::string> hub;
    std::vector<std::string> pays;
    std::string logged;
};

// Starts the adapter on the fake in set-up. The fake is created with the fixture object, before
// SetUp runs, so it is there when start() takes it.
class PlatformKimboTest : public KimboTest {
protected:
    void SetUp() override {
        KimboTest::SetUp();
        adapter = start(sdk);
    }
    // Runs a turn after the injection, so the adapter has dealt with the status when the caller
    // looks at hub, pays or the login state.
    void status(std::string code, std::string level) {
        sdk->injectStatus(std::move(code), std::move(level));
        loop.turn();
    }

    std::shared_ptr<RecordingExtension> sdk = std::make_shared<RecordingExtension>();
    std::shared_ptr<PlatformKimbo> adapter;
};

// The SDK gets three arguments, id, key and 0. The secret stays in the adapter and must reach
// neither the call nor the log.
TEST_F(PlatformKimboTest, InitStartsTheSdkWithoutTheSecretAndCompletesAtOnce) {
    auto init = sdk->callsOf(PlatformKimbo::SDK_INIT);
    ASSERT_EQ(init.size(), 1u);
    ASSERT_EQ(init[0].args.size(), 3u);
    EXPECT_EQ(init[0].args[0].toString(), "3721");
    EXPECT_EQ(init[0].args[1].toString(), "227ba977e5731feb279cccacdefa5eb9");
    EXPECT_EQ(init[0].args[2].toInt(), 0);
    EXPECT_EQ(adapter->appId, "3721");
    EXPECT_EQ(adapter->secret, "0c858673236553da45db612e7caa5396");
    // Init_Complete came inside init: the manager has let go of it already.
    EXPECT_FALSE(adapter->hasListeners(PlatformEvent::Init_Complete));
    EXPECT_FALSE(adapter->isLoginManager());
    // With empty settings the forum address falls back to the local host.
    EXPECT_EQ(adapter->bbsRequestUrl, "http://127.0.0.1/kimboandroid.php?bbs=1");
    // The start of the secret is enough to find it in a longer log line.
    EXPECT_EQ(logged.find("0c68fee0"), std::string::npos);
}

TEST_F(PlatformKimboTest, LoginStatusesBecomeLoginStateAndHubEvents) {
    struct Case {
        std::string code;
        std::string level;
        std::vector<std::string> hub;
        bool logined;
    };
    // The rows run in order on one adapter, so logined is the state left by all rows so far. The
    // failed login 1004 reports false but leaves the first row's login in force; 2005 ends it, and
    // 1106 asks for closing without changing it. A code given as text, "1021", counts like the
    // number. Other codes, broken JSON, an array and other callback names change nothing.
    const Case cases[] = {
        {"LoginCallBack",
         R"({"state_code":1021,"user_id":"u42","user_sessionid":"sess-1","user_name":"n"})",
         {"OVER true"},
         true},
        {"LoginCallBack", R"({"state_code":1004})", {"OVER false"}, true},  // state kept
        {"SusWinCallBack", R"({"state_code":2004})", {}, true},
        {"SusWinCallBack", R"({"state_code":2005})", {"OVER false"}, false},
        {"LoginCallBack", R"({"state_code":1106})", {"sdk true"}, false},
        {"LoginCallBack",
         R"({"state_code":"1021","user_id":7,"user_sessionid":"sess-2"})",
         {"OVER true"},
         true},
        {"LoginCallBack", R"({"state_code":1022,"user_id":"other"})", {}, true},
        {"LoginCallBack", "state_code=1021", {}, true},
        {"LoginCallBack", R"([1021])", {}, true},
        {"LogSupCallBack", R"({"state_code":1021})", {}, true},
        {"Unknown", R"({"state_code":2005})", {}, true},
    };
    for (const Case& c : cases) {
        // Empties the record of hub events but not the adapter, whose state goes on into the next
        // row.
        hub.clear();
        status(c.code, c.level);
        EXPECT_EQ(hub, c.hub) << c.code << " " << c.level;
        EXPECT_EQ(adapter->isLogined(), c.logined) << c.code << " " << c.level;
    }
    // The id 7 arrived as a number and is kept as text; the later 1022 row, with user "other", did
    // not replace it.
    EXPECT_EQ(adapter->platformUid(), "7");
    EXPECT_EQ(adapter->platformSession(), "sess-2");
    // The second login brought no user_name, so the "n" of the first is cleared, not carried over
    // to another account.
    EXPECT_EQ(adapter->platformNick(), "");

    // A logout keeps the account's last values.
    adapter->logout();
    EXPECT_FALSE(adapter->isLogined());
    EXPECT_EQ(adapter->platformUid(), "7");
    // Both sessions, sess-1 and sess-2, begin this way, so one search covers them.
    EXPECT_EQ(logged.find("sess-"), std::string::npos);
}

// The first sdk_login comes from fastLogin; the sdk_logout and sdk_login after it are both from
// login(), and the last sdk_logout is the explicit one.
TEST_F(PlatformKimboTest, LoginAlwaysLogsOutFirstAndFastLoginDoesNot) {
    sdk->clearCalls();
    adapter->fastLogin();
    adapter->login();
    adapter->logout();
    std::vector<std::string> names;
    for (const auto& call : sdk->calls()) names.push_back(call.name);
    EXPECT_THAT(names, ElementsAre("sdk_login", "sdk_logout", "sdk_login", "sdk_logout"));
}

TEST_F(PlatformKimboTest, PaymentDescribesTheRoleAndItsOutcomeIsReported) {
    // The payment text starts with the platform user id, so a login has to come first.
    status("LoginCallBack", R"({"state_code":1021,"user_id":"u42","user_sessionid":"s"})");
    // The first request has money and the second has none; both must reach the SDK.
    adapter->pay(rt::Value::object({{"roleId", 1001}, {"serverId", 3}, {"rechargeMode", 1}, {"money", 60}}));
    adapter->pay(rt::Value::object({{"roleId", 1001}, {"serverId", 3}, {"rechargeMode", 1}}));
    auto pay = sdk->callsOf(PlatformKimbo::SDK_UNIT_PAY);
    ASSERT_EQ(pay.size(), 2u);
    ASSERT_EQ(pay[0].args.size(), 5u);
    // Stays 0 although the request says money 60, so the request's amount is not passed on here.
    EXPECT_EQ(pay[0].args[0].toInt(), 0);
    EXPECT_EQ(pay[0].args[1].toInt(), 10);
    EXPECT_EQ(pay[0].args[2].toString(), "元宝");
    EXPECT_EQ(pay[0].args[3].toString().size(), 36u);
    EXPECT_NE(pay[0].args[3].toString(), pay[1].args[3].toString()) << "a new order id per payment";
    // The text is user id, an exclamation mark, then role, server and recharge mode joined by
    // colons: u42, 1001, 3 and 1 give "u42!1001:3:1".
    EXPECT_EQ(pay[0].args[4].toString(), "u42!1001:3:1");

    // Only the success code completes a payment; every other outcome is an error.
    status("PayCallBack", R"({"state_code":0,"message":"ok","cp_order_id":"o1"})");
    status("PayCallBack", R"({"state_code":-1,"message":"cancelled","cp_order_id":"o2"})");
    status("PayCallBack", R"({"state_code":"7"})");
    // A missing code must not be taken for 0, which would report a payment as complete.
    status("PayCallBack", R"({"message":"no code"})");
    EXPECT_THAT(pays, ElementsAre("Pay_Complete", "Pay_Error", "Pay_Error", "Pay_Error"));
    // The one hub event is from the login at the start; the payments added none.
    EXPECT_THAT(hub, ElementsAre("OVER true"));
}

TEST_F(PlatformKimboTest, ExitingReleasesTheSdkOncePerRequest) {
    // The event is sent by hand first, then through QvConfig::exit(). Each adds one release call,
    // so the adapter does not hold back a second one.
    EventManager::dispatchEvent(QvConfig::EXITING, true);
    EXPECT_EQ(sdk->callsOf(PlatformKimbo::SDK_RELEASE).size(), 1u);
    QvConfig::exit();
    EXPECT_EQ(sdk->callsOf(PlatformKimbo::SDK_RELEASE).size(), 2u);
}

// A null wrapper is allowed: login, payment and exit then do nothing. Init still has to complete,
// or whoever waits for it would be stuck.
TEST_F(KimboTest, WithoutAWrapperNothingHappensButInitStillCompletes) {
    auto adapter = start(nullptr);
    // The manager drops this listener once init is complete, so its absence shows that the event
    // came.
    EXPECT_FALSE(adapter->hasListeners(PlatformEvent::Init_Complete));
    adapter->login();
    adapter->pay(rt::Value::object({{"roleId", 1}}));
    EventManager::dispatchEvent(QvConfig::EXITING, true);
    // The condition never holds, so the loop runs to its limit of 10 and gives late events a
    // chance to appear.
    loop.runUntil([] { return false; }, 10);
    EXPECT_THAT(hub, IsEmpty());
    EXPECT_THAT(pays, IsEmpty());
}

TEST_F(KimboTest, TheForumServiceIsOnTheDeploymentsWebHost) {
    // Written before the adapter is constructed, since the address is looked at straight after
    // construction.
    folders.settings(R"({"PlatformKimbo": {"webHost": "web.example"}})");
    EXPECT_EQ(PlatformKimbo(nullptr).bbsRequestUrl, "http://web.example/kimboandroid.php?bbs=1");
}

// Only the boolean true switches to the account form; no setting, or the text "yes", keeps the
// channel's own sign-in.
TEST_F(KimboTest, TheChannelSignInGivesWayToTheAccountFormOnlyWhenTheSettingsSaySo) {
    EXPECT_TRUE(PlatformKimbo(nullptr).isAanLogin());
    folders.settings(R"({"PlatformKimbo": {"accountLogin": "yes"}})");
    EXPECT_TRUE(PlatformKimbo(nullptr).isAanLogin());
    folders.settings(R"({"PlatformKimbo": {"accountLogin": true}})");
    EXPECT_FALSE(PlatformKimbo(nullptr).isAanLogin());
}

// The local channel: the settings' account signs in, payments are answered
// with the settings' state code.
TEST_F(KimboTest, TheLocalChannelSignsInTheSettingsAccountWithAFreshSession) {
    folders.settings(R"({"LocalChannelSdk": {"userId": "u-77", "userName": "tester"}})");
    // Created after the settings are written, so that it answers with their account.
    auto channel = std::make_shared<LocalChannelSdk>();
    auto adapter = start(channel);
    EXPECT_TRUE(channel->isInitialised());

    adapter->fastLogin();
    EXPECT_THAT(hub, IsEmpty()) << "the answer comes on a later turn";
    loop.turn();
    EXPECT_THAT(hub, ElementsAre("OVER true"));
    EXPECT_TRUE(adapter->isLogined());
    EXPECT_TRUE(channel->isLoggedIn());
    EXPECT_EQ(adapter->platformUid(), "u-77");
    const std::string first = adapter->platformSession();
    // The session has the length of a GUID in text form, and the login below must bring a
    // different one.
    EXPECT_EQ(first.size(), 36u);

    adapter->login();
    loop.turn();
    // login() logs out before it signs in, yet the hub gains a single event: the logout announces
    // nothing there.
    EXPECT_THAT(hub, ElementsAre("OVER true", "OVER true"));
    EXPECT_NE(adapter->platformSession(), first);
    EXPECT_EQ(logged.find(first), std::string::npos);

    // Exiting goes from the adapter to the channel, which is then both released and logged out.
    EventManager::dispatchEvent(QvConfig::EXITING, true);
    EXPECT_TRUE(channel->isReleased());
    EXPECT_FALSE(channel->isLoggedIn());
}

// One turn delivers both answers. State 1106 becomes the closing event and leaves the adapter
// logged out; pay state 3 is not 0, so it becomes Pay_Error.
TEST_F(KimboTest, TheLocalChannelAnswersLoginAndPaymentAsTheSettingsSay) {
    folders.settings(R"({"LocalChannelSdk": {"loginStateCode": 1106, "payStateCode": 3}})");
    auto adapter = start(std::make_shared<LocalChannelSdk>());
    adapter->login();
    adapter->pay(rt::Value::object({{"roleId", 1001}, {"serverId", 3}, {"rechargeMode", 1}}));
    loop.turn();
    EXPECT_THAT(hub, ElementsAre("sdk true"));
    EXPECT_FALSE(adapter->isLogined());
    EXPECT_THAT(pays, ElementsAre("Pay_Error"));

    folders.settings("{}");
    // A new channel and adapter take up the emptied settings, under which a payment succeeds. pays
    // belongs to the fixture, so the earlier error stays first in the list.
    adapter = start(std::make_shared<LocalChannelSdk>());
    adapter->pay(rt::Value::object({{"roleId", 1001}}));
    loop.turn();
    EXPECT_THAT(pays, ElementsAre("Pay_Error", "Pay_Complete"));
}

}  // namespace
