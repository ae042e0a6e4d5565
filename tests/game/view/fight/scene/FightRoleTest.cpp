/*
 * Drives fight roles through hand-built reports and checks what they leave behind: the record's hp
 * and mp, the flown mark, the queued actions and the events sent. A report goes in through defense
 * or attack, which change the record during the call, so most checks need no frames. The fight's
 * state is static and shared by the roles, so the fixture builds it anew for each test and takes
 * it down afterwards. Tests that compare harmValue over several hits set it back themselves.
 */
#include "game/view/fight/scene/FightRole.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/table/SkillTable.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/fight/scene/Effect.h"
#include "game/view/fight/scene/FightStage.h"
#include "game/view/fight/scene/FlyMarks.h"
#include "support/world/ViewWorld.h"

namespace {

using namespace fightstage;

class FightRoleTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        // The skins and the scene come before the roles, because a hit flies its mark from the
        // skin and a placed role becomes a child of one of the scene's layers.
        flymarks::loadSkins();
        FightData::fightInfo = std::make_shared<FightInfo>();
        FightMain::fight3D = std::make_shared<Fight3D>();
        SkillTable::data.clear();
        for (int seat = 1; seat <= 9; ++seat) {
            place(record("a", seat));
            place(record("b", seat));
        }
        EventManager::addEventListener(FightMain::ATK, onAtk);
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to leave the static hub before the fixture
        // is destroyed.
        EventManager::removeEventListener(FightMain::ATK, onAtk);
        FightMain::fight3D.reset();
        FightData::fightInfo.reset();
        SkillTable::data.clear();
        ViewWorldTest::TearDown();
    }
    // The picture flown last, and where it stands.
    static std::string lastMark() {
        auto marks = flymarks::onScreen();
        return marks.empty() ? "" : marks.back();
    }
    // Reads the child added last to the top layer, so call it straight after the hit it is meant
    // for. An empty layer gives 0.
    static double lastMarkY() {
        const int n = ViewManager::ALL_LAYER->numChildren();
        return n ? ViewManager::ALL_LAYER->getChildAt(n - 1)->y() : 0;
    }
    static FightRole& role(const std::string& team, int seat) { return *FightMain::getRole(team, seat); }
    // An attack point that carries only dmg, the fraction of the reported damage that this point
    // deals: 0.4 of 250 is 100.
    static std::shared_ptr<AtkPointXml> share(double dmg) {
        auto point = std::make_shared<AtkPointXml>();
        point->dmg = dmg;
        return point;
    }

    // Counts the ATK events of one test, which tell whether an attack was reported as done.
    int atks = 0;
    rt::Callback onAtk = rt::listener([this](const rt::Value&) { ++atks; });
};

TEST_F(FightRoleTest, ARoleStandsOnItsSeatFacingTheOtherTeam) {
    FightRole& b9 = role("b", 9);
    EXPECT_EQ(b9.actionKey, "b9");
    // Seat positions are offsets from the middle of the stage, so the expected values move with
    // the stage size.
    EXPECT_EQ(b9.x, 395 + StageManager::width / 2);
    EXPECT_EQ(b9.y, 227 + StageManager::height / 2);
    EXPECT_EQ(b9.scaleX, -1);
    EXPECT_EQ(b9.roleBar->scaleX, -1);
    EXPECT_EQ(role("a", 1).scaleX, 1);
    // Seats 7 to 9 are on the last role layer, drawn over seats 1 to 6.
    const Fight3D& scene = *FightMain::fight3D;
    EXPECT_EQ(b9.parent(), scene.parent3D3.get());
    EXPECT_EQ(role("a", 4).parent(), scene.parent3D2.get());
    EXPECT_EQ(role("a", 1).parent(), scene.parent3D1.get());
    EXPECT_LT(scene.getChildIndex(scene.parent3D2.get()), scene.getChildIndex(scene.parent3D3.get()));
    EXPECT_EQ(b9.roleIcon->xmlName, "fightStand_6.xml");

    b9.turnRound();
    EXPECT_EQ(b9.scaleX, 1);
    EXPECT_EQ(b9.roleBar->scaleX, 1);
}

TEST_F(FightRoleTest, HitsFlyTheirMarkAndLowerTheBar) {
    struct Case {
        const char* name;
        bool crit;
        int parry;
        bool block;
        int dmgArg;
        int reported;
        double share;
        const char* kind;
        int shown;
    };
    // The second row sets both parry and block and expects the parry mark, so parry wins. In the
    // last row half of 99 is 49.5, and the fraction is cut off rather than rounded.
    const Case cases[] = {
        {"critical", true, 0, false, 300, 300, 1, "crit", 300},
        {"parried and blocked", false, 7, true, 0, 100, 1, "parry", 100},
        {"blocked", false, 0, true, 0, 100, 1, "block", 100},
        {"share of the damage", false, 0, false, 0, 250, 0.4, "hp", 100},
        {"share truncated", false, 0, false, 0, 99, 0.5, "hp", 49},
    };
    for (const Case& c : cases) {
        FightRole& b1 = role("b", 1);
        // The same role takes the hit in each case, so hp and the harm total go back to their
        // start and the drop can be read from 500.
        b1.fightRoleBaseVo->hp = 500;
        FightMain::harmValue = 0;
        auto hit = sufferer("b", 1, c.reported);
        hit->isCrit = c.crit;
        hit->styleId = c.parry;
        hit->isBlock = c.block;
        b1.defense(hit, share(c.share), false, false, c.dmgArg);
        EXPECT_EQ(lastMark(), std::string(c.kind) + " " + std::to_string(c.shown)) << c.name;
        // The mark starts 145 px above the role's own y.
        EXPECT_EQ(lastMarkY(), b1.selfY - 145) << c.name;
        EXPECT_EQ(b1.fightRoleBaseVo->hp, 500 - c.shown) << c.name;
        EXPECT_EQ(FightMain::harmValue, c.shown) << c.name;
        EXPECT_FALSE(b1.actionList.empty()) << c.name;
    }
    // Team a's losses are not harm done, and a bar never goes below 0.
    FightRole& a2 = role("a", 2);
    FightMain::harmValue = 0;
    // 900 on 500 hp would give -400; the bar stops at 0. The harm total stays at 0 because the one
    // hit belongs to team a.
    a2.defense(sufferer("a", 2, 900), share(1), true, false, 0);
    EXPECT_EQ(a2.fightRoleBaseVo->hp, 0);
    EXPECT_EQ(FightMain::harmValue, 0);
}

