/*
 * Checks the lookups that turn numeric ids into names, icons and current values. Names follow the
 * script in QvConfig::fonts, and values are read from the static PlayerData or from a role handed
 * to toData. The lookups answer an unknown id differently: the property lookups give an empty
 * name, icon 0 or value 0, while the kind lookups give no value at all and keep the empty text for
 * a known key without a name. Each test runs a table of cases that includes ids at or beyond the
 * ends of the known ranges.
 */
#include "game/data/DataIdTo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/system/QvConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/FightRoleBaseVO.h"

namespace {

class DataIdToTest : public ::testing::Test {
protected:
    // The names test ends in the traditional script, and the later tests compare with simplified
    // names.
    void TearDown() override { QvConfig::fonts = QvConfig::SIMPLIFIED; }
};

TEST_F(DataIdToTest, NamesPropertiesByIdWithEmptyNamesInTheGaps) {
    struct Case {
        int id;
        const char* name;
    };
    const Case cases[] = {
        {0, ""},
        {1, "等级"},
        {2, "元宝"},
        {5, "经验值"},
        {6, "经验值最大"},
        {8, "最大生命"},
        {10, "最大疲劳值"},
        {11, "外攻"},
        {24, "个人综合实力"},
        {29, "内力最大值"},
        {30, ""},
        {35, ""},
        {36, "伤害%(被动"},
        {45, "怒气消耗"},
        {46, ""},
        {47, "外伤（扣血"},
        {58, "活力最大值"},
        {59, "药材"},
        {61, "成员贡献"},
        {62, "盟会经验"},
        {63, ""},
        {DataIdTo::VIP_ID, ""},
        {-1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DataIdTo::toString(c.id), c.name) << c.id;

    // The script is read at each call, so the switch takes effect at once. Id 2 is written
    // differently in the two scripts, id 8 the same.
    QvConfig::fonts = QvConfig::TRADITIONAL;
    EXPECT_EQ(DataIdTo::toString(2), "元寶");
    EXPECT_EQ(DataIdTo::toString(8), "最大生命");
}

TEST_F(DataIdToTest, IconsAreOneButForTheCurrenciesAndNoneOutsideTheList) {
    // The list runs from 0 to 80, with icon 1 at both ends, and -1 and 81 fall just outside it.
    // Having an icon does not depend on having a name: 0 has icon 1 but an empty name.
    const std::pair<int, int> cases[] = {
        {0, 1},  {1, 1},       {2, 1},     {3, 1000}, {4, 2000}, {5, 3000}, {9, 629001},
        {59, 2}, {60, 623011}, {61, 4000}, {62, 1},   {80, 1},   {81, 0},   {DataIdTo::VIP_ID, 0},
        {-1, 0},
    };
    for (auto [id, icon] : cases) EXPECT_EQ(DataIdTo::toIconId(id), icon) << id;
}

TEST_F(DataIdToTest, ValuesComeFromTheRoleWhereItHasThemElseFromThePlayer) {
    // The player's values differ from those given to the role below, so a result shows which of
    // the two it was read from.
    PlayerData::setLv(12);
    PlayerData::setRmb(500);
    PlayerData::setGold(7000);
    PlayerData::setScore(3000);
    PlayerData::setMpAdd(4);
    PlayerData::setMaxRage(100);
    PlayerData::setHit(15);
    PlayerData::setBlock(2.5);
    PlayerData::setName("Wanderer");
    PlayerData::setGangId(2);
    PlayerData::setGe(9);

    FightRoleBaseVO role;
    role.baseRoleVO->lv = 30;
    role.baseRoleVO->strength = 8800;
    role.baseRoleVO->name = "Rival";
    role.baseRoleVO->gangId = 5;
    role.rageAdd = 6;
    role.maxMp = 150;
    role.hit = 0.75;
    role.block = 1.25;

    // player is the answer expected without a role, withRole the one expected when the role is
    // passed.
    struct Case {
        int id;
        rt::Value player;
        rt::Value withRole;
    };
    // The two sources need not use fields of the same name: id 16 gives the player's mpAdd, 4, but
    // the role's rageAdd, 6, and id 24 gives score 3000 or strength 8800. Id 108 goes from the
    // sect id to its name, so sect 2 and sect 5 give two different texts.
    const Case cases[] = {
        {1, 12, 30},
        {2, 500, 500},  // ingots are always the player's
        {3, 7000, 7000},
        {6, 0, 0},  // level 12 has no row in the level table
        {10, 100, 100},
        {16, 4, 6},
        {21, 15, 0.75},
        {22, 2.5, 1.25},
        {24, 3000, 8800},
        {25, 9, 9},
        {29, 100, 150},
        {100, "Wanderer", "Rival"},
        {101, 2, 5},
        {108, "天山", "唐门"},
        // Named ids without a value, the VIP level and ids outside the table.
        {59, 0, 0},
        {62, 0, 0},
        {DataIdTo::VIP_ID, 0, 0},
        {30, 0, 0},
        {-7, 0, 0},
    };
    for (const Case& c : cases) {
        // strictEquals compares the type as well, so the number 0 does not pass for an empty text.
        EXPECT_TRUE(DataIdTo::toData(c.id).strictEquals(c.player))
            << c.id << ": " << DataIdTo::toData(c.id).toString();
        EXPECT_TRUE(DataIdTo::toData(c.id, &role).strictEquals(c.withRole))
            << c.id << ": " << DataIdTo::toData(c.id, &role).toString();
    }

    // A sect that has no name gives the empty text.
    PlayerData::setGangId(9);
    EXPECT_TRUE(DataIdTo::toData(108).strictEquals(""));
    // The sect is static state that the tear-down leaves alone, so it is set back here.
    PlayerData::setGangId(0);
}

TEST_F(DataIdToTest, KindNamesAreAbsentForKeysTheKindLacks) {
    using Lookup = std::optional<std::string> (*)(int);
    // The lookups share one signature, so a plain function pointer lets a single table cover them
    // all.
    struct Case {
        Lookup lookup;
        int key;
        std::optional<std::string> name;
    };
    // Empty and absent are different answers: sect 0 is a known key with an empty name, while camp
    // 0 is not a key at all. Keys need not start at 0 or be continuous: building types include 1
    // and 12 but not 7, and qualities include 2 but not 1.
    const Case cases[] = {
        {DataIdTo::gangIdToString, 0, ""},
        {DataIdTo::gangIdToString, 1, "武当"},
        {DataIdTo::gangIdToString, 6, "天波"},
        {DataIdTo::gangIdToString, 7, std::nullopt},
        {DataIdTo::gangIdToString, -1, std::nullopt},
        {DataIdTo::campToString, 0, std::nullopt},
        {DataIdTo::campToString, 1, "侠盟"},
        {DataIdTo::campToString, 2, "武盟"},
        {DataIdTo::getEquTypeName, 0, ""},
        {DataIdTo::getEquTypeName, 8, "鞋子"},
        {DataIdTo::getEquTypeName, 9, std::nullopt},
        {DataIdTo::getMateEquTypeName, 11, "帽子"},
        {DataIdTo::getMateEquTypeName, 12, "腰带"},
        {DataIdTo::getMateEquTypeName, 16, "裤子"},
        {DataIdTo::getMateEquTypeName, 10, std::nullopt},
        {DataIdTo::buildingTypeToName, 1, "大殿"},
        {DataIdTo::buildingTypeToName, 12, "矿场"},
        {DataIdTo::buildingTypeToName, 7, std::nullopt},
        {DataIdTo::qualityToString, 2, "愚笨"},
        {DataIdTo::qualityToString, 6, "奇才"},
        {DataIdTo::qualityToString, 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lookup(c.key), c.name) << c.key;
}

TEST_F(DataIdToTest, ItemKindsAreNamedForFragmentsAndEmptyForTheOtherListedKinds) {
    struct Case {
        int mainType;
        int minorType;
        std::optional<std::string> name;
    };
    // Each main type has its own range of minor types: 3 ends at 9, 12 at 10 and 13 at 1, and one
    // step further gives no value. Main types 5 and 14 are not listed at all. Minor types 8 and 9
    // of main type 3 share one name.
    const Case cases[] = {
        {3, 0, ""},
        {3, 1, "礼包"},
        {3, 5, "武功残卷"},
        {3, 7, "内功残卷"},
        {3, 8, "药方碎片"},
        {3, 9, "药方碎片"},
        {3, 10, std::nullopt},
        {12, 10, ""},
        {12, 11, std::nullopt},
        {1, 8, ""},
        {13, 1, ""},
        {13, 2, std::nullopt},
        {5, 0, std::nullopt},
        {14, 0, std::nullopt},
        {2, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataIdTo::getItemTypeName(c.mainType, c.minorType), c.name)
            << c.mainType << "/" << c.minorType;
}

}  // namespace
