// The layer stack: what each open and close does to the stack and the hub,
// the road into the world with its timings, the road back to the login
// screens, the lost connection and the channel SDK's login state.
#include "game/view/ViewManager.h"

#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/server/ServerManager.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/tips/NormalWarn.h"

namespace {

using viewtest::FakePlatform;
using viewtest::FrameA;
using viewtest::FrameB;

// Keeps a text log of the SHOW_LAYER and HIDE_LAYER events, so that a test can compare their order
// as well as the final stack. Opening entry 2 and closing it again logs "show:2" and then
// "hide:2".
class ViewManagerTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        EventManager::addEventListener(ViewManager::SHOW_LAYER, rt::listener([this](const rt::Value& v) {
                                           log.push_back("show:" + name(v));
                                       }));
        EventManager::addEventListener(ViewManager::HIDE_LAYER, rt::listener([this](const rt::Value& v) {
                                           log.push_back("hide:" + name(v));
                                       }));
    }
    // Layer numbers are logged as their text, frames by identity and not by class: "A" is the
    // FrameA the fixture finds, "F" and "G" are the two objects made below. The null test keeps a
    // failed cast from matching a frameOf() that is null too; such a value ends as "?".
    std::string name(const rt::Value& v) const {
        if (!v.isNative()) return v.toString();
        auto frame = std::dynamic_pointer_cast<IChildFrame>(v.sharedNative());
        if (frame && frame == frameOf<FrameA>()) return "A";
        return frame == f ? "F" : frame == g ? "G" : "?";
    }
    std::shared_ptr<IChildFrame> f = std::make_shared<FrameA>(nullptr);
    std::shared_ptr<IChildFrame> g = std::make_shared<FrameB>(nullptr);
    std::vector<std::string> log;
};

// After the first three opens the stack is 3, f, 2. The second open of f moves it without making a
// second entry, and logs one more "show:F".
TEST_F(ViewManagerTest, OpenAndCloseKeepEachEntryOnceWithTheHeadShown) {
    ViewManager::open(2);
    ViewManager::open(f);
    ViewManager::open(3);
    ViewManager::open(f);  // already there: moves to the head
    EXPECT_EQ(ViewManager::list(), stack({f, 3, 2}));
    ViewManager::close(6);  // not in the stack: nothing at all
    ViewManager::close(3);  // not the head: hidden, nothing re-shown
    EXPECT_EQ(ViewManager::list(), stack({f, 2}));
    ViewManager::close(f);
    ViewManager::close(2);
    EXPECT_TRUE(ViewManager::list().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"show:2", "show:F", "show:3", "show:F", "hide:3", "hide:F",
                                             "show:2", "hide:2"}));
}

// While 7 is the head, other entries go to the second place and no show event is sent for them.
TEST_F(ViewManagerTest, EntriesOpenedUnderACartoonWaitBeneathIt) {
    ViewManager::open(2);
    ViewManager::open(7);
    log.clear();
    ViewManager::open(f);
    EXPECT_EQ(ViewManager::list(), stack({7, f, 2}));
    ViewManager::open(f);
    ViewManager::open(7);
    EXPECT_EQ(ViewManager::list(), stack({7, f, 2}));
    ViewManager::open(2);  // moves from the bottom to under the cartoon
    EXPECT_EQ(ViewManager::list(), stack({7, 2, f}));
    EXPECT_TRUE(log.empty());
    // Until now f has had no show event, and it gets none here either: closing 7 shows just the
    // new head, 2.
    ViewManager::close(7);
    EXPECT_EQ(log, (std::vector<std::string>{"hide:7", "show:2"}));
}

TEST_F(ViewManagerTest, ClosingAFightUnderAFrameLeavesTheFrameOnScreen) {
    initViews();
    enterWorld();
    ViewManager::open(3);
    ViewManager::open(f);
    log.clear();
    // The stack is f, 3, 2 here, so 3 is closed from the middle. Since f stays the head, no show
    // event may follow the hide.
    ViewManager::close(3);
    EXPECT_EQ(ViewManager::list(), stack({f, 2}));
    EXPECT_EQ(log, std::vector<std::string>{"hide:3"});
    EXPECT_FALSE(UiLayer::instance->fight2D->parent());
}

