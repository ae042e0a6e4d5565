// The registration form against the demo world's list server: the name
// check, the registration and the sign-in that follows, as the server
// receives them, and what the client keeps.
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "engine/ui/TouchBtn.h"
#include "game/Config.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ServerManager.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/login/RegFrame.h"
#include "game/view/ui/login/createRole/SelectCampFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"

namespace {

// Runs a DevServer inside the test process and connects the client's own ServerManager to it.
// SetUp returns once the list server lets the client log in, so a test body can use the form
// straight away.
class RegistrationFormServerTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        // The account record that the sign-in saves goes under the test's own directory.
        rt::Folders::setStorage(dir.path() / "storage");
        // Log lines are collected from here on, so that TearDown can search the whole run,
        // connecting included.
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            logged.push_back(std::string(tag) + " " + std::string(message));
        });
        auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/demo.json");
        ASSERT_TRUE(scenario) << scenario.error();
        server = std::make_unique<devserver::DevServer>(scenario.value());
        devserver::DevServer::Options options;
        options.http = false;
        ASSERT_TRUE(server->start(options));
        // The port is known after start(), and ServerManager::init() comes after the list is
        // replaced, so the client finds this server. The old list is kept because Config is shared
        // with other tests.
        savedPorts = Config::SERVER_PORT_LIST;
        Config::SERVER_PORT_LIST = {server->tcpPort()};
        ServerManager::init();
        LoginData::init();
        ASSERT_TRUE(rt::RunLoop::instance().runUntil([] { return LoginData::isCanLogin; }));
    }
    void TearDown() override {
        // The password typed by the test must not turn up in any collected log line.
        for (const std::string& line : logged) EXPECT_EQ(line.find("demo123"), std::string::npos) << line;
        ServerManager::closeConnect();
        ServerManager::init({});
        Config::SERVER_PORT_LIST = savedPorts;
        SelectCampFrame::CAMP_TYPE = 0;
        LoginSkinTest::TearDown();
    }
    // Gives the frames received on the first connection as the type number, a space and the body.
    // A request without a body keeps the space, as in "1001 ".
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const auto& f : server->connection(0).frames)
            out.push_back(std::to_string(f.type) + " " + f.text());
        return out;
    }

    std::unique_ptr<devserver::DevServer> server;
    std::vector<int> savedPorts;
    std::vector<std::string> logged;
};

TEST_F(RegistrationFormServerTest, ANewAccountIsCheckedRegisteredAndSignedIn) {
    RegFrame form(host);
    form.show();
    bool listed = false;
    EventManager::addEventListener(LoginData::SHOW_SERVER_LIST,
                                   rt::listener([&](const rt::Value&) { listed = true; }));
    type(form.nameTxt, "fresh");
    // The name check is a round trip to the server, and the mark beside the field shows its
    // answer. The passwords are typed after it, and the button must then be enabled.
    ASSERT_TRUE(rt::RunLoop::instance().runUntil([&] { return plain(form.nameStateTxt) == "√"; }));
    type(form.passTxt, "demo123");
    type(form.truePassTxt, "demo123");
    ASSERT_FALSE(form.regBtn->disable());
    tapPart(form.touch, form.regBtn);
    ASSERT_TRUE(rt::RunLoop::instance().runUntil([&] { return listed; }));

    // The whole sequence is compared, so a repeated or reordered request fails too: the name check
    // is 1006, the registration 1005, and the sign-in 1002 follows with the same name and password
    // without another tap.
    EXPECT_EQ(requests(),
              (std::vector<std::string>{"1001 ", R"(1006 ["fresh"])", R"(1005 ["fresh","demo123"])",
                                        R"(1002 ["fresh","demo123"])", "1000 "}));
    EXPECT_EQ(SelectCampFrame::CAMP_TYPE, 2);
    EXPECT_EQ(LoginData::name, "fresh");
    // The saved record is compared as one JSON string, so an added field or another field order
    // fails here as well.
    EXPECT_EQ(rt::Json::stringify(DataManager::readSharedObj(LoginData::USER_KEY, true)),
              R"({"uid":5009,"name":"fresh","password":"","random":"r-fresh"})");
    // The login screens take the busy indicator away with the server list.
    EXPECT_EQ(SmallLoading::count(), 1);
}

}  // namespace
