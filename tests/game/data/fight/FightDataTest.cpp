/*
 * Drives FightData with fight messages built by the fightforms helpers and checks the current
 * fight, its stored rounds and the events sent. Messages are dispatched as already decoded values
 * under their FightPack event names. The tests cover live fights first, from start through reports
 * to dice, and then replays, which suspend the current fight on fightInfoList until loadFight
 * brings it back. Malformed input is mixed in to show that it leaves the current fight alone.
 */
#include "game/data/fight/FightData.h"

#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightForms.h"
#include "game/data/map/MapData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/SkillTable.h"
#include "game/server/pack/FightPack.h"
#include "game/server/pack/SkillPack.h"

namespace {

using namespace fightforms;

class FightDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        FightData::init();
        MapData::state = 0;
        // The scripted replay test needs skills 51 and 52 to be unknown, so no rows may remain
        // from elsewhere.
        SkillTable::data.clear();
        // Both start events go into one list because the guild war test checks their order
        // relative to each other. The closure owns a copy of the event name.
        for (std::string_view event : {FightData::FIGHT_START, FightData::LEAGUE_FIGHT_START}) {
            EventManager::addEventListener(
                event,
                rt::listener([this, e = std::string(event)](const rt::Value&) { order.push_back(e); }));
        }
    }
    void TearDown() override {
        FightData::reset();
        MapData::state = -1;
        ModelLinkTest::TearDown();
    }
    void recv(int type, const rt::Value& payload) {
        EventManager::dispatchEvent(FightPack::eventOf(type), payload);
    }
    void recvText(int type, const std::string& text) { recv(type, json(text)); }

    std::vector<std::string> order;
};

TEST_F(FightDataTest, StartPlacesRolesBySeatAndPicksTheBoss) {
    // Seats 7 and 2 both have a boss bar, with values 1 and 5, so picking by value would choose
    // the wrong role. The 0, null and false entries are not roles and must be skipped.
    rt::Value teamB = rt::Value::array({role("b", 7, 500, 1), 0, nullptr, role("b", 2, 500, 5), false});
    FightData::setBg(99);
    recv(FightPack::FIGHT_START, start(0, 3, 101, rt::Value::array({role("a", 1)}), teamB));
    auto info = FightData::fightInfo;
    ASSERT_TRUE(info);
    EXPECT_EQ(info->fightBg, 99);
    EXPECT_EQ(info->fightId, 101);
    EXPECT_EQ(info->type, FightData::NORMAL);
    EXPECT_TRUE(info->teamA[1]);
    EXPECT_TRUE(info->teamB[2] && info->teamB[7]);
    EXPECT_FALSE(info->teamB[1] || info->teamB[3]);
    // The highest seat with a boss bar, whatever the bar's value.
    EXPECT_EQ(info->bossBaseVO, info->teamB[7]);
    EXPECT_EQ(order, std::vector<std::string>{"data_fight_start"});

    // The one-shot background is spent.
    recv(FightPack::FIGHT_START, start(0, 3, 102, rt::Value::array(), rt::Value::array()));
    EXPECT_EQ(FightData::fightInfo->fightBg, 3);
    EXPECT_FALSE(FightData::fightInfo->bossBaseVO);
}

