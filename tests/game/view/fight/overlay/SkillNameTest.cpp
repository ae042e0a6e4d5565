/*
 * Tests the banner that shows a skill's name picture over the fight, first on its own and then as
 * an attacking role raises it. On its own, show() places, centres and restarts the banner, and
 * frames() drives its growth. Through the role, the picture is found by way of the attack report,
 * the skill table and the preloaded icons, and advance() runs out its time. Those tables are
 * static, so the second test clears them at its end.
 */
#include "game/view/fight/overlay/SkillName.h"

#include <gtest/gtest.h>

#include "../FightOverlayFixture.h"
#include "../scene/FightStage.h"
#include "game/data/table/SkillTable.h"
#include "game/view/fight/FightLoad.h"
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
    // The picture is centred on the banner's origin with the half size cut to a whole number: 61
    // wide gives -30, not -30.5.
    EXPECT_EQ(banner.image->x(), -30);
    EXPECT_EQ(banner.image->y(), -15);
    // Growth starts from nothing in the same call, before a frame has passed; six frames later the
    // picture has its full size.
    EXPECT_EQ(banner.image->scaleX(), 0);
    EXPECT_TRUE(banner.image->smoothing());
    frames(6);
    EXPECT_EQ(banner.image->scaleX(), 1);
    EXPECT_GT(banner.skin->currentFrame(), 1);

    // Again, elsewhere and with another name: moved, regrown, replayed.
    auto other = std::make_shared<rt::BitmapData>(40, 20);
    banner.show(other, 500, 90);
    EXPECT_EQ(banner.skin->x(), 500);
    EXPECT_EQ(banner.image->bitmapData(), other);
    EXPECT_EQ(banner.image->x(), -20);
    EXPECT_EQ(banner.image->scaleX(), 0);
    EXPECT_EQ(banner.skin->currentFrame(), 1);
    // Showing it again also brings the banner to the front of the overlay.
    EXPECT_EQ(FightMain::fight2D->getChildAt(FightMain::fight2D->numChildren() - 1), banner.skin);

    banner.hide();
    EXPECT_FALSE(banner.skin->parent());
    EXPECT_FALSE(banner.skin->isPlaying());
    // Hiding a banner that is already off must change nothing.
    banner.hide();
    EXPECT_FALSE(banner.skin->parent());
}

}  // namespace

namespace {

// A skill attack's first move shows the skill's preloaded name picture over
// where the attacker stands now, on the fight overlay, for 32 frame times.
TEST_F(SkillNameTest, AnAttackersBannerStandsOverItAndGoesAfterThirtyTwoFrameTimes) {
    FightMain::reset();
    FightData::fightInfo = std::make_shared<FightInfo>();
    fightstage::place(fightstage::record("a", 4));
    FightRole& role = *FightMain::getRole("a", 4);
    auto skill = std::make_shared<SkillTableVO>();
    // The lookup goes from skill 3101 to picture 61 and from there to the loaded bitmap, so all
    // three entries are needed for a banner.
    skill->nameIcon = 61;
    SkillTable::data[3101] = skill;
    FightLoad::skillNameIconObj[61] = {true, std::make_shared<rt::BitmapData>(60, 24)};
    role.atkReport = fightstage::attacker("a", 4, {}, 3101);
    // Moves the role off its seat, so that a banner placed by the seat would be 30 px out.
    role.x += 30;  // run towards its target

    role.showSkillName();
    ASSERT_TRUE(role.skillName && role.skillName->skin);
    const auto& banner = role.skillName->skin;
    EXPECT_EQ(banner->parent(), FightMain::fight2D.get());
    EXPECT_EQ(banner->x(), role.x);
    EXPECT_EQ(banner->y(), role.y - 140);
    EXPECT_EQ(role.skillName->image->bitmapData(), FightLoad::skillNameIconObj[61].value);
    // 32 frame times are about 1066.7 ms. This stops 40 ms short of that, and the next 60 ms carry
    // it 20 ms past, so the end is pinned to within about two frames.
    advance(1000.0 / 30 * 32 - 40);
    EXPECT_TRUE(banner->parent());
    advance(60);
    EXPECT_FALSE(banner->parent());

    // A skill whose name picture is not there shows no banner.
    role.atkReport = fightstage::attacker("a", 4, {}, 9999);
    // Skill 9999 has neither a row nor a picture, and the call has to cope with that without
    // raising the old banner again.
    role.showSkillName();
    EXPECT_FALSE(banner->parent());
    FightLoad::reset();
    SkillTable::data.clear();
    FightMain::reset();
    FightData::fightInfo.reset();
}

}  // namespace
