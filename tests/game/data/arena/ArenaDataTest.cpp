/*
 * Checks the arena's client state: the ranked rivals, prizes, challenge count, cooldown and bought
 * challenges. Server messages are built as nested arrays and pushed through ArenaPack::recvData,
 * and the tests then read ArenaData's static fields, the events raised and the requests sent. Some
 * fields change as soon as a request goes out and others when its reply arrives, so the order of
 * calls and pushes within a test matters.
 */
#include "game/data/arena/ArenaData.h"

#include <string>
#include <vector>

#include "game/data/player/ChatFixture.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/server/PackConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/ArenaPack.h"

namespace {

using chattest::ME;
using packtest::Heard;

void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    ArenaPack::recvData(type, bytes);
}

// A role summary of 27 positions; position 14 is the team rank.
rt::Value role(int uid, int rank) {
    rt::Value s = rt::Value::array({uid, "r" + std::to_string(uid), "", 1});
    // Fills positions 4 to 26 so that the row has its 27 entries; 19 and 26 hold texts and the
    // others numbers.
    for (int i = 4; i < 27; ++i) s.push(i == 19 || i == 26 ? rt::Value("") : rt::Value(0));
    s.set(14, rank);
    return s;
}

// Builds the three parts of a full state: counters beginning with the challenges left, then the
// reward time with three prize slots, the middle one empty, and last the role rows.
rt::Value fullState(std::initializer_list<std::pair<int, int>> roles) {
    rt::Value list = rt::Value::array();
    for (const auto& [uid, rank] : roles) list.push(role(uid, rank));
    return rt::Value::array({rt::Value::array({3, 100, 1}),
                             rt::Value::array({5000, rt::Value::array({3, 9, 1}), rt::Value::array({0, 0, 0}),
                                               rt::Value::array({1, 2, 30})}),
                             list});
}

std::vector<int> uids(const ArenaData::Roles& roles) {
    std::vector<int> out;
    for (const auto& vo : roles) out.push_back(vo->uid);
    return out;
}

class ArenaDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        ArenaData::init();
        // These fields are set by hand, so the tests do not depend on whether init clears them.
        ArenaData::myTeamRankVo = nullptr;
        ArenaData::challengeNum = ArenaData::buyNum = 0;
    }
    void TearDown() override {
        ArenaData::init();
        ArenaData::myTeamRankVo = nullptr;
        // The allowance test fills the VIP table and raises the level, both static.
        VipTable::data.clear();
        VipData::lv = 0;
        ChatTest::TearDown();
    }
    // n counts the frames of every pack, and those that are not for the arena are then left out,
    // so the result can be shorter than n.
    std::vector<std::string> requests(size_t n) {
        std::vector<std::string> out;
        for (const auto& f : sent(n))
            if (f.id == PackConfig::TEAM_RANK) out.push_back(std::to_string(f.type) + " " + f.text());
        return out;
    }
};

TEST_F(ArenaDataTest, FullStateOrdersRivalsByRankAndPutsThePlayerLastAmongTrialRivals) {
    Heard update(std::string(ArenaData::UPDATE));
    struct Case {
        std::vector<std::pair<int, int>> roles;
        std::vector<int> order;
        bool passOn;
    };
    const Case cases[] = {
        {{{41, 9}, {ME, 7}, {42, 8}}, {ME, 42, 41}, true},
        // Unranked (0) among trial rivals: they come first by rank, the player last.
        {{{0, 12}, {ME, 0}, {0, 11}}, {0, 0, ME}, false},
        // Equal ranks keep their order.
        {{{43, 5}, {44, 5}, {0, 3}}, {0, 43, 44}, false},
    };
    for (const Case& c : cases) {
        // fullState takes an initializer list, which a vector cannot supply, so the rows are added
        // to its third part afterwards.
        rt::Value state = fullState({});
        for (const auto& [uid, rank] : c.roles) state[2].push(role(uid, rank));
        push(ArenaPack::GET_ALL, state);
        EXPECT_EQ(uids(ArenaData::dataVector), c.order);
        EXPECT_EQ(ArenaData::isPassOn, c.passOn);
    }
    // After the third case the order is 0, 43, 44, so index 1 is role 43 with rank 5.
    EXPECT_EQ(ArenaData::dataVector[1]->teamRank, 5);
    EXPECT_EQ(update.values.size(), 3u);
    // The third state has no row for the player, so this one was kept from an earlier push.
    ASSERT_TRUE(ArenaData::myTeamRankVo);
    EXPECT_EQ(ArenaData::getChallengeInfo(ME), "不能挑战自己");
    EXPECT_EQ(ArenaData::getChallengeInfo(41), "");
    EXPECT_EQ(ArenaData::challengeNum, 3);
    EXPECT_EQ(ArenaData::rewardTime, 5000);
    ASSERT_EQ(ArenaData::prizeVert.size(), 2u);  // the empty slot is left out
    EXPECT_EQ(ArenaData::prizeVert[1]->num, 30);

    // A state with one part instead of three is logged and raises no event, so the update count
    // stays at 3.
    push(ArenaPack::GET_ALL, rt::Value::array({rt::Value::array({1})}));
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(update.values.size(), 3u);
}

