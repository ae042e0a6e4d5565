// The big loading screen on the real layer stack, texture cache (recording
// GPU context, files from memory) and skin loader: what showing and hiding
// switch, the background and logo, the timed progress, the tips and the
// cover over a texture reload.
#include "game/view/ui/progress/BigProgress.h"

#include <gtest/gtest.h>

#include "../../ViewFixture.h"
#include "engine/gpu/SpriteTestSupport.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/GcManager.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/UiHelpTable.h"
#include "runtime/codec/Json.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The geometry here fixes the numbers the tests expect. The bar starts at x 4 and is 592 wide, so
// its right end is 596, which is where the marker jdt sits. Changing one of these means changing
// the expected positions in the progress test. The child names are the keys the tests look the
// parts up by.
constexpr const char* COVER_SKIN = R"(<skins>
<sprite class="asset.ui.cover.Progress">
  <shape name="track"><rect width="600" height="24" fill="#0F141C"/></shape>
  <shape name="bar" x="4" y="4"><rect width="592" height="16" fill="#FFE08A"/></shape>
  <clip name="jdt" x="596" y="-4" totalFrames="4"><shape><rect width="8" height="8" fill="#FFFFFF"/></shape></clip>
  <text name="loadInfoTxt" y="-34" width="600" height="28">checking</text>
  <text name="txt" y="28" width="600" height="24">0%</text>
  <text name="tipsTxt" y="60" width="600" height="24"/>
</sprite>
</skins>
)";

// BigProgress, the texture cache, the load manager and the player flag are static state shared by
// all tests in the process. The fixture therefore sets them up anew for each test and resets them
// after it. Tests that need the panel call initReady themselves, so that one can break the skin
// first.
class BigProgressTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        PlayerData::changeFlag(0);
        gpu_test::Files::all().clear();
        // Loads are served from gpu_test::Files, so a test can both supply the bytes through
        // putAtlas and look at which loads were made.
        LoadManager::setLoadClass([] { return std::make_shared<gpu_test::MemoryLoad>(); },
                                  [] { return nullptr; });
        context = rt::gpu::RecordingContext3D::create();
        DisplayObject3D::create3d(context, 960, 640, 960, 640, 300);
        context->createContext();
        putAtlas(BigProgress::standardBgUrl());
        putAtlas(LOGO);
        putAtlas(OTHER_BG);
        writeSkin(BigProgress::coverUrl(), COVER_SKIN);
        // Both listeners write into one list, so a test can check the order of the two events as
        // well as that neither came twice.
        EventManager::addEventListener(BigProgress::SHOW_BIGPROGRESS,
                                       rt::listener([this](const rt::Value&) { events.push_back("show"); }));
        EventManager::addEventListener(BigProgress::HIDE_BIGPROGRESS,
                                       rt::listener([this](const rt::Value&) { events.push_back("hide"); }));
        GcManager::collector = rt::listener([this] { ++collections; });
    }
    void TearDown() override {
        // The collector captures this fixture, so it is dropped before anything else is torn down
        // and can't be called on a dead object.
        GcManager::collector = {};
        BigProgress::reset();
        PopupLayer::reset();
        UiHelpTable::reset();
        TextureManager::reset();
        DisplayObject3D::resetRenderer();
        LoadManager::reset();
        PlayerData::changeFlag(0);
        ViewFixture::TearDown();
    }
    // Each atlas of one 16 x 16 frame, its image beside it.
    static void putAtlas(const std::string& url) {
        // The last four characters are taken off as the extension, so the url must end in a dot
        // and three letters. For asset/ui/loading/bg_2.xml the image is stored as
        // asset/ui/loading/bg_2.png, and the atlas names it by its last part, bg_2.png.
        const std::string image = url.substr(0, url.size() - 4) + ".png";
        gpu_test::Files::put(image, gpu_test::png(16, 16));
        gpu_test::Files::put(url, gpu_test::atlas(image.substr(image.rfind('/') + 1), {{0, 0, 16, 16}}));
    }
    // The panel is built from a skin loaded asynchronously, so the loop has to run until initOver
    // before skin() can be used. The ASSERT needs a function returning void, and it leaves this
    // helper, not the test that called it.
    void initReady() {
        BigProgress::init(ViewManager::ALL_LAYER);
        rt::RunLoop::instance().runUntil([] { return BigProgress::initOver; });
        ASSERT_TRUE(BigProgress::skin());
    }
    // Display frames enough for a texture to be fetched, decoded and shown.
    static void frames(int n = 6) { rt::RunLoop::instance().runFrames(n); }
    // Time in milliseconds, for what runs on a timer: the tips, the timed progress and the reload
    // cover. Loading is waited for in frames instead.
    static void advance(double ms) { rt::RunLoop::instance().advance(ms); }
    static void setTips(std::string_view body) { UiHelpTable::onTable(rt::Json::parse(body).value()); }

    static std::shared_ptr<rt::TextField> field(std::string_view name) {
        return BigProgress::skin()->getChild<rt::TextField>(name);
    }
    static std::string text(std::string_view name) { return field(name)->text(); }
    static std::shared_ptr<rt::MovieClip> jdt() {
        return BigProgress::skin()->getChild<rt::MovieClip>("jdt");
    }
    // The background and logo are 3D sprites mounted on this layer, while the panel with the bar
    // lives in the 2D display list under the parent given to init. The tests check the two
    // separately.
    static const std::shared_ptr<Sprite3D>& top() { return GameLayer::getInstance()->topLayer; }
    static bool onTop(const std::shared_ptr<Sprite3D>& sprite) { return sprite->parent() == top().get(); }

    static inline const std::string LOGO = "asset/ui/loading/smollLogo.xml";
    // A second background with its own url, so that a change of background shows in fullUrl.
    static inline const std::string OTHER_BG = "asset/ui/loading/bg_2.xml";

    // Kept beyond SetUp so that a test can count the GPU objects still alive through liveNames.
    std::shared_ptr<rt::gpu::RecordingContext3D> context;
    std::vector<std::string> events;
    int collections = 0;
};

