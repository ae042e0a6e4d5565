/*
 * Takes one banner through show, growth, a second show and hide on the fight overlay, checking
 * that a repeated show starts over completely and a repeated hide does no harm.
 */
#include "game/view/fight/part2D/SkillName.h"

#include <gtest/gtest.h>

#include "../FightOverlayFixture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

namespace {

class SkillNameTest : public fightoverlay::FightOverlayTest {};

TEST_F(SkillNameTest, ShowGrowsTheNameFromItsCornerAndRestartsWhenShownAgain) {
    SkillName banner(FightMain::fight2D);
    ASSERT_TRUE(banner.skin);
    EXPECT_FALSE(banner.skin->mouseEnabled());
    auto name = std::make_shared<rt::BitmapData>(61, 30);
    banner.show(name, 200, 150);
    EXPECT_EQ(banner.skin->parent(), FightMain::fight2D.get());
    EXPECT_EQ(banner.skin->x(), 200);
    // Half of 61 is cut to 30, so an odd width still puts the picture on a whole pixel.
    EXPECT_EQ(banner.image->x(), -30);
    EXPECT_EQ(banner.image->y(), -15);
    EXPECT_EQ(banner.image->scaleX(), 0);
    EXPECT_TRUE(banner.image->smoothing());
    // Six frames are enough for the picture to grow from scale 0 to 1, while the clip around it
    // plays on.
    frames(6);
    EXPECT_EQ(banner.image->scaleX(), 1);
    EXPECT_GT(banner.skin->currentFrame(), 1);

    // Again, elsewhere and with another name: moved, regrown, replayed.
    auto other = std::make_shared<rt::BitmapData>(40, 20);
    banner.show(other, 500, 90);
    EXPECT_EQ(banner.skin->x(), 500);
    EXPECT_EQ(banner.image->bitmapData(), other);
    EXPECT_EQ(banner.image->x(), -20);
    // The second show must throw away the finished growth, or the new name would appear at full
    // size.
    EXPECT_EQ(banner.image->scaleX(), 0);
    EXPECT_EQ(banner.skin->currentFrame(), 1);
    EXPECT_EQ(FightMain::fight2D->getChildAt(FightMain::fight2D->numChildren() - 1), banner.skin);

    banner.hide();
    EXPECT_FALSE(banner.skin->parent());
    EXPECT_FALSE(banner.skin->isPlaying());
    // The banner has no parent by now, so this call must not try to remove it again.
    banner.hide();
    EXPECT_FALSE(banner.skin->parent());
}

}  // namespace
