// The desktop run's channel, end to end as far as the list server: the local
// SDK stand-in signs in the settings' account with a fresh session, the
// channel adapter reports it, and the login model takes it to the demo
// world's list server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/platform/LocalChannelSdk.h"
#include "boot/platform/PlatformFolders.h"
#include "boot/platform/PlatformKimbo.h"
#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "game/Config.h"
#include "game/data/login/LoginData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ServerManager.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ModelWorld.h"

namespace {

// Adds a settings folder and a log capture to the model world. The list server's ports are static,
// so they are saved here and put back afterwards.
class DesktopChannelLoginTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        folders.use();
        // Every log line is gathered from here on, so that the end of the test can search them all
        // for the session.
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            logged += std::string(tag) + " " + std::string(message) + "\n";
        });
        savedPorts = Config::SERVER_PORT_LIST;
    }
    void TearDown() override {
        // The client's connection is closed before the server manager is set up again with
        // nothing. The server, a local of the test body, is already gone by now.
        ServerManager::closeConnect();
        ServerManager::init({});
        Config::SERVER_PORT_LIST = savedPorts;
        ModelWorldTest::TearDown();
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    PlatformFolders folders{"desktop-channel-test"};
    std::string logged;
    std::vector<int> savedPorts;
};

TEST_F(DesktopChannelLoginTest, TheSettingsAccountSignsInAtTheListServer) {
    // Written before the SDK object is made, so the account is there whenever it reads its
    // settings.
    folders.settings(R"({"LocalChannelSdk": {"userId": "chan-42"}})");
    auto adapter = std::make_shared<PlatformKimbo>(std::make_shared<LocalChannelSdk>());
    PlatformManager::setPlatform(adapter);
    PlatformManager::init(rt::Value::object({{"appId", 1}, {"appKey", "k"}, {"secret", "s"}}));

    auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/demo.json");
    ASSERT_TRUE(scenario) << scenario.error();
    devserver::DevServer server(scenario.value());
    devserver::DevServer::Options options;
    options.http = false;
    ASSERT_TRUE(server.start(options));
    // The port is known only once the server has started, and ServerManager::init must come after
    // it is stored here.
    Config::SERVER_PORT_LIST = {server.tcpPort()};
    ServerManager::init();
    bool listed = false;
    // Registered before the login begins, so the event cannot be missed.
    EventManager::addEventListener(LoginData::SHOW_SERVER_LIST,
                                   rt::listener([&](const rt::Value&) { listed = true; }));

    adapter->login();
    // The sign-in is checked after one turn of the loop. The waits below run the loop until a
    // condition holds, since they depend on the network.
    loop.turn();
    ASSERT_TRUE(adapter->isLogined());
    LoginData::init();
    ASSERT_TRUE(loop.runUntil([] { return LoginData::isCanLogin; }));
    LoginData::loginPlatform(adapter->platformUid(), adapter->platformSession(), adapter->platformNick());
    ASSERT_TRUE(loop.runUntil([&] { return listed; }));

    const auto& frames = server.connection(0).frames;
    // The size is checked with an ASSERT because frames[1] is read next. The second frame carries
    // the login: the account and the session the adapter reported, in that order.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[1].id, 3);
    EXPECT_EQ(frames[1].type, 1003);
    EXPECT_EQ(rt::Json::stringify(frames[1].json()),
              rt::Json::stringify(rt::Value::array({"chan-42", rt::Value(adapter->platformSession())})));
    EXPECT_EQ(LoginData::name, "chan-42");
    // A channel login leaves the password empty, as the session takes its place.
    EXPECT_EQ(LoginData::password, "");
    EXPECT_FALSE(LoginData::serverList.empty());
    // The session must not show up in any log line.
    EXPECT_EQ(logged.find(adapter->platformSession()), std::string::npos);
}

}  // namespace
