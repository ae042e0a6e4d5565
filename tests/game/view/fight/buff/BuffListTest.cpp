#include "game/view/fight/buff/BuffList.h"

#include <gtest/gtest.h>

#include "game/data/table/BuffTable.h"
#include "game/view/fight/buff/Buff.h"
#include "game/view/fight/buff/BuffEffect.h"
#include "game/view/fight/buff/BuffIcon.h"
#include "game/view/fight/buff/BuffManager.h"
#include "game/view/fight/scene/EffectView.h"
#include "game/view/fight/scene/FightScene.h"

namespace {

using namespace fightstage;
using fightscene::FightScene;

constexpr int POISON = 1001;   // no effect
constexpr int GLOW = 1002;     // an effect of three frames
constexpr int STUN = 4401;     // attribute 44, with an effect
constexpr int SILENCE = 5001;  // attribute 50, without an effect

std::shared_ptr<BuffReportVO> buffRecord(int type, int id, int seat = 1) {
    auto vo = std::make_shared<BuffReportVO>();
    vo->type = type;
    vo->team = "a";
    vo->seat = seat;
    vo->buffTableId = id;
    return vo;
}

class BuffListTest : public FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        effectSet(12, 3);
        effectSet(44, 3);
        place(record("a", 1));
        row(POISON, 0, 0);
        row(GLOW, 0, 12);
        row(STUN, 44, 44);
        row(SILENCE, 50, 0);
    }
    void TearDown() override {
        BuffTable::data.clear();
        FightScene::TearDown();
    }
    static void row(int id, int attr, int effect) {
        auto vo = std::make_shared<BuffTableVO>();
        vo->id = id;
        vo->attr = attr;
        vo->effect = effect;
        vo->icon = id;
        BuffTable::data[id] = vo;
    }
    static BuffList& list() { return FightMain::getRole("a", 1)->buffList; }
};

TEST_F(BuffListTest, BatchesEndWhenTheirEffectsHavePlayed) {
    int ends = 0;
    BuffManager::playBuff({}, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    using T = BuffReportVO;
    BuffManager::playBuff(
        {buffRecord(T::TRIGGER, POISON), buffRecord(T::REMOVE, 777), buffRecord(T::UPDATE, POISON)},
        [&] { ++ends; });
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(list().buffList.size(), 1u);

    BuffManager::playBuff(
        {buffRecord(T::ADD, GLOW), buffRecord(T::TRIGGER, GLOW), buffRecord(T::ADD, POISON)},
        [&] { ++ends; });
    // Each effect holds the batch for its three frames; the trigger waits
    // for the add's animation on the same buff.
    step(3);
    EXPECT_EQ(ends, 2);
    step(3);
    EXPECT_EQ(ends, 3);
    // One entry per buff id, the later record played on the existing buff.
    EXPECT_EQ(list().buffList.size(), 2u);
    EXPECT_EQ(list().find(GLOW)->buffReportVO->type, T::TRIGGER);

    BuffManager::playBuff({buffRecord(T::REMOVE, GLOW)}, nullptr);
    EXPECT_EQ(list().find(GLOW), nullptr);
    // A record for a seat with no role still ends the batch.
    BuffManager::playBuff({buffRecord(T::ADD, POISON, 6)}, [&] { ++ends; });
    EXPECT_EQ(ends, 4);
}

TEST_F(BuffListTest, StunAndSilenceBeforeAnAttack) {
    BuffManager::addBuff({buffRecord(BuffReportVO::ADD, STUN), buffRecord(BuffReportVO::ADD, SILENCE)});
    step(3);
    auto report = attacker("a", 1, {});
    int ends = 0;
    // Silence has no effect and goes on at once; the stun's effect holds the
    // sequence for its frame.
    report->isNoskill = true;
    report->isGiddy = true;
    BuffManager::playSpecialBuff(*report, [&] { ++ends; });
    EXPECT_EQ(ends, 0);
    step(3);
    EXPECT_EQ(ends, 1);
    // The stun keeps looping on the role after its cycle.
    EXPECT_EQ(list().find(STUN)->effect()->skin->parent(), FightMain::getRole("a", 1));

    // Not stunned this turn: the stun is hidden but stays on the role.
    report->isGiddy = false;
    report->isNoskill = false;
    BuffManager::playSpecialBuff(*report, [&] { ++ends; });
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(list().find(STUN)->effect()->skin->parent(), nullptr);
    EXPECT_NE(list().find(STUN), nullptr);
}

TEST_F(BuffListTest, ClearingDropsBuffsAndWaits) {
    BuffManager::addBuff({buffRecord(BuffReportVO::ADD, GLOW)});
    int ends = 0;
    BuffManager::playBuff({buffRecord(BuffReportVO::TRIGGER, GLOW)}, [&] { ++ends; });
    list().clear();
    step(6);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(list().buffList.empty());
    EXPECT_FALSE(list().isCrazy());
}

}  // namespace