// The loading screen stays LOAD_TIME after its background is ready, less the
// wait for the data counted at most BUILDING_LOAD_TIME; the world opens when
// that time is up.
TEST_F(ViewManagerTest, WorldEntryTimedProgressFollowsTheDataWait) {
    struct Case {
        double dataAfter;  // -1: the barrier was complete before the login ended
        double progress;
    };
    // The wait is taken off LOAD_TIME up to the cap: 3000 - 1500 leaves 1500, and 3000 - 2000
    // leaves 1000. A wait of 2500 counts as 2000 and leaves 1000 too. A barrier complete before
    // the login counts as no wait, so -1 and 0 both give 3000.
    for (Case c : {Case{-1, 3000}, Case{0, 3000}, Case{1500, 1500}, Case{2000, 1000}, Case{2500, 1000}}) {
        SCOPED_TRACE(c.dataAfter);
        // Each case needs a new fixture. gtest has called SetUp() before the body and calls
        // TearDown() after it, so starting with TearDown() keeps the two paired through the loop.
        TearDown();
        SetUp();
        initViews();
        int gameIn = 0;
        EventManager::addEventListener(ViewManager::IN_GAME,
                                       rt::listener([&](const rt::Value&) { ++gameIn; }));
        if (c.dataAfter < 0) completeData();
        EventManager::dispatchEvent(MainLogin::LOGIN_OVER, true);
        EXPECT_EQ(ViewManager::list(), stack({4}));
        EXPECT_TRUE(BigProgress::isShow());
        EXPECT_EQ(BigProgress::bgUrl, Config::ASSET_UI_URL + "loading/bg_6.xml");
        auto& loop = rt::RunLoop::instance();
        if (c.dataAfter >= 0) {
            // The cap limits what is counted, not the wait itself: at 2500, beyond the counted
            // 2000, IN_GAME still waits for completeData().
            loop.advance(c.dataAfter);
            EXPECT_EQ(gameIn, 0);
            completeData();
        }
        EXPECT_EQ(gameIn, 1);
        EXPECT_TRUE(ActiveLayer::instance);  // the UI root made its world children
        ASSERT_TRUE(GameLayer::getInstance()->worldScene());
        // Stopping one millisecond short and then adding it pins the exact moment. For a wait of
        // 1500 the loading entry is still there at 1499 and gone at 1500.
        loop.advance(c.progress - 1);
        EXPECT_EQ(ViewManager::list(), stack({4}));
        loop.advance(1);
        EXPECT_EQ(ViewManager::list(), stack({2}));
        EXPECT_FALSE(BigProgress::isShow());
        EXPECT_EQ(UiLayer::instance->fixedLayer->state, FixedLayer::OPEN);
    }
}

TEST_F(ViewManagerTest, WorldWaitsForTheTaskEventScriptsButTheToolbarDoesNot) {
    auto platform = std::make_shared<FakePlatform>();
    PlatformManager::platform = platform;
    initViews();
    // Two scripts count as still loading, so the full LOAD_TIME passes and entry 4 stays in the
    // stack. The toolbar has been asked for by then, which shows that it does not wait for the
    // scripts.
    BaseTaskEventPool::loadingNum = 2;
    completeData();
    EventManager::dispatchEvent(MainLogin::LOGIN_OVER, true);
    rt::RunLoop::instance().advance(Config::LOAD_TIME);
    EXPECT_EQ(ViewManager::list(), stack({4}));
    EXPECT_EQ(platform->toolBars, std::vector<bool>{true});
    BaseTaskEventPool::loadingNum = 0;
    EventManager::dispatchEvent(BaseTaskEventPool::LOAD_OVER, true);
    EXPECT_EQ(ViewManager::list(), stack({2}));
    EventManager::dispatchEvent(BaseTaskEventPool::LOAD_OVER, true);  // heard once
    EXPECT_EQ(platform->toolBars, std::vector<bool>{true});
}

