/*
 * Drives PlayerData with JSON records passed through the AttrPack and FightAttrPack codecs, and
 * checks both the stored values and the exact sequence of events they raise. The fixture sets the
 * clock, loads two levels, runs init and then listens to the listed events, gathering names,
 * payloads and log lines in vectors that tests clear between steps. PlayerData is reached through
 * static members, so each step works on the state the steps before it left. The flag test at the
 * end uses the packet link fixture instead, because it looks at outgoing frames.
 */
#include "game/data/player/PlayerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/QvConfig.h"
#include "engine/util/TimeUtils.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/LineupData.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/FightAttrPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "support/world/ModelWorld.h"

namespace {

using P = PlayerData;
using Events = std::vector<std::string>;

constexpr double NOW = 1700000000000;  // ms on the server clock
constexpr double MINUTE = 60000;

// Every change event of the record.
const std::string_view ALL_EVENTS[] = {
    P::UPDATE,
    P::HP_UPDATE,
    P::VIT_UPDATE,
    P::LV_UP,
    P::LV_UPDATE,
    P::EXP_UPDATE,
    P::RMB_UPDATE,
    P::GOLD_UPDATE,
    P::LEARN_UPDATE,
    P::GE_UPDATE,
    P::NORMAL_ATT_UPDATE,
    P::MAGIC_ATT_UPDATE,
    P::NORMAL_DEF_UPDATE,
    P::MAGIC_DEF_UPDATE,
    P::RAGE_UPDATE,
    P::MAX_RAGE_UPDATE,
    P::RAGE_ADD_UPDATE,
    P::AGILE_UPDATE,
    P::CRIT_DMG_UPDATE,
    P::DODGE_UPDATE,
    P::RID_CRIT_UPDATE,
    P::HIT_UPDATE,
    P::BLOCK_UPDATE,
    P::BLOCK_DMG_UPDATE,
    P::CRIT_UPDATE,
    P::STRENGTH_UPDATE,
    P::PRACTICE_UPDATE,
    P::RANK_UPDATE,
    P::TEAM_RANK_UPDATE,
    P::DATA_WEAPON_STYLE_UPDATE,
    P::GUILD_NAME_UPDATE,
    P::TEAM_SCORE_UPDATE,
    P::DRUG_UPDATE,
    P::TEAM_NUM_MAX_UPDATE,
    P::BUY_VIT_NUM_UPDATE,
    P::ATK_NUM,
    P::SWEEP_POINT_NUM,
    P::HP_BAG_VALUE_UPDATE,
    P::HP_BAG_VALUE_REDUCE,
};

// Keeps the levels passed to the statistics hook in call order, so a test can tell a level
// reported twice from one reported once.
class RecordingStatistics : public BaseDataStatistics {
public:
    void setLv(int lv) override { levels.push_back(lv); }
    std::vector<int> levels;
};

// A record as the server sends it: every position set, some overridden.
rt::Value record(std::initializer_list<std::pair<size_t, rt::Value>> overrides = {}) {
    // There are 31 positions, 0 to 30, and overrides address them by index: {7, 13} sets the
    // level, {9, 1001} the gold, {17, 950} the score. Position 19, the vitality time base, is in
    // seconds, while setVitTime takes milliseconds. With the base at NOW no point has grown yet,
    // so the 95 at position 11 also reads back as 95.
    rt::Value r = rt::Value::array(
        {"少侠", 1,    "free text", 2,          3,  1, 4, 12, 50, 1000, 200, 95, 5,          6,   7, 8,
         9,      1000, "天下会",    NOW / 1000, 10, 3, 2, 5,  1,  1,    4,   0,  1699990000, 500, 77});
    for (const auto& [i, v] : overrides) r.set(i, v);
    return r;
}

rt::Value fightAttrs(std::initializer_list<std::pair<size_t, rt::Value>> overrides = {}) {
    // Thirteen positions, from maximum hit points at 0 to critical damage at 12. The fraction in
    // 15.7 is deliberate input for the hit value at position 11, which is stored as a whole
    // number.
    rt::Value a = rt::Value::array({900, 11, 12, 13, 14, 120, 16, 17, 0.25, 0.5, 0.75, 15.7, 19});
    for (const auto& [i, v] : overrides) a.set(i, v);
    return a;
}

// Through the real codecs, as the link hands frames to them.
void receive(int packId, int type, const rt::Value& payload) {
    // The payload becomes text and is parsed again by the codec, so the tests cover parsing and
    // type checks as well as the setters. An id other than ATTR goes to the fight attribute codec.
    rt::ByteArray bytes(rt::Json::stringify(payload));
    if (packId == PackConfig::ATTR)
        AttrPack::recvData(type, bytes);
    else
        FightAttrPack::recvData(type, bytes);
}

class PlayerDataTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        // Ticks of the scheduler matter here, frames do not.
        loop.setFrameRate(0.01);
        // The vitality tests place their time bases relative to NOW, so the clock has to stand
        // there before a test starts.
        TimeUtils::setServerTime(NOW);
        QvConfig::dataStatistics = statistics;
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data" || tag == "pack") logged.emplace_back(message);
        });
        LoginData::uid = 41;
        // Only levels 12 and 13 get a row. Level 14 is left without one, and the level test relies
        // on that.
        addLevel(12, 1200);
        addLevel(13, 1500);
        P::init();
        for (std::string_view type : ALL_EVENTS) {
            // Listening starts after init, so an event raised by init itself does not end up in
            // heard. The type is captured by value because the loop variable is gone by the time
            // the listener runs.
            EventManager::addEventListener(type, rt::listener([this, type](const rt::Value& payload) {
                                               heard.emplace_back(type);
                                               payloads.push_back(payload);
                                           }));
        }
    }

    static void addLevel(int lv, int exp) {
        auto row = std::make_shared<AttrTableVO>();
        row->lv = lv;
        row->exp = exp;
        AttrTable::data[lv] = row;
    }
    size_t count(std::string_view event) const { return std::count(heard.begin(), heard.end(), event); }
    // Every payload was true, as the hub's convention says.
    bool allTrue() const {
        // An empty list passes too, so this says something only next to a check of heard. It does
        // not hold for the reduce event of the hit point bag, whose payload is an amount.
        return std::all_of(payloads.begin(), payloads.end(),
                           [](const rt::Value& v) { return v.strictEquals(true); });
    }
    // Forgets what was recorded but leaves the listeners attached. The levels held by statistics
    // are kept as well, which is why a repeated record is still compared with the full list of
    // levels.
    void clear() {
        heard.clear();
        payloads.clear();
        logged.clear();
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
    Events heard;
    std::vector<rt::Value> payloads;
    std::vector<std::string> logged;
};

