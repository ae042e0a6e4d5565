/*
 * Drives a button of the test.Auto skin through stage input and reads the result back as its frame
 * number and its filter list. Touches and pointer events go in at the stage, the button sets its
 * held state from them, and setDisable adds the second state. looks() turns the filters into
 * letters so that one string shows which states are on and in which order.
 */
#include "engine/ui/AutoTouchBtn.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiTestSupport.h"

namespace {

using AutoTouchBtnTest = ui_test::ButtonFixture;

// The filter list as letters: D darken, G grey.
std::string looks(const AutoTouchBtn& btn) {
    std::string s;
    for (const auto& f : btn.filters()) {
        // std::get throws on a filter of another kind, so a foreign filter fails the test instead
        // of being skipped.
        const auto& m = std::get<rt::ColorMatrixFilter>(f);
        s += m == AutoTouchBtn::DARK_CMF ? "D" : m == AutoTouchBtn::DISABLE_CMF ? "G" : "?";
    }
    return s;
}

TEST_F(AutoTouchBtnTest, ItsTimelinePlaysAsDrawn) {
    auto btn = make<AutoTouchBtn>("test.Auto", 100, 100);
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->currentFrame(), 1);
    // The skin has three frames and no stop: two frames of the loop lead from 1 to 3, and one more
    // wraps to 1.
    rt::RunLoop::instance().runFrames(2);
    EXPECT_EQ(btn->currentFrame(), 3);
    press(110, 110);
    rt::RunLoop::instance().runFrames(1);
    EXPECT_EQ(btn->currentFrame(), 1) << "a press moves no frame";
}

// D stands before G whichever came first: held then disabled and disabled then held both read
// "DG".
TEST_F(AutoTouchBtnTest, FiltersFollowHeldAndDisabled) {
    auto btn = make<AutoTouchBtn>("test.Auto", 100, 100);
    EXPECT_EQ(looks(*btn), "");
    press(110, 110, 3);
    EXPECT_EQ(looks(*btn), "D");
    EXPECT_TRUE(btn->isDarkCmf());
    btn->setDisable(true);
    EXPECT_EQ(looks(*btn), "DG");
    release(500, 500, 4);  // another finger
    EXPECT_EQ(looks(*btn), "DG");
    release(500, 500, 3);
    EXPECT_EQ(looks(*btn), "G");
    press(110, 110, 5);
    EXPECT_EQ(looks(*btn), "DG") << "a disabled button still shows its press";
    EXPECT_EQ(stage->hitTarget(110, 110), btn.get());
    release(110, 110, 5);
    btn->setDisable(false);
    EXPECT_EQ(looks(*btn), "");
    btn->setDisable(false);
    EXPECT_EQ(looks(*btn), "");
}

TEST_F(AutoTouchBtnTest, ThePointerDarkensUntilReleasedAnywhere) {
    stage->setTouchPointMode(false);
    auto btn = make<AutoTouchBtn>("test.Auto", 100, 100);
    stage->injectPointer(rt::PointerPhase::Down, 110, 110);
    EXPECT_EQ(looks(*btn), "D");
    stage->injectPointer(rt::PointerPhase::Up, 900, 600);
    EXPECT_EQ(looks(*btn), "");
}

// Taken off the stage while held, the button never hears its release: being
// added again clears the look but keeps the held flag.
TEST_F(AutoTouchBtnTest, ReAddedWhileHeldKeepsTheHeldFlag) {
    auto btn = make<AutoTouchBtn>("test.Auto", 100, 100);
    press(110, 110);
    stage->removeChild(btn.get());
    release(110, 110);
    stage->addChild(btn);
    EXPECT_EQ(looks(*btn), "");
    EXPECT_TRUE(btn->isDarkCmf());
    // The change of state builds the filters from both flags again, so the held flag left over
    // from before the removal brings D back.
    btn->setDisable(true);
    EXPECT_EQ(looks(*btn), "DG");
    press(110, 110);
    release(110, 110);
    EXPECT_EQ(looks(*btn), "G");

    // A disabled button added again stays grey.
    stage->removeChild(btn.get());
    stage->addChild(btn);
    EXPECT_EQ(looks(*btn), "G");
}

}  // namespace
