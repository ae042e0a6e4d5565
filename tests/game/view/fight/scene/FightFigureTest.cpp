/*
 * Exercises the parts drawn with a placed fight role by changing its record or frame sets and
 * reading back the display objects. The fixture seats one role per team on seat 1, since the two
 * teams face opposite ways and their bars mirror differently. Bar values are checked twice, first
 * in the record, which changes at once, then in the drawn bar, which needs frames to catch up.
 * Shadow and weapon tests swap in their own frame sets before they start the body playing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/view/fight/scene/FightScene.h"
#include "game/view/fight/scene/RoleHp.h"
#include "game/view/fight/scene/Shadow.h"
#include "game/view/ui/UiConfig.h"

namespace {

using namespace fightscene;

// The fight role's figure: its bar with name, HP and MP, its shadow and its
// weapon layer.
class FightFigureTest : public FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        // The bar's files are put in before the roles are placed, and ten timed frames pass before
        // a test looks at the bars. Both sprites share one 57 by 5 region of the picture.
        gpu_test::Files::put("asset/ui3d/fightRoleBar/bar.png", gpu_test::png(64, 8));
        gpu_test::Files::put("asset/ui3d/fightRoleBar/bar.xml", gpu_test::atlas("bar.png", {{0, 0, 57, 5}}));
        gpu_test::Files::put(
            "asset/ui3d/fightRoleBar/fightRoleBar.xml",
            "<Group totalFrames=\"1\">"
            "<Sprite name=\"hpBar\" x=\"0\" y=\"0\" a=\"1\" sx=\"1\" sy=\"1\" imagePath=\"bar.xml\"/>"
            "<Sprite name=\"mpBar\" x=\"0\" y=\"7\" a=\"1\" sx=\"1\" sy=\"1\" imagePath=\"bar.xml\"/>"
            "</Group>");
        fightstage::place(fightstage::record("a", 1, 500, FIGURE));
        fightstage::place(fightstage::record("b", 1, 500, FIGURE));
        timed(10);
    }
    static RoleHp& bar(const std::string& team) { return *role(team, 1).roleBar; }
};

TEST_F(FightFigureTest, TheBarsKeepTheRecordWithinItsLimitsAndTweenToIt) {
    RoleHp& hp = bar("a");
    ASSERT_TRUE(hp.hpBar->skin());
    // A reference into the role's own record, so writing vo.hp sets the starting point of a step
    // and reading it shows the result.
    auto& vo = *hp.data;
    struct Step {
        const char* what;
        std::function<void()> run;
        int hp, maxHp;
    };
    // The steps share one record and run in order, each starting where the last one ended. The
    // heal starts from 0 and stops at 500, the bonus of 50 lifts both values to 550, the replay
    // with 80 adds 30 more, and its end takes off all 80.
    const std::vector<Step> steps = {
        {"a hit of 30 on 20 hp",
         [&] {
             vo.hp = 20;
             hp.updateHpBar(30, true);
         },
         0, 500},
        {"a heal above the maximum", [&] { hp.updateHpBar(900, false); }, 500, 500},
        {"a max-HP bonus of 50", [&] { hp.updateHpMax(50, 8001, false); }, 550, 550},
        // Replayed with 80: only the difference is applied.
        {"the same buff with 80", [&] { hp.updateHpMax(80, 8001, false); }, 580, 580},
        {"its end", [&] { hp.updateHpMax(0, 8001, true); }, 500, 500},
        {"a bonus larger than the hp goes",
         [&] {
             // The bonus makes it 800 of 800. With hp then set to 100, taking 300 away would give
             // -200, but a living role keeps 1.
             hp.updateHpMax(300, 8002, false);
             vo.hp = 100;
             hp.updateHpMax(0, 8002, true);
         },
         1, 500},
        {"a dead role stays dead",
         [&] {
             // The same sequence from 0 hp must not lift the role to 1, or the end of a buff would
             // revive it.
             hp.updateHpMax(300, 8003, false);
             vo.hp = 0;
             hp.updateHpMax(0, 8003, true);
         },
         0, 500},
    };
    for (const Step& s : steps) {
        s.run();
        EXPECT_EQ(vo.hp, s.hp) << s.what;
        EXPECT_EQ(vo.maxHp, s.maxHp) << s.what;
    }
    // 500 less 125 is 375, or 0.75 of the maximum. After one frame of 33 ms the bar is still above
    // that; twenty frames later it rests there exactly.
    vo.hp = 500;
    hp.updateHpBar(125, true);
    timed(1);
    EXPECT_GT(hp.hpBar->value(), 0.75);
    timed(20);
    EXPECT_DOUBLE_EQ(hp.hpBar->value(), 0.75);
    EXPECT_DOUBLE_EQ(hp.hpBar->skin()->scaleX, 0.75);
    hp.updateMpBar(80, true);  // 50 of 100: not below 0
    // Without the floor the loss of 80 would leave -30 and this gain would end at 0, so reading 30
    // proves that mp stopped at 0.
    hp.updateMpBar(30, false);
    EXPECT_EQ(vo.mp, 30);
}

// Never mirrored on screen: 29 or 30 px left of the role's origin.
TEST_F(FightFigureTest, TheBarReadsLeftToRightWhicheverWayTheRoleFaces) {
    EXPECT_EQ(bar("a").x, RoleHp::BAR_OFFSET_X);
    EXPECT_EQ(bar("a").scaleX, 1);
    EXPECT_EQ(bar("a").y, RoleHp::BAR_OFFSET_Y);
    EXPECT_EQ(bar("b").x, RoleHp::REVERSE_BAR_OFFSET_X);
    EXPECT_EQ(bar("b").scaleX, -1);
    // Turning the role swaps both the sign of the bar's scale and its offset, so a turned role of
    // team a has the bar placement of an unturned one of team b.
    role("a", 1).turnRound();
    EXPECT_EQ(bar("a").x, RoleHp::REVERSE_BAR_OFFSET_X);
    EXPECT_EQ(bar("a").scaleX, -1);
    role("b", 1).turnRound();
    EXPECT_EQ(bar("b").x, RoleHp::BAR_OFFSET_X);
    // The bar's own scale times the role's: on screen it is unmirrored.
    EXPECT_EQ(bar("a").scaleX * role("a", 1).scaleX, 1);
}

TEST_F(FightFigureTest, NamesTakeTheirColourAndAreEscaped) {
    auto vo = fightstage::record("a", 1);
    vo->baseRoleVO->name = "<b>x";
    struct Case {
        int quality;
        int uid;
        uint32_t colour;
    };
    // The quality colour shows for quality 4 with uid -2. The same quality with uid 10 is white,
    // and so is quality 0 with uid -2.
    const Case cases[] = {{4, -2, UiConfig::qualityToColor(4)}, {4, 10, 0xFFFFFF}, {0, -2, 0xFFFFFF}};
    for (const Case& c : cases) {
        vo->quality = c.quality;
        vo->baseRoleVO->uid = c.uid;
        // Room for the hash, six digits and the closing null.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", c.colour);
        const std::string html = RoleHp::nameHtml(*vo);
        EXPECT_NE(html.find(hex), std::string::npos) << html;
        EXPECT_NE(html.find("&lt;b&gt;x"), std::string::npos) << html;
    }
    EXPECT_TRUE(bar("a").nameSprite->getTextureData());
}

TEST_F(FightFigureTest, TheShadowFollowsTheFramesThatPlaceIt) {
    // Frame 1 carries no shadow attributes and frame 2 only shadowX, so the set tells apart
    // keeping the last placement, changing x alone and resetting.
    bodySet("fightStand_6.xml", 3, {{0, "shadowX=\"-6\" shadow=\"104\""}, {2, "shadowX=\"4\""}});
    FightRole& a1 = role("a", 1);
    a1.roleIcon->setupXml("fightStand_6.xml");
    a1.roleIcon->setIsPlaying(true);
    std::vector<std::pair<double, double>> seen;
    for (int i = 0; i < 3; ++i) {
        step();
        seen.emplace_back(a1.shadow->x, a1.shadow->scaleX);
    }
    // Frame 0 places it, frame 1 leaves it, frame 2 moves it alone.
    EXPECT_EQ(seen, (std::vector<std::pair<double, double>>{{-6, 2}, {-6, 2}, {4, 2}}));
    // Index 0 keeps the shadow beneath the role's other children.
    EXPECT_EQ(a1.getChildIndex(a1.shadow.get()), 0);
}

TEST_F(FightFigureTest, AWeaponIsDrawnOnTheBodysFrame) {
    FightRole& a1 = role("a", 1);
    EXPECT_EQ(a1.roleIcon->avatarIcon->parent(), nullptr);
    bodySet("fightRun_6.xml", 5);
    // The weapon's set has the body's file name under its own avatar folder, and as many frames,
    // so the two can be compared index by index.
    FightLoad::avatarAssetObj[FightLoad::ROLE_URL() + std::to_string(FIGURE) + "/avatar/3/fightRun_6.xml"] =
        makeSet(5);
    a1.roleIcon->setInfo(FIGURE, 3);
    EXPECT_EQ(a1.roleIcon->avatarIcon->parent(), a1.roleIcon.get());
    a1.roleIcon->setupXml("fightRun_6.xml");
    a1.roleIcon->setIsPlaying(true);
    a1.roleIcon->avatarIcon->setCurrentFrame(3);  // out of step until the next draw
    // Seven steps on a set of five frames take the body past its wrap from frame 4 to frame 0.
    for (int i = 0; i < 7; ++i) {
        const int body = a1.roleIcon->currentFrame();
        step();
        EXPECT_EQ(a1.roleIcon->avatarIcon->currentFrame(), a1.roleIcon->currentFrame()) << i;
        EXPECT_EQ(a1.roleIcon->currentFrame(), (body + 1) % 5);
    }
    // Dropping the body's texture has to drop the weapon's too, or the weapon would stay drawn
    // without a body.
    a1.roleIcon->removeTextureData();
    EXPECT_EQ(a1.roleIcon->avatarIcon->getTextureData(), nullptr);
    a1.roleIcon->setInfo(FIGURE, 0);
    EXPECT_EQ(a1.roleIcon->avatarIcon->parent(), nullptr);
}

}  // namespace
