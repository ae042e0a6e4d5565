// The desktop shortcuts over the world with their own skin: which buttons
// the open functions show, the recharge button's two frames, the claim
// highlights, guide and server openings, and the scenes without them.
#include "game/view/ui/fixed/desktopBtn/DesktopBtn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/QvConfig.h"
#include "engine/util/TimeUtils.h"
#include "game/data/map/MapData.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/player/VipData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/reward/AchieveData.h"
#include "game/data/reward/CornucopiaData.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/render/CairoRenderer.h"
#include "runtime/text/TextField.h"

namespace {

// A file that cannot be opened gives an empty string; nothing fails here.
std::string readAsset(const char* name) {
    std::ifstream in(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Takes the DesktopBtn that the world's own fixed layer made instead of building one. What the
// buttons show depends on static data, so SetUp gives it quiet values before the stage exists, and
// TearDown resets it for the next test.
class DesktopBtnTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Written before worldStage(), so that the load waited for below finds the skin.
        writeSkin(DesktopBtn::skinUrl(), readAsset("desktopBtn.skn"));
        MapData::state = MapData::WORLD;
        VipData::isFirstCharge = 0;
        AchieveData::isComplete = false;
        monthCardTakenToday();
        OnlinePrizeData::currPrizeId = 0;
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        desk = UiLayer::instance->fixedLayer->desktopBtn;
        ASSERT_TRUE(desk && desk->skin());
    }
    // A card bought now whose gold was taken today: nothing to highlight.
    static void monthCardTakenToday() {
        auto card = std::make_shared<CornucopiaVO>();
        // getTime() is in milliseconds and the card's times are in seconds, hence the division.
        // The same second serves as the purchase and as the one claim.
        card->startTime = static_cast<int>(TimeUtils::getTime() / 1000);
        card->getTimeList = {card->startTime};
        CornucopiaData::curCornucopia = card;
    }
    void TearDown() override {
        FunOpenData::data.clear();
        MapData::state = -1;
        VipData::isFirstCharge = 0;
        AchieveData::isComplete = false;
        CornucopiaData::curCornucopia = std::make_shared<CornucopiaVO>();
        OnlinePrizeData::currPrizeId = 0;
        ViewFixture::TearDown();
    }
    // "in" and visible; "out" for a part taken out of the skin; "hidden".
    std::string state(std::string_view name) const {
        auto p = desk->skin()->getChildByName(name);
        if (!p) return "out";
        return p->visible() ? "in" : "hidden";
    }
    // Replaces the whole set of open functions but refreshes nothing: the buttons change at the
    // next show() or opening event.
    static void open(std::initializer_list<int> ids) {
        FunOpenData::data.clear();
        for (int id : ids) FunOpenData::data[id] = true;
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<DesktopBtn> desk;
};

TEST_F(DesktopBtnTest, OpenFunctionsDecideWhichButtonsShow) {
    struct Case {
        std::initializer_list<int> open;
        const char *charge, *exercise, *online, *target, *shake, *cornucopia;
    };
    OnlinePrizeData::currPrizeId = 0;  // ladder finished: no online button even when open
    // The closed case comes first, so the second also proves that the target and shake buttons,
    // taken out of the skin by then, are put back.
    const Case cases[] = {
        {{}, "hidden", "hidden", "hidden", "out", "out", "hidden"},
        {{40102, 40103, 40104, 30000, 10200, 40121}, "in", "in", "hidden", "in", "in", "in"},
    };
    for (const Case& c : cases) {
        open(c.open);
        desk->show();
        EXPECT_EQ(state("chargeBtn"), c.charge);
        EXPECT_EQ(state("exerciseBtn"), c.exercise);
        EXPECT_EQ(state("onlineRewardBtn"), c.online);
        EXPECT_EQ(state("targetBtn"), c.target);
        EXPECT_EQ(state("shakeBtn"), c.shake);
        EXPECT_EQ(state("cornucopiaBtn"), c.cornucopia);
    }
}

TEST_F(DesktopBtnTest, TheFirstRechargeTurnsTheButtonEvenWhileItIsHidden) {
    open({});
    desk->show();
    // A hidden recharge button is still a child of the skin, so it can be found and its frame
    // turned while nobody sees it.
    auto charge = desk->skin()->getChild<rt::MovieClip>("chargeBtn");
    ASSERT_TRUE(charge);
    EXPECT_EQ(charge->currentFrame(), 1);
    EventManager::dispatchEvent(VipData::FINISH_CHARGE, true);
    EXPECT_EQ(charge->currentFrame(), 2);
    EXPECT_FALSE(charge->visible());
}

TEST_F(DesktopBtnTest, AGuideOpeningWaitsForTheNextRefreshAServerOpeningShowsAtOnce) {
    open({});
    desk->show();
    // The function is already open in the data before either event, so the two checks differ only
    // in the event sent: OPEN leaves the exercise button hidden and HIDE_OPEN shows it.
    FunOpenData::data[40103] = true;
    EventManager::dispatchEvent(FunOpenData::OPEN, 40103);
    EXPECT_EQ(state("exerciseBtn"), "hidden");
    EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, 40103);
    EXPECT_EQ(state("exerciseBtn"), "in");
    // The shake button is the other way round.
    FunOpenData::data[10200] = true;
    EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, 10200);
    EXPECT_EQ(state("shakeBtn"), "out");
    EventManager::dispatchEvent(FunOpenData::OPEN, 10200);
    EXPECT_EQ(state("shakeBtn"), "in");
}