TEST_F(PlayerDataTest, TheFirstRecordSetsEveryFieldInPositionOrderAndAnnouncesTheLoginOnce) {
    // The start value -1 cannot be mistaken for a count, so the later check for 1 also fails if
    // the event does not arrive. Reading the count inside the listener shows that the first data
    // is already reported when UPDATE is raised.
    int reportsAtUpdate = -1;
    EventManager::addEventListener(P::UPDATE, rt::listener([&](const rt::Value&) {
                                       reportsAtUpdate = DataManager::currentInitDataNum();
                                   }));
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record());

    // Fields still at their starting values (sex, camp, ...) or without an
    // event (friendPass, loginTime, ...) are silent; the first level is no rise.
    EXPECT_EQ(heard, (Events{
                         "data_weapon_style_update", "data_lv_update",       "data_exp_update",
                         "data_gold_update",         "data_rmb_update",      "data_vit_update",
                         "data_ge_update",           "data_learn_update",    "data_rank_update",
                         "data_team_rank_update",    "data_practice_update", "data_score_update",
                         "data_guild_name_update",   "data_vit_update",      "drug_update",
                         "team_num_max_update",      "atk_gang_num",         "buy_vit_num_update",
                         "sweep_point_num",          "hp_bag_value_update",  "playerDataUpdate",
                     }));
    EXPECT_TRUE(allTrue());
    EXPECT_EQ(reportsAtUpdate, 1);
    EXPECT_EQ(statistics->levels, std::vector<int>{12});

    EXPECT_EQ(P::uid(), 41);
    EXPECT_EQ(P::name(), "少侠");
    EXPECT_EQ(P::txt(), "free text");
    EXPECT_EQ(P::sex(), 1);
    EXPECT_EQ(P::gangId(), 2);
    EXPECT_EQ(P::styleId(), 3);
    EXPECT_EQ(P::camp(), 1);
    EXPECT_EQ(P::lv(), 12);
    EXPECT_EQ(P::maxExp(), 1200);
    EXPECT_EQ(P::exp(), 50);
    EXPECT_EQ(P::gold(), 1000);
    EXPECT_EQ(P::rmb(), 200);
    EXPECT_EQ(P::vit(), 95);
    EXPECT_EQ(P::score(), 1000);
    EXPECT_EQ(P::guildName(), "天下会");
    EXPECT_EQ(P::teamNumMax(), 3);
    EXPECT_EQ(P::friendPass(), 5);
    EXPECT_EQ(P::loginTime(), 1699990000);
    EXPECT_EQ(P::hpBagValue(), 500);
    EXPECT_EQ(P::guildId(), 77);
    EXPECT_EQ(P::fightPlayerVO()->baseRoleVO->name, "少侠");

    // The same record again: only the events that fire on every set.
    clear();
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record());
    // The vitality time base is the same as before, so data_vit_update is missing here, and the
    // closing playerDataUpdate is not raised again either.
    EXPECT_EQ(heard, (Events{"data_rmb_update", "data_guild_name_update", "team_num_max_update"}));
    EXPECT_EQ(statistics->levels, std::vector<int>{12});
}

