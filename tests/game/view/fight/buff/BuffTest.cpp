#include "game/view/fight/buff/Buff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/table/BuffTable.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/buff/BuffEffect.h"
#include "game/view/fight/buff/BuffIcon.h"
#include "game/view/fight/buff/BuffManager.h"
#include "game/view/fight/scene/EffectView.h"
#include "game/view/fight/scene/FightScene.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

using namespace fightscene;

std::shared_ptr<BuffReportVO> buffRecord(int type, int id, int num = 0, int layer = 1) {
    auto vo = std::make_shared<BuffReportVO>();
    vo->type = type;
    vo->team = "a";
    vo->seat = 2;
    vo->buffTableId = id;
    vo->num = num;
    vo->layer = layer;
    return vo;
}

// One buff on a role of the fight scene, with the fight skin's icon class
// and a 2D fight layer.
class BuffTest : public FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        ASSERT_TRUE(rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/login.skn"));
        FightMain::fight2D = std::make_shared<Fight2D>();
        effectSet(3, 3);
        effectSet(4, 2);
        BuffTable::data.clear();
        placeAll();
    }
    void TearDown() override {
        BuffTable::data.clear();
        FightMain::fight2D.reset();
        FightScene::TearDown();
    }
    static void row(int id, int attr, int effect = 0, int icon = 1, int mainBuffId = 0) {
        auto vo = std::make_shared<BuffTableVO>();
        vo->id = id;
        vo->attr = attr;
        vo->effect = effect;
        vo->icon = icon;
        vo->mainBuffId = mainBuffId;
        BuffTable::data[id] = vo;
    }
    static FightRole& a2() { return role("a", 2); }
    static std::shared_ptr<Buff> add(const std::shared_ptr<BuffReportVO>& record) {
        BuffManager::addBuff({record});
        return a2().buffList.find(record->buffTableId);
    }
    static bool iconShown(const Buff& buff) { return buff.icon()->skin && buff.icon()->skin->parent(); }
    static bool effectShown(const Buff& buff) { return buff.effect()->skin->parent() == &a2(); }
};

TEST_F(BuffTest, RecordsChangeTheBarsByTheirAttribute) {
    row(1, 7);
    row(2, 15);
    row(3, 8);
    struct Case {
        int id, num;
        std::vector<std::string> marks;
        int hp, mp, maxHp;
    };
    const Case cases[] = {
        {1, -120, {"hp 120"}, 380, 50, 500},  // damage over time
        {1, 120, {}, 500, 50, 500},          {2, -30, {}, 500, 50, 500},
        {2, 30, {"mp 30"}, 500, 80, 500},    {3, 500, {}, 1000, 50, 1000},
    };
    for (const Case& c : cases) {
        a2().fightRoleBaseVo->hp = 500;
        a2().fightRoleBaseVo->mp = 50;
        ViewManager::ALL_LAYER->removeChildren();
        add(buffRecord(BuffReportVO::ADD, c.id, c.num));
        const std::vector<std::string> marks = flymarks::onScreen();
        EXPECT_EQ(marks, c.marks) << c.id << " " << c.num;
        EXPECT_EQ(a2().fightRoleBaseVo->hp, c.hp) << c.id << " " << c.num;
        EXPECT_EQ(a2().fightRoleBaseVo->mp, c.mp) << c.id << " " << c.num;
        EXPECT_EQ(a2().fightRoleBaseVo->maxHp, c.maxHp) << c.id << " " << c.num;
    }
    // Hiding the max-HP buff takes its bonus back, leaving at least 1 hp.
    a2().fightRoleBaseVo->hp = 200;
    a2().buffList.find(3)->hide();
    EXPECT_EQ(a2().fightRoleBaseVo->maxHp, 500);
    EXPECT_EQ(a2().fightRoleBaseVo->hp, 1);
}

TEST_F(BuffTest, TheIconStandsBesideTheRoleWithItsStackCount) {
    row(10, 0);
    row(11, 0, 0, 1, 10);  // has a main buff: no icon
    auto buff = add(buffRecord(BuffReportVO::ADD, 10, 0, 3));
    ASSERT_TRUE(iconShown(*buff));
    const auto& skin = buff->icon()->skin;
    EXPECT_EQ(skin->parent(), FightMain::fight2D.get());
    EXPECT_EQ(skin->x(), int(a2().x) - BuffIcon::OFFSET_X);
    EXPECT_EQ(skin->y(), int(a2().y) + BuffIcon::OFFSET_Y);
    EXPECT_EQ(skin->getChild<rt::TextField>("numTxt")->text(), "3");
    add(buffRecord(BuffReportVO::ADD, 10, 0, 1));
    EXPECT_EQ(skin->getChild<rt::TextField>("numTxt")->text(), "");
    // A team b role faces left: the icon stands on its right.
    BuffManager::addBuff({[] {
        auto r = buffRecord(BuffReportVO::ADD, 10);
        r->team = "b";
        return r;
    }()});
    auto onB = role("b", 2).buffList.find(10);
    EXPECT_EQ(onB->icon()->skin->x(), int(role("b", 2).x) + BuffIcon::OFFSET_X);
    EXPECT_FALSE(iconShown(*add(buffRecord(BuffReportVO::ADD, 11))));
}

