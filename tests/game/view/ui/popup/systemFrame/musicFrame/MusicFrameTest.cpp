// The sound settings popup on a stage: its switches and ticks, the sliders'
// taps and drags, and a skin movie that never arrives.
#include "game/view/ui/popup/systemFrame/musicFrame/MusicFrame.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../../../ViewFixture.h"
#include "engine/sound/SoundManager.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "game/view/ui/popup/systemFrame/musicFrame/SoundBar.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

using rt::PointerPhase;

// With the skin at the stage centre (480, 320): the music track spans stage
// x 280 to 480 at y 220 to 240, the effects track the same at y 320 to 340;
// the switches are 60 x 40 at x 580, y 220 / 320 / 420, each with its tick
// 10 pixels in; the close button is at (730, 120).
const char* const SKIN = R"(<skins>
<sprite class="asset.ui.active.MusicMc">
  <shape name="panel"><rect x="-320" y="-220" width="640" height="440" fill="#1C2330"/></shape>
  <text name="mc1" x="-300" y="-160" width="80" height="30">音乐</text>
  <text name="mc2" x="-300" y="-60" width="80" height="30">音效</text>
  <sprite name="musicMc" x="-200" y="-100">
    <shape name="track"><rect width="200" height="20" fill="#333333"/></shape>
    <shape name="bar"><rect width="200" height="20" fill="#C9A35A"/></shape>
    <sprite name="silderMc"><shape><rect x="-8" y="-5" width="16" height="30" fill="#FFFFFF"/></shape></sprite>
  </sprite>
  <sprite name="effectMc" x="-200" y="0">
    <shape name="track"><rect width="200" height="20" fill="#333333"/></shape>
    <shape name="bar"><rect width="200" height="20" fill="#C9A35A"/></shape>
    <sprite name="silderMc"><shape><rect x="-8" y="-5" width="16" height="30" fill="#FFFFFF"/></shape></sprite>
  </sprite>
  <sprite name="musicBtn" x="100" y="-100"><shape><rect width="60" height="40" fill="#996600"/></shape>
    <sprite name="hookMc" x="10" y="10"><shape><rect width="20" height="20" fill="#00FF00"/></shape></sprite></sprite>
  <sprite name="effectBtn" x="100" y="0"><shape><rect width="60" height="40" fill="#996600"/></shape>
    <sprite name="hookMc" x="10" y="10"><shape><rect width="20" height="20" fill="#00FF00"/></shape></sprite></sprite>
  <sprite name="setBuildingBtn" x="100" y="100"><shape><rect width="60" height="40" fill="#996600"/></shape>
    <sprite name="hookMc" x="10" y="10"><shape><rect width="20" height="20" fill="#00FF00"/></shape></sprite></sprite>
  <sprite name="closeBtn" x="250" y="-200"><shape><rect width="40" height="40" fill="#990000"/></shape></sprite>
</sprite>
</skins>
)";

// Both heights are the middle of a 20 pixel track, and TRACK_X is its left end on the stage, 480 -
// 200. As the track is 200 wide, TRACK_X + 50 is a volume of 0.25.
constexpr double MUSIC_Y = 230;
constexpr double EFFECT_Y = 330;
constexpr double TRACK_X = 280;

class MusicFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        rt::Folders::setStorage(dir.path() / "storage");
        SoundManager::init("");
        MusicData::reset();
        stage = worldStage();
        // The login is played here so that its volumes are in place before a test begins. A test
        // that wants another volume sets it afterwards, and before the popup opens, because the
        // knob is placed at that point.
        MusicData::init();
        EventManager::dispatchEvent(PlayerData::UPDATE, true);
    }
    void TearDown() override {
        MusicData::reset();
        SoundManager::init("");
        ViewFixture::TearDown();
    }
    std::shared_ptr<MusicFrame> open() {
        auto frame = std::dynamic_pointer_cast<MusicFrame>(PopupLayer::show(FrameClass::of<MusicFrame>()));
        // Waits for the loader to go idle, which also happens when the load fails, so callers
        // check the frame's skin themselves. The two frames after it let the popup finish its
        // layout.
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(2);
        return frame;
    }
    void tap(double x, double y) { tapOn(*stage, x, y); }
    // A visible tick means the setting is on, so it is the opposite of the model's stop flag.
    static bool hookShown(const std::shared_ptr<rt::DisplayObjectContainer>& button) {
        return button->getChildByName("hookMc")->visible();
    }
    // True only if the slider and its companion both carry a filter; one of them alone does not
    // count as locked.
    static bool grey(const SoundBar& bar) {
        return !bar.skin->filters().empty() && !bar.companion->filters().empty();
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(MusicFrameTest, OpensCentredOverATransparentBackdropOnceItsSkinIsIn) {
    writeSkin(MusicFrame::skinUrl(), SKIN);
    // On a track 200 wide these put the knobs at 100 and 50, two different places, so a mix-up of
    // the two sliders would show.
    SoundManager::channelVol[0] = 0.5;
    SoundManager::otherVol = 0.25;
    // Shown directly and not through open(), because the next checks look at the state before the
    // run loop has had a chance to bring in the skin.
    auto frame = std::dynamic_pointer_cast<MusicFrame>(PopupLayer::show(FrameClass::of<MusicFrame>()));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(SmallLoading::isShow());
    // The loading cover is up but fully transparent, so the player sees no flash of it while the
    // skin loads.
    EXPECT_EQ(SmallLoading::alpha(), 0);
    EXPECT_FALSE(frame->skin);
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(2);
    EXPECT_FALSE(SmallLoading::isShow());
    ASSERT_TRUE(frame->skin);

    const auto& host = PopupLayer::instance;
    ASSERT_EQ(host->numChildren(), 2);
    // The backdrop has to be the lower child; above the skin it would take the taps meant for the
    // buttons.
    EXPECT_EQ(host->getChildAt(0), frame->bg);
    EXPECT_EQ(host->getChildAt(1), frame->skin);
    EXPECT_EQ(frame->skin->x(), 480);
    EXPECT_EQ(frame->skin->y(), 320);
    // Measured in the host's coordinates, the backdrop reaches one pixel past a 960 x 640 stage on
    // each side: from -1, 960 + 2 wide and 640 + 2 high.
    auto box = frame->bg->getBounds(host.get());
    EXPECT_EQ(box.x, -1);
    EXPECT_EQ(box.width, 962);
    EXPECT_EQ(box.height, 642);

    EXPECT_TRUE(hookShown(frame->musicBtn));
    EXPECT_TRUE(hookShown(frame->effectBtn));
    EXPECT_TRUE(hookShown(frame->setBuildingBtn));
    EXPECT_EQ(frame->musicBar->barWidth, 200);
    EXPECT_EQ(frame->musicBar->silderMc->x(), 100);
    // The coloured bar slides with the knob, its right end at the knob: 100 - 200 = -100.
    EXPECT_EQ(frame->musicBar->bar->x(), -100);
    EXPECT_EQ(frame->effectBar->silderMc->x(), 50);
    EXPECT_FALSE(grey(*frame->musicBar));

    // Nothing beneath the popup takes a tap.
    tap(20, 600);
    // The tap at (20, 600) lies outside the panel, which spans x 160 to 800 and y 100 to 540, so
    // it landed on the backdrop. It must not close the popup either.
    EXPECT_EQ(host->numChildren(), 2);

    // The middle of the close button, which is 40 x 40 from (730, 120). Closing takes both
    // children off the host, the backdrop included.
    tap(750, 140);
    EXPECT_EQ(host->numChildren(), 0);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<MusicFrame>()));
}

TEST_F(MusicFrameTest, TheMusicSwitchSilencesTheChannelAndLocksItsSlider) {
    writeSkin(MusicFrame::skinUrl(), SKIN);
    SoundManager::channelVol[0] = 0.5;
    auto frame = open();
    ASSERT_TRUE(frame && frame->skin);

    // The tick covers x 590 to 610 and y 230 to 250. It is a child of the button, and a tap on it
    // must work the switch just the same.
    tap(600, 240);  // on the tick
    EXPECT_FALSE(hookShown(frame->musicBtn));
    EXPECT_TRUE(MusicData::isStopMusic());
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0);
    EXPECT_TRUE(grey(*frame->musicBar));
    // A locked slider takes no tap.
    tap(TRACK_X + 180, MUSIC_Y);
    // An unlocked slider would have gone to 180 and set a volume of 0.9.
    EXPECT_EQ(frame->musicBar->silderMc->x(), 100);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0);

    // Hidden and shown again, the slider shows the volume to return to.
    PopupLayer::hide(FrameClass::of<MusicFrame>());
    // Changed while the popup is hidden and the channel is at 0, so a knob at 150 (0.75 x 200) can
    // only come from the volume to return to.
    MusicData::musicVol = 0.75;
    PopupLayer::show(FrameClass::of<MusicFrame>());
    // The same frame object is read after the second show, with no wait for a load: its skin is
    // already there and only needs drawing again.
    EXPECT_EQ(frame->musicBar->silderMc->x(), 150);
    EXPECT_TRUE(grey(*frame->musicBar));

    // This x is past the tick's right edge at 610 but inside the button, which ends at 640, so the
    // whole button works and not the tick alone.
    tap(630, 250);  // on the button beside the tick
    EXPECT_TRUE(hookShown(frame->musicBtn));
    EXPECT_FALSE(MusicData::isStopMusic());
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0.75);
    EXPECT_FALSE(grey(*frame->musicBar));
}