TEST_F(PlayerDataTest, ALevelRiseIsAnnouncedBeforeAndAfterTheNewLevelIsStored) {
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record());
    std::vector<std::pair<std::string, int>> seen;
    for (std::string_view type : {P::LV_UP, P::LV_UPDATE}) {
        EventManager::addEventListener(type, rt::listener([&, type](const rt::Value&) {
                                           // Packs level and experience cap into one number, so
                                           // 121200 means level 12 with cap 1200. The listeners
                                           // are added after the first record, which keeps the
                                           // initial level out of seen.
                                           seen.emplace_back(type, P::lv() * 10000 + P::maxExp());
                                       }));
    }
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record({{7, 13}}));
    // A level that the level table lacks takes no experience cap rather than
    // failing.
    P::setLv(14);
    // For the step from 12 to 13, LV_UP still reads 121200 and LV_UPDATE reads 131500, so a
    // listener to LV_UP can compare old and new. Level 14 has no row and reads 140000, which is a
    // cap of 0.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"data_lv_up", 121200},
                                                              {"data_lv_update", 131500},
                                                              {"data_lv_up", 131500},
                                                              {"data_lv_update", 140000}}));
    EXPECT_EQ(statistics->levels, (std::vector<int>{12, 13, 14}));
}

// Each setter is called twice with the same value. The first call must change the stored value, so
// the arguments differ from the starting values; the second call shows whether an unchanged value
// is announced.
TEST_F(PlayerDataTest, SettersAnnounceOnlyChangesExceptTheNamedOnes) {
    struct Case {
        std::string_view event;
        std::function<void()> set;
        size_t afterTwoSets;  // 1: only on change, 2: on every set
    };
    // Some names differ between setter and event: setScore raises STRENGTH_UPDATE, setTeamStrength
    // raises TEAM_SCORE_UPDATE, and setHp and setMaxHp share HP_UPDATE. The bag goes up from its
    // starting value here, so its reduce event stays out.
    const Case cases[] = {
        {P::GOLD_UPDATE, [] { P::setGold(5); }, 1},
        {P::RMB_UPDATE, [] { P::setRmb(5); }, 2},
        {P::LEARN_UPDATE, [] { P::setLearn(5); }, 1},
        {P::EXP_UPDATE, [] { P::setExp(5); }, 1},
        {P::GE_UPDATE, [] { P::setGe(5); }, 1},
        {P::PRACTICE_UPDATE, [] { P::setPractice(5); }, 1},
        {P::STRENGTH_UPDATE, [] { P::setScore(5); }, 1},
        {P::RANK_UPDATE, [] { P::setRank(5); }, 1},
        {P::TEAM_RANK_UPDATE, [] { P::setTeamRank(5); }, 1},
        {P::DATA_WEAPON_STYLE_UPDATE, [] { P::setWeaponStyle(5); }, 1},
        {P::GUILD_NAME_UPDATE, [] { P::setGuildName("会"); }, 2},
        {P::TEAM_NUM_MAX_UPDATE, [] { P::setTeamNumMax(5); }, 2},
        {P::TEAM_SCORE_UPDATE, [] { P::setTeamStrength(5); }, 1},
        {P::DRUG_UPDATE, [] { P::setDrug(5); }, 1},
        {P::BUY_VIT_NUM_UPDATE, [] { P::setBuyVitNum(5); }, 1},
        {P::ATK_NUM, [] { P::setAtkNum(5); }, 1},
        {P::SWEEP_POINT_NUM, [] { P::setSweepPoint(5); }, 1},
        {P::VIT_UPDATE, [] { P::setVit(5); }, 1},
        {P::HP_UPDATE, [] { P::setHp(5); }, 1},
        {P::HP_UPDATE, [] { P::setMaxHp(5); }, 1},
        {P::NORMAL_ATT_UPDATE, [] { P::setNormalAtt(5); }, 1},
        {P::MAGIC_ATT_UPDATE, [] { P::setMagicAtt(5); }, 1},
        {P::NORMAL_DEF_UPDATE, [] { P::setNormalDef(5); }, 1},
        {P::MAGIC_DEF_UPDATE, [] { P::setMagicDef(5); }, 1},
        {P::RAGE_UPDATE, [] { P::setMp(5); }, 1},
        {P::MAX_RAGE_UPDATE, [] { P::setMaxRage(5); }, 1},
        {P::RAGE_ADD_UPDATE, [] { P::setMpAdd(5); }, 1},
        {P::AGILE_UPDATE, [] { P::setAgile(5); }, 1},
        {P::CRIT_DMG_UPDATE, [] { P::setCritDmg(5); }, 1},
        {P::DODGE_UPDATE, [] { P::setDodge(5); }, 1},
        {P::RID_CRIT_UPDATE, [] { P::setRidCrit(5); }, 1},
        {P::HIT_UPDATE, [] { P::setHit(5); }, 1},
        {P::BLOCK_UPDATE, [] { P::setBlock(0.5); }, 1},
        {P::BLOCK_DMG_UPDATE, [] { P::setBlockDmg(0.5); }, 1},
        {P::CRIT_UPDATE, [] { P::setCrit(0.5); }, 1},
        {P::HP_BAG_VALUE_UPDATE, [] { P::setHpBagValue(5); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event));
        clear();
        c.set();
        c.set();
        // Comparing the whole list also catches an extra event of another kind, which a count of
        // the expected one would miss.
        EXPECT_EQ(heard, Events(c.afterTwoSets, std::string(c.event)));
        EXPECT_TRUE(allTrue());
    }

    // These store without any event at all.
    clear();
    P::setUid(9);
    P::setName("n");
    P::setSex(2);
    P::setTxt("t");
    P::setGangId(3);
    P::setStyleId(4);
    P::setCamp(2);
    P::setGuildId(8);
    P::setIsBattle(1);
    P::setFriendPass(6);
    P::setBuySweepPoint(7);
    P::setLoginTime(1.5);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(P::uid() + P::sex() + P::gangId() + P::styleId() + P::camp() + P::guildId() + P::isBattle(),
              9 + 2 + 3 + 4 + 2 + 8 + 1);
    EXPECT_EQ(P::friendPass() + P::buySweepPoint(), 13);
}

