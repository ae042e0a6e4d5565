#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/player/PlayerData.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/buff/Buff.h"
#include "game/view/fight/scene/Effect.h"
#include "game/view/fight/scene/FightScene.h"
#include "game/view/fight/scene/action/DieAction.h"
#include "game/view/fight/scene/action/FallDownlAction.h"
#include "game/view/fight/scene/action/NorAtkAction.h"
#include "game/view/fight/scene/action/SkillAtkAction.h"
#include "game/view/fight/scene/action/SufHitAction.h"

namespace {

using namespace fightscene;
using fightstage::attacker;
using fightstage::style;
using fightstage::sufferer;

constexpr int ANIMATION_FRAMES = 12;

std::shared_ptr<AtkPointXml> share(double dmg) {
    auto point = std::make_shared<AtkPointXml>();
    point->dmg = dmg;
    return point;
}

// Attacks played from their reports on the fight scene: a figure whose
// attack animation has 12 frames, style records made per test.
class AttackActionsTest : public FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        bodySet("action_1_6.xml", ANIMATION_FRAMES);
        bodySet("sufferAtk_6.xml", 6);
        bodySet("fallDown_6.xml", 16);
        placeAll();
        StyleTable::data.clear();
        BuffTable::data.clear();
        PlayerData::setUid(77);
    }
    void TearDown() override {
        StyleTable::data.clear();
        BuffTable::data.clear();
        FightScene::TearDown();
    }
    // The style record under key, playing on site with animation 1.
    static StyleXml& styleRecord(const std::string& key) {
        auto xml = std::make_shared<StyleXml>();
        xml->actionId = 1;
        xml->show = StyleXml::ON_SITE;
        FightLoad::styleObj[FIGURE][key] = xml;
        return *xml;
    }
    static void skillRow(int styleId, int cartoon) {
        auto row = std::make_shared<StyleTableVO>();
        row->id = styleId;
        row->lv = 1;
        row->cartoon = cartoon;
        StyleTable::data[styleId][1] = row;
    }
    void attack(const std::shared_ptr<AttackerReportVO>& report) {
        FightRole& who = role(report->attTeam, report->attSeat);
        who.actionList.parseAtkReport(*report);
        who.actionList.start();
    }
    template <typename T>
    static T* head(FightRole& who) {
        return who.actionList.list.empty() ? nullptr : dynamic_cast<T*>(who.actionList.list.front().get());
    }
    static std::vector<std::string> marks() { return flymarks::onScreen(); }
};

// Points at 5 and 9 of a 12-frame animation: the first shows its share
// and is not the last, so the role only takes a hit; the one at 9 passes
// the remainder, is last and fells the emptied role. The timeline ends at 11.
TEST_F(AttackActionsTest, ANormalAttackSplitsItsDamageOverItsPoints) {
    StyleXml& xml = styleRecord("normalAtk");
    xml.atkPointObj[5][4] = share(0.5);
    xml.atkPointObj[9][4] = share(0.5);
    xml.atkPointObj[9][5] = share(1);  // no target key but 4 is struck
    role("b", 2).fightRoleBaseVo->hp = 100;
    attack(attacker("a", 1, {style({sufferer("b", 2, 100), sufferer("b", 3, 100)})}));
    auto* action = dynamic_cast<NorAtkAction*>(role("a", 1).actionList.deletelist.front().get());
    ASSERT_NE(action, nullptr);
    step(5);
    EXPECT_EQ(marks(), (std::vector<std::string>{"hp 50"}));
    EXPECT_NE(head<SufHitAction>(role("b", 2)), nullptr);
    step(8);
    EXPECT_EQ(marks(), (std::vector<std::string>{"hp 50", "hp 50"}));
    EXPECT_NE(head<FallDownlAction>(role("b", 2)), nullptr);
    EXPECT_EQ(role("b", 3).fightRoleBaseVo->hp, 500);
    step(20);
    EXPECT_EQ(action->totalFrame(), ANIMATION_FRAMES - 1);
    EXPECT_EQ(action->currentFrame(), ANIMATION_FRAMES - 1);
    EXPECT_TRUE(role("a", 1).actionList.empty());
}

