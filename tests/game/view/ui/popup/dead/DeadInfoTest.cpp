/*
 * Checks the rules that choose the advice, on the static models alone, without a stage or skin.
 * SetUp makes one piece that needs nothing at level 15, and the tests on single rules then move
 * one value across its limit and back. The last test takes the whole list from getData(), where
 * order and length matter too. clear() runs before and after each test because other tests of the
 * same program share these models.
 */
#include "game/view/ui/popup/dead/DeadInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/player/EquData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RealmData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/RealmTable.h"
#include "game/data/table/SkillTable.h"

namespace {

constexpr int EQU_ID = 9001;

// The advice tests on models filled by hand: one piece of equipment, whose
// row is level 15 with three sockets.
class DeadInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        clear();
        auto row = std::make_shared<EquTableVO>();
        row->id = EQU_ID;
        row->lv = 15;
        row->holeNum = 3;
        row->mainType = 2;
        row->minorType = 1;
        EquTable::data[EQU_ID] = row;
        piece = std::make_shared<EquVO>();
        piece->tableId = EQU_ID;
        piece->state = std::string(GoodsVO::NORMAL);
        piece->quality = 6;
        piece->addNum = 99;
        // Slots 1 to 3 are open and empty (0), as many as the row's holeNum of 3; the slots marked
        // NO_GEM are closed.
        piece->gemList = {EquVO::NO_GEM, 0, 0, 0, EquVO::NO_GEM, EquVO::NO_GEM};
        EquData::dataAll = {piece};
        PlayerData::setLv(15);
        PlayerData::setTeamNumMax(1);
    }
    void TearDown() override { clear(); }
    static void clear() {
        EquData::dataAll.clear();
        EquTable::data.clear();
        EquSuccinctTable::data.clear();
        RealmTable::data.reset();
        FunOpenData::data.clear();
        FriendData::teamData.clear();
        SkillTable::data.clear();
        // A new object and not null, so that code reading the skill set still finds one.
        SkillStyleData::skillSetVO = std::make_shared<SkillSetVO>();
        RealmData::mainLv = RealmData::minorLv = 0;
    }
    // Keeps the order of getData(), since the order is part of what is tested.
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& [id, text] : DeadInfo::getData()) out.push_back(id);
        return out;
    }
    std::shared_ptr<EquVO> piece;
};

TEST_F(DeadInfoTest, TheLevelStepsOfGildingAndMaking) {
    struct Case {
        int lv, quality, equLv;
    };
    // The quality goes up at 27, 45, 70 and 99, each tested with the level just below. The
    // equipment level is the next of 1, 15, 20, 40, 60 and 80 that is not below the player's: 15
    // stays 15, 16 gives 20, and 81 stays at the top value of 80.
    for (Case c : {Case{26, 2, 40}, Case{27, 3, 40}, Case{44, 3, 60}, Case{45, 4, 60}, Case{69, 4, 80},
                   Case{70, 5, 80}, Case{98, 5, 80}, Case{99, 6, 80}, Case{15, 2, 15}, Case{16, 2, 20},
                   Case{1, 2, 1}, Case{81, 5, 80}}) {
        EXPECT_EQ(DeadInfo::needQuality(c.lv), c.quality) << c.lv;
        EXPECT_EQ(DeadInfo::needEquLv(c.lv), c.equLv) << c.lv;
    }
}

TEST_F(DeadInfoTest, EachTestAtItsThreshold) {
    PlayerData::setLv(30);
    piece->addNum = 24;
    EXPECT_TRUE(DeadInfo::isNeedStrengthen());
    piece->addNum = 25;
    EXPECT_FALSE(DeadInfo::isNeedStrengthen());
    // Opened but empty sockets need nothing; the third one closed does.
    EXPECT_FALSE(DeadInfo::isNeedOpenSocket());
    piece->gemList[3] = EquVO::NO_GEM;
    EXPECT_TRUE(DeadInfo::isNeedOpenSocket());
    // Wash: with limits summing to 101, 50 of own attributes is below half.
    auto wash = std::make_shared<EquSuccinctTableVO>();
    wash->maxHp = 101;
    // The key holds the player's level 30 and the piece's quality 6, then main type 2 and minor
    // type 1 from its table row. Half of 101 is 50.5, so 50 is too little and 51 enough; a half
    // rounded down to 50 would miss the first case.
    EquSuccinctTable::data[{30, 6, 2, 1}] = wash;
    piece->maxHp = 50;
    EXPECT_TRUE(DeadInfo::isNeedWashAttr());
    piece->maxHp = 51;
    EXPECT_FALSE(DeadInfo::isNeedWashAttr());
}

TEST_F(DeadInfoTest, TheRealmAtItsHighestStepGivesNoAdvice) {
    EXPECT_FALSE(DeadInfo::isNeedUpRealm());  // the function is closed
    FunOpenData::data[DeadInfo::REALM_FUN_ID] = true;
    // At 9/2 there is still a minor step to take, and the advice comes although no realm table is
    // loaded.
    RealmData::mainLv = 9;
    RealmData::minorLv = 2;
    EXPECT_TRUE(DeadInfo::isNeedUpRealm());
    // Minor level 3 of the last main level: no next row.
    RealmData::minorLv = 3;
    // An empty table, as opposed to none: the lookup of the next step runs and finds no row.
    RealmTable::data.emplace();
    EXPECT_FALSE(DeadInfo::isNeedUpRealm());
    auto next = std::make_shared<RealmTableVO>();
    // The step that follows 9/3 is the first level of layer 10.
    next->layer = 10;
    next->lv = 1;
    next->needLv = 10;
    (*RealmTable::data)[10][1] = next;
    EXPECT_TRUE(DeadInfo::isNeedUpRealm());  // level 15 is above 10
}

TEST_F(DeadInfoTest, TheFirstThreeThatApplyInTheirOrder) {
    EXPECT_TRUE(ids().empty());
    PlayerData::setTeamNumMax(3);  // a team of one where three may go
    piece->addNum = 0;
    PlayerData::setLv(30);  // also gild and make equipment would apply
    piece->quality = 2;
    // Level 30 asks for quality 3 and equipment of level 40, so a piece of quality 2 and level 15
    // falls short of both. Making equipment comes fourth and is cut off.
    EXPECT_EQ(ids(), (std::vector<int>{DeadInfo::STRENGTHEN, DeadInfo::TEAM, DeadInfo::GILD}));
}

}  // namespace
