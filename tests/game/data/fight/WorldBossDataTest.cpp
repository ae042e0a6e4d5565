/*
 * Plays world boss messages, written as JSON text, into the static WorldBossData model and checks
 * its fields, the hub events it raises and the requests it sends. The server clock is pinned to T0
 * and the loop is advanced by hand, so starts that lie ahead come due without real waiting. The
 * fixture resets and initialises the model, then listens to five events and appends what they
 * carry to heard, which the tests compare as one ordered list. Because the model is static, its
 * state has to be cleared between tests.
 */
#include "game/data/fight/WorldBossData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../player/ModelLink.h"
#include "FightForms.h"
#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/BossFunctionTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/WorldBossPack.h"
#include "runtime/codec/Json.h"

namespace {

using P = WorldBossPack;
// In seconds, as the records carry it. T0 + 600 still fits an int, while T0 * 1000 would not.
constexpr int T0 = 1767225600;

// A boss record [type, start, end, wait, fighter] with times relative to T0.
std::string boss(int type, int start, int end, int hp = 1000) {
    // boss(3, 5, 600) gives [3, T0+5, T0+600, T0+15, fighter]. With hp 0 the fighter has no hit
    // points left, which counts as a finished boss even inside its time window.
    rt::Value arr =
        rt::Value::array({type, T0 + start, T0 + end, T0 + start + 10, fightforms::role("b", 5, hp, 1)});
    return rt::Json::stringify(arr);
}

// The 27 fields of a fighter summary, zero except the name at index 1; the ranking pairs it with a
// harm figure.
std::string summary(const std::string& name) {
    rt::Value arr = rt::Value::array();
    for (int i = 0; i < 27; ++i) arr.push(0);
    arr.set(1, name);
    return rt::Json::stringify(arr);
}

// The world boss pushes as the server sends them, and the order of the hub
// events they raise.
class WorldBossDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // The clock takes milliseconds, and the cast comes before the multiplication so that the
        // product is not computed as an int.
        TimeUtils::setServerTime(static_cast<double>(T0) * 1000);
        WorldBossData::reset();
        WorldBossData::init();
        for (auto event :
             {WorldBossData::BOSS_START, WorldBossData::BOSS_FIGHT_OVER, WorldBossData::BOSS_HP_UPDATE,
              WorldBossData::BOSS_HARM_UPDATE, WorldBossData::BOSS_REVIVE_TIME_UPDATE}) {
            // Added after reset and init, so heard holds nothing those two might raise. The
            // listener owns a copy of the event name because it outlives this loop.
            EventManager::addEventListener(
                event, rt::listener([this, name = std::string(event)](const rt::Value& v) {
                    heard.push_back(name + "=" + v.toString());
                }));
        }
    }
    void TearDown() override {
        WorldBossData::reset();
        BossFunctionTable::data.clear();
        ModelLinkTest::TearDown();
    }
    void boss1300(int type, const std::string& json) { push(PackConfig::WORLD_BOSS, type, json); }
    std::vector<std::string> heard;
};