TEST_F(DesktopBtnTest, TheMonthCardHighlightGoesAtTheFirstTapForGood) {
    ASSERT_EQ(QvConfig::fonts, QvConfig::SIMPLIFIED);
    open({40121});
    // No card bought yet: the shortcut is highlighted.
    CornucopiaData::curCornucopia = std::make_shared<CornucopiaVO>();
    desk->show();
    auto card = desk->skin()->getChild<rt::DisplayObjectContainer>("cornucopiaBtn");
    // The highlight is a child of the button, so losing it lowers this count by exactly one.
    const int withHighlight = card->numChildren();
    // The point lies inside the button in its own coordinates, while tapOn takes a place on the
    // stage.
    rt::Point at = card->localToGlobal({32, 32});
    tapOn(*stage, at.x, at.y);
    EXPECT_TRUE(desk->isFirstClickCor);
    EXPECT_EQ(card->numChildren(), withHighlight - 1);
    // There is still no card, which lit the highlight at the first show(). This time the
    // remembered tap has to keep it away.
    desk->show();
    EXPECT_EQ(card->numChildren(), withHighlight - 1);
}

// The claim highlight pulses over the world without drawing a vector or a
// glyph: its ring stays one object whose alpha steps, and the ring and the
// button under it are laid from pixels kept since the first frame, until
// they leave the stage.
TEST_F(DesktopBtnTest, TheHighlightPulsesOverPixelsDrawnOnce) {
    open({30000});
    AchieveData::isComplete = true;
    desk->show();
    auto target = desk->skin()->getChild<rt::DisplayObjectContainer>("targetBtn");
    ASSERT_TRUE(target);
    // The highlight lies on top of the button's other parts, so it is the last child.
    auto select = std::dynamic_pointer_cast<rt::MovieClip>(target->getChildAt(target->numChildren() - 1));
    ASSERT_TRUE(select && select->isPlaying());
    rt::CairoRenderer renderer(*stage);
    // This first frame draws the shapes and stores their pixels. The counts checked in the loop
    // start after it, which is why they can demand no drawing and no new stores.
    renderer.renderFrame();
    const rt::DisplayObject* ring = select->getChildAt(0).get();
    // Two full rounds, so the step from the last frame back to the first is covered as well.
    for (int i = 0; i < 2 * select->totalFrames(); ++i) {
        rt::RunLoop::instance().runFrames(1);
        const rt::RenderStats& drawn = renderer.renderFrame();
        EXPECT_EQ(select->getChildAt(0).get(), ring) << "frame " << select->currentFrame();
        // Something must be repainted in each frame, or the pulse would not be seen. The checks
        // below then require that it came from kept pixels alone.
        EXPECT_FALSE(drawn.regions.empty());
        EXPECT_EQ(drawn.objectsDrawn, 0) << "frame " << select->currentFrame();
        EXPECT_EQ(drawn.cacheStores, 0);
        EXPECT_GT(drawn.cacheHits, 0);
    }

    // Claimed: the highlight leaves the stage and its kept pixels go with it.
    const size_t pulsing = renderer.cachedObjects();
    AchieveData::isComplete = false;
    desk->show();
    renderer.renderFrame();
    // Only the highlight's entry goes, as the button under it is still on the stage. Hiding the
    // whole skin then empties the cache.
    EXPECT_EQ(renderer.cachedObjects(), pulsing - 1);
    desk->hide();
    renderer.renderFrame();
    EXPECT_EQ(renderer.cachedObjects(), 0u);
}

TEST_F(DesktopBtnTest, TheBattlefieldAndTheBossMapShowNoButtons) {
    open({40102, 30000});
    auto layer = UiLayer::instance->fixedLayer;
    for (int scene : {MapData::GANG_FIGHT, MapData::BOSS}) {
        MapData::state = scene;
        layer->start();
        EXPECT_FALSE(desk->skin()->parent()) << scene;
        // The return to the world shows that start() brings the buttons back, and it lets the next
        // scene begin with them on screen.
        MapData::state = MapData::WORLD;
        layer->start();
        EXPECT_TRUE(desk->skin()->parent()) << scene;
    }
}

TEST_F(DesktopBtnTest, TheOnlinePrizeCountsDownEachSecondAndThenShowsReady) {
    open({40104});
    TimeUtils::setServerTime(1700000000000);
    // The end times are in seconds while setServerTime takes milliseconds. Prize 1 uses the first
    // entry, 300 seconds ahead of the server time, which reads as 00:05:00.
    OnlinePrizeData::ONLINE_TIME = {1700000000 + 300, 0, 0};
    OnlinePrizeData::currPrizeId = 1;
    desk->show();
    auto btn = desk->skin()->getChild<rt::DisplayObjectContainer>("onlineRewardBtn");
    auto timeMc = btn->getChild<rt::MovieClip>("timeMc");
    ASSERT_TRUE(timeMc);
    auto txt = [&] { return timeMc->getChild<rt::TextField>("txt")->text(); };
    EXPECT_EQ(state("onlineRewardBtn"), "in");
    EXPECT_EQ(txt(), "00:05:00");
    rt::RunLoop::instance().advance(1000);
    // Advancing the loop is not relied on to move the server time, so it is set by hand, and the
    // event then asks for a new text: 300 - 1 = 299 seconds, or 00:04:59.
    TimeUtils::setServerTime(1700000001000);
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_EQ(txt(), "00:04:59");
    // The server time now equals the end time, so nothing is left and the clip turns to its second
    // frame.
    TimeUtils::setServerTime(1700000300000);
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_EQ(timeMc->currentFrame(), 2);
    // TearDown resets the prize id but not this static list, so the test empties it itself.
    OnlinePrizeData::ONLINE_TIME.clear();
}

}  // namespace