TEST_F(ArenaDataTest, PushesClaimsAndBoughtChallenges) {
    Heard can(std::string(ArenaData::CAN_REWARD)), top(std::string(ArenaData::GET_20));
    rt::ByteArray empty;
    // The message has no content: its arrival alone sets the flag and raises the event.
    ArenaPack::recvData(ArenaPack::CAN_REWARD, empty);
    EXPECT_TRUE(ArenaData::canReward);
    EXPECT_EQ(can.values.size(), 1u);
    push(ArenaPack::FIGHT_RESULT, rt::Json::parse("[[0,0,0],[3,5,1]]").value());
    // An empty slot counts here, unlike in prizeVert, which leaves it out.
    EXPECT_EQ(ArenaData::fightPrizeList.size(), 2u);
    push(ArenaPack::GET_20, rt::Value::array({role(3, 3), role(1, 1)}));
    EXPECT_EQ(uids(ArenaData::rankListDataVect), (std::vector<int>{1, 3}));
    EXPECT_EQ(top.values.size(), 1u);

    bool claimed = false;
    ArenaData::getReward([&] { claimed = true; });
    // The flag drops when the request is sent, while the callback waits for the reply.
    EXPECT_FALSE(ArenaData::canReward);
    push(ArenaPack::GET_REWARD, rt::Json::parse("[[0,0,0]]").value());
    EXPECT_TRUE(claimed);
    EXPECT_TRUE(ArenaData::prizeVert.empty());

    ArenaData::challengeNum = 1;
    // One challenge is left, so this fight buys nothing; the next one starts from 0 and raises
    // buyNum to 1. Both send their request.
    ArenaData::sendFight(4);
    EXPECT_EQ(ArenaData::buyNum, 0);
    ArenaData::challengeNum = 0;
    ArenaData::sendFight(5);
    EXPECT_EQ(ArenaData::buyNum, 1);

    int cleared = 0;
    ArenaData::challengeCd = 99;
    ArenaData::delCD([&] { ++cleared; });
    // The cooldown is cleared at the request, before any reply.
    EXPECT_EQ(ArenaData::challengeCd, 0);
    // A first value of 0 is a refusal: no callback and nothing recorded as spent. The second
    // reply, [1,10], runs the callback and records 10.
    push(ArenaPack::DEL_CD, rt::Value::array({0, 10}));
    ArenaData::delCD([&] { ++cleared; });
    push(ArenaPack::DEL_CD, rt::Value::array({1, 10}));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(statistics->calls, (std::vector<std::string>{"useRmb 消除擂台CD 1 10"}));
    // Type and body are joined by a space, so requests without a body end in one.
    EXPECT_EQ(requests(5), (std::vector<std::string>{"3 ", "2 4", "2 5", "6 ", "6 "}));
}

TEST_F(ArenaDataTest, BuyAllowanceAddsRowZeroAboveVipZero) {
    rt::Value r0 = rt::Value::array({0}), r3 = rt::Value::array({3});
    // Column 0 already holds the VIP level, so filling starts at 1 and brings each row to its full
    // width. Column 14 is the number of challenges that may be bought.
    for (int c = 1; c < VipTable::COLUMNS; ++c) {
        r0.push(c == 14 ? 2 : 0);
        r3.push(c == 14 ? 3 : 0);
    }
    VipTable::onTable(rt::Value::array({r0, r3}));
    // At level 0 the row counts once and gives 2; at level 3 its own 3 is added to row zero's 2,
    // which makes 5.
    EXPECT_EQ(ArenaData::getArenaBuyNum(), 2);
    VipData::lv = 3;
    EXPECT_EQ(ArenaData::getArenaBuyNum(), 5);
}

}  // namespace