TEST_F(PlayerDataTest, TheHitPointBagTellsHowMuchItWentDown) {
    struct Case {
        int from;
        int to;
        Events events;
        int reduced;  // payload of the reduce event, -1 for none
    };
    // Going from 500 to 300 raises the reduce event with 200 and then the update. A fall to 0
    // still counts as a reduction, but a negative target such as -5 raises the update alone,
    // although the value is lower and is stored as given.
    const Case cases[] = {
        {500, 300, {"hp_bag_value_reduce", "hp_bag_value_update"}, 200},
        {300, 500, {"hp_bag_value_update"}, -1},
        {300, 0, {"hp_bag_value_reduce", "hp_bag_value_update"}, 300},
        {300, -5, {"hp_bag_value_update"}, -1},
        {300, 300, {}, -1},
    };
    for (const Case& c : cases) {
        // The starting value is set before clear, so the events it raises are not counted.
        P::setHpBagValue(c.from);
        clear();
        P::setHpBagValue(c.to);
        EXPECT_EQ(heard, c.events) << c.from << " to " << c.to;
        if (c.reduced >= 0) {
            // Index 0 is the reduce event, because it is raised ahead of the update.
            EXPECT_EQ(payloads[0].toInt(), c.reduced);
        }
        EXPECT_EQ(P::hpBagValue(), c.to);
    }
}