TEST_F(MusicFrameTest, TheEffectAndBuildingSwitchesFlipTheirSettings) {
    writeSkin(MusicFrame::skinUrl(), SKIN);
    SoundManager::otherVol = 0.4;
    int asked = 0;
    // Registered before the popup opens, so an event sent merely by opening it would be counted
    // and break the total at the end.
    EventManager::addEventListener(MusicData::BUILDING_ICON_SHOW_HIDE,
                                   rt::listener([&](const rt::Value&) { ++asked; }));
    auto frame = open();
    ASSERT_TRUE(frame && frame->skin);

    // Inside the effects button and to the right of its tick. The same spot is tapped again below
    // to switch back, so the second tap must find the slider unlocked and the volume at 0.4.
    tap(620, 340);
    EXPECT_FALSE(hookShown(frame->effectBtn));
    EXPECT_TRUE(MusicData::isStopEffect());
    EXPECT_DOUBLE_EQ(SoundManager::otherVol, 0);
    EXPECT_DOUBLE_EQ(MusicData::effectVol, 0.4);
    EXPECT_TRUE(grey(*frame->effectBar));
    tap(620, 340);
    EXPECT_DOUBLE_EQ(SoundManager::otherVol, 0.4);
    EXPECT_FALSE(grey(*frame->effectBar));

    tap(620, 440);
    EXPECT_FALSE(hookShown(frame->setBuildingBtn));
    EXPECT_TRUE(MusicData::isStopBuilding());
    tap(620, 440);
    EXPECT_TRUE(hookShown(frame->setBuildingBtn));
    EXPECT_FALSE(MusicData::isStopBuilding());
    // One request for each tap on the building switch; the two taps on the effects switch sent
    // none.
    EXPECT_EQ(asked, 2);
}

TEST_F(MusicFrameTest, ATapBesideTheKnobMovesItThereAndSetsTheVolume) {
    writeSkin(MusicFrame::skinUrl(), SKIN);
    auto frame = open();
    ASSERT_TRUE(frame && frame->skin);
    // With no stored volume the channel is at 1, which puts the knob at the far end of the track.
    // The taps below need it away from their own positions.
    ASSERT_EQ(frame->musicBar->silderMc->x(), 200);

    tap(TRACK_X + 50, MUSIC_Y);
    EXPECT_EQ(frame->musicBar->silderMc->x(), 50);
    // The bar follows the knob: 50 - 200 = -150. The volume is the knob's place over the width, 50
    // / 200 = 0.25.
    EXPECT_EQ(frame->musicBar->bar->x(), -150);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0.25);
    EXPECT_DOUBLE_EQ(MusicData::data()["0"].toNumber(), 0.25);
    EXPECT_DOUBLE_EQ(MusicData::musicVol, 1);  // only the switch changes it

    // A tap on the knob itself changes nothing.
    tap(TRACK_X + 53, MUSIC_Y);
    // The knob is 16 wide around its position, so at 50 it covers 42 to 58 and the tap at 53 hit
    // it. Taken as a tap on the track it would have moved the knob by 3.
    EXPECT_EQ(frame->musicBar->silderMc->x(), 50);

    tap(TRACK_X + 150, EFFECT_Y);
    EXPECT_DOUBLE_EQ(SoundManager::otherVol, 0.75);
    EXPECT_DOUBLE_EQ(MusicData::data()["-1"].toNumber(), 0.75);
}