TEST_F(ViewManagerTest, ReturnToTheLoginScreensTearsTheGameDown) {
    auto platform = std::make_shared<FakePlatform>();
    PlatformManager::platform = platform;
    initViews();
    ViewManager::showMainLogin();  // the login screens are up: nothing at all
    EXPECT_EQ(platform->logouts, 0);

    enterWorld();
    EXPECT_FALSE(MainLogin::isShow);
    EXPECT_FALSE(UiLayer::instance->mainLogin);
    openFrame(FrameA::cls());
    // The stack is now 3, A, 2. Closing it from the head would log a "show:A" and a "show:2" on
    // the way, which the expected log below rules out.
    ViewManager::open(3);
    PopupLayer::show(FrameB::cls());
    // Two requests, because the indicator is counted: if the return released just one of them, the
    // count checked below would be 2 and not 1.
    SmallLoading::show();
    SmallLoading::show();
    LoginData::isCanLogin = true;
    log.clear();

    ViewManager::showMainLogin();
    EXPECT_TRUE(ViewManager::list().empty());
    // Bottom first: no entry comes to the front on the way down.
    EXPECT_EQ(log, (std::vector<std::string>{"hide:2", "hide:A", "hide:3"}));
    EXPECT_FALSE(ActiveLayer::childFrame);
    // The layer is detached but not destroyed: instance must still be valid here, and the second
    // world entry takes it up again.
    EXPECT_FALSE(ActiveLayer::instance->parent());
    EXPECT_FALSE(PopupLayer::isShowing(FrameB::cls()));
    // The game's busy indicators are gone; the one left is the new login
    // screens' wait for the list server.
    EXPECT_EQ(SmallLoading::count(), 1);
    EXPECT_EQ(platform->logouts, 1);
    EXPECT_FALSE(LoginData::isCanLogin);
    EXPECT_TRUE(MainLogin::isShow);
    EXPECT_TRUE(UiLayer::instance->mainLogin);

    // The next world entry reuses the children the first one made.
    auto host = ActiveLayer::instance;
    enterWorld();
    EXPECT_EQ(ActiveLayer::instance, host);
    EXPECT_EQ(ViewManager::list(), stack({2}));
}

TEST_F(ViewManagerTest, ReturnDuringWorldEntryDropsThePendingEntry) {
    initViews();
    completeData();
    EventManager::dispatchEvent(MainLogin::LOGIN_OVER, true);
    rt::RunLoop::instance().advance(1000);
    ViewManager::showMainLogin();
    EXPECT_TRUE(ViewManager::list().empty());
    // 1000 ms of the loading time have passed, so a further LOAD_TIME goes well beyond its end. A
    // timer left running would put 2 into the empty stack here.
    rt::RunLoop::instance().advance(Config::LOAD_TIME);
    EXPECT_TRUE(ViewManager::list().empty());
    EXPECT_TRUE(MainLogin::isShow);
}

// The lost-connection warning: a dialog of its own on the top container.
std::shared_ptr<NormalWarn> networkWarning() {
    for (int i = 0; i < ViewManager::ALL_LAYER->numChildren(); ++i) {
        auto warn = std::dynamic_pointer_cast<NormalWarn>(ViewManager::ALL_LAYER->getChildAt(i));
        // The type is not enough, because a question such as "Buy it?" is a NormalWarn as well.
        // The warning is told apart by its text, message 1209.
        if (warn && warn->questionText() == LanguageConfig::getMsg(1209)) return warn;
    }
    return nullptr;
}

TEST_F(ViewManagerTest, LostConnectionWarnsUntilTheLinkIsBack) {
    initViews();
    SmallLoading::show();
    // With the login screens' own wait for the list server.
    const int before = SmallLoading::count();
    EventManager::dispatchEvent(ServerManager::SOCKET_ERROR, true);
    auto warn = networkWarning();
    ASSERT_TRUE(warn);
    // With neither button on it, the warning cannot be answered by a click; it goes when the
    // connection is reported back.
    EXPECT_FALSE(warn->hasButton(warn->trueBtn));
    EXPECT_FALSE(warn->hasButton(warn->falseBtn));
    EXPECT_EQ(SmallLoading::count(), before - 1);
    EventManager::dispatchEvent(ServerManager::SOCKET_ERROR,
                                true);  // its own reaction, busy indicator now off
    EXPECT_EQ(networkWarning(), warn) << "one warning for both errors";
    EventManager::dispatchEvent(ServerManager::SOCKET_SUCCESS, true);
    EXPECT_FALSE(networkWarning());
    EXPECT_EQ(SmallLoading::count(), before);  // as before the first error
    EXPECT_EQ(SmallLoading::alpha(), 0.5);
    EXPECT_TRUE(SmallLoading::hasSpinner());
    EventManager::dispatchEvent(ServerManager::SOCKET_SUCCESS, true);  // both reactions are gone
    EXPECT_EQ(SmallLoading::count(), before);
}