TEST_F(PlayerDataTest, OldStrengthKeepsTheStrengthFromBeforeTheFirstUnshownRise) {
    // A rise within the first record of a login is no rise.
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record({{17, 1000}}));
    EXPECT_EQ(P::oldStrength, 0);
    // The rise from 1000 to 1100 stores 1000. The next rise, to 1200, leaves that in place, so the
    // difference from before the first rise stays available until oldStrength is put back to 0.
    P::setScore(1100);
    EXPECT_EQ(P::oldStrength, 1000);
    P::setScore(1200);
    EXPECT_EQ(P::oldStrength, 1000);
    // The popup has shown it; a fall sets nothing, the next rise does.
    P::oldStrength = 0;
    P::setScore(900);
    EXPECT_EQ(P::oldStrength, 0);
    // This is no longer the first record of the login, so the rise from 900 to 950 counts and
    // stores 900.
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record({{17, 950}}));
    EXPECT_EQ(P::oldStrength, 900);
}

TEST_F(PlayerDataTest, VitalityGrowsFromItsTimeBaseWhenRead) {
    struct Case {
        int stored;
        double baseAgo;  // ms before now
        int reads;
        double nextPoint;
    };
    // One point grows every five minutes up to 100. With 95 stored and a base 12 minutes back, two
    // whole steps give 97 and the next point is 3 minutes away. After 30 minutes the sum 101 is
    // capped at 100. A stored 120 is already above the cap and is neither raised nor cut.
    const Case cases[] = {
        {95, 12 * MINUTE, 97, 3 * MINUTE},
        {95, 30 * MINUTE, 100, 5 * MINUTE},
        {120, 60 * MINUTE, 120, 5 * MINUTE},
        {80, 2 * MINUTE, 80, 3 * MINUTE},
        // A base ahead of the clock: the sum 49.6 is cut toward zero.
        {50, -2 * MINUTE, 49, 7 * MINUTE},
    };
    for (const Case& c : cases) {
        P::setVit(c.stored);
        P::setVitTime(NOW - c.baseAgo);
        EXPECT_EQ(P::vit(), c.reads) << c.stored << " " << c.baseAgo;
        // vitTime does not return the base that was set but the milliseconds left until the next
        // step. For a base two minutes ahead that is 2 + 5 = 7 minutes.
        EXPECT_DOUBLE_EQ(P::vitTime(), c.nextPoint) << c.stored << " " << c.baseAgo;
    }
}

