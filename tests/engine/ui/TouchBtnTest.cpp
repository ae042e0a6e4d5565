/*
 * Tests a two-frame button whose frame 1 is up and frame 2 is pressed, with presses and releases
 * injected at the stage. While it is held, the button listens on the stage for the release, so the
 * tests look at the stage's listeners as well as at the frame. Disabling changes the filters and
 * leaves pressing, hit testing and tap reports working. Sounds are checked by what lands in the
 * SoundManager pool, and the drawn look by a snapshot of three buttons.
 */
#include "engine/ui/TouchBtn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/render/DisplaySnapshot.h"
#include "support/Snapshot.h"

namespace {

using TouchBtnTest = ui_test::ButtonFixture;

TEST_F(TouchBtnTest, AFingerHoldsFrameTwoUntilItsOwnReleaseAnywhere) {
    auto btn = make<TouchBtn>("asset.ui.common.Button", 100, 100);
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->currentFrame(), 1);
    EXPECT_FALSE(btn->isPlaying());

    press(110, 110, 7);
    EXPECT_EQ(btn->currentFrame(), 2);
    EXPECT_EQ(btn->touchPointID, 7);
    // A second finger lifted elsewhere is not the one holding the button.
    press(600, 500, 8);
    release(600, 500, 8);
    EXPECT_EQ(btn->currentFrame(), 2);
    // Lifted far from the button, it still comes up.
    stage->injectTouch(rt::PointerPhase::Move, 7, 800, 40);
    release(800, 40, 7);
    EXPECT_EQ(btn->currentFrame(), 1);
    // The stage outlives the button's press, so both kinds of release listener must be gone once
    // it is up, or they would pile up with each press.
    EXPECT_FALSE(stage->hasEventListener(rt::TouchEvent::TOUCH_END));
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::MOUSE_UP));
}

TEST_F(TouchBtnTest, ThePointerHoldsFrameTwoUntilReleasedAnywhere) {
    // The fixture starts in touch-point mode; mouse-style input needs it off.
    stage->setTouchPointMode(false);
    auto btn = make<TouchBtn>("asset.ui.common.Button", 100, 100);
    stage->injectPointer(rt::PointerPhase::Down, 150, 120);
    EXPECT_EQ(btn->currentFrame(), 2);
    // Leaving the button while held does not lift it. The release at (5, 5) is also outside, and
    // that one does.
    stage->injectPointer(rt::PointerPhase::Move, 5, 5);
    EXPECT_EQ(btn->currentFrame(), 2);
    stage->injectPointer(rt::PointerPhase::Up, 5, 5);
    EXPECT_EQ(btn->currentFrame(), 1);
}

TEST_F(TouchBtnTest, APressOnAnyPartTargetsTheButton) {
    auto btn = make<TouchBtn>("asset.ui.common.Button", 100, 100);
    EXPECT_FALSE(btn->mouseChildren());
    // Over the label text, a part that would take the press on its own.
    EXPECT_EQ(stage->hitTarget(160, 122), btn.get());
}

// The label on frame 1 is taken as the sound's path. A skin without one falls back to
// sound/button.mp3, and the label noSound plays nothing.
TEST_F(TouchBtnTest, TheFirstFrameLabelChoosesTheClickSound) {
    struct Case {
        const char* className;
        std::string sound;
        size_t played;
    };
    const std::vector<Case> cases = {
        {"asset.ui.common.Button", "sound/button.mp3", 1},
        {"test.Labelled", "sound/appear.mp3", 1},
        {"test.Silent", "noSound", 0},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty pool. Without this the sound of an earlier case would
        // still be counted, and the silent case would not find 0.
        SoundManager::init("");
        auto btn = make<TouchBtn>(c.className);
        ASSERT_TRUE(btn);
        EXPECT_EQ(btn->sound(), c.sound) << c.className;
        IClickPlaySound& clicked = *btn;
        clicked.clickPlaySound();
        EXPECT_EQ(SoundManager::poolSize(), c.played) << c.className;
        if (c.played) {
            EXPECT_TRUE(SoundManager::inPool(c.sound)) << c.className;
        }
        EXPECT_TRUE(SoundManager::channelList[SoundManager::BG_CHANNEL].empty()) << "effects channel only";
    }
}

TEST_F(TouchBtnTest, DisabledIsGreyButStillPressedAndHit) {
    auto btn = make<TouchBtn>("asset.ui.common.Button", 100, 100);
    btn->setDisable(true);
    // Asserted, not expected, because the next line reads element 0 and must not run on an empty
    // list.
    ASSERT_EQ(btn->filters().size(), 1u);
    EXPECT_EQ(std::get<rt::ColorMatrixFilter>(btn->filters()[0]), TouchBtn::DISABLE_CMF);
    EXPECT_EQ(stage->hitTarget(110, 110), btn.get());
    press(110, 110);
    EXPECT_EQ(btn->currentFrame(), 2);
    release(110, 110);
    EXPECT_EQ(btn->currentFrame(), 1);
    btn->setDisable(false);
    EXPECT_TRUE(btn->filters().empty());
}

