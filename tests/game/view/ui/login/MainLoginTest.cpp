// The login screens' controller on the real login skins: which panel the
// road's answers and the player's taps bring up, and the start animation
// that the road's answers wait for.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiClasses.h"
#include "game/data/login/ServerVO.h"
#include "game/view/ui/login/BeginLogin.h"
#include "game/view/ui/login/LoginFrame.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/login/ServerPost.h"
#include "runtime/display/MovieClip.h"

namespace {

// Each test drives one MainLogin under a host sprite on a stage of its own. No server runs: the
// tests dispatch the list server's and the game login's events themselves and send taps straight
// to the controller's Touch.
class MainLoginTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The skin file is written before the controller is constructed, because construction
        // starts the load that is waited for below.
        auto skins = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/login.skn");
        ASSERT_TRUE(skins.ok());
        writeSkin(UiLayer::publicAssetUrl(), std::string(skins.value().begin(), skins.value().end()));
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        UiClasses::registerAll();
        Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
        host = std::make_shared<rt::Sprite>();
        stage->addChild(host);
        // Reset here and not just in the declaration, because one test runs SetUp again for each
        // of its cases on the same fixture object.
        overs = 0;
        EventManager::addEventListener(MainLogin::LOGIN_OVER,
                                       rt::listener([this](const rt::Value&) { ++overs; }));
        login = std::make_shared<MainLogin>(host);
        // The skin arrives through the run loop, so login->skin can be used once the loader is
        // idle. The wait's own result is dropped; the assertion after it catches a load that
        // brought no skin.
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        ASSERT_TRUE(login->skin);
    }
    // The controller is released first, while the stage and managers that the base fixture takes
    // down are still in place.
    void TearDown() override {
        login.reset();
        ViewFixture::TearDown();
    }
    // Dispatches the click with the part as its payload, so no hit test takes place and a hidden
    // button would be tapped as well. A failed ASSERT leaves this helper but not the test that
    // called it.
    void tap(std::string_view name) {
        auto part = find(*login->skin, name);
        ASSERT_TRUE(part) << name;
        login->touch->dispatchEvent(Touch::CLICK, rt::Value(std::static_pointer_cast<rt::Object>(part)));
    }
    // Depth-first search by instance name, without the container passed in. A child is compared
    // before its own children, but its whole subtree comes before its next sibling: for children A
    // (holding X) and X, the X inside A is returned. Gives null when nothing matches.
    static std::shared_ptr<rt::DisplayObject> find(const rt::DisplayObjectContainer& in,
                                                   std::string_view name) {
        for (int i = 0; i < in.numChildren(); ++i) {
            auto child = in.getChildAt(i);
            if (child->name() == name) return child;
            if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
                if (auto found = find(*box, name)) return found;
        }
        return nullptr;
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // A current server of any id is what lets the start button go past the maintenance toast; the
    // 7 is not checked by these tests.
    void withServer() {
        auto server = std::make_shared<ServerVO>();
        server->serverId = 7;
        LoginData::currentServer = server;
    }
    // Runs two frames more than the start animation holds, so a clip of 20 frames gets 22 and its
    // end handling has run. Without a clip two frames are enough.
    void cleaveToEnd() { frames(login->cleaveMc ? login->cleaveMc->totalFrames() + 2 : 2); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> host;
    std::shared_ptr<MainLogin> login;
    int overs = 0;
};

// Before the list server answers, one busy indicator is up and the start block is hidden. The
// event with true takes the indicator away and puts the notice into the login skin.
TEST_F(MainLoginTest, TheSkinComesUpConnectingAndTheNoticeFollowsTheListServer) {
    EXPECT_TRUE(MainLogin::isShow);
    EXPECT_EQ(login->skin->parent(), host.get());
    EXPECT_FALSE(login->beginLogin->skin->visible()) << "the start block waits for the account";
    EXPECT_EQ(SmallLoading::count(), 1);
    auto vTxt = login->skin->getChild<rt::TextField>("vTxt");
    ASSERT_TRUE(vTxt);
    EXPECT_NE(vTxt->text().find(Config::SHOW_VERSION), std::string::npos);

    EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
    frames(2);
    EXPECT_FALSE(SmallLoading::isShow());
    ASSERT_TRUE(login->serverPost);
    EXPECT_EQ(login->serverPost->skin->parent(), login->skin.get());
}

TEST_F(MainLoginTest, WithoutACurrentServerEveryButtonButTheForumOnlyToasts) {
    EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
    frames(2);
    for (std::string_view button : {"fastBtn", "goLoginBtn", "logoutBtn"}) {
        // All three buttons expect the same text, so the toasts are cleared each round. Otherwise
        // a button that did nothing would pass on the toast of the one before.
        Message::reset();
        Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
        tap(button);
        EXPECT_EQ(lastToast(), logintest::msg(MainLogin::MAINTAIN_MSG)) << button;
        EXPECT_FALSE(SmallLoading::isShow()) << button;
        EXPECT_FALSE(login->isCleaveing) << button;
        EXPECT_FALSE(login->loginFrame) << button;
    }
}

// Answers that arrive while the start animation plays are held until it ends, and then one of them
// decides the outcome. With all three, the completed login wins: LOGIN_OVER fires once and neither
// role screen is made. Without it, the create answer beats the select answer, and the select
// answer alone opens the select screen.
TEST_F(MainLoginTest, RoadAnswersWaitForTheStartAnimationAndTheStrongestWins) {
    // The answers are dispatched in the order listed; overs, created and selected are what is
    // expected once the animation has ended.
    struct Case {
        std::vector<std::string_view> answers;
        int overs;
        bool created, selected;
    };
    const Case cases[] = {
        {{LoginData::SELECT_ROLE_START_EVENT, LoginData::START_CREATE_EVENT, LoginData::LOGIN_COMPLETE},
         1,
         false,
         false},
        {{LoginData::SELECT_ROLE_START_EVENT, LoginData::START_CREATE_EVENT}, 0, true, false},
        {{LoginData::SELECT_ROLE_START_EVENT}, 0, false, true},
    };
    for (const Case& c : cases) {
        // Each case leaves the login skin off the stage, so the next needs a fresh controller. The
        // test framework has already run SetUp and will run TearDown after the body, so calling
        // them in this order keeps the pairs matched.
        TearDown();
        SetUp();
        withServer();
        EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
        frames(2);
        tap("fastBtn");
        ASSERT_TRUE(login->isCleaveing);
        EXPECT_TRUE(SmallLoading::isShow());
        for (std::string_view answer : c.answers)
            EventManager::dispatchEvent(answer,
                                        answer == LoginData::LOGIN_COMPLETE ? rt::Value() : rt::Value(true));
        // These checks have to come before cleaveToEnd(), as they show that the answers were held
        // back and not acted on at once.
        EXPECT_TRUE(MainLogin::isShow) << "nothing before the animation ends";
        EXPECT_EQ(overs, 0);
        cleaveToEnd();
        EXPECT_FALSE(login->isCleaveing);
        EXPECT_FALSE(MainLogin::isShow);
        EXPECT_EQ(overs, c.overs);
        EXPECT_EQ(login->createFrame != nullptr, c.created);
        EXPECT_EQ(login->selectFrame != nullptr, c.selected);
        EXPECT_FALSE(login->skin->parent());
    }
}

// The refusal comes after the animation has ended. Its text is toasted as received and the busy
// indicator goes, while the login screen stays up.
TEST_F(MainLoginTest, ARefusedGameLoginToastsAndLeavesTheStartButtonHidden) {
    withServer();
    EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
    frames(2);
    tap("fastBtn");
    cleaveToEnd();
    EventManager::dispatchEvent(LoginData::LOGIN_BACK, std::string("refused"));
    frames(2);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(lastToast(), "refused");
    EXPECT_FALSE(login->beginLogin->skin->getChildByName("fastBtn")->visible());
    EXPECT_TRUE(MainLogin::isShow);
}

TEST_F(MainLoginTest, BackFromARoleScreenShowsTheStartBlockAtOnce) {
    withServer();
    LoginData::name = "demo";
    EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
    frames(2);
    // The start button was not tapped, so no animation is running and the answer hides the login
    // screen at once, unlike in the cases above that wait for it.
    EventManager::dispatchEvent(LoginData::SELECT_ROLE_START_EVENT, true);
    EXPECT_FALSE(MainLogin::isShow);
    EventManager::dispatchEvent("back_select_roles_frame", true);
    EXPECT_TRUE(MainLogin::isShow);
    EXPECT_EQ(login->skin->parent(), host.get());
    EXPECT_TRUE(login->beginLogin->skin->visible());
    EXPECT_TRUE(login->beginLogin->skin->getChildByName("fastBtn")->visible());
    EXPECT_EQ(login->serverPost->skin->parent(), login->skin.get()) << "the first notice only";
}

// The notice is closed, shown again and closed once more, then the channel window reports its
// closing with nobody signed in. The notice is still away after 100 and back after 250 in all, so
// its return is delayed.
TEST_F(MainLoginTest, AChannelWindowClosedWithoutLoginBringsTheNoticeBackLater) {
    auto platform = std::make_shared<viewtest::FakePlatform>();
    PlatformManager::platform = platform;
    EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
    frames(2);
    login->serverPost->hide();
    login->showServerPost();  // the notice's OK runs the channel login
    login->serverPost->hide();
    login->sdkClose();
    rt::RunLoop::instance().advance(100);
    EXPECT_FALSE(login->serverPost->skin->parent());
    rt::RunLoop::instance().advance(150);
    EXPECT_EQ(login->serverPost->skin->parent(), login->skin.get());
}

TEST_F(MainLoginTest, AChannelThatSignedInGoesOnToTheStartBlockWithoutTheNoticeAgain) {
    // Deriving from the fake platform gives access to its login flag, so the test can sign in
    // without a channel window.
    struct SignedIn : viewtest::FakePlatform {
        void signIn() { _isLogined = true; }
    };
    auto platform = std::make_shared<SignedIn>();
    PlatformManager::platform = platform;
    EventManager::dispatchEvent(LoginData::CONNECT_TO_LIST_SERVER, true);
    frames(2);
    login->serverPost->hide();
    login->showServerPost();  // the notice's OK runs the channel login
    login->serverPost->hide();
    // The sign-in has to precede sdkClose(): apart from this call the steps are those of the test
    // before, where the notice comes back.
    platform->signIn();
    login->sdkClose();
    // 300 is longer than the 250 after which the other test sees the notice again, so its absence
    // here means it is not coming and is not merely late.
    rt::RunLoop::instance().advance(300);
    EXPECT_FALSE(login->serverPost->skin->parent());
    EXPECT_TRUE(login->beginLogin->skin->visible());
}

}  // namespace
