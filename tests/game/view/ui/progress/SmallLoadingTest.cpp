/*
 * Checks the small busy indicator, a backdrop and a spinner laid over the whole stage while
 * something is awaited. Shows and hides are counted, and the tests follow that count through a
 * busy period: the first show fixes the backdrop's alpha, the last hide takes the indicator off on
 * the next frame, and hideAll does so at once. Other tests cover touch blocking, resizing, the
 * time-out and a missing skin. SmallLoading is static, so the fixture runs its init before each
 * test.
 */
#include "game/view/ui/progress/SmallLoading.h"

#include <gtest/gtest.h>

#include "../tips/DialogFixture.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The dialog fixture supplies the layers, the taps and the frames. What is added here reads the
// two parts of the indicator apart, since the backdrop can be up without a playing spinner.
class SmallLoadingTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        SmallLoading::init();
    }
    static bool backdropUp() { return SmallLoading::backdrop()->parent() == ViewManager::ALL_LAYER.get(); }
    // The cast fails for a spinner that is no movie clip, and the answer is then false, not a
    // crash.
    static bool spinning() {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(SmallLoading::spinner());
        return clip && clip->isPlaying();
    }
};

// Two shows need two hides. After the first hide the count is 1 and a frame changes nothing. After
// the second, isShow is false at once, but the parts stay until the next frame.
TEST_F(SmallLoadingTest, ShowsAreCountedAndTheLastHideTakesItOffOneFrameLater) {
    SmallLoading::show();
    SmallLoading::show();
    SmallLoading::hide();
    frame();
    EXPECT_TRUE(SmallLoading::isShow());
    EXPECT_TRUE(backdropUp());
    EXPECT_TRUE(SmallLoading::hasSpinner());
    EXPECT_TRUE(spinning());

    SmallLoading::hide();
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_TRUE(backdropUp()) << "until the next display frame";
    frame();
    EXPECT_FALSE(backdropUp());
    EXPECT_FALSE(SmallLoading::hasSpinner());
    EXPECT_FALSE(spinning());

    // Hides beyond the count are ignored. If they took it below zero, the next show would bring it
    // to -1 and the indicator would stay away.
    SmallLoading::hide();
    SmallLoading::hide();
    EXPECT_EQ(SmallLoading::count(), 0);
    SmallLoading::show();
    EXPECT_EQ(SmallLoading::count(), 1);
    EXPECT_TRUE(backdropUp());
}

// The hide leaves a removal due on the next frame, and the show before that frame has to win over
// it. Two frames are run so that a removal coming late would be caught too.
TEST_F(SmallLoadingTest, AHideAndAShowInOneFrameLeaveItUp) {
    SmallLoading::show();
    SmallLoading::hide();
    SmallLoading::show();
    frame(2);
    EXPECT_TRUE(backdropUp());
    EXPECT_TRUE(SmallLoading::hasSpinner());
    EXPECT_TRUE(spinning());
}

TEST_F(SmallLoadingTest, TheFirstShowOfABusyPeriodSetsTheBackdropAlpha) {
    SmallLoading::show(0);
    SmallLoading::show(0.5);
    EXPECT_EQ(SmallLoading::alpha(), 0);
    // Laying the backdrop out again must keep the alpha of the running period, here 0, and not
    // fall back to another value.
    SmallLoading::align();
    EXPECT_EQ(SmallLoading::alpha(), 0);
    SmallLoading::hideAll();
    SmallLoading::show(0.5);
    EXPECT_EQ(SmallLoading::alpha(), 0.5);
}

// Unlike the last hide, hideAll drops both shows and removes the parts inside the call, so no
// frame is run before the checks.
TEST_F(SmallLoadingTest, HideAllTakesItOffAtOnce) {
    SmallLoading::show();
    SmallLoading::show();
    SmallLoading::hideAll();
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_FALSE(backdropUp());
    EXPECT_FALSE(SmallLoading::hasSpinner());
}

