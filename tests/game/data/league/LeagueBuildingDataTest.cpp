/*
 * Feeds guild building, animal and war messages to the static LeagueBuildingData model and checks
 * its lists, events, login barrier and requests. The server's building and animal lists are kept
 * apart, and from them come derived lists that hold levels by type; some messages rebuild these
 * and some leave them as they were. Guardians of a war live in two further maps, one per side.
 * Small builders write the records the messages need, and the fixture clears models and tables
 * after a test.
 */
#include "game/data/league/LeagueBuildingData.h"

#include <string>
#include <vector>

#include "game/data/player/LeagueData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/league/LeagueAnimalTable.h"
#include "game/data/table/league/LeagueBuildingTable.h"
#include "game/data/vo/LeagueVO.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueBuildingPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;
using Pack = LeagueBuildingPack;
using Data = LeagueBuildingData;

// Calls the receiver directly with the JSON bytes, so the effects can be checked on the next line.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    Pack::recvData(type, bytes);
}

// A fighting role of the given level and guild.
rt::Value role(int lv, int guildId = 0) {
    // A base record of 27 fields: level at 5, guild at 18, and text instead of a number at 19 and
    // 26.
    rt::Value base = rt::Value::array({39, "兽", ""});
    for (int i = 3; i < 27; ++i) base.push(i == 5 ? lv : i == 18 ? guildId : 0);
    base.set(19, "");
    base.set(26, "");
    auto zeros = [](int n) {
        rt::Value a = rt::Value::array();
        for (int i = 0; i < n; ++i) a.push(0);
        return a;
    };
    return rt::Value::array({rt::Value::array({"b", 0, 3, 0, 0, 0}), base, rt::Value::array({100, 0}),
                             zeros(13), zeros(6), zeros(3), zeros(3)});
}

// [type, state, 0, fighter, text]. The level of an animal is that of its fighter.
rt::Value animal(int type, int state, int lv) {
    return rt::Value::array({type, state, 0, role(lv), "text"});
}

// [type, state, side, fighter]. Side 1 attacks and side 2 defends; the fighter belongs to guild 7.
rt::Value god(int type, int state, int side, int lv = 1) {
    return rt::Value::array({type, state, side, role(lv, 7)});
}

std::vector<int> types(const Data::Buildings& m) {
    std::vector<int> out;
    for (const auto& [type, vo] : m) out.push_back(type);
    return out;
}

class LeagueBuildingDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        Data::init();
    }
    void TearDown() override {
        // The war lists are emptied by name here, besides the init below, so no guardian reaches
        // the next test.
        Data::leagueFightAtkGod.clear();
        Data::leagueFightDefenseGod.clear();
        Data::leagueFightDefenseList.clear();
        Data::init();
        LeagueAnimalTable::data.clear();
        LeagueBuildingTable::data.clear();
        VipTable::data.clear();
        VipData::lv = 0;
        LeagueData::selfLeagueVO = nullptr;
        PackLinkTest::TearDown();
    }
};

TEST_F(LeagueBuildingDataTest, TheStationListsSplitAnimalsByTheirState) {
    Heard mine(std::string(Data::MINE_LVL));
    Heard all(std::string(Data::UPDATE_ALL_BUILDING_INFO));
    // "bad" and [31] are skipped and logged one by one, which gives the two log entries below;
    // their neighbours are kept.
    push(Pack::LEAGUE_BUILDING_INFO,
         rt::Value::array({rt::Value::array({rt::Value::array({22, 2}), rt::Value::array({23, 1}), "bad"}),
                           rt::Value::array({animal(29, 0, 3), animal(30, 1, 4), rt::Value::array({31})})}));
    EXPECT_EQ(types(Data::buildingList), (std::vector<int>{22, 23}));
    EXPECT_EQ(Data::animalList.size(), 2u);
    EXPECT_EQ(types(Data::leagueBuildingObj), (std::vector<int>{22, 23, 29, 30}));
    // A tamed animal (state 1) is not among the buildings standing in a war.
    EXPECT_EQ(types(Data::leagueBuildings), (std::vector<int>{22, 23, 29}));
    EXPECT_EQ(Data::leagueBuildingList.size(), 4u);
    EXPECT_EQ(Data::buildingLv(30), 4);
    // The building records are the server list's own.
    EXPECT_EQ(Data::leagueBuildingObj[22], Data::buildingList[22]);
    EXPECT_EQ(mine.values.size(), 1u);
    EXPECT_TRUE(all.values.empty());
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);

    // A later full list reports to the barrier no more.
    push(Pack::LEAGUE_BUILDING_INFO, rt::Value::array({rt::Value::array(), rt::Value::array()}));
    EXPECT_TRUE(Data::leagueBuildingObj.empty());
    EXPECT_TRUE(Data::leagueBuildingList.empty());
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
}

