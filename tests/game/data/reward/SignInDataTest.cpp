/*
 * Covers the sign-in model and its three reward tables. State replies add signed dates and set the
 * running count and last sign time, from which isToday is answered against the server clock; a
 * sign request keeps a single pending callback until its answer or the next login. The table tests
 * check row order, lookup by date and the rows that are refused.
 */
#include "game/data/signIn/SignInData.h"

#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/data/player/ModelLink.h"
#include "game/data/table/signIn/LoginActivityTable.h"
#include "game/data/table/signIn/LoginContinuousTable.h"
#include "game/data/table/signIn/SignInTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/LoginRewardPack.h"

namespace {

// A midnight of the game day (UTC+8), server seconds.
constexpr int MIDNIGHT = 1'699'977'600;

class SignInDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        SignInData::init();
        SignInTable::init();
    }
    void TearDown() override {
        SignInTable::data.clear();
        ModelLinkTest::TearDown();
    }
    // Builds a state reply from its three parts: the signed dates, the sign count and the last
    // sign time in server seconds.
    void state(std::string_view dates, int count, int time) {
        push(PackConfig::LOGIN_REWARD, LoginRewardPack::GET_INFO,
             "[" + std::string(dates) + "," + std::to_string(count) + "," + std::to_string(time) + "]");
    }
};

TEST_F(SignInDataTest, StatesAddDatesAndSayWhetherTodayIsSigned) {
    // Before a state arrives, today counts as signed.
    EXPECT_TRUE(SignInData::isToday());
    packtest::Heard update(std::string(SignInData::UPDATE_EVENT));
    TimeUtils::setServerTime((MIDNIGHT + 3600.0) * 1000);
    struct Case {
        int time;
        bool today;
    };
    // The clock stands at 01:00. A sign at midnight is today's, one a second earlier is
    // yesterday's, and 90,000 seconds is 25 hours back.
    for (const Case& c : {Case{MIDNIGHT, true}, Case{MIDNIGHT - 1, false}, Case{MIDNIGHT - 90'000, false}}) {
        state(c.time == MIDNIGHT ? "[[2026,1,2]]" : "[]", 4, c.time);
        EXPECT_EQ(SignInData::isToday(), c.today) << c.time;
    }
    EXPECT_EQ(update.values.size(), 3u);
    EXPECT_EQ(SignInData::continuousSign, 4);
    // The date came with the first state and survives two later ones with empty lists, so states
    // add to the dates and do not replace them.
    EXPECT_EQ(SignInData::dateList[2026][1].count(2), 1u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
}

TEST_F(SignInDataTest, ASignInSentAgainBeforeItsAnswerCallsBackOnceWithTheLatestCallback) {
    int first = 0, second = 0;
    SignInData::sign([&] { ++first; });
    SignInData::sign([&] { ++second; });
    // A call without a callback sends its request too but leaves the waiting callback in place.
    SignInData::sign();
    EXPECT_EQ(request(3), "1 ");
    push(PackConfig::LOGIN_REWARD, LoginRewardPack::SIGN, "[]");
    push(PackConfig::LOGIN_REWARD, LoginRewardPack::SIGN, "[]");
    // The second callback replaced the first, and the second answer finds nothing waiting.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The answer closed the wait; the next sign-in waits afresh.
    SignInData::sign([&] { ++first; });
    push(PackConfig::LOGIN_REWARD, LoginRewardPack::SIGN, "[]");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SignInDataTest, ALoginStartsFromNothingSignedAndDropsTheLastOnesWait) {
    TimeUtils::setServerTime((MIDNIGHT + 3600.0) * 1000);
    // Leaves today unsigned, a count of 4 and one date, so the checks after init can tell a reset
    // from values that were never set.
    state("[[2026,1,2]]", 4, MIDNIGHT - 90'000);
    int called = 0;
    SignInData::sign([&] { ++called; });
    SignInData::init();
    EXPECT_TRUE(SignInData::isToday());
    EXPECT_EQ(SignInData::continuousSign, 0);
    EXPECT_TRUE(SignInData::dateList.empty());
    push(PackConfig::LOGIN_REWARD, LoginRewardPack::SIGN, "[]");
    EXPECT_EQ(called, 0);
}

TEST_F(SignInDataTest, CumulativeListsByMonthAndTheNextGoal) {
    push(PackConfig::LOGIN_REWARD, LoginRewardPack::GET_CUMULATIVE_SIGNIN_TABLE,
         "[[[2026,1,1],[[1,2,10,10000,0]],3],[[2026,1,1],[],1],[[2026,1,1],[],2],[[2026,2,1],[],5],[[1],[],1]"
         "]");
    const auto* jan = SignInTable::getList(2026, 1);
    ASSERT_TRUE(jan);
    std::vector<int> counts;
    for (const auto& vo : *jan) counts.push_back(vo->cumulative);
    // January's rows arrive as 3, 1, 2 and are kept by rising count. February has its own list,
    // and the row with the incomplete date is dropped.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(SignInTable::getList(2026, 3));
    struct Case {
        int count, target;
    };
    // The goal is the first count above the player's own: with 2 signed it is 3, and past the last
    // goal it is -1.
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{3, -1}}) {
        SignInData::continuousSign = c.count;
        EXPECT_EQ(SignInData::getTargetNum(*jan), c.target) << c.count;
    }
    EXPECT_EQ(SignInData::getTargetNum({}), -1);
}

TEST_F(SignInDataTest, ContinuousAndActivityTables) {
    LoginContinuousTable::onComplete(rt::Json::parse("[[1,[[1,2,100]]],[3,[[3,9,1]]],[5,[[3]]]]").value());
    // Day 5 is missing because its prize [3] is incomplete.
    EXPECT_EQ(LoginContinuousTable::dayArr, (std::vector<int>{1, 3}));
    LoginActivityTable::onComplete(
        rt::Json::parse(
            R"([[2026,1,31,"2026-1-25|2026-2-1",7],[2026,1,7,"2026-1-1|2026-1-x",8],[2026,1,9,"2026-2-1",9]])")
            .value());
    // Stored under its last date; the later row with that date replaces it.
    ASSERT_EQ(LoginActivityTable::data[2026][2].count(1), 1u);
    EXPECT_EQ(LoginActivityTable::data[2026][2][1]->itemId, 9);
    // The row ending in "2026-1-x" has no readable last date and is not filed under January. The
    // check uses count because indexing the map would create the entry it looks for.
    EXPECT_EQ(LoginActivityTable::data[2026].count(1), 0u);
    // The fixture clears just SignInTable, so these tables are emptied here.
    LoginContinuousTable::data.clear();
    LoginContinuousTable::dayArr.clear();
    LoginActivityTable::data.clear();
}

}  // namespace
