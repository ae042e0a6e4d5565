/*
 * Builds the hero collection from four recruitable kinds and the partners a player owns, then
 * checks its order, its points and the attribute profile of a type. setData reads both static
 * tables and rebuilds the list, so it has to run again after heroData changes.
 */
#include "game/data/player/HeroMemoiristData.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/event/EventManager.h"
#include "game/data/player/PartnerData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateTypeTable.h"
#include "game/data/vo/PartnerVO.h"
#include "support/world/ModelWorld.h"

namespace {

void kind(int id, int quality, int point, int type = 1) {
    auto row = std::make_shared<MateRecruitTableVO>();
    row->id = id;
    row->quality = quality;
    row->point = point;
    row->type = type;
    row->name = "kind" + std::to_string(id);
    MateRecruitTable::data[id] = row;
}

std::shared_ptr<PartnerVO> owned(int serverId, int tableId, int quality) {
    auto vo = std::make_shared<PartnerVO>();
    vo->serverId = serverId;
    vo->tableId = tableId;
    vo->fightPlayerVO->quality = quality;
    return vo;
}

class HeroMemoiristDataTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        kind(1, 3, 10);
        kind(2, 5, 20);
        kind(3, 3, 30);
        kind(4, 6, 40);
    }
    static std::vector<int> order() {
        std::vector<int> ids;
        // Packs kind and ownership into one number: 31 is kind 3 owned, 30 the same kind not
        // owned.
        for (const auto& e : HeroMemoiristData::data) ids.push_back(e->tableId * 10 + e->ishave);
        return ids;
    }
};

TEST_F(HeroMemoiristDataTest, OwnedKindsComeFirstByTheirOwnQualityAndPointsCountOnce) {
    HeroMemoiristData::setData();
    // Qualities 6 and 5 lead; kinds 1 and 3 tie at 3, and kind 3 goes first.
    EXPECT_EQ(order(), (std::vector<int>{40, 20, 30, 10}));
    EXPECT_EQ(HeroMemoiristData::point, 0);

    // Kind 1 is owned at quality 6 by the server's record; two of kind 3.
    PartnerData::heroData = {owned(7, 3, 2), owned(8, 1, 6), owned(9, 3, 2)};
    HeroMemoiristData::setData();
    HeroMemoiristData::setData();
    // Kind 1 now leads kind 3 because its partner's quality 6 counts, not the table's 3. Points
    // are 10 + 30 = 40: neither the second kind 3 partner nor the repeated setData adds any.
    EXPECT_EQ(order(), (std::vector<int>{11, 31, 40, 20}));
    EXPECT_EQ(HeroMemoiristData::point, 40);
    EXPECT_EQ(HeroMemoiristData::getByIdVo(1)->quality, 6);
    EXPECT_EQ(HeroMemoiristData::getByIdVo(99), nullptr);
}

TEST_F(HeroMemoiristDataTest, TheProfileIsAFractionOfTheLargestFactorAndZeroWithoutOne) {
    auto type = std::make_shared<MateTypeTableVO>();
    type->type = 1;
    type->maxHp = 5000;
    type->dmg = 7;
    MateTypeTable::data[1] = type;
    MateTypeTable::dataMax.maxHp = 10000;  // dmg's largest stays 0
    const auto progress = HeroMemoiristData::getAttriProgress(1);
    // 5000 against a largest of 10000 gives 0.25, not 0.5.
    EXPECT_DOUBLE_EQ(progress[0], 0.25);
    // A largest value of 0 must yield 0; dividing by it would give infinity.
    EXPECT_DOUBLE_EQ(progress[9], 0);
    EXPECT_DOUBLE_EQ(progress[10], (5000 + 7) * 3);
    // An unknown type still returns a full array, so slot 10 can be read.
    EXPECT_DOUBLE_EQ(HeroMemoiristData::getAttriProgress(99)[10], 0);
}

}  // namespace