TEST_F(LeagueBuildingDataTest, AStationRecordOfAnotherFormStillReleasesTheBarrier) {
    for (const rt::Value& bad :
         {rt::Value(3), rt::Value::array({1}), rt::Value::array({rt::Value::array(), 2})}) {
        // The barrier is reset and the model initialised for each form, so that each one has to
        // make the first report itself and bring the count from 0 to 1.
        DataManager::reset();
        Data::init();
        push(Pack::LEAGUE_BUILDING_INFO, bad);
        EXPECT_EQ(DataManager::currentInitDataNum(), 1) << rt::Json::stringify(bad);
        EXPECT_TRUE(Data::leagueBuildingObj.empty());
    }
}

TEST_F(LeagueBuildingDataTest, OneAnimalChangesItsRecordButNotTheDerivedLevels) {
    push(Pack::LEAGUE_BUILDING_INFO, rt::Value::array({rt::Value::array({rt::Value::array({22, 1})}),
                                                       rt::Value::array({animal(29, 1, 2)})}));
    Heard changed(std::string(Data::UPDATE_ANIMAL_INFO));
    // The animal's own record goes to level 5 at once, but the derived level stays 2 until a
    // building list rebuilds it.
    push(Pack::UPDATE_ANIMAL, animal(29, 1, 5));
    EXPECT_EQ(Data::animalList[29]->lv(), 5);
    EXPECT_EQ(Data::buildingLv(29), 2);
    push(Pack::UPDATE_ANIMAL_FIGHT, rt::Value::array({29, 1}));
    push(Pack::UPDATE_ANIMAL_FIGHT, rt::Value::array({31, 1}));  // the guild has no such animal
    EXPECT_EQ(Data::animalList[29]->isFight, 1);
    EXPECT_FALSE(Data::animalList.contains(31));
    // Three messages, two events: the one for the absent animal 31 neither adds a record nor
    // announces a change.
    EXPECT_EQ(changed.values.size(), 2u);

    // The building list keeps the animals and makes their records anew.
    const auto before = Data::leagueBuildingObj[29];
    Heard all(std::string(Data::UPDATE_ALL_BUILDING_INFO));
    push(Pack::UPDATE_BUILDING, rt::Value::array({rt::Value::array({22, 3}), rt::Value::array({24, 1})}));
    // 22 is updated, 24 is new and 29 comes from the kept animal list, now with its level 5.
    EXPECT_EQ(types(Data::leagueBuildingObj), (std::vector<int>{22, 24, 29}));
    EXPECT_NE(Data::leagueBuildingObj[29], before);
    EXPECT_EQ(Data::buildingLv(29), 5);
    EXPECT_EQ(all.values.size(), 1u);

    // The hall takes the guild's level.
    LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
    LeagueData::selfLeagueVO->leagueLv = 7;
    // Type 22 is the hall. It goes from 3 to 7 in both lists.
    Data::updateLeagueHouse();
    EXPECT_EQ(Data::buildingLv(22), 7);
    EXPECT_EQ(Data::buildingList[22]->lv, 7);
}