TEST_F(SmallLoadingTest, ItLiesAboveTheDialogsAndBlocksEveryTouch) {
    // A filled sprite over the full 960 x 640 stage, so every tap would reach it if nothing lay
    // above.
    auto below = std::make_shared<rt::Sprite>();
    below->graphics().beginFill(0xFFFFFF);
    below->graphics().drawRect(0, 0, 960, 640);
    below->graphics().endFill();
    tipsLayer()->addChild(below);
    int presses = 0;
    below->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::eventListener([&](rt::Event&) { ++presses; }));

    // Alpha 0 makes the backdrop invisible, yet it must still take the touches. The taps go to the
    // first corner, the middle and the last pixel, 959 by 639.
    SmallLoading::show(0);
    const auto& all = ViewManager::ALL_LAYER;
    EXPECT_GT(all->getChildIndex(SmallLoading::backdrop().get()),
              all->getChildIndex(UiLayer::instance.get()));
    EXPECT_EQ(all->getChildIndex(SmallLoading::spinner().get()), all->numChildren() - 1);
    for (dialogtest::Point at : {dialogtest::Point{0, 0}, {480, 320}, {959, 639}}) tap(at);
    EXPECT_EQ(presses, 0);
    // The counter-check: with the indicator gone, the same tap in the middle arrives, so the zero
    // above was due to the backdrop.
    SmallLoading::hide();
    frame();
    tap({480, 320});
    EXPECT_EQ(presses, 1);
}

TEST_F(SmallLoadingTest, ItCentresOnTheStageAndAResizeWhileIdleKeepsItOff) {
    SmallLoading::show(0.5, true, "正在获取服务器信息...");
    EXPECT_EQ(SmallLoading::spinner()->x(), 480);
    EXPECT_EQ(SmallLoading::spinner()->y(), 320);
    auto txt = SmallLoading::spinner()->getChild<rt::TextField>("txt");
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), "正在获取服务器信息...");
    SmallLoading::show();
    EXPECT_EQ(txt->text(), "") << "a show without text clears it";
    SmallLoading::hideAll();

    // The stage grows while nothing is shown. align has to move the spinner to 1136 / 2 = 568
    // without mounting anything. The backdrop reaches one pixel past both sides, from -1 to 1137,
    // hence the width 1138.
    StageManager::width = 1136;
    StageManager::height = 640;
    SmallLoading::align();
    EXPECT_FALSE(backdropUp());
    EXPECT_EQ(SmallLoading::spinner()->x(), 568);
    auto bounds = SmallLoading::backdrop()->getBounds(SmallLoading::backdrop().get());
    EXPECT_EQ(bounds.x, -1);
    EXPECT_EQ(bounds.width, 1138);
}

// Whatever began it, a wait on an answer that never comes ends: after
// TIME_OUT with nothing moving the indicator comes down and says why. Every
// show, hide or new text is progress and starts the time again.
TEST_F(SmallLoadingTest, ABusyPeriodInWhichNothingMovesEndsWithAMessage) {
    auto told = [] {
        const std::string text = LanguageConfig::getMsg(SmallLoading::NO_ANSWER);
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text() == text) return true;
        return false;
    };
    // The dialog fixture mounts no toasts of its own; the game's framed ones.
    Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
    // Call the limit T. Hide and setTxt each come T - 1000 after the last restart, so at the check
    // for isShow 3T - 3000 has passed in all but T - 1000 since the text. The 1001 more bring that
    // to T + 1 and the period ends.
    auto& loop = rt::RunLoop::instance();
    SmallLoading::show(0);
    SmallLoading::show(0);
    loop.advance(SmallLoading::TIME_OUT - 1000);
    SmallLoading::hide();
    loop.advance(SmallLoading::TIME_OUT - 1000);
    SmallLoading::setTxt("12/72");
    loop.advance(SmallLoading::TIME_OUT - 1000);
    EXPECT_TRUE(SmallLoading::isShow());
    EXPECT_FALSE(told());
    loop.advance(1001);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_FALSE(backdropUp());
    EXPECT_TRUE(told());
    // The owner's late end changes nothing, and a period ended in time
    // leaves nothing behind.
    SmallLoading::hide();
    EXPECT_EQ(SmallLoading::count(), 0);
    SmallLoading::show();
    SmallLoading::hide();
    const size_t toasts = Message::stageList().size();
    loop.advance(SmallLoading::TIME_OUT * 2);
    // Not an equality, because toasts already on stage may leave during this time. Only an added
    // one would be wrong.
    EXPECT_LE(Message::stageList().size(), toasts);
    EXPECT_FALSE(backdropUp());
}

TEST_F(SmallLoadingTest, WithoutItsSkinItStillBlocksAndShowsItsText) {
    SmallLoading::reset();
    // With the registry emptied, the skin class can't be found when show builds the indicator
    // again. The reset comes first, as the parts built in SetUp would otherwise still be in use.
    rt::ClassRegistry::instance().clear();
    SmallLoading::show(0.5, true, "等待");
    EXPECT_TRUE(backdropUp());
    auto txt = SmallLoading::spinner()->getChild<rt::TextField>("txt");
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), "等待");
}

}  // namespace