TEST_F(PlayerDataTest, TheRegenerationTickPromptsARedrawAtEachPointUntilFull) {
    P::setVit(97);
    clear();
    // A base 150 s back: the first whole step lies 150 s ahead.
    P::setVitTime(NOW - 150000);
    // Setting a new base raises one update at once. The tick listener below is attached only after
    // that, so this event is not among the ticks.
    EXPECT_EQ(heard, Events{"data_vit_update"});

    std::vector<std::pair<double, int>> ticks;
    EventManager::addEventListener(P::VIT_UPDATE, rt::listener([&](const rt::Value&) {
                                       ticks.emplace_back(TimeUtils::getTime() - NOW, P::vit());
                                   }));
    // Stops one second short of the first step, to show that nothing fires early.
    loop.advance(149000);
    EXPECT_TRUE(ticks.empty());
    // Thirty minutes leave room for six steps, but vitality goes from 97 to 100 in three, at 150,
    // 450 and 750 seconds. The missing further ticks show that the timer ends at full.
    loop.advance(30 * MINUTE);
    // Each tick runs on the scheduler's first second after its moment; the
    // one at which vitality reads full is the last.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0].first, 150000, 1000);
    EXPECT_NEAR(ticks[1].first, 450000, 1000);
    EXPECT_NEAR(ticks[2].first, 750000, 1000);
    EXPECT_EQ(ticks[0].second, 98);
    EXPECT_EQ(ticks[1].second, 99);
    EXPECT_EQ(ticks[2].second, 100);

    // A new base starts the ticks again; the same base changes nothing; 0
    // stops them.
    P::setVit(10);
    ticks.clear();
    P::setVitTime(TimeUtils::getTime());
    P::setVitTime(TimeUtils::getTime() - 0);
    // The one entry comes from the first of the two calls; the second passes an equal base and is
    // silent.
    ASSERT_EQ(ticks.size(), 1u);
    loop.advance(6 * MINUTE);
    EXPECT_EQ(ticks.size(), 3u);
    P::setVitTime(0);
    loop.advance(30 * MINUTE);
    // Setting the base to 0 and the thirty minutes after it add a single entry together, so the
    // timer no longer runs.
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(PlayerDataTest, FightAttributesAreAppliedInTheirOrder) {
    receive(PackConfig::FIGHT_ATTR, FightAttrPack::UPDATE_ALL, fightAttrs());
    // The events follow the positions in the message, so critical damage comes last, after hit.
    // Maximum hit points have no event of their own and show up as data_hp_update.
    EXPECT_EQ(heard,
              (Events{"data_hp_update", "data_normal_att_update", "data_magic_att_update",
                      "data_normal_def_update", "data_magic_def_update", "data_max_rage_update",
                      "data_rageadd_update", "data_agile_update", "data_crit_update", "data_block_update",
                      "data_block_dmg_update", "data_hit_update", "data_crit_dmg_update"}));
    EXPECT_EQ(P::maxHp(), 900);
    EXPECT_EQ(P::normalAtt(), 11);
    EXPECT_EQ(P::magicAtt(), 12);
    EXPECT_EQ(P::normalDef(), 13);
    EXPECT_EQ(P::magicDef(), 14);
    EXPECT_EQ(P::maxRage(), 120);
    EXPECT_EQ(P::mpAdd(), 16);
    EXPECT_EQ(P::agile(), 17);
    // 0.25, 0.5 and 0.75 have exact binary forms, so they can be compared without a tolerance.
    EXPECT_EQ(P::crit(), 0.25);
    EXPECT_EQ(P::block(), 0.5);
    EXPECT_EQ(P::blockDmg(), 0.75);
    // Hit goes through the whole-number setter.
    EXPECT_EQ(P::hit(), 15);
    // The fight role holds the same whole number as the getter, not the 15.7 that was sent.
    EXPECT_EQ(P::fightPlayerVO()->hit, 15);
    EXPECT_EQ(P::critDmg(), 19);
    // Not carried by any message.
    EXPECT_EQ(P::mp() + P::dodge() + P::ridCrit(), 0);
}

TEST_F(PlayerDataTest, MalformedRecordsAreDroppedWholeAndLogged) {
    // Valid data goes in first, so that the getters at the end can tell untouched values from
    // starting ones.
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record());
    receive(PackConfig::FIGHT_ATTR, FightAttrPack::UPDATE_ALL, fightAttrs());
    clear();

    rt::Value shortRecord = record();
    // Cuts off position 30 alone. One missing value at the end is enough for the whole record to
    // be refused.
    shortRecord.asArray()->items.resize(30);
    // Values of the wrong type are not converted: the text "1000" is no gold and null is no time.
    // The last case has its fault at the final position, so the empty heard list shows that the
    // fields are checked before the first one is stored.
    const std::pair<rt::Value, std::string_view> records[] = {
        {shortRecord, "short"},
        {rt::Value::array(), "short"},
        {record({{0, 7}}), "field 0 name"},
        {record({{9, "1000"}}), "field 9 gold"},
        {record({{19, rt::Value::null()}}), "field 19 vitTime"},
        {record({{30, rt::Value::array()}}), "field 30 guildId"},
    };
    for (const auto& [r, why] : records) {
        receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, r);
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged.back().find("message 1005 type 1"), std::string::npos) << logged.back();
        EXPECT_NE(logged.back().find(why), std::string::npos) << logged.back();
    }
    rt::Value shortAttrs = fightAttrs();
    shortAttrs.asArray()->items.resize(12);
    // Twelve of thirteen values, a number sent as text, and true in place of a number are each
    // refused.
    for (const rt::Value& a : {shortAttrs, fightAttrs({{12, "19"}}), fightAttrs({{0, true}})}) {
        receive(PackConfig::FIGHT_ATTR, FightAttrPack::UPDATE_ALL, a);
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged.back().find("message 1011 type 1"), std::string::npos) << logged.back();
    }
    // Neither kind reaches the record: the payload is no array at all.
    for (std::string_view text : {"{\"0\":1}", "7", "[1,"}) {
        rt::ByteArray bytes(text);
        AttrPack::recvData(AttrPack::UPDATE_ALL, bytes);
    }
    // The team strength event has its own check on the payload: text in place of the number and an
    // empty value are each logged and leave the strength alone.
    EventManager::dispatchEvent(P::TEAM_STRENGTH_RECV_EVENT, rt::Value::array({"strong"}));
    EventManager::dispatchEvent(P::TEAM_STRENGTH_RECV_EVENT, rt::Value());

    EXPECT_TRUE(heard.empty());
    // Six records and three attribute lists make 9, then come three payloads that are no array and
    // two team strength events, 14 lines in all. Each bad input logs exactly once.
    EXPECT_EQ(logged.size(), 9u + 3u + 2u);
    EXPECT_EQ(P::gold(), 1000);
    EXPECT_EQ(P::maxHp(), 900);
    EXPECT_EQ(P::guildId(), 77);
}