TEST_F(LeagueBuildingDataTest, BattlefieldGuardiansArePlacedBySideAndType) {
    auto row = std::make_shared<LeagueAnimalTableVO>();
    row->fightId = 501;
    // Keyed by type, then level, so it fits the level 2 defender of type 31 but not the level 1
    // attacker.
    LeagueAnimalTable::data[31][2] = row;
    Heard war(std::string(Data::UPDATE_ALL_BUILDING_FIGHT));
    // Three parts: the defending buildings, where just the leading type is kept, then the
    // defenders, then the attackers.
    push(Pack::LEAGUE_FIGHT,
         rt::Value::array({rt::Value::array({rt::Value::array({23}), rt::Value::array({29, 0})}),
                           rt::Value::array({god(31, 1, 2, 2), god(40, 1, 2)}),
                           rt::Value::array({god(31, 0, 1)})}));
    EXPECT_EQ(Data::leagueFightDefenseList, (std::unordered_set<int>{23, 29}));
    ASSERT_EQ(Data::getDefAnimalNum(), 1);  // type 40 has no place and is dropped
    // A guardian in state 0 still counts until a single record removes it.
    EXPECT_EQ(Data::getAttAnimalNum(), 1);
    const GodVO& def = *Data::leagueFightDefenseGod[31];
    EXPECT_EQ(def.x, 5696);
    EXPECT_EQ(def.y, 784);
    // The sides differ in place and direction: the same type 31 stands at another point and is
    // mirrored when it attacks.
    EXPECT_FALSE(def.reverse);
    EXPECT_EQ(def.xmlId, 5040003);
    EXPECT_EQ(def.guildId(), 7);
    EXPECT_EQ(def.tableVO, row);
    const GodVO& atk = *Data::leagueFightAtkGod[31];
    EXPECT_EQ(atk.x, 3211);
    EXPECT_EQ(atk.y, 295);
    EXPECT_TRUE(atk.reverse);
    EXPECT_EQ(atk.tableVO, nullptr);  // no row at level 1

    // A single record with state 0 removes the guardian; one with another state puts it in place.
    push(Pack::LEAGUE_FIGHT_ONE, god(31, 0, 1));
    push(Pack::LEAGUE_FIGHT_ONE, god(30, 0, 1));  // not there: nothing to remove
    push(Pack::LEAGUE_FIGHT_ONE, god(30, 2, 2));
    EXPECT_EQ(Data::getAttAnimalNum(), 0);
    EXPECT_EQ(Data::getDefAnimalNum(), 2);
    EXPECT_EQ(Data::leagueFightDefenseGod[30]->x, 4736);
    // One event for the full list and three for the single records, including the one that found
    // nothing to remove.
    EXPECT_EQ(war.values.size(), 4u);
}

TEST_F(LeagueBuildingDataTest, RequestsCarryTheirFormAndCountsFollowTheAllowance) {
    // The counts left are the allowance of the VIP level, here 0, minus the uses the server
    // reports.
    auto vip0 = std::make_shared<VipTableVO>();
    vip0->feedAnimalNum = 5;
    vip0->treatAnimalNum = 2;
    VipTable::data[0] = vip0;

    int fed = 0;
    Data::sendFeedAnimal(30, Data::FEED_ITEM, [&] { ++fed; });
    rt::Value upgrade;
    Data::sendLeagueBuildingUp(23, [&](const rt::Value& reply) { upgrade = reply; });
    Data::sendTameAnimal(29);
    const auto& frames = sent(3);
    EXPECT_EQ(frames[0].type, Pack::FEED_ANIMAL);
    EXPECT_EQ(frames[0].text(), "[30,130000]");
    EXPECT_EQ(frames[1].text(), "23");
    EXPECT_EQ(frames[2].type, Pack::TAME_ANIMAL);

    // The answer holds the number of feeds used: 5 - 7 = -2. The model does not stop at zero.
    push(Pack::FEED_ANIMAL, rt::Value::array({7}));
    EXPECT_EQ(fed, 1);
    EXPECT_EQ(Data::feedAnimalNum, -2);
    push(Pack::LEAGUE_BUILDING_LEVEL_UP, rt::Value::array({13}));
    EXPECT_EQ(upgrade[0].toInt(), 13);

    // Feeds used, then treatments used: 5 - 1 = 4 and 2 - 1 = 1.
    push(Pack::INIT_FEED_TREAT_NUM, rt::Value::array({1, 1}));
    EXPECT_EQ(Data::feedAnimalNum, 4);
    EXPECT_EQ(Data::drugAnimalNum, 1);
    // A login keeps the counts until the server sends new ones.
    Data::init();
    EXPECT_EQ(Data::feedAnimalNum, 4);
}

TEST_F(LeagueBuildingDataTest, TheHallOverviewNeverListsTheHiddenTypes) {
    // Null rows are enough, as the overview is made from the types. 16, 26 and 27 are the hidden
    // ones here, and those listed start at level 0.
    for (int type : {16, 22, 26, 27, 28}) LeagueBuildingTable::data[type][1] = nullptr;
    std::vector<int> listed;
    for (const auto& vo : LeagueBuildingTable::getAllBuildingList()) {
        listed.push_back(vo->type);
        EXPECT_EQ(vo->lv, 0);
    }
    EXPECT_EQ(listed, (std::vector<int>{22, 28}));
}

}  // namespace
