/*
 * Checks how a role turns facing, action and look into picture paths, mirroring and child sprites.
 * The paths come from waitingUrl, which names the picture asked for, so no texture has to arrive.
 * Each test starts from a role with look 1001 and weapon 7 and reads the effect of gotoAction,
 * setInfo and the label and glow setters on its icon and child list.
 */
#include "game/view/game/active/BaseRole.h"

#include <gtest/gtest.h>

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureManager.h"
#include "game/view/game/active/RoleIcon.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ViewWorld.h"

namespace {

class BaseRoleTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        role = std::make_shared<BaseRole>();
        // The first number ends up in the body's folder, asset/role/1001, and the second in the
        // weapon's, avatar/7.
        role->setInfo(1001, 7);
    }
    void TearDown() override {
        role->dispose();
        ViewWorldTest::TearDown();
    }
    const std::string& bodyUrl() const { return role->roleIcon()->waitingUrl(); }
    std::shared_ptr<BaseRole> role;
};

TEST_F(BaseRoleTest, FacingsPickTheirSetAndMirror) {
    const struct {
        int dir;
        const char* url;
        double scale;
    } cases[] = {
        {3, "asset/role/1001/run_1.xml", -1}, {1, "asset/role/1001/run_1.xml", 1},
        {4, "asset/role/1001/run_6.xml", -1}, {6, "asset/role/1001/run_6.xml", 1},
        {7, "asset/role/1001/run_9.xml", -1}, {8, "asset/role/1001/run_8.xml", 1},
    };
    // Facings 3, 4 and 7 borrow the pictures of 1, 6 and 9 and flip them with scaleX -1. The
    // checks after the loop rely on facing 8 being the last case.
    for (const auto& c : cases) {
        role->gotoAction(c.dir, BaseRole::RUN);
        EXPECT_EQ(bodyUrl(), c.url) << c.dir;
        EXPECT_EQ(role->roleIcon()->scaleX, c.scale) << c.dir;
        EXPECT_EQ(role->currentDir, c.dir);
    }
    EXPECT_EQ(role->roleIcon()->avatarIcon()->waitingUrl(), "asset/role/1001/avatar/7/run_8.xml");
    // 5 is no facing: nothing changes.
    role->gotoAction(5, BaseRole::STAND);
    // The refused call leaves the action alone too: it stays at run although stand was asked for.
    EXPECT_EQ(role->currentDir, 8);
    EXPECT_EQ(role->currentAction, "run");
}

TEST_F(BaseRoleTest, RepeatedActionCostsNothingUnlessForced) {
    role->gotoAction(2, BaseRole::STAND);
    role->roleIcon()->scaleX = 5;  // a marker the next real change resets
    role->gotoAction(2, BaseRole::STAND);
    EXPECT_EQ(role->roleIcon()->scaleX, 5);
    role->gotoAction(2, BaseRole::STAND, true);
    EXPECT_EQ(role->roleIcon()->scaleX, 1);
}

TEST_F(BaseRoleTest, GuildLabelAndApertureComeAndGo) {
    role->setLeagueName("");
    EXPECT_EQ(role->leagueNameSp()->parent(), nullptr);
    role->setLeagueName("Iron <b>Gate</b>");
    EXPECT_EQ(role->leagueNameSp()->parent(), role.get());
    role->setLeagueName("");
    EXPECT_EQ(role->leagueNameSp()->parent(), nullptr);

    role->setAperture(0);
    role->setAperture(1);
    // Index 0 puts the glow behind the rest of the role. The count below shows that a second
    // setAperture does not add the sprite twice.
    EXPECT_EQ(role->getChildAt(0), role->aperture());
    EXPECT_EQ(role->aperture()->waitingUrl(), "asset/ui3d/goHome/gongJiGuang.xml");
    int glows = 0;
    for (int i = 0; i < role->numChildren(); ++i) glows += role->getChildAt(i) == role->aperture();
    EXPECT_EQ(glows, 1);
    role->hideAperture();
    EXPECT_EQ(role->aperture()->parent(), nullptr);
}

TEST_F(BaseRoleTest, PressDarkensAndReleaseRestores) {
    role->onDown();
    EXPECT_EQ(role->red, 0.7);
    EXPECT_EQ(role->blue, 0.7);
    role->onUp();
    EXPECT_EQ(role->green, 1);
}

TEST_F(BaseRoleTest, ChangingTheLookForgetsThePictureName) {
    role->gotoAction(6, BaseRole::RUN);
    role->roleIcon()->setWeapon(0);
    EXPECT_EQ(role->roleIcon()->avatarIcon()->parent(), nullptr);
    // Weapon 0 took the weapon sprite off. A new weapon puts it back and builds its path from the
    // current action and facing, with no gotoAction in between.
    role->roleIcon()->setWeapon(9);
    EXPECT_EQ(role->roleIcon()->avatarIcon()->parent(), role->roleIcon().get());
    EXPECT_EQ(role->roleIcon()->avatarIcon()->waitingUrl(), "asset/role/1001/avatar/9/run_6.xml");
    role->setInfo(2002, 0);
    EXPECT_FALSE(role->roleIcon()->xmlName());
    // Facing and action are the same as before, and a plain repeat is skipped, so the new look
    // needs the force flag to get its path.
    role->gotoAction(6, BaseRole::RUN, true);
    EXPECT_EQ(bodyUrl(), "asset/role/2002/run_6.xml");
    EXPECT_EQ(role->roleIcon()->avatarIcon()->parent(), nullptr);
}

}  // namespace
