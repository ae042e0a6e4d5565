// The strength-rise popup on the virtual loop: its cycle (slide in, wait,
// roll, wait, slide out), follow-ups, the tap that ends it, and the wait for
// the world to come to the front.
#include "game/view/ui/popup/fightPowerPopup/FightPowerNumberPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../../../ViewFixture.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/popup/fightPowerPopup/FightpowerNumberRoll.h"
#include "runtime/display/Stage.h"

namespace {

using rt::PointerPhase;

// 200 px wide, so it rests at x = 480 - 200 and slides in to 480.
const char* const SKIN = R"(<skins>
<sprite class="asset.ui.TxtTips"><text name="txt"/></sprite>
<sprite class="asset.ui.FightPowerNumberPopup">
  <shape name="bg"><rect width="200" height="60" fill="#332211"/></shape>
  <sprite name="txt" x="60" y="20">
    <clip name="txt_0" x="0" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
    <clip name="txt_1" x="14" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
    <clip name="txt_2" x="28" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
    <clip name="txt_3" x="42" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
    <clip name="txt_4" x="56" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
  </sprite>
</sprite>
</skins>
)";

// 1000 / 30 x 14, whole milliseconds.
constexpr double SLIDE_MS = 466;

// Part of the popup's state sits in static fields, such as the need-to-show flag and oldFightNum,
// and part in the object. The tests therefore read both, along with the strength recorded in
// PlayerData.
class FightPowerNumberPopupTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Written before anything is shown, so the popup is built from the small skin above and
        // its positions follow from that width of 200.
        writeSkin(UiLayer::publicAssetUrl(), SKIN);
        stage = worldStage();
    }
    // oldStrength is written last, so it holds from whatever setScore() may do to it.
    static void rise(int from, int to) {
        PlayerData::setScore(to);
        PlayerData::oldStrength = from;
    }
    // A call made while a cycle is running does not restart it but leaves a follow-up to be shown
    // after it.
    static std::shared_ptr<FightPowerNumberPopup> showPopup() {
        return std::dynamic_pointer_cast<FightPowerNumberPopup>(
            PopupLayer::show(FrameClass::of<FightPowerNumberPopup>()));
    }
    // The popup keeps its skin after it has left the screen, so the skin's parent tells whether it
    // is showing.
    static bool onHost(const FightPowerNumberPopup& p) {
        return p.skin->parent() == PopupLayer::instance.get();
    }
    // Reads the number back from the digit clips, so the tests compare what is drawn and not a
    // field of the popup.
    static int64_t digits(const FightPowerNumberPopup& p) {
        return FightpowerNumberRoll::txtMcToNumber(*p.txt);
    }
    static double now() { return rt::RunLoop::instance().now(); }
    // Runs frames until done holds (at most ten seconds); the time it took.
    static double until(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds gives a time of 0.
        // 300 frames at 30 a second make the ten seconds. done is called once more by EXPECT_TRUE
        // and must have no side effects; if it fails, the test still goes on.
        const double start = now();
        for (int i = 0; i < 300 && !done(); ++i) rt::RunLoop::instance().runFrames(1);
        EXPECT_TRUE(done());
        return now() - start;
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(FightPowerNumberPopupTest, ACycleSlidesInRollsWaitsAndSlidesOut) {
    rise(1000, 1235);
    auto p = showPopup();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->skin);
    EXPECT_TRUE(FightPowerNumberPopup::isNeedShowFightPowerNumberPopup);
    EXPECT_TRUE(onHost(*p));
    // The slide covers the popup's own width each way: from 280 by 200 to 480 on the way in, and
    // on to 680 on the way out.
    EXPECT_EQ(p->flagX, 280);
    EXPECT_EQ(p->moveX, 200);
    EXPECT_EQ(p->skin->y(), 320);
    EXPECT_EQ(p->skin->x(), 280);
    EXPECT_EQ(p->skin->alpha(), 0);
    EXPECT_EQ(digits(*p), 1000);
    EXPECT_EQ(FightPowerNumberPopup::oldFightNum, 1000);
    EXPECT_EQ(p->addFightNum, 235);

    const double slideIn = until([&] { return !QvTween::has(p->skin.get()); });
    // 34 ms is one frame of 1000 / 30 rounded up, as until() can notice a change no sooner than
    // the end of a frame.
    EXPECT_NEAR(slideIn, SLIDE_MS, 34);
    EXPECT_EQ(p->skin->x(), 480);
    EXPECT_EQ(p->skin->alpha(), 1);

    const double wait = until([&] { return !p->txtRoll->isOver(); });
    EXPECT_NEAR(wait, 400, 34);
    // 235 spread over 20 frames is 11.75 a frame, so a single step can show 1011 at the most.
    EXPECT_LE(digits(*p), 1011) << "at most one step in";
    const double roll = until([&] { return p->txtRoll->isOver(); });
    EXPECT_NEAR(roll, 20 * 1000.0 / 30, 34);
    // The roll must land exactly on the new strength, although 235 does not divide evenly by 20.
    EXPECT_EQ(digits(*p), 1235);

    // The skin has no tween while the number rolls and rests, so the next one to appear is the
    // slide out.
    const double hold = until([&] { return QvTween::has(p->skin.get()); });
    EXPECT_NEAR(hold, 1000, 34);
    until([&] { return !onHost(*p); });
    EXPECT_EQ(p->skin->x(), 680);
    EXPECT_EQ(p->skin->alpha(), 0);
    EXPECT_FALSE(FightPowerNumberPopup::isNeedShowFightPowerNumberPopup);
    // 0 stands for no recorded rise; a cycle that has run its course leaves nothing to show again.
    EXPECT_EQ(PlayerData::oldStrength, 0);
}