TEST_F(FightRoleTest, ADodgeChangesNoBar) {
    FightRole& b3 = role("b", 3);
    auto miss = sufferer("b", 3, 200);
    // The report still names 200 damage, so unchanged hp shows that isHit decides and the number
    // is ignored.
    miss->isHit = false;
    b3.defense(miss, share(1), true, false, 0);
    EXPECT_EQ(lastMark(), "dodge");
    EXPECT_EQ(b3.fightRoleBaseVo->hp, 500);
    EXPECT_EQ(FightMain::harmValue, 0);
}

TEST_F(FightRoleTest, ACriticalHitShakesTheSceneFiveSteps) {
    Fight3D& scene = *FightMain::fight3D;
    scene.show();
    role("b", 1).defense(
        [] {
            auto hit = sufferer("b", 1, 300);
            hit->isCrit = true;
            return hit;
        }(),
        share(1), false, false, 0);
    // The first sample is taken before any frame has run and already reads 5, so the shake starts
    // within the call. Six frames follow: four more steps between 0 and 5, then two samples at
    // rest at 0.
    std::vector<double> xs = {scene.x};
    for (int frame = 0; frame < 6; ++frame) {
        frames(1);
        xs.push_back(scene.x);
    }
    EXPECT_EQ(xs, (std::vector<double>{5, 0, 5, 0, 5, 0, 0}));
}

TEST_F(FightRoleTest, TheBossBarFollowsTheBossesHits) {
    // The boss is known by its record: the fight info points to the very object that the role on
    // seat b5 holds. The hit on b4 must therefore leave the count at 1.
    FightData::fightInfo->bossBaseVO = role("b", 5).fightRoleBaseVo;
    int refreshes = 0;
    auto onBoss = rt::listener([&](const rt::Value&) { ++refreshes; });
    EventManager::addEventListener(FightRole::UPDATA_BOSS_AVATAR, onBoss);
    role("b", 5).defense(sufferer("b", 5), share(1), false, false, 0);
    role("b", 4).defense(sufferer("b", 4), share(1), false, false, 0);
    // The listener refers to a local counter, so it is removed before the test ends.
    EventManager::removeEventListener(FightRole::UPDATA_BOSS_AVATAR, onBoss);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FightRoleTest, AHandledSkillShowsOnlyItsCost) {
    auto row = std::make_shared<SkillTableVO>();
    row->isHandle = true;
    SkillTable::data[900] = row;
    FightRole& a1 = role("a", 1);
    auto report = attacker("a", 1, {style({sufferer("b", 1)})}, 900);
    // The role starts with 50 mp, so a cost of 30 leaves 20. The handled skill sends ATK during
    // the call and queues nothing to animate.
    report->mp = 30;
    a1.attack(report);
    EXPECT_EQ(a1.fightRoleBaseVo->mp, 20);
    EXPECT_EQ(atks, 1);
    EXPECT_TRUE(a1.actionList.empty());
    // A skill without a row is animated.
    report->attSkill = 901;
    // The same cost on the remaining 20 would give -10; mp stops at 0.
    a1.attack(report);
    EXPECT_EQ(a1.fightRoleBaseVo->mp, 0);
    EXPECT_FALSE(a1.actionList.empty());
}

TEST_F(FightRoleTest, ClearingTakesTheRoleOutOnce) {
    FightRole& a1 = role("a", 1);
    // A queued action and an effect are added first, so that the empty lists after clearing mean
    // something.
    a1.defense(sufferer("a", 1), share(1), false, false, 0);
    a1.effectDic.insert(std::make_shared<Effect>(a1, nullptr));
    a1.clearAll();
    EXPECT_TRUE(a1.isClear);
    EXPECT_EQ(a1.parent(), nullptr);
    EXPECT_TRUE(a1.actionList.empty());
    EXPECT_TRUE(a1.effectDic.empty());
    EXPECT_EQ(a1.roleBar->data, nullptr);
    // Cleared, it takes no hits and a second clear does nothing.
    a1.defense(sufferer("a", 1), share(1), false, false, 0);
    EXPECT_TRUE(a1.actionList.empty());
    a1.clearAll();
    EXPECT_TRUE(a1.isClear);
    // Frames run on after the clear to show that nothing left behind sends a late ATK.
    frames(5);
    EXPECT_EQ(atks, 0);
}

}  // namespace
