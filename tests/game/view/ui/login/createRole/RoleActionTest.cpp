// The preview loop on virtual time against an install without the figure's
// texture sets: the stand with its badge, the four actions (each ends at once
// when its set cannot be had), the stand again, and clear() stopping it all.
#include <memory>

#include "game/view/fight/overlay/SkillName.h"
#include "game/view/ui/login/RoleSkinFixture.h"
#include "game/view/ui/login/createRole/LoadXml.h"
#include "game/view/ui/login/createRole/RoleAction.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

class RoleActionTest : public roletest::RoleSkinTest {
protected:
    void SetUp() override {
        RoleSkinTest::SetUp();
        auto loaded = rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/createRole.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        LoadXml::reset();
        int action = 10;
        for (int key : LoadXml::CHIVALROUS_STYLE_ID.at(7).keys) {
            auto style = std::make_shared<StyleXml>();
            style->actionId = action++;
            LoadXml::storeOf(1).styleObj[7][key] = style;
        }
        LoadXml::skillNameIconObj[3160200] = std::make_shared<rt::BitmapData>(8, 8);
        preview = std::make_shared<RoleAction>(ViewManager::ALL_LAYER);
        preview->x = 160;
        preview->y = 495;
        preview->setSkin(7);
    }
    void TearDown() override {
        preview.reset();
        RoleSkinTest::TearDown();
    }
    bool badgeShown() const { return preview->skillName->skin && preview->skillName->skin->parent(); }
    std::shared_ptr<RoleAction> preview;
};

TEST_F(RoleActionTest, StandsWithTheBadgeThenRunsItsActionsAndStandsAgain) {
    preview->startPlay(1);
    ASSERT_TRUE(badgeShown());
    EXPECT_EQ(preview->skillName->skin->x(), 160);
    EXPECT_EQ(preview->skillName->skin->y(), 495 - RoleAction::BADGE_RISE);
    EXPECT_DOUBLE_EQ(preview->skillName->image->scaleX(), 0);
    frames(5);
    EXPECT_DOUBLE_EQ(preview->skillName->image->scaleX(), 1) << "grown over five frame times";
    rt::RunLoop::instance().advance(RoleAction::STAND_MS - 200);
    EXPECT_TRUE(badgeShown());
    EXPECT_EQ(preview->cartoonIndex, 0);
    // The pause ends: the first action plays, and with no sets to show the
    // four actions end one after another, back to the stand and its badge.
    rt::RunLoop::instance().advance(200);
    for (int i = 0; i < 60 && preview->cartoonIndex < 4; ++i) frames(1);
    EXPECT_EQ(preview->cartoonIndex, 4);
    EXPECT_TRUE(badgeShown());
}

TEST_F(RoleActionTest, ClearStopsThePauseAndTheBadge) {
    preview->startPlay(1);
    preview->clear();
    EXPECT_FALSE(badgeShown());
    rt::RunLoop::instance().advance(RoleAction::STAND_MS * 2);
    frames(10);
    EXPECT_FALSE(badgeShown());
    EXPECT_EQ(preview->cartoonIndex, 0);
}

}  // namespace
