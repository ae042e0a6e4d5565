/*
 * Flies damage numbers and words over the fight and follows them from their first layout to their
 * removal. Each fly call puts its picture on the shared top layer, where the tests find it as the
 * last child and look down through nested groups to the digits. Layout is checked before any frame
 * runs, since the animation then changes the scale. The timing tests step frames until the picture
 * has lost its parent.
 */
#include "game/view/fight/scene/FlyImg.h"

#include <gtest/gtest.h>

#include <string>

#include "../FightOverlayFixture.h"
#include "game/view/fight/scene/FlyMarks.h"
#include "runtime/display/MovieClip.h"

namespace {

class FlyImgTest : public fightoverlay::FightOverlayTest {
protected:
    // Needs at least one child on the layer, so it is called right after something was flown.
    static std::shared_ptr<rt::DisplayObject> top() {
        const int n = ViewManager::ALL_LAYER->numChildren();
        return ViewManager::ALL_LAYER->getChildAt(n - 1);
    }
    // Gives null for an object that is not a container, which the number test asserts against.
    static std::shared_ptr<rt::DisplayObjectContainer> group(const std::shared_ptr<rt::DisplayObject>& o) {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(o);
    }
};

TEST_F(FlyImgTest, NumbersAreDigitClipsSideBySideCentredOnThePoint) {
    struct Case {
        const char* name;
        // All four functions take the number and the point, so one loop body can check them.
        void (*fly)(int, int, int);
        int num;
        const char* mark;
        int overlap;
    };
    const Case cases[] = {
        {"zero", FlyImg::flyDelHp, 0, "hp 0", 5},
        {"four digits", FlyImg::flyDelHp, 1204, "hp 1204", 5},
        {"inner power", FlyImg::flyAddMp, 35, "mp 35", 5},
        {"critical", FlyImg::flyCritDelHp, 987, "crit 987", 15},
    };
    for (const Case& c : cases) {
        c.fly(c.num, 300, 200);
        auto holder = group(top());
        ASSERT_TRUE(holder) << c.name;
        EXPECT_EQ(flymarks::describe(*holder), c.mark) << c.name;
        EXPECT_EQ(holder->x(), 300) << c.name;
        EXPECT_EQ(holder->y(), 200) << c.name;
        EXPECT_FALSE(holder->mouseEnabled()) << c.name;
        auto digits = group(holder->getChildAt(0));
        ASSERT_EQ(digits->numChildren(), static_cast<int>(std::to_string(c.num).size())) << c.name;
        // The first digit's width sets the spacing for the whole number. If it were 20 px, an
        // overlap of 5 would place four digits at 0, 15, 30 and 45.
        const double width = digits->getChildAt(0)->width();
        for (int i = 0; i < digits->numChildren(); ++i)
            EXPECT_EQ(digits->getChildAt(i)->x(), (width - c.overlap) * i) << c.name << " digit " << i;
        // The width is cut to a whole number and then halved without its remainder, so 35 gives
        // -17. The expected value repeats both steps to match exactly.
        EXPECT_EQ(digits->x(), -(static_cast<int>(digits->width()) >> 1)) << c.name;
        EXPECT_EQ(digits->y(), -(static_cast<int>(digits->height()) >> 1)) << c.name;
    }
}

// The word follows the number, centred on it, and the pair is centred on
// the point.
TEST_F(FlyImgTest, ParryAndBlockWordsStandRightOfTheNumber) {
    for (auto fly : {FlyImg::flyParryDelHp, FlyImg::flyBlockDelHp}) {
        fly(64, 100, 100);
        // One level deeper than a plain number: the holder stands on the point, the pair is
        // centred in it, and the digits and the word are the pair's two children.
        auto pair = group(group(top())->getChildAt(0));
        auto digits = pair->getChildAt(0);
        auto word = pair->getChildAt(1);
        EXPECT_EQ(word->x(), digits->width());
        // A word taller than the digits starts above them: 30 against 20 px would give -5.
        EXPECT_DOUBLE_EQ(word->y(), -(word->height() - digits->height()) / 2);
        EXPECT_EQ(pair->x(), -(static_cast<int>(pair->width()) >> 1));
    }
    EXPECT_EQ(flymarks::onScreen(), (std::vector<std::string>{"parry 64", "block 64"}));
}

// Up to twice the size, back to full size, a hold of 15 frames, then away.
TEST_F(FlyImgTest, APictureTakesItsRoundAndLeavesByItself) {
    FlyImg::flyDodge(480, 300);
    auto picture = top();
    EXPECT_EQ(flymarks::describe(*picture), "dodge");
    EXPECT_EQ(picture->scaleX(), 0);
    double largest = 0;
    int frame = 0;
    // The limit of 60 ends the loop if the picture never leaves; the parent check after it then
    // fails.
    for (; frame < 60 && picture->parent(); ++frame) {
        frames(1);
        largest = std::max(largest, picture->scaleX());
        // Index 20 is the 21st frame, past the roughly 14 frames of scaling and inside the 15 of
        // the hold.
        if (frame == 20) {
            EXPECT_DOUBLE_EQ(picture->scaleX(), 1) << "held at full size";
        }
    }
    EXPECT_DOUBLE_EQ(largest, 2);
    EXPECT_FALSE(picture->parent());
    // 6 + 5 + 3 frame times plus the hold, give or take a frame per step.
    EXPECT_GE(frame, 14 + 15);
    EXPECT_LE(frame, 14 + 15 + 4);
}

// The number grows once and waits for the burst behind it to end.
TEST_F(FlyImgTest, ACriticalNumberLeavesWithItsBurst) {
    FlyImg::flyCritDelHp(300, 480, 300);
    auto number = top();
    // The burst lies directly beneath its number, so it is the last child but one.
    auto burst = std::dynamic_pointer_cast<rt::MovieClip>(
        ViewManager::ALL_LAYER->getChildAt(ViewManager::ALL_LAYER->numChildren() - 2));
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->name(), "critBurst");
    frames(5);
    EXPECT_TRUE(number->parent()) << "the burst's end before the growth's does not count";
    double seen = 0;
    // The scale is read before the frame is run, so the size from the first five frames counts as
    // well.
    for (int i = 0; i < 30 && number->parent(); ++i) {
        seen = std::max(seen, number->scaleX());
        frames(1);
    }
    EXPECT_DOUBLE_EQ(seen, 1) << "no overshoot";
    EXPECT_FALSE(number->parent());
    EXPECT_FALSE(burst->parent());
    EXPECT_FALSE(burst->isPlaying());
}

TEST_F(FlyImgTest, WithoutTheFightSkinNothingIsFlown) {
    // The pictures are made from classes in this registry. With it empty, a number, a critical
    // with its burst and a word must each add nothing to the layer.
    rt::ClassRegistry::instance().clear();
    const int before = ViewManager::ALL_LAYER->numChildren();
    FlyImg::flyDelHp(5, 0, 0);
    FlyImg::flyCritDelHp(5, 0, 0);
    FlyImg::flyDodge(0, 0);
    EXPECT_EQ(ViewManager::ALL_LAYER->numChildren(), before);
}

}  // namespace
