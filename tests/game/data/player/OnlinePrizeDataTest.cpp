/*
 * Checks the online prizes: the timed ladder, the daily prizes, the hourly windows, the year gift,
 * and the tables behind them. Pushes set the state and the test moves the server clock by hand, so
 * countdowns and windows are computed from chosen moments instead of real waiting. Tables and
 * prize data are static and are emptied after each test. Clock values are in milliseconds, while
 * the online times and the gift's window are in seconds.
 */
#include "game/data/player/OnlinePrizeData.h"

#include <string>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DayOnlinePrizeTable.h"
#include "game/data/table/OnlinePrizeTable.h"
#include "game/data/table/PrizeText.h"
#include "game/data/table/TimePrizeTable.h"
#include "game/server/PackConfig.h"
#include "runtime/codec/Json.h"
#include "runtime/loop/Clock.h"

namespace {

constexpr int PACK = PackConfig::ONLINE_PRIZE;
// 2026-01-01 00:00 UTC, which is 08:00 UTC+8.
constexpr double UTC_MIDNIGHT = 1767225600000;
// Milliseconds, to be added to UTC_MIDNIGHT.
constexpr double HOUR = 3600000;

class OnlinePrizeDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // The clock is set before the model starts and before any push, since the countdowns are
        // measured from the server time.
        TimeUtils::setServerTime(UTC_MIDNIGHT);
        OnlinePrizeData::init();
    }
    void TearDown() override {
        TimePrizeTable::data.clear();
        DayOnlinePrizeTable::data.clear();
        OnlinePrizeTable::data.clear();
        OnlinePrizeData::timePrizeData.clear();
        OnlinePrizeData::dayOnlinePrizeData.clear();
        OnlinePrizeData::overYearPrizeData = rt::Value::array();
        ModelLinkTest::TearDown();
    }
};

