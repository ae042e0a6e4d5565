// The UI root: what it builds once the public skins are in, and the content
// both roots put on screen for each entry that comes to the front.
#include "game/view/ui/UiLayer.h"

#include <gtest/gtest.h>

#include "../ViewFixture.h"
#include "game/data/player/PlayerData.h"
#include "game/view/boss/WorldBossFrame.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/tips/TipsLayer.h"

namespace {

using viewtest::FrameA;

// Flattening a root's children into one string lets a single comparison check what is there, what
// is not, and the stacking order.
class UiLayerTest : public viewtest::ViewFixture {
protected:
    // A filled HP bag: an empty one pops its warning up over the world.
    void SetUp() override {
        // This runs more than once in the table test below, which calls TearDown and SetUp by hand
        // for each row, so the bag has to be filled here and not once for the whole suite.
        ViewFixture::SetUp();
        PlayerData::setHpBagValue(100);
    }
    // The UI root's children, bottom to top, by name.
    static std::string uiChildren() {
        std::string out;
        // The separator goes in front of a name only when something was written before it: an
        // empty root gives "", two children give "fixedLayer tipsLayer".
        for (const auto& child : UiLayer::instance->children())
            out += (out.empty() ? "" : " ") + child->name();
        return out;
    }
    // The game root's children, bottom to top.
    static std::string gameChildren() {
        const auto& root = GameLayer::getInstance();
        std::string out;
        for (int i = 0; i < root->numChildren(); ++i) {
            auto child = root->getChildAt(i);
            // The two permanent layers are told apart by identity, so they read as "middle" and
            // "top" whatever name they carry; other children report their own name.
            std::string name = child == root->middleLayer ? "middle"
                               : child == root->topLayer  ? "top"
                                                          : child->name;
            out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }
};

TEST_F(UiLayerTest, PublicSkinsBringUpTheTipsLayerAndTheLoginScreens) {
    int loaded = 0;
    // The listener must be in place before init, which starts the load whose end it counts.
    EventManager::addEventListener(UiLayer::PUBLIC_ASSET_LOADED,
                                   rt::listener([&](const rt::Value&) { ++loaded; }));
    ViewManager::init();
    EXPECT_EQ(ViewManager::ALL_LAYER->getChildAt(0), UiLayer::instance);
    EXPECT_FALSE(ViewManager::ALL_LAYER->mouseEnabled());
    EXPECT_FALSE(UiLayer::instance->tipsLayer);  // the movie answers on a later turn
    // Turns the loop until the loader is idle; the tips layer and the login screens are only there
    // after that.
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(uiChildren(), "tipsLayer");
    EXPECT_FALSE(UiLayer::instance->tipsLayer->mouseEnabled());
    EXPECT_TRUE(UiLayer::instance->mainLogin);
    EXPECT_TRUE(MainLogin::isShow);
    // The dispatch is synchronous: the login screens are gone as soon as it returns, with no turn
    // of the loop in between.
    EventManager::dispatchEvent(MainLogin::LOGIN_OVER, true);
    EXPECT_FALSE(UiLayer::instance->mainLogin);
}

TEST_F(UiLayerTest, AMissingPublicMovieStillBringsUpTheLoginScreens) {
    // The file has to go before initViews, so that the load finds nothing and takes its failure
    // path.
    std::filesystem::remove(dir.path() / "install" / UiLayer::publicAssetUrl());
    initViews();
    EXPECT_EQ(uiChildren(), "tipsLayer");
    EXPECT_TRUE(MainLogin::isShow);
}

TEST_F(UiLayerTest, TheFirstLoadingScreenComesBeforeTheWorldChildren) {
    initViews();
    // Drawing is switched off first so that the last check proves the loading screen switched it
    // on again.
    GameLayer::getInstance()->startOrStopPresent(false);
    ViewManager::open(ViewManager::BIG_PROGRESS);
    // The world was not entered, so neither the fixed layer nor the 3D active layer may have been
    // added to the roots.
    EXPECT_EQ(uiChildren(), "tipsLayer");
    EXPECT_EQ(gameChildren(), "middle top");
    EXPECT_TRUE(GameLayer::getInstance()->isPresenting());
}

// From the world ([2], drawing on, a 960 x 640 stage), each entry brought to
// the front; closing it again brings the world back.
TEST_F(UiLayerTest, EachEntryPutsItsContentOnBothRoots) {
    // One row holds the expected state while its entry is in front. The row with layer 0 goes
    // through openFrame and closeFrame, the others through ViewManager with their number.
    struct Case {
        int layer;  // 0: a frame
        const char* ui;
        const char* game;
        int fixedState;
        bool drawing;
    };
    // Two rows stand out: layer 8 keeps the fixed layer on screen and open above the boss, and the
    // frame is the one entry that stops the drawing.
    const Case cases[] = {
        {3, "fight2D tipsLayer", "fight3D middle top", FixedLayer::CLOSE, true},
        {4, "tipsLayer", "middle top", FixedLayer::CLOSE, true},
        {5, "tipsLayer", "activeLayer3d middle top", FixedLayer::CLOSE, true},
        {6, "worldMap tipsLayer", "middle top", FixedLayer::CLOSE, true},
        {7, "tipsLayer", "middle top", FixedLayer::CLOSE, true},
        {8, "worldBoss fixedLayer tipsLayer", "activeLayer3d middle top", FixedLayer::OPEN, true},
        {0, "activeLayer tipsLayer", "activeLayer3d middle top", FixedLayer::CLOSE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        // Rebuilds the fixture for each row, so no stack or display state carries over. The calls
        // stay paired: the framework's SetUp is undone by the first TearDown, and the last SetUp
        // by the framework's own.
        TearDown();
        SetUp();
        initViews();
        enterWorld();
        // Checks the starting point first, so a bad set-up fails here and is not mistaken for an
        // effect of the entry.
        EXPECT_EQ(uiChildren(), "fixedLayer tipsLayer");
        EXPECT_EQ(gameChildren(), "activeLayer3d middle top");
        if (c.layer)
            ViewManager::open(c.layer);
        else
            openFrame(FrameA::cls());
        EXPECT_EQ(uiChildren(), c.ui);
        EXPECT_EQ(gameChildren(), c.game);
        EXPECT_EQ(UiLayer::instance->fixedLayer->state, c.fixedState);
        EXPECT_EQ(GameLayer::getInstance()->isPresenting(), c.drawing);
        if (c.layer)
            ViewManager::close(c.layer);
        else
            closeFrame();
        // The way back must restore content and order alike. For layer 3 the UI root goes from
        // "fixedLayer tipsLayer" to "fight2D tipsLayer" and back.
        EXPECT_EQ(uiChildren(), "fixedLayer tipsLayer");
        EXPECT_EQ(gameChildren(), "activeLayer3d middle top");
        EXPECT_TRUE(GameLayer::getInstance()->worldScene()->isShow());
        EXPECT_EQ(UiLayer::instance->fixedLayer->state, FixedLayer::OPEN);
        EXPECT_TRUE(GameLayer::getInstance()->isPresenting());
    }
}

TEST_F(UiLayerTest, ClosingTheWorldTakesTheHudOffWithoutStoppingIt) {
    initViews();
    enterWorld();
    ViewManager::close(ViewManager::FIXED_LAYER);
    EXPECT_EQ(uiChildren(), "tipsLayer");
    // Leaving the root and being closed are separate things: the layer is off the screen but its
    // state still reads OPEN, unlike in most rows above, where the state turns to CLOSE.
    EXPECT_EQ(UiLayer::instance->fixedLayer->state, FixedLayer::OPEN);
    EXPECT_FALSE(GameLayer::getInstance()->worldScene()->isShow());
}

TEST_F(UiLayerTest, AFrameOpenedOverTheWorldMapLeavesTheMapAboveIt) {
    initViews();
    enterWorld();
    ViewManager::open(ViewManager::WORLD_MAP);
    openFrame(FrameA::cls());
    // The frame was opened last yet sits at the bottom: the place on the root does not follow the
    // order of opening.
    EXPECT_EQ(uiChildren(), "activeLayer worldMap tipsLayer");
    ViewManager::close(ViewManager::WORLD_MAP);
    // With the map gone the frame is still open, so the fixed layer stays off.
    EXPECT_EQ(uiChildren(), "activeLayer tipsLayer");
}

TEST_F(UiLayerTest, AlignReachesTheFrameHostAndTheShowingPopups) {
    // Set after the fixture's SetUp and before the views are built, so the views see this size
    // from the start.
    StageManager::width = 1280;
    StageManager::height = 720;
    initViews();
    enterWorld();
    PopupLayer::show(FrameA::cls());
    UiLayer::instance->align();
    // Exactly one call: showing the popup must not add an align of its own to the one passed down
    // by the UI root.
    EXPECT_EQ(FrameA::made().at(0)->aligns, 1);
    // No frame is open in the host here, only a popup, and its width must still match the stage.
    EXPECT_EQ(ActiveLayer::instance->width(), 1280);
}

}  // namespace
