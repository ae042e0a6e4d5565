/*
 * Checks the ranking lists: when a list is fetched again, how a reply fills it, and how the guild
 * ranking is worked out locally from the guild list. SetUp sets the clock to MIDNIGHT and pushes 5
 * as the refresh hour, which the times in the tests rely on. Strength and practice replies go
 * through RankPack, whereas the guild ranking is answered through LeaguePack.
 */
#include "game/data/player/RankData.h"

#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/data/player/LeagueData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/LeaguePack.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/RankPack.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

constexpr double MIDNIGHT = 1767196800000;  // 2026-01-01 00:00 UTC+8
constexpr double HOUR = 3600000;

void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    RankPack::recvData(type, bytes);
}

// A row is rank, uid, value and role. The value is rank * 100, and the role has 27 fields, of
// which 19 and 26 must be texts like the name.
rt::Value row(int rank, int uid) {
    rt::Value role = rt::Value::array({uid, "甲", "", 1});
    for (int i = 4; i < 27; ++i) role.push(i == 19 || i == 26 ? rt::Value("") : rt::Value(0));
    return rt::Value::array({rank, uid, rank * 100, role});
}

rt::Value rows(int n) {
    rt::Value list = rt::Value::array();
    for (int i = 1; i <= n; ++i) list.push(row(i, 40 + i));
    return list;
}

class RankDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        TimeUtils::setServerTime(MIDNIGHT);
        RankData::init();
        push(4, rt::Value::array({5}));
    }
    void TearDown() override {
        LeagueData::leagueListData.clear();
        // The guild model is static too, so the own guild set by a test must not reach the next
        // one.
        LeagueData::selfLeagueVO.reset();
        RankData::init();
        PackLinkTest::TearDown();
    }
    // Counts what has been logged so far without waiting, which lets a step show that no request
    // went out.
    size_t rankRequests() {
        size_t n = 0;
        for (const auto& f : log().frames) n += f.id == PackConfig::RANK;
        return n;
    }
};

TEST_F(RankDataTest, ListsStayValidUntilTheNextRefreshHour) {
    Heard update(std::string(RankData::UPDATE));
    struct Step {
        double at;  // hours after midnight UTC+8
        bool fetches;
    };
    // The third step is 04:00 on the next day, 28 hours after MIDNIGHT; the list fetched at
    // 05:00:01 holds until hour 29.
    const Step steps[] = {
        {5 - 1.0 / 3600, true},  // 04:59:59: valid until 05:00:00
        {5 + 1.0 / 3600, true},  // 05:00:01: fetched again
        {5 + 23.0, false},       // still before the next day's 05:00
        {29 + 1.0 / 3600, true},
    };
    size_t expected = 0;
    for (const Step& s : steps) {
        TimeUtils::setServerTime(MIDNIGHT + s.at * HOUR);
        RankData::getStrengthRank();
        if (s.fetches) {
            ++expected;
            ASSERT_TRUE(loop.runUntil([&] { return rankRequests() == expected; })) << s.at;
            push(2, rt::Value::array({rows(3), 2}));
        }
        EXPECT_EQ(rankRequests(), expected) << s.at;
    }
    // The step answered from the held list raises UPDATE as well.
    EXPECT_EQ(update.values.size(), std::size(steps));
}

TEST_F(RankDataTest, RepliesRefillTheListAndCapTheStrengthPlaceOnly) {
    RankData::getStrengthRank();
    push(2, rt::Value::array({rows(5), 51}));
    ASSERT_EQ(RankData::strengthRank->size(), 5u);
    EXPECT_EQ(RankData::myStrengthRank, 0);
    // The clock still stands at midnight, so without init the list just received would count as
    // valid until 05:00.
    RankData::init();
    RankData::getStrengthRank();
    push(2, rt::Value::array({rows(2), 7}));
    EXPECT_EQ(RankData::strengthRank->size(), 2u);
    EXPECT_EQ(RankData::myStrengthRank, 7);

    RankData::getPracticeRank();
    push(1, rt::Value::array({rows(1), 51}));
    // Practice keeps place 51, where strength turned the same place into 0.
    EXPECT_EQ(RankData::myPracticeRank, 51);
    EXPECT_EQ((*RankData::practiceRank)[0]->value, 100);
}

TEST_F(RankDataTest, TheGuildListIsBuiltFromTheGuildModel) {
    rt::Value role = row(1, 7)[3];
    rt::Value guilds = rt::Value::array();
    for (int id = 1; id <= 60; ++id) {
        const int strength = id == 60 ? 30 : id;  // guild 60 ties with guild 30
        guilds.push(rt::Value::array({id, "盟", 1,    0,    1,  0,  strength, 0, 0, 0, 0,
                                      0,  0,    role, role, "", "", 0,        0, 0, 0, rt::Value::array()}));
    }
    // Each fetch is answered by the server's guild list.
    auto answer = [&] {
        rt::ByteArray bytes(rt::Json::stringify(guilds));
        LeaguePack::recvData(LeaguePack::GET_LEAGUE_LIST, bytes);
    };
    auto self = std::make_shared<LeagueVO>();
    self->leagueId = 30;
    LeagueData::selfLeagueVO = self;
    RankData::getGeRank();
    answer();
    // Sorted by strength, guilds 59 to 31 fill indexes 0 to 28. Guild 60 with strength 30 follows
    // at index 29 and guild 30 comes right after it, at place 31. Only the first 50 of the 60 are
    // kept.
    ASSERT_EQ(RankData::geRank->size(), 50u);
    EXPECT_EQ((*RankData::geRank)[0]->leagueVO->leagueId, 59);
    // Equal strengths: the higher id first.
    EXPECT_EQ((*RankData::geRank)[29]->leagueVO->leagueId, 60);
    EXPECT_EQ(RankData::myGeRank, 31);
    // Place 56 lies outside the 50 listed, so the own place is 0, the same as with no guild at
    // all.
    self->leagueId = 5;  // place 56
    RankData::init();
    RankData::getGeRank();
    answer();
    EXPECT_EQ(RankData::myGeRank, 0);
    LeagueData::selfLeagueVO.reset();
    RankData::init();
    RankData::getGeRank();
    answer();
    EXPECT_EQ(RankData::myGeRank, 0);
}

}  // namespace