TEST_F(BigProgressTest, InitBuildsThePanelOnceAndLaterCallsOnlyMoveItsParent) {
    int announced = 0;
    EventManager::addEventListener(BigProgress::INIT_OVER_EVENT,
                                   rt::listener([&](const rt::Value&) { ++announced; }));
    initReady();
    auto skin = BigProgress::skin();
    auto tips = std::make_shared<rt::Sprite>();
    // The new parent already has one child, so the index 1 checked below proves that the panel was
    // added over it; in an empty parent the index would be 0 either way.
    tips->addChild(std::make_shared<rt::Sprite>());
    BigProgress::init(tips);
    // If the second init had started a load, it would be finished here, and a second announcement
    // or a replaced panel would show in the next two checks.
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(BigProgress::skin(), skin);

    // Half the width is cut to a whole number before the subtraction, and the shift halves the
    // rest. A panel 604 wide would get (960 - 302) >> 1 = 329.
    EXPECT_EQ(skin->x(), (960 - int(skin->width() / 2)) >> 1);
    EXPECT_EQ(skin->y(), 512);
    EXPECT_FALSE(jdt()->isPlaying());
    for (const char* name : {"loadInfoTxt", "tipsTxt"}) {
        EXPECT_EQ(field(name)->autoSize(), rt::TextFieldAutoSize::Center) << name;
        EXPECT_FALSE(field(name)->mouseEnabled()) << name;
    }

    // The panel is put into its parent by show, so the parent from the later init can be seen
    // after this call.
    BigProgress::show(0, BigProgress::standardBgUrl());
    EXPECT_EQ(skin->parent(), tips.get());
    EXPECT_EQ(tips->getChildIndex(skin.get()), 1);  // on top
    EXPECT_FALSE(ViewManager::ALL_LAYER->contains(skin.get()));
}

// The bar doesn't shrink but slides left by the missing share of its 592 pixels, cut to whole
// pixels. For 0.456 that is 592 * -0.544 = -322.048, cut to -322, so the bar stands at -318 and
// the marker at 274. The percentage is cut too, not rounded: 45.6 gives 45%. Values outside 0 to 1
// count as the nearer end.
TEST_F(BigProgressTest, ProgressIsClampedAndShownInWholePercent) {
    initReady();
    auto bar = BigProgress::skin()->getChildByName("bar");
    struct Case {
        double value;
        const char* percent;
        double barX;
    };
    for (Case c : {Case{1.7, "100%", 4}, Case{-0.2, "0%", 4 - 592},
                   Case{0.456, "45%", 4 + std::trunc(592 * -0.544)}}) {
        SCOPED_TRACE(c.value);
        BigProgress::setProgress(c.value, "unpacking");
        EXPECT_EQ(text("txt"), c.percent);
        EXPECT_EQ(text("loadInfoTxt"), "unpacking");
        EXPECT_EQ(bar->x(), c.barX);
        EXPECT_EQ(jdt()->x(), c.barX + 592);  // the marker keeps its place at the bar's end
    }
    // Progress set without a text clears the line, whereas setTxt changes the line and leaves the
    // percentage alone.
    BigProgress::setProgress(0.5);
    EXPECT_EQ(text("loadInfoTxt"), "");
    BigProgress::setTxt("joining parts");
    EXPECT_EQ(text("loadInfoTxt"), "joining parts");
    EXPECT_EQ(text("txt"), "50%");
}