TEST_F(OnlinePrizeDataTest, TheFifthStatePushOfAnyTypesReports) {
    push(PACK, 3, "[1,600]");
    // The repeat counts too: types 3, 3, 4, 1000 and 2 make five pushes. The sixth, below, does
    // not report again.
    push(PACK, 3, "[1,600]");
    push(PACK, 4, "[2]");
    push(PACK, 1000, "[0]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 0);
    push(PACK, 2, "[1,\"x\",3]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    push(PACK, 1001, "[0,0]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // The text entry in [1,"x",3] is skipped and the numbers around it are kept.
    EXPECT_EQ(OnlinePrizeData::dayOnlinePrizeData, (std::vector<int>{1, 3}));
}

TEST_F(OnlinePrizeDataTest, EachClaimRestartsTheLadderFromItsOwnTime) {
    push(PACK, 3, "[1,0]");
    // The first prize asks for 300 seconds and the push gave 0 online, so the whole wait is left.
    // Moving the clock 300000 ms uses it up.
    EXPECT_EQ(OnlinePrizeData::getCountDown(), 300);
    TimeUtils::setServerTime(UTC_MIDNIGHT + 300000);
    EXPECT_EQ(OnlinePrizeData::getCountDown(), 0);
    int claimed = 0;
    OnlinePrizeData::getPrize([&](const rt::Value& reply) { claimed = reply[0].toInt(); });
    EXPECT_EQ(request(1), "1 ");
    push(PACK, 1, "[1]");
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(OnlinePrizeData::currPrizeId, 2);
    // Counted from the claim, made 300 seconds in. Counted from the start, 300 would be left.
    EXPECT_EQ(OnlinePrizeData::getCountDown(), 600);
    // Set by hand to jump to the last step. Claiming prize 3 leaves id 0, which has no countdown.
    OnlinePrizeData::currPrizeId = 3;
    OnlinePrizeData::getPrize(nullptr);
    push(PACK, 1, "[3]");
    EXPECT_EQ(OnlinePrizeData::currPrizeId, 0);
    EXPECT_EQ(OnlinePrizeData::getCountDown(), 0);
}

TEST_F(OnlinePrizeDataTest, TimeWindowsLieOnTheCurrentUtcDateMovedToUtcPlus8) {
    TimePrizeTableVO noon;
    noon.startTime = 12;
    noon.endTime = 14;
    TimePrizeTableVO early;  // wholly before 08:00 UTC+8: never claimable
    early.startTime = 2;
    early.endTime = 6;
    // The refusal spells out the window from the row's hours, and the same text serves before the
    // start and after the end.
    const std::string refusal = LanguageConfig::getMsg(200) + "12:00-14:00" + LanguageConfig::getMsg(201);
    struct Case {
        double utcMs;
        bool noonOpen;
    };
    // 04:00 and 06:00 UTC are 12:00 and 14:00 UTC+8; the end is inside.
    for (const Case& c : {Case{3.99 * HOUR, false}, Case{4 * HOUR, true}, Case{6 * HOUR, true},
                          Case{6 * HOUR + 1, false}, Case{23 * HOUR, false}}) {
        // At 23:00 UTC it is already 07:00 of the next day in UTC+8, but the window still belongs
        // to the current UTC date and is over.
        TimeUtils::setServerTime(UTC_MIDNIGHT + c.utcMs);
        const auto error = OnlinePrizeData::getTimePrizeErrorInfo(noon);
        EXPECT_EQ(!error, c.noonOpen) << c.utcMs;
        if (error) {
            EXPECT_EQ(*error, refusal);
        }
        // 02:00 to 06:00 UTC+8 is 18:00 to 22:00 UTC of the day before, so the window has passed
        // when the UTC date begins.
        EXPECT_TRUE(OnlinePrizeData::getTimePrizeErrorInfo(early)) << c.utcMs;
    }
}

TEST_F(OnlinePrizeDataTest, ClaimabilityAndTheYearGiftPrices) {
    PlayerData::setLoginTime(UTC_MIDNIGHT / 1000);
    push(PACK, 3, "[1,100]");
    DayOnlinePrizeTable::onTable(
        rt::Json::parse(R"([[1,0,"1,2,5,10000,0","a"],[2,200,"1,2,5,10000,0","b"]])").value());
    push(PACK, 2, "[1]");
    // Prize 1 is taken and prize 2 needs 200 seconds, but only 100 are counted so far. The clock
    // moves on by 100 seconds below and prize 2 opens.
    EXPECT_FALSE(OnlinePrizeData::isEnableGetDayOnlinePrize());
    TimeUtils::setServerTime(UTC_MIDNIGHT + 100000);  // 100 + 100 seconds
    EXPECT_TRUE(OnlinePrizeData::isEnableGetDayOnlinePrize());
    EXPECT_TRUE(OnlinePrizeData::isEnableGetPrize());
    struct Case {
        int taken, price;
        bool free;
    };
    // The first gift is free and later ones cost ingots. After five the price is 0 again but
    // nothing is free, so a price of 0 alone does not mean a free gift.
    for (const Case& c : {Case{0, 0, true}, Case{1, 5, false}, Case{4, 30, false}, Case{5, 0, false}}) {
        push(PACK, 1000, "[" + std::to_string(c.taken) + "]");
        EXPECT_EQ(OnlinePrizeData::getNeedMoney(), c.price) << c.taken;
        EXPECT_EQ(OnlinePrizeData::checkOverYearPrize(), c.free) << c.taken;
    }
}

// The year gift's window is told in the runtime clock's zone: at UTC+8 the
// window of 2026-01-31 16:00 to 2026-02-07 16:00 UTC is 1 to 8 February.
TEST_F(OnlinePrizeDataTest, TheYearGiftsWindowIsToldInTheRuntimeClocksZone) {
    // The offset is shared by the whole process, so it is saved here and put back at the end.
    const int savedOffset = rt::Clock::localOffsetMinutes();
    const auto day = [](int month, int d) {
        return std::to_string(month) + LanguageConfig::getMsg(99994) + std::to_string(d) +
               LanguageConfig::getMsg(99993);
    };
    const std::string to = " " + LanguageConfig::getMsg(99992) + " ";
    OnlinePrizeData::overYearPrizeTimeData = rt::Json::parse("[1769875200,1770480000]").value();
    rt::Clock::setLocalOffsetMinutes(480);
    EXPECT_EQ(OnlinePrizeData::getOverYearTime(), day(2, 1) + to + day(2, 8));
    // At offset 0 the same two stamps fall at 16:00 and stay on 31 January and 7 February.
    rt::Clock::setLocalOffsetMinutes(0);
    EXPECT_EQ(OnlinePrizeData::getOverYearTime(), day(1, 31) + to + day(2, 7));
    rt::Clock::setLocalOffsetMinutes(savedOffset);
    OnlinePrizeData::overYearPrizeTimeData = rt::Value::array();
}

TEST_F(OnlinePrizeDataTest, PrizeCellsAndTableRowsDropWhatIsNotOfTheirForm) {
    const auto prizes = PrizeText::parse("1,2,100;3,21,1,5000,2;x,1,1;1,2;;3,4,5,6");
    // A cell needs three or five numbers. "1,2,100" gets the rate 10000, and "3,21,1,5000,2"
    // brings its own rate and gangId. The cells with text, two, no or four fields are dropped.
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0]->rate, 10000);
    EXPECT_EQ(prizes[1]->rate, 5000);
    EXPECT_EQ(prizes[1]->gangId, 2);
    OnlinePrizeTable::onTable(
        rt::Json::parse(R"([[1,"1,2,1","1,2,2","1,2,3"],[2,"a"],["x","","",""]])").value());
    // Row 2 lacks two of its prize columns and the last row has a text id, so one row is left.
    ASSERT_EQ(OnlinePrizeTable::data.size(), 1u);
    EXPECT_EQ(OnlinePrizeTable::data.at(1)->prize_3[0]->num, 3);
    TimePrizeTable::onTable(rt::Json::parse(R"([[2,12,14,"1,2,5,10000,0","午"],[1,18,20,"",""]])").value());
    // An empty prize text does not cost a row its place: the row with id 1 is kept.
    ASSERT_EQ(TimePrizeTable::data.size(), 2u);
    EXPECT_EQ(TimePrizeTable::data[0]->id, 2);  // the table's own order
    EXPECT_EQ(TimePrizeTable::data[0]->name, "午");
}

}  // namespace