TEST_F(BuffTest, ASelectRecordShowsItsIconForAMoment) {
    row(10, 0);
    auto buff = add(buffRecord(BuffReportVO::TRIGGER, 10));
    timed(8);
    EXPECT_TRUE(iconShown(*buff));
    timed(2);
    EXPECT_FALSE(iconShown(*buff));
}

// A higher tier's icon grows from a speck over 12 frame times while the
// lower tier's drops and fades; a hide meanwhile comes 300 ms after it.
TEST_F(BuffTest, AHigherTierPlaysTheChangeAndDefersAHide) {
    row(210111, 0, 0, 5);
    row(210122, 0, 0, 6);
    auto buff = add(buffRecord(BuffReportVO::ADD, 210122));
    const auto& skin = buff->icon()->skin;
    EXPECT_TRUE(buff->icon()->isChanging);
    EXPECT_DOUBLE_EQ(skin->scaleX(), 0.012);
    EXPECT_EQ(FightMain::fight2D->numChildren(), 2);  // the lower tier's icon too
    buff->clearIcon();
    EXPECT_TRUE(iconShown(*buff));
    timed(15);
    EXPECT_FALSE(buff->icon()->isChanging);
    EXPECT_DOUBLE_EQ(skin->scaleX(), 1);
    EXPECT_DOUBLE_EQ(skin->alpha(), 1);
    EXPECT_EQ(skin->y(), int(a2().y) + BuffIcon::OFFSET_Y);
    EXPECT_EQ(FightMain::fight2D->numChildren(), 1);
    EXPECT_TRUE(iconShown(*buff));
    timed(7);
    EXPECT_TRUE(iconShown(*buff));
    timed(3);
    EXPECT_FALSE(iconShown(*buff));
}

TEST_F(BuffTest, EffectsLoopOnlyForPersistentBuffs) {
    row(20, 49, 3);
    row(21, 7, 3);
    auto persistent = add(buffRecord(BuffReportVO::ADD, 20));
    auto once = add(buffRecord(BuffReportVO::ADD, 21));
    EXPECT_TRUE(effectShown(*persistent) && effectShown(*once));
    step(8);
    EXPECT_TRUE(effectShown(*persistent));
    EXPECT_FALSE(effectShown(*once));
    persistent->hide();
    EXPECT_FALSE(effectShown(*persistent));
}

// A request while the animation runs waits; a later one replaces it, and
// takes over the signal the replaced one owed its chain.
TEST_F(BuffTest, EffectRequestsWaitAndTheLatestReplacesTheWaitingOne) {
    row(20, 0, 3);
    auto buff = add(buffRecord(BuffReportVO::ADD, 20));
    int ends = 0;
    BuffManager::playBuff({buffRecord(BuffReportVO::TRIGGER, 20)}, [&] { ++ends; });
    add(buffRecord(BuffReportVO::TRIGGER, 20));  // at an attack point: replaces the waiting one
    std::vector<int> endsAtCycle;
    auto cycle = rt::listener([&](const rt::Value&) { endsAtCycle.push_back(ends); });
    for (int i = 0; i < 12; ++i) {
        buff->effect()->skin->addEventListener(Sprite3D::PLAY_END, cycle);
        step();
    }
    // Two cycles: the first owes no chain; the replacement ends the chain.
    ASSERT_EQ(endsAtCycle.size(), 2u);
    EXPECT_EQ(endsAtCycle[0], 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effectShown(*buff));
}

TEST_F(BuffTest, OnlyChainedEffectsMoveTheirChainOn) {
    row(20, 0, 3);  // three frames
    row(21, 0, 4);  // two frames
    row(44, FightConfig::GIDDY, 3);
    int ends = 0;
    BuffManager::playBuff({buffRecord(BuffReportVO::ADD, 20)}, [&] { ++ends; });
    add(buffRecord(BuffReportVO::ADD, 21));
    step(1);  // the added buff's effect ends first
    EXPECT_EQ(ends, 0);
    step(1);
    EXPECT_EQ(ends, 1);
    // A stun inside an ordinary chain still ends that chain.
    BuffManager::playBuff({buffRecord(BuffReportVO::ADD, 44)}, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    step(2);
    EXPECT_EQ(ends, 2);
    // A row whose set cannot be shown holds nothing.
    row(22, 0, 99);
    BuffManager::playBuff({buffRecord(BuffReportVO::ADD, 22)}, [&] { ++ends; });
    EXPECT_EQ(ends, 3);
}

}  // namespace
