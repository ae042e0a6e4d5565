#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "engine/platform/BaseDataStatistics.h"
#include "engine/platform/BasePlatform.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/LoginReplyWait.h"
#include "game/data/system/System.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/ServerManager.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ModelWorld.h"

// The login road against the demo world's scripted servers on loopback, on
// virtual time: a list server and a game server, both answering from
// tools/devserver/demo/demo.json; the list server's server list points at
// the game server's port.
namespace logintest {

inline std::filesystem::path demoFolder() {
    return std::filesystem::path(TOVAN_SOURCE_DIR) / "tools" / "devserver" / "demo";
}

class FakeStatistics : public BaseDataStatistics {
public:
    void login(std::string_view server, int uid) override { logins.emplace_back(std::string(server), uid); }
    std::vector<std::pair<std::string, int>> logins;
};

class FakePlatform : public BasePlatform {
public:
    void loginBack(const rt::Value& reply) override { backs.push_back(reply); }
    std::vector<rt::Value> backs;
};

// A hub payload as one line of text: texts as they are, the server as
// "server N", everything else as JSON.
inline std::string describe(const rt::Value& v) {
    if (v.isString()) return v.toString();
    if (auto server = v.native<ServerVO>()) return "server " + std::to_string(server->serverId);
    return rt::Json::stringify(v);
}

class LoginDataServerTest : public ModelWorldTest {
protected:
    // The secrets of the demo accounts: no log line may hold any of them.
    static constexpr std::string_view SECRETS[] = {"demo123",     "r-8f3a",    "r-roles",  "r-new", "r-queue",
                                                   "session-xyz", "r-refused", "r-banned", "r-odd"};

    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::Folders::setStorage(dir.path() / "storage");
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            logLines.push_back(std::string(tag) + ": " + std::string(message));
        });
        rt::Clock::setLocalOffsetMinutes(480);
        statistics = std::make_shared<FakeStatistics>();
        QvConfig::dataStatistics = statistics;

        auto scenario = devserver::Scenario::load(demoFolder() / "demo.json");
        ASSERT_TRUE(scenario) << scenario.error();
        devserver::DevServer::Options options;
        options.http = false;
        game = std::make_unique<devserver::DevServer>(scenario.value());
        ASSERT_TRUE(game->start(options));
        devserver::Scenario listScenario = scenario.value();
        listScenario.rules.insert(listScenario.rules.begin(), serverListRule(game->tcpPort()));
        list = std::make_unique<devserver::DevServer>(std::move(listScenario));
        ASSERT_TRUE(list->start(options));

        savedIp = Config::SERVER_IP;
        savedPorts = Config::SERVER_PORT_LIST;
        Config::SERVER_IP = "127.0.0.1";
        Config::SERVER_PORT_LIST = {list->tcpPort()};
        ServerManager::init();
        // The store is ready as after the first start-up's seeding.
        DataManager::writeSharedObj(DataManager::INIT_KEY, true, true);
        DataManager::loadLocalData();
        for (std::string_view event : EVENTS) {
            std::string name(event);
            EventManager::addEventListener(event, rt::listener([this, name](const rt::Value& v) {
                                               journal.push_back(name);
                                               payloads.push_back(describe(v));
                                           }));
        }
    }

    void TearDown() override {
        for (const std::string& line : logLines) {
            for (std::string_view secret : SECRETS) {
                EXPECT_EQ(line.find(secret), std::string::npos) << "logged: " << line;
            }
        }
        ServerManager::closeConnect();
        Config::SERVER_IP = savedIp;
        Config::SERVER_PORT_LIST = savedPorts;
        ModelWorldTest::TearDown();
    }

    // Three servers, the middle number flagged, all on the game server.
    static devserver::Scenario::Rule serverListRule(int port) {
        devserver::Scenario::Rule rule;
        rule.id = 3;
        rule.type = 1000;
        const std::string json = "[[1,\"127.0.0.1\"," + std::to_string(port) +
                                 ",1,\"old\",\"one\",0,2000],[3,\"127.0.0.1\"," + std::to_string(port) +
                                 ",1,\"new\",\"three\",0,2000],[2,\"127.0.0.1\"," + std::to_string(port) +
                                 ",2,\"hot\",\"two <b>\",1,2000]]";
        rule.reply.push_back({3, 1000, std::vector<uint8_t>(json.begin(), json.end()), false, 0});
        return rule;
    }

    bool heard(std::string_view event) const {
        return std::find(journal.begin(), journal.end(), event) != journal.end();
    }
    // The payload of the last dispatch of event.
    std::string last(std::string_view event) const {
        for (size_t i = journal.size(); i-- > 0;) {
            if (journal[i] == event) return payloads[i];
        }
        return "(not heard)";
    }
    void waitFor(std::string_view event) {
        ASSERT_TRUE(loop.runUntil([&] { return heard(event); })) << event;
    }

    // The login road's own requests (the clock, login and role messages)
    // from the clock's on: the static tables before it and the models'
    // first requests grow with the game.
    static std::vector<std::string> afterTables(const std::vector<std::string>& all) {
        auto clock = std::find(all.begin(), all.end(), "1/1");
        std::vector<std::string> out;
        for (auto it = clock; it != all.end(); ++it) {
            const std::string id = it->substr(0, it->find('/'));
            if (id == "1" || id == "3" || id == "1018") out.push_back(*it);
        }
        return out;
    }

    // "id/type payload" for every request a server got, on all its
    // connections, in order.
    static std::vector<std::string> requests(const devserver::DevServer& server) {
        std::vector<std::string> out;
        for (size_t c = 0; c < server.connectionCount(); ++c) {
            for (const auto& f : server.connection(c).frames) {
                out.push_back(std::to_string(f.id) + "/" + std::to_string(f.type) +
                              (f.payload.empty() ? "" : " " + f.text()));
            }
        }
        return out;
    }

    void startRoad() {
        LoginData::init();
        ASSERT_TRUE(loop.runUntil([] { return LoginData::isCanLogin; }));
    }
    void accountLogin(std::string_view name, std::string_view password) {
        startRoad();
        LoginData::login(name, password);
        waitFor(LoginData::SHOW_SERVER_LIST);
    }
    // The tables of later subsystems are not written yet: once the real ones
    // are in, the rest of the count is made up here.
    void enterGame() {
        LoginData::fast();
        ASSERT_TRUE(loop.runUntil([] {
            return TableManager::isComplete() ||
                   (TableManager::completeNum() > 0 && ServerTableLoader::pendingCount() == 0);
        }));
        while (!TableManager::isComplete()) TableManager::completeNumAdd("later table");
    }
    // Every model the road registered reports, with the models of later
    // subsystems made up.
    static void completeBarrier() {
        for (int i = 0; i <= DataManager::MIN_INIT_DATA; ++i) DataManager::addReceiveInitData();
        while (!DataManager::isInitDataComplete()) DataManager::receiveInitData("later model");
    }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }

    static constexpr std::string_view EVENTS[] = {
        LoginData::RE_LOGIN,
        LoginData::CONNECT_TO_LIST_SERVER,
        LoginData::GET_SERVER_LIST_EVENT,
        LoginData::SHOW_SERVER_LIST,
        LoginData::CURRENT_SERVER_UPDATE_EVENT,
        LoginData::LOGIN_BACK,
        LoginData::LOGIN_COMPLETE,
        LoginData::REG_EVENT,
        LoginData::CHECK_NAME_EVENT,
        LoginData::UPDATE_PASSWORD_BACK,
        LoginData::START_CREATE_EVENT,
        LoginData::SELECT_ROLE_START_EVENT,
        LoginData::CREATE_COMPLETE_EVENT,
        LoginData::GET_RANDOM_NAME_EVENT,
        LoginData::SHOW_QUEUE_UP_FRAME,
        LoginData::HIDE_QUEUE_UP_FRAME,
        LoginData::TO_LOGIN,
    };

    rt::RunLoop& loop = rt::RunLoop::instance();
    rt::FileTempFolder dir;
    std::unique_ptr<devserver::DevServer> game;
    std::unique_ptr<devserver::DevServer> list;
    std::shared_ptr<FakeStatistics> statistics;
    std::vector<std::string> journal;
    std::vector<std::string> payloads;
    std::vector<std::string> logLines;
    std::string savedIp;
    std::vector<int> savedPorts;
};

}  // namespace logintest