TEST_F(PlayerDataTest, TheFormationGivesThePartysStrengthAndThePlayersHitPoints) {
    EventManager::dispatchEvent(P::TEAM_STRENGTH_RECV_EVENT, rt::Value::array({4321, 1}));
    EXPECT_EQ(P::teamStrength(), 4321);
    EXPECT_EQ(heard, Events{"team_score_update"});

    P::setHp(70);
    clear();
    // No party yet, or a party without the player's own entry: hp stays.
    EventManager::dispatchEvent(LineupData::UPDATE, true);
    LineupData::teamVector.push_back(nullptr);
    EventManager::dispatchEvent(LineupData::UPDATE, true);
    EXPECT_EQ(P::hp(), 70);
    EXPECT_TRUE(heard.empty());

    // Index 0 is the player's own entry; while it was null, hp stayed at 70.
    LineupData::teamVector[0] = std::make_shared<FightRoleBaseVO>();
    LineupData::teamVector[0]->hp = 640;
    EventManager::dispatchEvent(LineupData::UPDATE, true);
    EXPECT_EQ(P::hp(), 640);
    EXPECT_EQ(heard, Events{"data_hp_update"});
}

TEST_F(PlayerDataTest, ASecondLoginStartsFromANewFightRoleAndKeepsTheCounters) {
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record());
    receive(PackConfig::FIGHT_ATTR, FightAttrPack::UPDATE_ALL, fightAttrs());
    const auto firstRole = P::fightPlayerVO();

    // A new login's init runs the record's init among the models'.
    DataManager::init(FeatureModels::models());
    // Level and maximum hit points belong to the fight role and fall back to its starting values,
    // with 100 for maximum rage. Gold is held outside it and survives.
    EXPECT_NE(P::fightPlayerVO(), firstRole);
    EXPECT_EQ(P::lv(), 0);
    EXPECT_EQ(P::maxHp(), 0);
    EXPECT_EQ(P::maxRage(), 100);
    EXPECT_EQ(P::gold(), 1000);
    // The record, the sound settings and the attribute model among the
    // models that wait for their first data; the list grows with the game.
    EXPECT_GE(DataManager::initDataNum(), 3);

    // The same role again: every fight-role field fires anew, the counters
    // only where they differ (ingots in any case), and the login is announced
    // once more.
    clear();
    // Gold is sent as 1001 against the stored 1000, so it is announced. Vitality, rank and the
    // other unchanged counters stay silent.
    receive(PackConfig::ATTR, AttrPack::UPDATE_ALL, record({{9, 1001}}));
    EXPECT_EQ(heard,
              (Events{"data_weapon_style_update", "data_lv_update", "data_exp_update", "data_gold_update",
                      "data_rmb_update", "data_ge_update", "data_practice_update", "data_score_update",
                      "data_guild_name_update", "team_num_max_update", "playerDataUpdate"}));
    // The listeners were not doubled.
    clear();
    receive(PackConfig::FIGHT_ATTR, FightAttrPack::UPDATE_ALL, fightAttrs());
    // Thirteen values, one event each: the new fight role holds starting values, so sending the
    // same attributes as before is a change for each of them.
    EXPECT_EQ(heard.size(), 13u);
}

// Built on the packet link fixture, whose sent gives access to the outgoing frames.
class PlayerDataFlagTest : public packtest::PackLinkTest {};

TEST_F(PlayerDataFlagTest, EveryFlagChangeIsReportedToTheServer) {
    // The flag is set to 0 twice and both calls send a frame, so an unchanged value is not held
    // back the way most setters of the record do it.
    PlayerData::changeFlag(0);
    PlayerData::changeFlag(0);
    PlayerData::changeFlag(3);
    const auto& frames = sent(3);
    // Stops the test if frames are missing, since the loop and the checks below index up to 2.
    ASSERT_EQ(frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::PVP_ROLE);
        EXPECT_EQ(frames[i].type, 4);
    }
    EXPECT_EQ(frames[0].text(), "[0]");
    EXPECT_EQ(frames[1].text(), "[0]");
    EXPECT_EQ(frames[2].text(), "[3]");
    // The getter holds the last value sent, without a reply from the server being played in.
    EXPECT_EQ(PlayerData::flag(), 3);
    PlayerData::reset();
}

}  // namespace