TEST_F(WorldBossDataTest, TheFirstListStartsARunningBossAndArmsTheOnesAhead) {
    // Boss 1 runs now; boss 2 has no hit points left; 3 and 4 start later.
    boss1300(P::INIT, "[2," + boss(1, -60, 600) + "," + boss(2, -60, 600, 0) + "," + boss(3, 5, 600) + "," +
                          boss(4, 9, 600) + "]");
    // The number in front of the records is the fire revive count.
    EXPECT_EQ(WorldBossData::fireNum, 2);
    EXPECT_EQ(WorldBossData::data.size(), 4u);
    // Boss 2 is inside its window too, but with 0 hit points it raises no start.
    EXPECT_EQ(heard, (std::vector<std::string>{"boss_start=true"}));
    EXPECT_EQ(WorldBossData::currBossType, 1);
    EXPECT_TRUE(WorldBossData::isStart);

    // Boss 3 is due at T0+5 and boss 4 four seconds later, so the two steps of 5000 and 4000 ms
    // land exactly on their starts.
    loop.advance(5000);
    EXPECT_EQ(WorldBossData::currBossType, 3);
    loop.advance(4000);
    EXPECT_EQ(WorldBossData::currBossType, 4);
    EXPECT_EQ(heard.size(), 3u);

    // A later list refreshes the records and the count and starts nothing.
    heard.clear();
    // Boss 5 would be running now, yet only the first list starts anything. Its record joins the
    // four already held, which makes five.
    boss1300(P::INIT, "[0," + boss(5, -60, 600) + "]");
    EXPECT_EQ(WorldBossData::fireNum, 0);
    EXPECT_EQ(WorldBossData::data.size(), 5u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(WorldBossDataTest, ANewLoginCancelsTheStartsAhead) {
    boss1300(P::INIT, "[1," + boss(3, 5, 600) + "," + boss(4, 9, 600) + "]");
    WorldBossData::init();
    // Well past both starts, at 5 and 9 seconds, so the silence shows that init dropped the
    // pending timers as well as the records.
    loop.advance(20000);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(WorldBossData::data.empty());
}

TEST_F(WorldBossDataTest, HitPointsAtZeroEndTheEventBeforeTheUpdate) {
    boss1300(P::INIT, "[1," + boss(1, -60, 600) + "]");
    heard.clear();
    boss1300(P::HP, "[1,500]");
    EXPECT_EQ(WorldBossData::getCurrBossVO()->fightRoleBaseVO->hp, 500);
    // The payload is [boss type, hit points]. Reaching 0 raises the fight-over event, then
    // boss_start=false, and the hit point update last.
    boss1300(P::HP, "[1,0]");
    // The explicit end repeats the same pair of events although the boss is already over.
    boss1300(P::OVER, "null");
    // An unknown boss changes nothing and still announces the update.
    boss1300(P::HP, "[9,0]");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"boss_hp_update=true", "boss_Fight_Over=true", "boss_start=false",
                                        "boss_hp_update=true", "boss_Fight_Over=true", "boss_start=false",
                                        "boss_hp_update=true"}));
    EXPECT_FALSE(WorldBossData::isStart);
    // The type outlives the fight, so the current boss can still be looked up after its end.
    EXPECT_EQ(WorldBossData::currBossType, 1);
}