TEST_F(MusicFrameTest, ADragFromTheKnobFollowsTheFingerAndSetsTheVolumeOnRelease) {
    writeSkin(MusicFrame::skinUrl(), SKIN);
    SoundManager::channelVol[0] = 0.5;
    auto frame = open();
    ASSERT_TRUE(frame && frame->skin);
    const auto& knob = frame->musicBar->silderMc;

    // At a volume of 0.5 the knob's middle is at 100, so the press lands exactly on it and the
    // knob's position later equals the finger's.
    stage->injectPointer(PointerPhase::Down, TRACK_X + 100, MUSIC_Y);
    frames(1);
    // The finger moves 30 below the track's middle, off both the track and the knob, and the drag
    // must go on all the same. A frame after each step lets the popup handle it before the next.
    for (double x : {TRACK_X + 110, TRACK_X + 140, TRACK_X + 160}) {
        stage->injectPointer(PointerPhase::Move, x, MUSIC_Y + 30);
        frames(1);
    }
    EXPECT_EQ(knob->x(), 160);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 0.5);  // not while dragging
    // Past the end of the track the knob stops at it.
    stage->injectPointer(PointerPhase::Move, TRACK_X + 400, MUSIC_Y);
    frames(1);
    // The finger is at 400, and the knob is held at the track's width of 200.
    EXPECT_EQ(knob->x(), 200);
    // The release happens far outside the slider and still has to end the drag and set the volume,
    // here 200 / 200 = 1.
    stage->injectPointer(PointerPhase::Up, TRACK_X + 400, MUSIC_Y);
    frames(1);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 1);
    EXPECT_DOUBLE_EQ(MusicData::data()["0"].toNumber(), 1);

    // A drag that starts beside the knob moves nothing.
    stage->injectPointer(PointerPhase::Down, TRACK_X + 20, MUSIC_Y);
    frames(1);
    stage->injectPointer(PointerPhase::Move, TRACK_X + 60, MUSIC_Y);
    frames(1);
    stage->injectPointer(PointerPhase::Up, TRACK_X + 60, MUSIC_Y);
    frames(1);
    // The knob covered 192 to 208 and the press was at 20. Having moved 40 pixels, the gesture
    // must not count as a tap on the track either, or the knob would have gone to 60.
    EXPECT_EQ(knob->x(), 200);
    EXPECT_DOUBLE_EQ(SoundManager::channelVol[0], 1);
}

TEST_F(MusicFrameTest, AMovieThatFailsToLoadLeavesNothingOnScreen) {
    // No skin is written first, so the load fails. The frame object still comes back, without a
    // skin, and the loading cover has to be gone.
    auto frame = open();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->skin);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
    // Each of these must cope with a frame that has no skin: no crash, and no lone backdrop added
    // to the host.
    frame->hide();
    frame->show();
    frame->align();
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
}

}  // namespace

namespace {

// A skin without sliders, ticks or switches still opens, and its close
// button still works.
TEST_F(MusicFrameTest, ASkinMissingItsPartsStillOpensAndCloses) {
    // The parts are wrong in different ways: musicMc is a plain shape and not a container,
    // effectMc has neither bar nor knob, musicBtn has no tick, and the other two switches are
    // absent.
    writeSkin(MusicFrame::skinUrl(), R"(<skins>
<sprite class="asset.ui.active.MusicMc">
  <shape name="panel"><rect x="-320" y="-220" width="640" height="440" fill="#1C2330"/></shape>
  <shape name="musicMc" x="-200" y="-100"><rect width="200" height="20" fill="#333333"/></shape>
  <sprite name="effectMc" x="-200" y="0"><shape><rect width="200" height="20" fill="#333333"/></shape></sprite>
  <sprite name="musicBtn" x="100" y="-100"><shape><rect width="60" height="40" fill="#996600"/></shape></sprite>
  <sprite name="closeBtn" x="250" y="-200"><shape><rect width="40" height="40" fill="#990000"/></shape></sprite>
</sprite>
</skins>
)");
    auto frame = open();
    ASSERT_TRUE(frame && frame->skin);
    // The taps go where the sliders would be and must simply do nothing.
    tap(TRACK_X + 50, EFFECT_Y);
    tap(TRACK_X + 50, MUSIC_Y);
    tap(600, 240);
    // The switch changes the setting although it has no tick to hide and no slider to lock.
    EXPECT_TRUE(MusicData::isStopMusic());
    tap(750, 140);
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
}

}  // namespace