TEST_F(AttackActionsTest, EarlierPointsShowTheirShareAndTheLastTheRest) {
    StyleXml& xml = styleRecord("normalAtk");
    for (int frame : {1, 2, 3}) xml.atkPointObj[frame][4] = share(0.25);
    auto target = sufferer("b", 1, 10);
    auto buff = std::make_shared<BuffReportVO>();
    buff->team = "b";
    buff->seat = 1;
    buff->buffTableId = 1001;
    BuffTable::data[1001] = std::make_shared<BuffTableVO>();
    target->buff = {buff};
    attack(attacker("a", 1, {style({target})}));
    step(4);
    ASSERT_NE(role("b", 1).buffList.find(1001), nullptr);
    role("b", 1).buffList.clear();  // the later points add nothing again
    step(20);
    EXPECT_EQ(marks(), (std::vector<std::string>{"hp 2", "hp 2", "hp 6"}));
    EXPECT_EQ(role("b", 1).fightRoleBaseVo->hp, 500 - 10);
    EXPECT_EQ(role("b", 1).buffList.find(1001), nullptr);
}

// A dodge never pauses the attacker; a hit past the animation's end strikes
// without a pause, after the attack has handed over, and an effect placed
// there still plays.
TEST_F(AttackActionsTest, PausesOnlyForHitsWithinTheAnimation) {
    effectSet(30, 4);
    StyleXml& xml = styleRecord("normalAtk");
    xml.atkPointObj[2][4] = share(0.5);
    xml.atkPointObj[14][4] = share(0.5);
    xml.effectObj[14].push_back(EffectXml{.id = 30, .frame = 14, .startPoint = 0, .endPoint = 4});
    auto dodged = sufferer("b", 1);
    dodged->isHit = false;
    FightRole& a1 = role("a", 1);
    attack(attacker("a", 1, {style({dodged})}));
    step(3);
    EXPECT_EQ(marks(), (std::vector<std::string>{"dodge"}));
    EXPECT_TRUE(a1.roleIcon->isPlaying());

    // The next attack replaces this one before its effect's frame: that
    // effect can never play, and ends rather than holding the attacker.
    ViewManager::ALL_LAYER->removeChildren();
    attack(attacker("a", 1, {style({sufferer("b", 1, 50)})}));
    auto* action = dynamic_cast<NorAtkAction*>(a1.actionList.deletelist.front().get());
    step(3);
    EXPECT_FALSE(a1.roleIcon->isPlaying());  // paused at frame 2
    step(12);
    // The animation is over and the queue moved on; the timeline runs on.
    EXPECT_EQ(a1.roleIcon->xmlName, "fightStand_6.xml");
    EXPECT_EQ(marks(), (std::vector<std::string>{"hp 25"}));
    step(3);
    EXPECT_EQ(marks(), (std::vector<std::string>{"hp 25", "hp 25"}));
    EXPECT_TRUE(a1.roleIcon->isPlaying());
    EXPECT_TRUE(action->effectDic.empty() || (*action->effectDic.begin())->played);
    // The attacker is released only once its effect has ended.
    EXPECT_FALSE(a1.effectDic.empty());
    step(8);
    EXPECT_TRUE(a1.effectDic.empty());
}

TEST_F(AttackActionsTest, TargetKeysComeFromSeatsAlone) {
    auto move = style({sufferer("b", 5), sufferer("b", 2), sufferer("b", 8), sufferer("a", 5)});
    std::vector<int> keys;
    for (const auto& record : move->byAttList) keys.push_back(Effect::targetKey(*record, *move));
    EXPECT_EQ(keys, (std::vector<int>{4, 1, 7, 4}));
}