TEST_F(FightDataTest, MalformedStartsLeaveTheCurrentFight) {
    recv(FightPack::FIGHT_START, start(0, 1, 101, rt::Value::array({role("a", 1)}), rt::Value::array()));
    auto current = FightData::fightInfo;
    rt::Value wrongTeam = start(0, 1, 102, rt::Value::array({role("b", 1)}), rt::Value::array());
    // In order: an empty message, a header of two parts, a team that is no list, a role of three
    // numbers, and a round far out of range.
    const rt::Value broken[] = {
        json("[]"),
        json(R"([[0, 1], [], []])"),
        json(R"([[0, 1, 2], 5, []])"),
        json(R"([[0, 1, 2], [[1, 2, 3]], []])"),
        json(R"([[100000, 1, 2], [], []])"),
    };
    for (const rt::Value& payload : broken) recv(FightPack::FIGHT_START, payload);
    // Comparing pointers shows that the fight was not even replaced by an equal one.
    EXPECT_EQ(FightData::fightInfo, current);
    // A role listed under the other team, or on a seat beyond 9, is left out.
    rt::Value farSeat = start(0, 1, 103, rt::Value::array({role("a", 12)}), rt::Value::array());
    recv(FightPack::FIGHT_START, wrongTeam);
    EXPECT_FALSE(FightData::fightInfo->teamA[1]);
    recv(FightPack::FIGHT_START, farSeat);
    EXPECT_EQ(FightData::fightInfo->fightId, 103);
    // The starts of fights 101, 102 and 103 were announced; the five broken ones were not.
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(FightDataTest, GuildWarMapAnnouncesTheLeagueStartInItsOrder) {
    MapData::state = MapData::GANG_FIGHT;
    recv(FightPack::FIGHT_START, start(0, 1, 1, rt::Value::array(), rt::Value::array()));
    // A real-time start puts two uids before the usual five parts. The first being the player's
    // own makes isMain true, and the second becomes targetUid.
    rt::Value real = rt::Value::array({PlayerData::uid(), 777});
    const rt::Value s = start(0, 1, 2, rt::Value::array(), rt::Value::array());
    for (size_t i = 0; i < s.size(); ++i) real.push(s[i]);
    recv(FightPack::REAL_FIGHT_START, real);
    // The first pair comes from the ordinary start, fight event first. The second comes from the
    // real-time start, where the league event leads.
    EXPECT_EQ(order, (std::vector<std::string>{"data_fight_start", "data_league_fight_start",
                                               "data_league_fight_start", "data_fight_start"}));
    const auto& info = *FightData::fightInfo;
    EXPECT_EQ(info.type, FightData::REAL_TIME);
    // The message asked for background 1 and setBg was not called, so 99 comes from the real-time
    // start itself.
    EXPECT_EQ(info.fightBg, 99);
    EXPECT_EQ(info.targetUid, 777);
    EXPECT_TRUE(info.isMain);
    // An empty real-time start is no fight.
    recv(FightPack::REAL_FIGHT_START, rt::Value::array());
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(FightDataTest, ReportsAreStoredByRoundAndMalformedOnesDropped) {
    packtest::Heard reports(std::string(FightData::FIGHT_REPORT));
    recvText(FightPack::REPORT, report(1, 0, {"a1>b1"}));  // no fight yet
    EXPECT_TRUE(reports.values.empty());
    recv(FightPack::FIGHT_START, start(0, 1, 1, rt::Value::array({role("a", 1)}), rt::Value::array()));
    recvText(FightPack::REPORT, report(1, 0, {"a1>b1"}, 100, true));
    // Round 2 has the number 7 where an attack's list of skills belongs, so the whole round is
    // dropped and the fight stays at round 1.
    recvText(FightPack::REPORT, "[[2,1,1,0,0,0],[[[[\"a\",1],[],[0,0],7,[]]],[]]]");
    recvText(FightPack::REPORT, report(5000, 0, {}));
    ASSERT_EQ(reports.values.size(), 1u);
    // The event's value is true here, as isTrueA was set in the report.
    EXPECT_TRUE(reports.values[0].toBool());
    EXPECT_EQ(FightData::fightInfo->round, 1);
    auto first = FightData::getAttackerReportVo(1, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->key(), "a1");
    // An attack index past the end and a round that was never stored both give null.
    EXPECT_FALSE(FightData::getAttackerReportVo(1, 1));
    EXPECT_FALSE(FightData::getAttackerReportVo(7, 0));
}

// The last round a fight may reach is kept like any other; only a round
// past it is refused.
TEST_F(FightDataTest, TheLastRoundIsStoredAndOnlyRoundsPastItDropped) {
    // A fight joined late may start at the last round, never past it.
    recv(FightPack::FIGHT_START, start(0, 1, 1, rt::Value::array({role("a", 1)}), rt::Value::array()));
    recv(FightPack::FIGHT_START,
         start(FightInfo::MAX_ROUND + 1, 1, 2, rt::Value::array({role("a", 1)}), rt::Value::array()));
    // The refused start leaves fight 1 current. The next one, exactly at MAX_ROUND, replaces it
    // with fight 3.
    EXPECT_EQ(FightData::fightInfo->fightId, 1);
    recv(FightPack::FIGHT_START,
         start(FightInfo::MAX_ROUND, 1, 3, rt::Value::array({role("a", 1)}), rt::Value::array()));
    EXPECT_EQ(FightData::fightInfo->fightId, 3);
    const struct {
        int round;
        bool stored;
    } cases[] = {{FightInfo::MAX_ROUND, true}, {FightInfo::MAX_ROUND + 1, false}};
    for (const auto& c : cases) {
        // Created inside the loop so that the count starts from zero for each case.
        packtest::Heard reports(std::string(FightData::FIGHT_REPORT));
        recvText(FightPack::REPORT, report(c.round, 0, {"a1>b1"}));
        EXPECT_EQ(reports.values.size(), c.stored ? 1u : 0u) << c.round;
        EXPECT_EQ(static_cast<bool>(FightData::getAttackerReportVo(c.round, 0)), c.stored) << c.round;
    }
    // The refused report came last and did not move the round.
    EXPECT_EQ(FightData::fightInfo->round, FightInfo::MAX_ROUND);
}

TEST_F(FightDataTest, LiveDiceAskTheServerAndReportTheFace) {
    packtest::Heard faces(std::string(FightData::REAL_PVP_DICE_NUM));
    recv(FightPack::FIGHT_START, start(0, 1, 1, rt::Value::array(), rt::Value::array()));
    // The first number of a reply tells its form: 0 is followed by the face, 2 by an amount and
    // then the face. An unknown form such as 7, or text, still reports a face, namely 0.
    const rt::Value replies[] = {json("[0, 3]"), json("[2, 10, 4]"), json("[7, 5]"), json("\"x\"")};
    for (const rt::Value& reply : replies) {
        FightData::dice(0);
        recv(FightPack::DICE, reply);
    }
    FightData::dice(6);
    // Four throws came before, so this is the fifth request; it ends with the face that was asked
    // for.
    EXPECT_EQ(request(5), "10 6");
    ASSERT_EQ(faces.values.size(), 4u);
    const int expected[] = {3, 4, 0, 0};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(faces.values[i].toInt(), expected[i]) << i;
    // The analytics names come from the message table: 2 "如意骰", 99998 "使用".
    EXPECT_EQ(spending->spent, (std::vector<std::string>{"如意骰 1 10"}));
    // The answer to the throw of face 6, paid with an any-dice item.
    recv(FightPack::DICE, json("[1, 92001, 5]"));
    EXPECT_EQ(spending->used, (std::vector<std::string>{"使用 92001 1"}));
}

TEST_F(FightDataTest, TheHpQuestionIsMessageOneOfTheMessageTable) {
    // The first check ties the text to its message id, the second to the wording, so a changed id
    // and a changed table row fail separately.
    EXPECT_EQ(FightData::FIGHT_HP_STR(), LanguageConfig::getMsg(1));
    EXPECT_EQ(FightData::FIGHT_HP_STR(), "您的血量不足，这会使您无法满血进行战斗，是否继续?");
}

TEST_F(FightDataTest, ReplaysStepWithoutTrafficAndRestoreTheFightTheySuspended) {
    recv(FightPack::FIGHT_START, start(0, 1, 1, rt::Value::array(), rt::Value::array()));
    auto live = FightData::fightInfo;
    // A replay is a start message followed by its reports, one per round.
    rt::Value arena =
        rt::Value::array({start(0, 3, 9, rt::Value::array(), rt::Value::array()), json(report(1, 0, {})),
                          json(report(2, 0, {})), json(report(3, 2, {}, 100, true))});
    FightData::setAutoFight(arena);
    auto replay = FightData::fightInfo;
    EXPECT_EQ(replay->type, FightData::AUTO);
    EXPECT_EQ(replay->fightBg, 99);
    // The running fight is set aside here as the same object, not rebuilt later.
    ASSERT_EQ(FightData::fightInfoList.size(), 1u);
    EXPECT_EQ(FightData::fightInfoList[0], live);

    packtest::Heard reports(std::string(FightData::FIGHT_REPORT));
    // Set by hand to stand just before the last report; one throw then moves to round 3 and
    // reports it.
    replay->round = 2;
    FightData::dice();
    EXPECT_EQ(replay->round, 3);
    ASSERT_EQ(reports.values.size(), 1u);
    EXPECT_TRUE(reports.values[0].toBool());
    // The throw is answered from the stored reports, so nothing goes to the server.
    EXPECT_EQ(requestCount(), 0u);

    // A scripted build with a callback, its skills all known, completes at
    // once and leaves the arena replay current and the stack as it was.
    std::shared_ptr<FightInfo> built;
    rt::Value scripted =
        rt::Value::array({start(1, 0, 5, rt::Value::array(), rt::Value::array()), json(report(1, 1, {}))});
    FightData::setAllAutoFight(scripted, [&](std::shared_ptr<FightInfo> info) { built = info; });
    ASSERT_TRUE(built);
    EXPECT_EQ(built->type, FightData::ALL_AUTO);
    EXPECT_EQ(built->round, 1);
    // Given a callback, the build hands its fight over there and must not replace the replay that
    // is being watched.
    EXPECT_EQ(FightData::fightInfo, replay);
    EXPECT_EQ(FightData::fightInfoList.size(), 1u);

    // A malformed replay calls back with null and changes nothing.
    bool called = false;
    // The header has two parts in place of three. The callback must still run, or a caller waiting
    // for the result would never hear back.
    FightData::setAllAutoFight(json("[[[0, 1]]]"), [&](std::shared_ptr<FightInfo> info) {
        called = true;
        EXPECT_FALSE(info);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(FightData::fightInfo, replay);

    // The arena replay was the current fight until now; loading takes the live fight off the list
    // and leaves the list empty.
    FightData::loadFight();
    EXPECT_EQ(FightData::fightInfo, live);
    EXPECT_TRUE(FightData::fightInfoList.empty());
}

TEST_F(FightDataTest, ScriptedReplayFetchesMissingSkillRowsFirst) {
    // One unknown skill on either side, so the request must gather ids from both teams.
    rt::Value scripted = rt::Value::array({start(1, 0, 5, rt::Value::array({role("a", 1, 500, 0, 51)}),
                                                 rt::Value::array({role("b", 1, 500, 0, 52)})),
                                           json(report(1, 1, {}))});
    FightData::setAllAutoFight(scripted);
    // The start waits for the skill answer; nothing may be announced before it.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(request(1), "6 [51,52]");
    // The answer carries no rows, so it is its arrival that lets the replay begin. Without a
    // callback the fight then becomes the current one and is announced.
    EventManager::dispatchEvent(SkillPack::eventOf(SkillPack::GET_SKILL_TABLE), rt::Value::array());
    EXPECT_EQ(order, std::vector<std::string>{"data_fight_start"});
    EXPECT_EQ(FightData::fightInfo->type, FightData::ALL_AUTO);
}

}  // namespace
