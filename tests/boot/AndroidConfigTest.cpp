/*
 * Builds an AndroidConfig on a test stage and checks what its construction and the keys sent to
 * that stage change. Construction is judged by the static settings it leaves in Config and
 * QvConfig. The back key tests follow one exit question through the static exitWarn, answering it
 * with presses that carry a button's name. Since nearly all of this state is static, the fixture
 * resets it before and after each test.
 */
#include "boot/AndroidConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/manager/SoftKeyboardManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/Settings.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/Main.h"
#include "game/manager/store/LanguageManager.h"
#include "game/view/ViewFixture.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyMap.h"

namespace {

// A channel that may keep the back key for itself.
class BackKeyPlatform : public viewtest::FakePlatform {
public:
    bool onKeyboardBack() override { return takesBack; }
    bool takesBack = false;
};

class AndroidConfigTest : public viewtest::ViewFixture {
protected:
    // The settings file has to be on disk before Settings::load, and the load has to come before
    // start(), because the tests expect the AndroidConfig built there to pick up these server
    // names.
    void SetUp() override {
        ViewFixture::SetUp();
        rt::Folders::setStorage(dir.path() / "storage");
        rt::Folders::setDocuments(dir.path() / "documents");
        std::string settings =
            R"({"AndroidConfig": {"listServer": "list.test", "webListServer": "web.test"}})";
        ASSERT_TRUE(rt::fs::writeAtomic(
            dir.path() / "install/settings.json",
            std::span(reinterpret_cast<const uint8_t*>(settings.data()), settings.size())));
        Settings::load();
        Main::reset();
        LanguageManager::reset();
        TimeManager::reset();
        stage = std::make_shared<rt::Stage>(960, 640);
        platform = std::make_shared<BackKeyPlatform>();
    }
    // The config and its open question go first, while the managers and the stage they were built
    // with are still in place. Settings are loaded again at the very end, after the base fixture
    // has been taken down.
    void TearDown() override {
        config.reset();
        AndroidConfig::exitWarn.reset();
        SoftKeyboardManager::reset();
        Main::reset();
        TimeManager::reset();
        LanguageManager::reset();
        StageManager::stage.reset();
        QvConfig::reset();
        Config::init();
        ViewFixture::TearDown();
        Settings::load();
    }
    // Construction alone does the work under test, so the tests check the static settings straight
    // after this call. The object is held in config to stay alive while keys are injected.
    void start(int platformId) {
        config = std::make_shared<AndroidConfig>(stage, platformId, platform, rt::Value::object(),
                                                 std::make_shared<BaseDataStatistics>());
    }
    void back() { stage->injectKey(true, rt::KeyMap::BACK); }
    // A press on a control of the question, as the stage hears it.
    void press(const std::string& name) {
        // The sprite is a stand-alone control, not the dialog's own button: the answer is
        // recognised by the name "trueBtn" or "falseBtn" once the event reaches the stage. It must
        // be a child of the stage when it dispatches, or the stage would hear nothing.
        auto control = std::make_shared<rt::Sprite>();
        control->setName(name);
        stage->addChild(control);
        control->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_DOWN));
        stage->removeChild(control.get());
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<BackKeyPlatform> platform;
    std::shared_ptr<AndroidConfig> config;
};

TEST_F(AndroidConfigTest, FixesTheChannelBuildsSettingsAndStartsTheGame) {
    start(QvConfig::ANDROID_KMBO_ID);
    EXPECT_EQ(QvConfig::PLATFORM_ID, QvConfig::ANDROID_KMBO_ID);
    EXPECT_EQ(QvConfig::TYPE, "android");
    EXPECT_EQ(Config::ASSET_UI_URL, "ui/");
    EXPECT_EQ(Config::LOAD_TIME, 8000);
    EXPECT_EQ(Config::SERVER_IP, "list.test");
    EXPECT_EQ(Config::NO_MUST_URL, rt::Folders::storage().string() + "/");
    EXPECT_EQ(PlatformManager::platform, platform);
    ASSERT_TRUE(config->main);
    EXPECT_EQ(StageManager::stage, stage);

    // The web and overseas builds use their own list server.
    config.reset();
    start(101);
    EXPECT_EQ(Config::SERVER_IP, "web.test");
}