TEST_F(ViewManagerTest, LostConnectionLeavesTheQuestionUpAndItsCallback) {
    initViews();
    int answers = 0;
    NormalWarn::show("Buy it?", [&answers](bool ok, std::optional<bool>) {
        EXPECT_FALSE(ok);
        ++answers;
    });
    EventManager::dispatchEvent(ServerManager::SOCKET_ERROR, true);
    EXPECT_TRUE(networkWarning()) << "the warning appears beside the question";
    EXPECT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), "Buy it?");

    EventManager::dispatchEvent(ServerManager::SOCKET_SUCCESS, true);
    EXPECT_FALSE(networkWarning());
    EXPECT_TRUE(NormalWarn::isShowing()) << "the question stays";
    EXPECT_EQ(NormalWarn::text(), "Buy it?");
    EXPECT_EQ(answers, 0);

    // The first click answers with false and closes the question. The second finds none, so the
    // callback runs once and answers stays 1.
    NormalWarn::clickFalseBtn();
    NormalWarn::clickFalseBtn();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(NormalWarn::isShowing());
}

TEST_F(ViewManagerTest, ChannelLoginGoesToTheListServerOnce) {
    auto platform = std::make_shared<FakePlatform>();
    platform->setSession("chan-42", "session");
    PlatformManager::platform = platform;
    initViews();

    LoginData::isCanLogin = true;
    EventManager::dispatchEvent(PlatformManager::SDK_LOGIN_OVER, true);
    EXPECT_TRUE(ViewManager::isLoging);
    EXPECT_EQ(LoginData::name, "chan-42");
    // The name serves as a marker: it is emptied after a login was sent, so a second one would
    // show by filling it again. While isLoging is set, a repeated SDK_LOGIN_OVER leaves it empty.
    LoginData::name.clear();
    EventManager::dispatchEvent(PlatformManager::SDK_LOGIN_OVER, true);
    EXPECT_EQ(LoginData::name, "");
    EventManager::dispatchEvent(LoginData::SHOW_SERVER_LIST, true);
    EXPECT_FALSE(ViewManager::isLoging);

    // Before the list server's notice the login waits for it.
    LoginData::isCanLogin = false;
    EventManager::dispatchEvent(PlatformManager::SDK_LOGIN_OVER, true);
    EXPECT_EQ(LoginData::name, "");
    // The held login goes out with this notice and is used up by it, so the same notice sent again
    // finds nothing to send.
    EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
    EXPECT_EQ(LoginData::name, "chan-42");
    LoginData::name.clear();
    EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
    EXPECT_EQ(LoginData::name, "");
}

// setSession() is not called, so the platform has no account to pass on. The name stays empty, yet
// isLoging is set and holds until LOGIN_OVER clears it.
TEST_F(ViewManagerTest, ChannelLoginWithoutASessionSendsNothing) {
    auto platform = std::make_shared<FakePlatform>();
    PlatformManager::platform = platform;
    initViews();
    LoginData::isCanLogin = true;
    EventManager::dispatchEvent(PlatformManager::SDK_LOGIN_OVER, true);
    EXPECT_EQ(LoginData::name, "");
    EXPECT_TRUE(ViewManager::isLoging);
    EventManager::dispatchEvent(MainLogin::LOGIN_OVER, true);
    EXPECT_FALSE(ViewManager::isLoging);
}

TEST_F(ViewManagerTest, ChannelLogoutReturnsToTheLoginScreens) {
    auto platform = std::make_shared<FakePlatform>();
    PlatformManager::platform = platform;
    initViews();
    enterWorld();
    // One event carries both directions: true for a login, false for a logout. A logout hides the
    // toolbar as well as leaving the world.
    EventManager::dispatchEvent(PlatformManager::SDK_LOGIN_OVER, false);
    EXPECT_EQ(platform->toolBars.back(), false);
    EXPECT_EQ(platform->logouts, 1);
    EXPECT_TRUE(ViewManager::list().empty());
    EXPECT_TRUE(MainLogin::isShow);
    EventManager::dispatchEvent(PlatformManager::SDK_LOGIN_OVER, false);  // already there
    EXPECT_EQ(platform->logouts, 1);
}

}  // namespace
