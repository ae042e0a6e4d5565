#include "game/view/fight/overlay/BossBarPanel.h"

#include <gtest/gtest.h>

#include "../FightOverlayFixture.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/fight/overlay/BossAvatar.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// The boss bar of the fight skin: the fills "hpMc" and "followMc" are 280 px
// wide and start at x 0; the bar empties by sliding its fill to the right.
class BossBarPanelTest : public fightoverlay::FightOverlayTest {
protected:
    static constexpr double BAR_WIDTH = 280;

    void SetUp() override {
        FightOverlayTest::SetUp();
        ASSERT_TRUE(rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/fight.skn"));
        panel = std::make_shared<BossBarPanel>(
            rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(fight::BossAvatar::BOSS_BAR_MC));
        ASSERT_TRUE(panel->part());
        bar = panel->part()->getChild<rt::DisplayObjectContainer>("barMc");
        ASSERT_TRUE(bar);
    }
    static FightRoleBaseVO boss(int hp, int maxHp) {
        FightRoleBaseVO vo;
        vo.hp = hp;
        vo.maxHp = maxHp;
        vo.baseRoleVO->name = "黑风寨主";
        return vo;
    }
    double fillX(const char* name) const { return bar->getChildByName(name)->x(); }

    std::shared_ptr<BossBarPanel> panel;
    std::shared_ptr<rt::DisplayObjectContainer> bar;
};

TEST_F(BossBarPanelTest, TheFillJumpsTheTrailingFillFollowsAndTheEdgeRidesTheFill) {
    struct Case {
        int hp, maxHp;
        double emptied;  // the part of the bar the fill has slid away
    };
    for (const Case& c : {Case{300, 600, 0.5}, Case{0, 0, 1}, Case{700, 500, 0}, Case{0, 600, 1}}) {
        panel->draw(boss(c.hp, c.maxHp));
        EXPECT_EQ(fillX("hpMc"), BAR_WIDTH * c.emptied) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(fillX("edgeMc"), fillX("hpMc")) << c.hp << "/" << c.maxHp;
        frames(40);
        EXPECT_EQ(fillX("followMc"), BAR_WIDTH * c.emptied) << c.hp << "/" << c.maxHp;
    }
    // A loss shows for a moment: the trailing fill lags behind the jump.
    panel->draw(boss(600, 600));
    frames(40);
    panel->draw(boss(150, 600));
    EXPECT_EQ(fillX("hpMc"), BAR_WIDTH * 0.75);
    frames(2);
    EXPECT_LT(fillX("followMc"), BAR_WIDTH * 0.75);
    EXPECT_EQ(panel->part()->getChild<rt::TextField>("nameTxt")->text(), "黑风寨主");
}

TEST_F(BossBarPanelTest, ShownItsFirePlaysAndRemovedItStops) {
    auto host = std::make_shared<rt::Sprite>();
    auto fire = bar->getChild<rt::MovieClip>("fireMc");
    ASSERT_TRUE(fire);
    panel->showIn(*host);
    EXPECT_EQ(panel->part()->parent(), host.get());
    EXPECT_TRUE(fire->isPlaying());
    panel->remove();
    EXPECT_EQ(panel->part()->parent(), nullptr);
    EXPECT_FALSE(fire->isPlaying());
    // A skin without the part leaves a panel that does nothing.
    BossBarPanel none(nullptr);
    none.showIn(*host);
    none.draw(boss(1, 2));
    none.alignTopRight();
    none.remove();
    EXPECT_EQ(host->numChildren(), 0);
}

}  // namespace