TEST_F(AndroidConfigTest, TheListServerPortsComeFromTheSettingsWhenTheyAreAllPorts) {
    // The list is taken only when it is an array of whole numbers from 1 to 65535, both ends
    // included. An empty list, a fraction, a number too large for a port, a quoted number or a
    // bare number gives the default 8001.
    const struct {
        const char* ports;
        std::vector<int> expected;
    } cases[] = {
        {"[40123]", {40123}}, {"[1, 65535]", {1, 65535}}, {"[]", {8001}},
        {"[0]", {8001}},      {"[65536]", {8001}},        {"[80.5]", {8001}},
        {"[1e300]", {8001}},  {"[\"8002\"]", {8001}},     {"8002", {8001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ports);
        // The case text is pasted in as raw JSON, so "[80.5]" arrives as an array holding a
        // number, and "8002" as a plain number rather than an array.
        std::string settings = std::string(R"({"AndroidConfig": {"listServerPorts": )") + c.ports + "}}";
        ASSERT_TRUE(rt::fs::writeAtomic(
            dir.path() / "install/settings.json",
            std::span(reinterpret_cast<const uint8_t*>(settings.data()), settings.size())));
        Settings::load();
        // The config and Main of the round before are dropped, so that each round starts the game
        // from the newly loaded settings.
        config.reset();
        Main::reset();
        start(QvConfig::ANDROID_KMBO_ID);
        EXPECT_EQ(Config::SERVER_PORT_LIST, c.expected);
    }
}

TEST_F(AndroidConfigTest, TheBackKeyAsksOnceAndACancelLetsTheNextKeyAskAfresh) {
    start(QvConfig::ANDROID_KMBO_ID);
    // Another key must not raise the question.
    stage->injectKey(true, rt::KeyMap::MENU);
    EXPECT_FALSE(AndroidConfig::exitWarn);

    back();
    auto first = AndroidConfig::exitWarn;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->questionText(), LanguageConfig::getMsg(AndroidConfig::EXIT_MESSAGE));
    back();
    // The second key keeps the same dialog, and it is the last child of its parent, so it is drawn
    // on top.
    EXPECT_EQ(AndroidConfig::exitWarn, first);
    ASSERT_TRUE(first->parent());
    EXPECT_EQ(first->parent()->getChildAt(first->parent()->numChildren() - 1), first);

    press("falseBtn");
    EXPECT_FALSE(AndroidConfig::exitWarn);
    EXPECT_FALSE(first->parent());
    back();
    ASSERT_TRUE(AndroidConfig::exitWarn);
    // The test still holds the first dialog, so its address cannot be reused and a different
    // pointer proves a new dialog.
    EXPECT_NE(AndroidConfig::exitWarn, first);
}

TEST_F(AndroidConfigTest, OkQuitsHalfASecondAfterExitingAndAChannelMayKeepTheKey) {
    start(QvConfig::ANDROID_KMBO_ID);
    // When the channel's onKeyboardBack returns true the key is used up, and no question appears.
    platform->takesBack = true;
    back();
    EXPECT_FALSE(AndroidConfig::exitWarn);

    platform->takesBack = false;
    int exiting = 0;
    int quits = 0;
    EventManager::addEventListener(QvConfig::EXITING,
                                   rt::listener([&exiting](const rt::Value&) { ++exiting; }));
    // Quitting is replaced by a counter, so the test process survives it.
    QvConfig::quitApplication = rt::Task::lambda([&quits] { ++quits; });
    back();
    press("trueBtn");
    press("trueBtn");  // the dialog is answered once
    EXPECT_EQ(exiting, 1);
    // Checks both sides of the delay: nothing after 499 ms, the quit at 500 ms. EXITING has
    // already been sent once by then.
    rt::RunLoop::instance().advance(499);
    EXPECT_EQ(quits, 0);
    rt::RunLoop::instance().advance(1);
    EXPECT_EQ(quits, 1);
}

}  // namespace