TEST_F(FightPowerNumberPopupTest, ARiseDuringACycleRollsOnFromItsEndOnceItHasSlidOut) {
    rise(1000, 1235);
    auto p = showPopup();
    until([&] { return !p->txtRoll->isOver(); });
    PlayerData::setScore(1500);  // a second rise during the roll
    showPopup();
    // Holds the strength at which the follow-up will start, which is the end of the running cycle
    // and not the new 1500.
    EXPECT_EQ(p->delayShowInfo, 1235);
    EXPECT_EQ(PlayerData::oldStrength, 1000) << "nothing changes until the cycle ends";
    until([&] { return p->txtRoll->isOver(); });
    EXPECT_EQ(digits(*p), 1235) << "the first cycle rolls to its own end";

    // oldFightNum changes when the follow-up begins, so this waits through the rest of the first
    // cycle and its slide out.
    until([&] { return FightPowerNumberPopup::oldFightNum == 1235; });
    EXPECT_TRUE(onHost(*p));
    // 1500 - 1235 = 265: the follow-up covers just the part that the first cycle did not show.
    EXPECT_EQ(p->addFightNum, 265);
    EXPECT_EQ(p->delayShowInfo, 0);
    EXPECT_EQ(p->skin->x(), 280) << "slides in afresh";
    EXPECT_EQ(PlayerData::oldStrength, 1235);
    until([&] { return !FightPowerNumberPopup::isNeedShowFightPowerNumberPopup; });
    EXPECT_EQ(digits(*p), 1500);
    EXPECT_FALSE(onHost(*p));
    EXPECT_EQ(PlayerData::oldStrength, 0);
}

TEST_F(FightPowerNumberPopupTest, AFollowUpWithoutAFurtherRiseStillEnds) {
    rise(1000, 1100);
    auto p = showPopup();
    // The follow-up starts at 1100 with a strength of 1100, a rise of 0. Its roll has nothing to
    // count but must still end, or the need-to-show flag would stay set.
    showPopup();  // asked twice for one rise
    until([&] { return FightPowerNumberPopup::oldFightNum == 1100; });
    EXPECT_EQ(p->addFightNum, 0);
    until([&] { return !FightPowerNumberPopup::isNeedShowFightPowerNumberPopup; });
    EXPECT_FALSE(onHost(*p));
    EXPECT_EQ(digits(*p), 1100);
}