TEST_F(WorldBossDataTest, TheRankingKeepsTheServersOrderAndAMalformedOneIsDropped) {
    boss1300(P::INIT, "[1," + boss(1, -60, 600) + "]");
    // The entries are [summary, harm]. The one with 7 stands before the one with 90 and must stay
    // there: the model does not sort.
    boss1300(P::HARM, "[1,[[" + summary("me") + ",7],[" + summary("first") + ",90]]]");
    const auto& harm = WorldBossData::getCurrBossVO()->harmData;
    ASSERT_EQ(harm.size(), 2u);
    EXPECT_EQ(harm[0].first->name, "me");
    EXPECT_EQ(harm[1].second, 90);
    // One bad entry would shift every rank: the whole list is dropped.
    heard.clear();
    boss1300(P::HARM, "[1,[[" + summary("x") + ",1],[\"bad\",2]]]");
    EXPECT_EQ(WorldBossData::getCurrBossVO()->harmData.size(), 2u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(WorldBossDataTest, MalformedPushesAreDroppedAndTheLoginIsNotHeldUp) {
    const int before = DataManager::currentInitDataNum();
    // The second record is too short, so the valid boss 1 and the count 1 are dropped with it. The
    // login counter still rises by one, otherwise the login would wait for this step.
    boss1300(P::INIT, "[1," + boss(1, -60, 600) + ",[1,2]]");
    EXPECT_TRUE(WorldBossData::data.empty());
    EXPECT_EQ(WorldBossData::fireNum, 0);
    EXPECT_EQ(DataManager::currentInitDataNum(), before + 1);
    // A type given as a string, a missing hit point value and an object. Unlike an unknown boss,
    // these raise no update event.
    for (std::string bad : {"[\"1\",5]", "[1]", "{}"}) boss1300(P::HP, bad);
    boss1300(P::REVIVE_TIME, "[\"soon\"]");
    EXPECT_FALSE(WorldBossData::isRecvReviveTime);
    boss1300(P::REVIVE_TIME, "[1767225700]");
    EXPECT_TRUE(WorldBossData::isRecvReviveTime);
    EXPECT_EQ(WorldBossData::reviveTime, 1767225700);
    EXPECT_EQ(heard, (std::vector<std::string>{"boss_revive_time_update=true"}));
}

TEST_F(WorldBossDataTest, TheBoostCheckSwitchesBothOffWhenARoundCannotBePaid) {
    // One boosted round costs 5 + 7 = 12 at level 1; level 30 has no row of its own and takes this
    // price.
    auto row = std::make_shared<BossFunctionTableVO>();
    row->lv = 1;
    row->manaRmb = 5;
    row->chainRmb = 7;
    BossFunctionTable::data[1] = row;
    PlayerData::setLv(30);  // priced by the row below, the table lists only steps
    FightData::fightInfo = std::make_shared<FightInfo>();
    struct Case {
        int type, rmb;
        bool kept;
    };
    // Exactly 12 still pays, 11 switches both boosts off, and outside a boss fight the check
    // leaves them on even with 0.
    for (Case c : {Case{FightData::BOSS, 12, true}, Case{FightData::BOSS, 11, false},
                   Case{FightData::NORMAL, 0, true}}) {
        FightData::fightInfo->type = c.type;
        PlayerData::setRmb(c.rmb);
        WorldBossData::mpState = WorldBossData::skillState = true;
        WorldBossData::upCost();
        // The two lines together demand that both flags agree: the first alone would also pass if
        // just one had been switched off.
        EXPECT_EQ(WorldBossData::mpState && WorldBossData::skillState, c.kept) << c.type << " " << c.rmb;
        EXPECT_EQ(WorldBossData::mpState || WorldBossData::skillState, c.kept);
    }
    EXPECT_EQ(toast(), LanguageConfig::getMsg(WorldBossData::NOT_ENOUGH_FOR_BOOST_MSG));
}

TEST_F(WorldBossDataTest, AFireReviveLowersTheCountBeforeTheCallerHearsIt) {
    WorldBossData::fireNum = 1;
    std::vector<int> seen;
    // The sum records count and code at once. Code 0 must give 0 * 10 + 0 = 0; had the callback
    // run before the count was lowered, it would be 10.
    WorldBossData::fireRevive(
        [&](const rt::Value& reply) { seen.push_back(WorldBossData::fireNum * 10 + reply[0].toInt()); });
    EXPECT_EQ(request(1), "6 ");
    boss1300(P::FIRE_REVIVE, "[0,0]");
    WorldBossData::fireRevive(
        [&](const rt::Value& reply) { seen.push_back(WorldBossData::fireNum * 10 + reply[0].toInt()); });
    // Code 1 with the count already at 0 gives 0 * 10 + 1 = 1, and the count does not fall below
    // zero.
    boss1300(P::FIRE_REVIVE, "[1,3]");
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(WorldBossData::fireNum, 0);
}

TEST_F(WorldBossDataTest, BoostRequestsCarryABareNumber) {
    P::upMp(1);
    P::upSkill(0);
    P::fight();
    // The text is the request type, a space and the payload, so the boost flag travels as 1 and
    // not as [1].
    EXPECT_EQ(request(1), "8 1");
    EXPECT_EQ(request(2), "9 0");
    EXPECT_EQ(request(3), "1 ");
}

}  // namespace
