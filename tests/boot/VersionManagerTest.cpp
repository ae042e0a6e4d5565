#include "boot/VersionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/TovanANEHelper.h"
#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/native/ExtensionRegistry.h"
#include "runtime/native/RecordingExtension.h"
#include "support/world/EngineWorld.h"

namespace {

using devserver::Scenario;

Scenario::Route route(const std::string& path, const std::string& body, int status = 200) {
    Scenario::Route r;
    r.path = path;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    return r;
}

// The versions server and a recording native helper on the virtual loop.
class VersionManagerTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        VersionManager::reset();
        TovanANEHelper::clear();
        Scenario s;
        s.routes = {
            route("/same.xml", "<v><version>3</version><apkPath2007>https://h/p.apk</apkPath2007></v>"),
            route("/newer-other.xml",
                  "<v><version>4</version><apkPath1000>https://h/p.apk</apkPath1000></v>"),
            route("/newer.xml",
                  "<v><version>4</version><apkPath2007>https://h/p.apk</apkPath2007>"
                  "<gamename>武侠</gamename></v>"),
            route("/garbage.xml", "<v><version>4</vers"),
            route("/down.xml", "", 503),
        };
        server.setScenario(std::move(s));
        ASSERT_TRUE(server.start());
        rt::native::ExtensionRegistry::setFactory(TovanANEHelper::EXTENSION_ID,
                                                  [this](std::string_view) { return helper; });
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "version") logged.emplace_back(message);
        });
    }
    void TearDown() override {
        TovanANEHelper::clear();
        rt::native::ExtensionRegistry::reset();
        VersionManager::reset();
        EngineWorldTest::TearDown();
    }

    // Runs a check to its end: the callback, or the server's answer handled.
    bool check(const std::string& path) {
        called = false;
        manager = std::make_shared<VersionManager>();
        size_t before = server.httpRequests().size();
        manager->checkUpdate(3, 2007, server.httpUrl(path), [this] { called = true; });
        loop.runUntil([&] { return called || server.httpRequests().size() > before; }, 500000);
        loop.runUntil([] { return false; }, 200);
        return called;
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    devserver::DevServer server;
    std::shared_ptr<rt::native::RecordingExtension> helper =
        std::make_shared<rt::native::RecordingExtension>();
    std::shared_ptr<VersionManager> manager;
    std::vector<std::string> logged;
    bool called = false;
};

TEST_F(VersionManagerTest, TheStartUpGoesOnUnlessANewerPackageExistsForThePlatform) {
    struct Case {
        const char* path;
        bool goesOn;
    } cases[] = {
        {"/same.xml", true},         // equal is not newer
        {"/newer-other.xml", true},  // newer, but for another platform
        {"/garbage.xml", true},      // unreadable
        {"/down.xml", true},         // unreachable
        {"/missing.xml", true},     {"/newer.xml", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        helper->clearCalls();
        EXPECT_EQ(check(c.path), c.goesOn);
        EXPECT_EQ(helper->callsOf("ane_update").empty(), c.goesOn);
    }
    auto update = helper->callsOf("ane_update");
    ASSERT_EQ(update.size(), 1u);
    std::vector<std::string> args;
    for (const auto& a : update[0].args) args.push_back(a.toString());
    EXPECT_EQ(args, (std::vector<std::string>{"https://h/p.apk", "Tovan.apk", "武侠", "已经下载", "3", "4"}));
}

TEST_F(VersionManagerTest, AsksForTheDeviceAndRegistersPushFirst) {
    check("/same.xml");
    ASSERT_GE(helper->calls().size(), 3u);
    EXPECT_EQ(helper->calls()[0].name, "ane_getDeviceId");
    EXPECT_EQ(helper->calls()[0].args[0].toInt(), 0);
    EXPECT_EQ(helper->calls()[1].name, "ane_getDeviceId");
    EXPECT_EQ(helper->calls()[1].args[0].toInt(), 1);
    EXPECT_EQ(helper->calls()[2].name, "ane_pushService");
    ASSERT_EQ(helper->calls()[2].args.size(), 1u);
    EXPECT_EQ(helper->calls()[2].args[0].toInt(), 1);
}

TEST_F(VersionManagerTest, DeviceAnswersFillTheStaticsWheneverTheyCome) {
    EXPECT_EQ(VersionManager::DeviceID, "");  // read before any answer
    check("/same.xml");
    struct Step {
        const char* code;
        const char* level;
        const char* id;
        const char* model;
        const char* sdk;
        const char* maker;
    } steps[] = {
        {"ANE_GET_DEVICEID", "dev-1", "dev-1", "", "", ""},
        {"ANE_GET_DEVICEINFO", "Pixel;33;Google", "dev-1", "Pixel", "33", "Google"},
        {"ANE_GET_DEVICEINFO", "Tablet", "dev-1", "Tablet", "", ""},
        {"ANE_GET_DEVICEID", "dev-2", "dev-2", "Tablet", "", ""},  // a second answer replaces the first
        {"SOMETHING_ELSE", "x", "dev-2", "Tablet", "", ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.code) + " " + s.level);
        helper->injectStatus(s.code, s.level);
        loop.turn();
        EXPECT_EQ(VersionManager::DeviceID, s.id);
        EXPECT_EQ(QvConfig::GUID, s.id);
        EXPECT_EQ(VersionManager::DeviceModel, s.model);
        EXPECT_EQ(VersionManager::DeviceSDKVersion, s.sdk);
        EXPECT_EQ(VersionManager::DeviceManufacturer, s.maker);
    }
}

TEST_F(VersionManagerTest, EitherAnswerOfTheUpdateDialogQuits) {
    for (const char* code : {"UPDATE_ANE_SURE", "UPDATE_ANE_CANCEL"}) {
        SCOPED_TRACE(code);
        int exiting = 0;
        int quit = 0;
        EventManager::reset();
        EventManager::addEventListener(QvConfig::EXITING, rt::listener([&](const rt::Value&) { ++exiting; }));
        QvConfig::quitApplication = rt::Task::lambda([&] { ++quit; });
        EXPECT_FALSE(check("/newer.xml"));
        helper->injectStatus(code, "");
        loop.turn();
        EXPECT_EQ(exiting, 1);
        loop.advance(500);
        EXPECT_EQ(quit, 1);
        EXPECT_FALSE(called);
    }
}

TEST_F(VersionManagerTest, AFailedHandOverIsLoggedAndTheStartUpWaits) {
    struct Case {
        const char* what;
        bool withHelper;
    } cases[] = {{"the helper refuses", true}, {"no helper at all", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TovanANEHelper::clear();
        logged.clear();
        helper->answer("ane_update", false);
        if (!c.withHelper) rt::native::ExtensionRegistry::reset();
        EXPECT_FALSE(check("/newer.xml"));
        EXPECT_EQ(logged, std::vector<std::string>{"package update hand-over failed"});
    }
}

}  // namespace