TEST_F(FightPowerNumberPopupTest, ATapEndsTheCycleAndNothingOfItRunsAfterwards) {
    // reached tells when the popup has come to the named stage. The first one holds at once, so
    // that tap comes right after showing.
    struct Case {
        const char* when;
        std::function<bool(const FightPowerNumberPopup&)> reached;
    } cases[] = {
        {"sliding in", [](const FightPowerNumberPopup&) { return true; }},
        {"waiting to roll", [](const FightPowerNumberPopup& p) { return !QvTween::has(p.skin.get()); }},
        {"rolling", [](const FightPowerNumberPopup& p) { return digits(p) > 1000; }},
        {"sliding out",
         [](const FightPowerNumberPopup& p) {
             // isOver() is also true before the roll starts, and the slide in has a tween too. The
             // position tells them apart: the slide in ends at 480 and the slide out goes beyond
             // it.
             return p.txtRoll->isOver() && QvTween::has(p.skin.get()) && p.skin->x() > 480;
         }},
    };
    for (const Case& c : cases) {
        rise(1000, 1235);
        auto p = showPopup();
        ASSERT_TRUE(p) << c.when;
        until([&] { return c.reached(*p); });
        // 100 is half the popup's width, and 340 lies 20 below its top edge at 320. The x is read
        // again for the Up, since the popup may have moved during the frame in between.
        stage->injectPointer(PointerPhase::Down, p->skin->x() + 100, 340);
        rt::RunLoop::instance().runFrames(1);
        stage->injectPointer(PointerPhase::Up, p->skin->x() + 100, 340);
        // Kept to show later that a roll cut short does not count on.
        const int64_t shown = digits(*p);
        EXPECT_FALSE(onHost(*p)) << c.when;
        EXPECT_FALSE(FightPowerNumberPopup::isNeedShowFightPowerNumberPopup) << c.when;
        EXPECT_EQ(PlayerData::oldStrength, 0) << c.when;

        // A new rise is recorded meanwhile; the old cycle must not touch it.
        PlayerData::oldStrength = 1235;
        // Longer than a full cycle of about 466 + 400 + 667 + 1000 + 466 = 2999 ms, so any timer
        // left over from the old one would have run by now.
        rt::RunLoop::instance().advance(4000);
        EXPECT_EQ(digits(*p), shown) << c.when;
        EXPECT_EQ(PlayerData::oldStrength, 1235) << c.when;
        EXPECT_FALSE(FightPowerNumberPopup::isNeedShowFightPowerNumberPopup) << c.when;
        EXPECT_EQ(QvTween::size(), 0u) << c.when;

        // The host's hide-all finds the popup marked and hides it again: no cycle
        // runs, so the recorded strength stays.
        PopupLayer::hideAll();
        EXPECT_EQ(PlayerData::oldStrength, 1235) << c.when;
        PlayerData::oldStrength = 0;
    }
}

TEST_F(FightPowerNumberPopupTest, ARiseBehindAFightShowsWhenTheWorldIsBackAndOnlyIfStillAbove) {
    const auto& cls = FrameClass::of<FightPowerNumberPopup>();
    struct Case {
        // The popup shows for a recorded strength that is below the present one. Equal values are
        // no rise, and an oldStrength of 0 means that none was recorded, even though 0 is below
        // 1200.
        int oldStrength, strength;
        bool shows;
    } cases[] = {{1000, 1200, true}, {1200, 1200, false}, {0, 1200, false}};
    for (const Case& c : cases) {
        ViewManager::open(ViewManager::FIGHT_LAYER);
        PlayerData::setScore(c.strength);
        PlayerData::oldStrength = c.oldStrength;
        // Asking twice must not upset the wait, and the call with false does not cancel it: the
        // first case still shows the popup after all three calls.
        FightPowerNumberPopup::setNeedShow(true);
        FightPowerNumberPopup::setNeedShow(true);
        FightPowerNumberPopup::setNeedShow(false);
        ViewManager::open(ViewManager::WORLD_MAP);
        EXPECT_FALSE(PopupLayer::isShowing(cls)) << "other layers keep the wait";
        ViewManager::close(ViewManager::WORLD_MAP);
        EXPECT_FALSE(PopupLayer::isShowing(cls));
        // Closing the fight brings the world back to the front. The wait ends here, and the two
        // strengths decide whether the popup appears.
        ViewManager::close(ViewManager::FIGHT_LAYER);
        EXPECT_EQ(FightPowerNumberPopup::isNeedShowFightPowerNumberPopup, c.shows) << c.oldStrength;
        EXPECT_EQ(PopupLayer::isShowing(cls), c.shows) << c.oldStrength;
        PopupLayer::hideAll();
        EXPECT_FALSE(FightPowerNumberPopup::isNeedShowFightPowerNumberPopup);

        // The wait ended with the world's return: a later one shows nothing.
        PlayerData::oldStrength = 1000;
        // The recorded 1000 is below 1200 and would qualify, so a wait that had survived the first
        // return would show the popup here.
        ViewManager::open(ViewManager::FIGHT_LAYER);
        ViewManager::close(ViewManager::FIGHT_LAYER);
        EXPECT_FALSE(PopupLayer::isShowing(cls)) << c.oldStrength;
        PlayerData::oldStrength = 0;
    }
}

}  // namespace
