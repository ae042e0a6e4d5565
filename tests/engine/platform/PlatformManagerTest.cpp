/*
 * Checks how PlatformManager turns the events of its current adapter into events on the
 * EventManager hub, and how an exit request reaches the adapter's exitGame. The fixture listens on
 * the hub first and then sets a scripted adapter, whose events the tests fire by hand. Hub events
 * are recorded as text in heard, releases are counted in the adapter, and application quits are
 * counted through QvConfig::quitApplication. The delayed quit is reached by advancing the run
 * loop.
 */
#include "engine/platform/PlatformManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/system/QvConfig.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

// The adapter's events as the login flow hears them on the hub, and the
// SDK's release on "exiting".
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An adapter whose SDK events the test raises.
class ScriptedPlatform : public BasePlatform {
public:
    // Gives the tests a public way to the inherited dispatchPlatformEvent.
    void fire(std::string_view type) { dispatchPlatformEvent(type); }
    void init(const rt::Value& info) override { inits.push_back(info["appId"].toString()); }
    void exitGame() override { ++exits; }

    std::vector<std::string> inits;
    int exits = 0;
};

class PlatformManagerTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        // The listeners copy the string_view, not the text, so the names must outlive them; string
        // literals do.
        for (std::string_view type : {PlatformManager::SDK_LOGIN_OVER, PlatformManager::SDK_COLSE,
                                      std::string_view("Init_Error"), std::string_view("exiting")}) {
            EventManager::addEventListener(type, rt::listener([this, type](const rt::Value& v) {
                                               // An entry is the event name, a space and the value,
                                               // such as "exiting true".
                                               heard.push_back(std::string(type) + " " + v.toString());
                                           }));
        }
        // Counts the quit instead of ending the test process.
        QvConfig::quitApplication = rt::listener([this] { ++quits; });
        PlatformManager::setPlatform(adapter);
    }

    std::shared_ptr<ScriptedPlatform> adapter = std::make_shared<ScriptedPlatform>();
    std::vector<std::string> heard;
    int quits = 0;
};

TEST_F(PlatformManagerTest, AdapterEventsBecomeHubEventsOfTheLoginFlow) {
    struct Case {
        std::string_view event;
        std::vector<std::string> hub;
    };
    // Login_Complete and Login_Out arrive as the same hub event and differ in its value, true or
    // false. The two Pay events reach none of the four names listened to.
    const Case cases[] = {
        {PlatformEvent::Init_Error, {"Init_Error true"}},
        {PlatformEvent::Close_SDK, {"PlatformManager_colse_sdk true"}},
        {PlatformEvent::Login_Complete, {"PlatformManager_SDK_LOGIN_OVER true"}},
        {PlatformEvent::Login_Out, {"PlatformManager_SDK_LOGIN_OVER false"}},
        {PlatformEvent::Pay_Complete, {}},
        {PlatformEvent::Pay_Error, {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        adapter->fire(c.event);
        EXPECT_EQ(heard, c.hub) << c.event;
    }
}

TEST_F(PlatformManagerTest, InitPassesTheStartUpObjectAndDropsTheInitCompleteRegistration) {
    // setPlatform in SetUp already made this registration, before init was called.
    EXPECT_TRUE(adapter->hasListeners(PlatformEvent::Init_Complete));
    PlatformManager::init(rt::Value::object({{"appId", 3721}}));
    EXPECT_THAT(adapter->inits, ElementsAre("3721"));
    adapter->fire(PlatformEvent::Init_Complete);
    // The first Init_Complete removes its own registration, while the one for Login_Complete
    // stays.
    EXPECT_FALSE(adapter->hasListeners(PlatformEvent::Init_Complete));
    EXPECT_TRUE(adapter->hasListeners(PlatformEvent::Login_Complete));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PlatformManagerTest, CloseAppExitsAndExitingReleasesTheSdkOncePerRequest) {
    adapter->fire(PlatformEvent::Close_APP);
    EXPECT_THAT(heard, ElementsAre("exiting true"));
    EXPECT_EQ(adapter->exits, 1);
    // exitGame runs at once but the quit follows 500 ms later: nothing at 499, one at 500.
    rt::RunLoop::instance().advance(499);
    EXPECT_EQ(quits, 0);
    rt::RunLoop::instance().advance(1);
    EXPECT_EQ(quits, 1);

    // Setting the same adapter again does not double the release.
    PlatformManager::setPlatform(adapter);
    // The count goes from 1 to 2. A second registration for the same adapter would have made it 3.
    EventManager::dispatchEvent(QvConfig::EXITING, true);
    EXPECT_EQ(adapter->exits, 2);
}

TEST_F(PlatformManagerTest, ANewAdapterReplacesTheOldOnesEvents) {
    auto second = std::make_shared<ScriptedPlatform>();
    PlatformManager::setPlatform(second);
    EXPECT_EQ(PlatformManager::platform, second);
    adapter->fire(PlatformEvent::Login_Complete);
    EXPECT_THAT(heard, IsEmpty());
    second->fire(PlatformEvent::Login_Complete);
    EXPECT_THAT(heard, ElementsAre("PlatformManager_SDK_LOGIN_OVER true"));

    // The release goes to the adapter that is set when "exiting" is dispatched, so the replaced
    // one stays at 0.
    EventManager::dispatchEvent(QvConfig::EXITING, true);
    EXPECT_EQ(adapter->exits, 0);
    EXPECT_EQ(second->exits, 1);
}

TEST_F(PlatformManagerTest, ListenersReceiveThePlatformEvent) {
    std::shared_ptr<PlatformEvent> got;
    adapter->addEventListener(PlatformEvent::Login_Out,
                              rt::listener([&](const rt::Value& v) { got = PlatformEvent::from(v); }));
    adapter->fire(PlatformEvent::Login_Out);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->type(), "Login_Out");
    EXPECT_EQ(got->data(), "");
    EXPECT_FALSE(got->bubbles());
    EXPECT_FALSE(got->cancelable());
    // A value that carries no PlatformEvent yields an empty pointer, so callers must test the
    // result.
    EXPECT_FALSE(PlatformEvent::from(rt::Value(true)));
}

}  // namespace