// Each key keeps its own last frame and total; the main target is marked
// last only on the skill's last move, so an emptied one stays standing on
// an earlier move. A record for the attacker itself takes its buffs and is
// never struck.
TEST_F(AttackActionsTest, ASkillMoveStrikesEachKeyToItsOwnLastFrame) {
    skillRow(11, 101);
    StyleXml& xml = styleRecord("101");
    xml.atkPointObj[3][4] = share(0.5);
    xml.atkPointObj[3][1] = share(0.5);
    xml.atkPointObj[7][4] = share(0.5);
    role("b", 5).fightRoleBaseVo->hp = 60;
    role("b", 2).fightRoleBaseVo->hp = 60;
    auto self = sufferer("a", 1);
    auto selfBuff = std::make_shared<BuffReportVO>();
    selfBuff->team = "a";
    selfBuff->seat = 1;
    selfBuff->buffTableId = 1001;
    BuffTable::data[1001] = std::make_shared<BuffTableVO>();
    self->buff = {selfBuff};
    auto report = attacker("a", 1,
                           {style({sufferer("b", 5, 60), sufferer("b", 2, 60), self}, 11, 1),
                            style({sufferer("b", 6, 10)}, 11, 1)},
                           900);
    attack(report);
    step(4);
    // Key 1 has only frame 3: its whole damage, and it falls.
    EXPECT_EQ(marks(), (std::vector<std::string>{"hp 30", "hp 60"}));
    EXPECT_NE(head<FallDownlAction>(role("b", 2)), nullptr);
    EXPECT_NE(role("a", 1).buffList.find(1001), nullptr);
    EXPECT_EQ(role("a", 1).fightRoleBaseVo->hp, 500);
    step(6);
    // The remainder at key 4's last frame; not the skill's last move.
    EXPECT_EQ(marks(), (std::vector<std::string>{"hp 30", "hp 60", "hp 30"}));
    EXPECT_EQ(role("b", 5).fightRoleBaseVo->hp, 0);
    EXPECT_NE(head<SufHitAction>(role("b", 5)), nullptr);
    step(40);
    EXPECT_EQ(role("a", 1).currStyleIndex, 2);
    EXPECT_TRUE(role("a", 1).actionList.empty());
}

TEST_F(AttackActionsTest, ASkillPausesForAnyHitAndLongerForAnyCritical) {
    skillRow(11, 101);
    styleRecord("101").atkPointObj[2][4] = share(1);
    styleRecord("101").atkPointObj[2][5] = share(1);
    struct Case {
        bool firstHit;
        bool secondCrit;
        int pausedFrames;
    };
    const Case cases[] = {{false, false, 0}, {true, false, 3}, {true, true, 7}};
    for (const Case& c : cases) {
        auto first = sufferer("b", 4);
        first->isHit = c.firstHit;
        auto second = sufferer("b", 5);
        second->isHit = c.firstHit;
        second->isCrit = c.secondCrit;
        FightRole& a1 = role("a", 1);
        attack(attacker("a", 1, {style({first, second}, 11, 1)}, 900));
        step(3);
        int paused = 0;
        while (!a1.roleIcon->isPlaying() && paused < 20) {
            step();
            ++paused;
        }
        EXPECT_EQ(paused, c.pausedFrames == 0 ? 0 : c.pausedFrames - 1) << c.firstHit << c.secondCrit;
        step(30);
    }
}

// The player's and partners' skills of team a count their moves from the
// second on; other roles' skills never show the scroll.
TEST_F(AttackActionsTest, TheComboScrollCountsThePlayersMovesFromTheSecond) {
    skillRow(11, 101);
    styleRecord("101").atkPointObj[1][4] = share(1);
    std::vector<int> shown;
    auto scroll = rt::listener([&](const rt::Value& n) { shown.push_back(n.toInt()); });
    EventManager::addEventListener(Fight2D::SHOW_SCROLL_MC, scroll);
    auto threeMoves = [](const char* team) {
        const char* other = std::string(team) == "a" ? "b" : "a";
        return attacker(team, 1,
                        {style({sufferer(other, 1)}, 11, 1), style({sufferer(other, 1)}, 11, 1),
                         style({sufferer(other, 1)}, 11, 1)},
                        900);
    };
    struct Case {
        const char* team;
        int uid;
        std::vector<int> shown;
    };
    const Case cases[] = {{"a", 77, {1, 2}}, {"a", -3, {1, 2}}, {"a", 12, {}}, {"b", 77, {}}};
    for (const Case& c : cases) {
        shown.clear();
        role(c.team, 1).fightRoleBaseVo->baseRoleVO->uid = c.uid;
        role(c.team, 1).currStyleIndex = 0;  // as the role's attack starts a skill
        attack(threeMoves(c.team));
        step(80);
        EXPECT_EQ(shown, c.shown) << c.team << " " << c.uid;
    }
    EventManager::removeEventListener(Fight2D::SHOW_SCROLL_MC, scroll);
}

}  // namespace