// The screen's recogniser reports a tap on a disabled button, by its name,
// and plays its sound; the screen decides what a disabled tap does.
TEST_F(TouchBtnTest, ATapOnADisabledButtonIsStillReportedWithItsSound) {
    Touch::init(stage);
    auto panel = make<rt::Sprite>("asset.ui.common.Panel");
    // Created straight from the registry, since make() would put it on the stage and this button
    // belongs inside the panel. The panel lies at (0, 0), so the press at (110, 110) is 10 px
    // inside the button.
    auto btn = classes.create<TouchBtn>("test.Labelled");
    btn->setName("worldBtn");
    btn->setX(100);
    btn->setY(100);
    panel->addChild(btn);
    btn->setDisable(true);
    std::vector<std::string> taps;
    auto touch = std::make_shared<Touch>(panel);
    // The click event carries the tapped display object as its value. A missing target is noted as
    // "null", so it shows up in the comparison instead of crashing the test.
    touch->addEventListener(Touch::CLICK, rt::listener([&](const rt::Value& v) {
                                auto target = v.native<rt::DisplayObject>();
                                taps.push_back(target ? target->name() : "null");
                            }));
    touch->start();
    press(110, 110);
    EXPECT_EQ(btn->currentFrame(), 2);
    release(110, 110);
    EXPECT_EQ(taps, std::vector<std::string>{"worldBtn"});
    EXPECT_TRUE(SoundManager::inPool("sound/appear.mp3"));
    touch->stop();
}

// Setting the state the button already has leaves its filters alone, so a glow put there by a
// screen survives setDisable(false). A real change replaces the list: after true the grey matrix
// is the sole filter, and a second true adds no copy.
TEST_F(TouchBtnTest, SettingTheSameDisableKeepsAScreensFilter) {
    auto btn = make<TouchBtn>("asset.ui.common.Button");
    const rt::GlowFilter glow;
    btn->setFilters({glow});
    btn->setDisable(false);
    ASSERT_EQ(btn->filters().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<rt::GlowFilter>(btn->filters()[0]));
    btn->setDisable(true);
    btn->setDisable(true);
    EXPECT_EQ(btn->filters().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<rt::ColorMatrixFilter>(btn->filters()[0]));
}

// Removal takes off the stage's release listener and the button's own press listener. The frame is
// not reset at that moment: the release goes unheard, frame 2 stays, and being added again brings
// frame 1 back. The last press proves that the listeners are restored too.
TEST_F(TouchBtnTest, ButtonRemovedWhileHeldComesBackUp) {
    auto btn = make<TouchBtn>("asset.ui.common.Button", 100, 100);
    press(110, 110);
    ASSERT_EQ(btn->currentFrame(), 2);
    stage->removeChild(btn.get());
    EXPECT_FALSE(stage->hasEventListener(rt::TouchEvent::TOUCH_END));
    EXPECT_FALSE(btn->hasEventListener(rt::TouchEvent::TOUCH_BEGIN));
    release(110, 110);
    EXPECT_EQ(btn->currentFrame(), 2);
    stage->addChild(btn);
    EXPECT_EQ(btn->currentFrame(), 1);
    press(110, 110);
    EXPECT_EQ(btn->currentFrame(), 2);
}

TEST_F(TouchBtnTest, AnInnerViewPartGivesTheSize) {
    // The three sizes in this skin differ on purpose of the check: background 200 x 60, pad 150 x
    // 50, innermost viemMc 70 x 30. Getting 70 x 30 shows that the inner part was measured and not
    // the whole button.
    auto viewed = make<TouchBtn>("test.Viewed");
    EXPECT_DOUBLE_EQ(viewed->width(), 70);
    EXPECT_DOUBLE_EQ(viewed->height(), 30);
    auto plain = make<TouchBtn>("asset.ui.common.Button");
    EXPECT_NEAR(plain->width(), 122, 1);  // the drawn 120 plus the stroke
}

// Up, pressed and disabled, side by side on a dark backdrop.
TEST_F(TouchBtnTest, ThreeStatesLookAsDrawn) {
    auto board = std::make_shared<rt::Sprite>();
    auto backdrop = std::make_shared<rt::Shape>();
    backdrop->graphics().beginFill(0x203040);
    backdrop->graphics().drawRect(0, 0, 420, 64);
    board->addChild(backdrop);
    // The board must be on the stage before the press, because the touch finds its button by a hit
    // test there.
    stage->addChild(board);
    std::vector<std::shared_ptr<TouchBtn>> buttons;
    for (int i = 0; i < 3; ++i) {
        auto btn = classes.create<TouchBtn>("asset.ui.common.Button");
        ASSERT_TRUE(btn);
        // The buttons start at x = 15, 150 and 285. A press at x = 150 + 60 therefore falls on the
        // second one.
        btn->setX(15 + i * 135);
        btn->setY(10);
        board->addChild(btn);
        buttons.push_back(btn);
    }
    press(150 + 60, 30);
    buttons[2]->setDisable(true);
    ASSERT_EQ(buttons[1]->currentFrame(), 2);
    // Captures the board alone, with the second button still held, so the picture has one button
    // in each state.
    EXPECT_TRUE(tovan::test::matchesSnapshot(rt::DisplaySnapshot::capture(*board), "widget_button_states"));
}

}  // namespace