TEST_F(BigProgressTest, ShowCoversTheGameAndHideGivesItBack) {
    initReady();
    // The instance is made by hand so there is a popup layer whose visibility show and hide can
    // switch. TearDown resets it.
    PopupLayer::instance = std::make_shared<PopupLayer>();
    setTips(R"([[1,3,"","the only tip"]])");
    // With the fixed layer open beforehand, the list shows that the loading screen goes in front
    // of what is there, as {4, 2}, and that hide takes out its own entry and leaves {2}.
    ViewManager::open(ViewManager::FIXED_LAYER);
    int ready = 0;
    BigProgress::show(0.25, BigProgress::standardBgUrl(), LOGO, rt::listener([&] { ++ready; }));

    EXPECT_TRUE(BigProgress::isShow());
    EXPECT_EQ(ViewManager::list(), stack({4, 2}));
    EXPECT_EQ(PlayerData::flag(), 3);
    EXPECT_FALSE(TextureManager::isAsync);
    EXPECT_FALSE(PopupLayer::instance->visible());
    EXPECT_EQ(events, std::vector<std::string>{"show"});
    EXPECT_EQ(BigProgress::skin()->parent(), ViewManager::ALL_LAYER.get());
    EXPECT_TRUE(jdt()->isPlaying());
    EXPECT_EQ(text("txt"), "25%");
    EXPECT_EQ(text("tipsTxt"), "the only tip");
    const auto& bg = BigProgress::bg();
    EXPECT_TRUE(onTop(bg));
    // The scale is set before any frame has run, so it comes from the fixed width 1024 and not
    // from the image, which is 16 x 16 here: 960 / 1024 = 0.9375.
    EXPECT_DOUBLE_EQ(bg->scaleX, 960.0 / 1024);
    EXPECT_DOUBLE_EQ(bg->scaleY, 1.0);
    EXPECT_EQ(ready, 0);  // the background is still loading

    frames();
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(bg->getTextureData());
    // The logo is mounted once the background is ready, and its own texture needs another round of
    // frames after that. Its arrival must not run the callback again, hence ready is still 1
    // further down.
    const auto& logo = BigProgress::small();
    EXPECT_TRUE(onTop(logo));
    frames();
    ASSERT_TRUE(logo->getTextureData());
    EXPECT_EQ(logo->x, 480);
    EXPECT_EQ(logo->y, 80);
    EXPECT_EQ(ready, 1);

    // The level decides about the collector: 1 runs it once, while the timed test below hides at
    // level 0 and finds no collection.
    BigProgress::hide(1);
    EXPECT_FALSE(BigProgress::isShow());
    EXPECT_FALSE(BigProgress::skin()->parent());
    EXPECT_FALSE(jdt()->isPlaying());
    EXPECT_FALSE(bg->parent());
    EXPECT_FALSE(logo->parent());
    EXPECT_EQ(ViewManager::list(), stack({2}));
    EXPECT_EQ(collections, 1);
    EXPECT_TRUE(PopupLayer::instance->visible());
    EXPECT_EQ(PlayerData::flag(), 0);
    EXPECT_TRUE(TextureManager::isAsync);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(BigProgressTest, HiddenTheImagesLeaveTheGpuAndTheNextShowHasThemUpInsideItsCall) {
    initReady();
    // The baseline is taken after init and before the first show. Coming back to exactly this
    // number after hide proves that both textures left nothing on the GPU.
    const size_t before = context->liveNames();
    int ready = 0;
    BigProgress::show(0, BigProgress::standardBgUrl(), LOGO, rt::listener([&] { ++ready; }));
    frames(12);
    ASSERT_TRUE(BigProgress::small()->getTextureData());
    // Without this check the equality after hide would also hold if nothing had ever been
    // uploaded.
    ASSERT_GT(context->liveNames(), before);

    BigProgress::hide();
    EXPECT_FALSE(BigProgress::bg()->getTextureData());
    EXPECT_FALSE(BigProgress::small()->getTextureData());
    EXPECT_EQ(TextureManager::poolSize(), 0u);
    EXPECT_EQ(context->liveNames(), before);

    // The record of the first show's loads is emptied, so whatever is in it at the end was fetched
    // by the second show.
    gpu_test::Files::loads().clear();
    BigProgress::show(0, BigProgress::standardBgUrl(), LOGO, rt::listener([&] { ++ready; }));
    // No frame has run since show was called, so the callback and both textures must have come
    // inside the call itself. Adding a frames() before these checks would take away their point.
    EXPECT_EQ(ready, 2);
    for (const auto& sprite : {BigProgress::bg(), BigProgress::small()}) {
        EXPECT_TRUE(onTop(sprite));
        ASSERT_TRUE(sprite->getTextureData());
        EXPECT_TRUE(sprite->getTextureData()->canUse());
    }
    EXPECT_EQ(BigProgress::bg()->getTextureData()->fullUrl(), BigProgress::standardBgUrl());
    EXPECT_EQ(BigProgress::small()->x, 480);
    EXPECT_EQ(BigProgress::small()->y, 80);
    EXPECT_TRUE(gpu_test::Files::loads().empty()) << "nothing is fetched again";
}

// The second and third show come at 2500 ms and restart the five seconds of the tips, so the next
// change is due at 7500. A timer left from the first show would fire at 5000 and overwrite the
// marker text. The second callback is replaced by the third before its background is ready, so it
// is never run.
TEST_F(BigProgressTest, ShowingAgainKeepsOneLayerOneTipTimerAndTheNewestCallback) {
    initReady();
    // With a single tip in the table, the text after a rotation is certain whatever way the tip is
    // picked.
    setTips(R"([[1,3,"","a tip"]])");
    std::vector<std::string> ready;
    BigProgress::show(0, BigProgress::standardBgUrl(), {}, rt::listener([&] { ready.push_back("first"); }));
    advance(2500);  // frames in between: the background is up and its callback ran
    BigProgress::show(0, OTHER_BG, {}, rt::listener([&] { ready.push_back("second"); }));
    BigProgress::show(0, OTHER_BG, {}, rt::listener([&] { ready.push_back("third"); }));
    EXPECT_EQ(ViewManager::list(), stack({4}));
    field("tipsTxt")->setText("marked");
    advance(4999);  // past the first show's five seconds
    EXPECT_EQ(text("tipsTxt"), "marked");
    advance(1);
    EXPECT_EQ(text("tipsTxt"), "a tip");
    EXPECT_EQ(ready, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(BigProgress::bg()->getTextureData()->fullUrl(), OTHER_BG);

    // Rotating only while up.
    BigProgress::hide();
    field("tipsTxt")->setText("marked");
    // Four full periods, so a timer still running after hide would have overwritten the marker.
    advance(20000);
    EXPECT_EQ(text("tipsTxt"), "marked");
}

TEST_F(BigProgressTest, ShowWithoutBackgroundTakesTheOldOneOffAndCallsNothing) {
    initReady();
    BigProgress::show(0, BigProgress::standardBgUrl(), LOGO);
    frames(12);
    ASSERT_TRUE(onTop(BigProgress::bg()));
    int ready = 0;
    BigProgress::show(0, {}, {}, rt::listener([&] { ++ready; }));
    // Enough frames for a background and a logo to load, so a callback that was merely delayed
    // would have come by now.
    frames(12);
    EXPECT_FALSE(BigProgress::bg()->parent());
    EXPECT_TRUE(onTop(BigProgress::small()));  // the logo goes with the next background
    EXPECT_EQ(BigProgress::bgUrl, "");
    EXPECT_EQ(ready, 0);

    // setBg changes the background of a screen already up.
    BigProgress::setBg(OTHER_BG);
    frames();
    EXPECT_TRUE(onTop(BigProgress::bg()));
    EXPECT_FALSE(BigProgress::small()->parent());
    EXPECT_EQ(ready, 0);
}

TEST_F(BigProgressTest, HidingBeforeTheBackgroundIsReadyDropsTheCallbackAndTheLogo) {
    initReady();
    int ready = 0;
    BigProgress::show(0, BigProgress::standardBgUrl(), LOGO, rt::listener([&] { ++ready; }));
    // No frame has run yet, so the background is still on its way. The frames after hide give it
    // time to arrive, and its arrival must neither mount anything nor run the callback.
    BigProgress::hide();
    frames(12);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(BigProgress::bg()->parent());
    EXPECT_FALSE(BigProgress::small()->parent());
}

// hideBar frees the player flag and makes the panel invisible, but keeps the screen's entry in the
// list and isShow true. The next show has to make the panel visible again, or the bar would stay
// away for good.
TEST_F(BigProgressTest, HideBarLeavesTheScreenUpAndThePlayerFree) {
    initReady();
    BigProgress::show(0, BigProgress::standardBgUrl());
    BigProgress::hideBar();
    EXPECT_TRUE(BigProgress::isShow());
    EXPECT_FALSE(BigProgress::skin()->visible());
    EXPECT_EQ(PlayerData::flag(), 0);
    EXPECT_EQ(ViewManager::list(), stack({4}));
    BigProgress::show(0, BigProgress::standardBgUrl());
    EXPECT_TRUE(BigProgress::skin()->visible());
}

// The second progress replaces the first at 500 ms and runs 2000 ms from there. At 1500 it is half
// way, at 2499 the screen is still up, and at 2500 hideTask takes it down. The first callback, due
// at 1000, never runs.
TEST_F(BigProgressTest, TimedProgressRunsTheBarAndEndsInItsCallback) {
    initReady();
    ViewManager::open(ViewManager::FIXED_LAYER);
    BigProgress::show(0, BigProgress::standardBgUrl());
    int replaced = 0;
    BigProgress::virtualProgress(1000, rt::listener([&] { ++replaced; }));
    advance(500);
    BigProgress::virtualProgress(2000, BigProgress::hideTask());
    advance(1000);
    EXPECT_EQ(text("txt"), "50%");
    advance(999);
    EXPECT_EQ(ViewManager::list(), stack({4, 2}));
    advance(1);
    EXPECT_FALSE(BigProgress::isShow());
    EXPECT_EQ(ViewManager::list(), stack({2}));
    EXPECT_EQ(collections, 0);  // hidden at level 0
    EXPECT_EQ(replaced, 0);

    // A progress outlives a hide and still calls back.
    int done = 0;
    BigProgress::show(0, BigProgress::standardBgUrl());
    BigProgress::virtualProgress(1000, rt::listener([&] { ++done; }));
    BigProgress::hide(0);
    advance(1000);
    EXPECT_EQ(done, 1);
    // A second full period shows that the callback is run once and not repeated.
    advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(BigProgressTest, ATextureReloadIsCoveredForAtLeastItsTime) {
    initReady();
    auto& loop = rt::RunLoop::instance();
    ViewManager::open(ViewManager::FIXED_LAYER);
    const auto reload = [] { EventManager::dispatchEvent(TextureManager::RE_LOAD_EVENT, true); };

    // Hidden: up for 4000 ms on the standard background, then the world again.
    reload();
    EXPECT_TRUE(BigProgress::isShow());
    EXPECT_EQ(BigProgress::bgUrl, BigProgress::standardBgUrl());
    EXPECT_EQ(BigProgress::smallUrl, "");
    advance(1500);
    // Up with a progress that ends in hide: it starts again from the loss.
    reload();
    advance(3999);
    EXPECT_EQ(ViewManager::list(), stack({4, 2}));
    advance(1);
    EXPECT_EQ(ViewManager::list(), stack({2}));

    // Up for another reason: the reload changes nothing.
    int entered = 0;
    BigProgress::show(0, BigProgress::standardBgUrl());
    BigProgress::virtualProgress(2000, rt::listener([&] { ++entered; }));
    // The end is reckoned from the loop's own clock, so the last advance lands exactly 2000 ms
    // after the start whatever the reload did in between.
    const double start = loop.now();
    advance(1000);
    reload();
    advance(start + 2000 - loop.now());
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(BigProgress::isShow());
    EXPECT_EQ(ViewManager::list(), stack({4, 2}));
}

TEST_F(BigProgressTest, ABrokenMovieStillLetsStartUpGoOn) {
    // This replaces the good skin written by SetUp with a cut-off one, and so must come before
    // init, which reads it.
    writeSkin(BigProgress::coverUrl(), "<skins><sprite");
    BigProgress::init(ViewManager::ALL_LAYER);
    // Waits for the loader to fall idle and not for initOver, since initOver after a failed load
    // is the very thing being tested.
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    EXPECT_TRUE(BigProgress::initOver);
    EXPECT_FALSE(BigProgress::skin());
    int ready = 0;
    // With no panel, each of these calls has to do without its text fields and bar. The background
    // doesn't depend on the panel, so it still loads and runs the callback.
    BigProgress::show(0.5, BigProgress::standardBgUrl(), {}, rt::listener([&] { ++ready; }));
    BigProgress::setProgress(1, "info");
    BigProgress::updateTips();
    frames();
    EXPECT_EQ(ready, 1);
    BigProgress::hide();
    EXPECT_TRUE(ViewManager::list().empty());
}

}  // namespace
