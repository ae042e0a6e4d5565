/*
 * Runs System against a test server with a movable clock. init asks for the server time, and the
 * answer sets the clock, lets the login go on and arms the daily notices; the seller's window is
 * evaluated when SHOW_BUSINESS is dispatched. Time is then moved past the due hours, and the tests
 * read the frames the server received, the seller flag and the chat lines. Hours are those of the
 * game day, so the device's zone is set elsewhere.
 */
#include "game/data/system/System.h"

#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/SellerData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/SystemPack.h"
#include "runtime/loop/Clock.h"

namespace {

using packtest::Heard;

constexpr double HOUR = 3600;  // seconds
constexpr double DAY = 24 * HOUR;

// Midnight of 1 March 2024 on the game day (UTC+8), in server seconds.
double gameMidnight() {
    // The calendar is read as UTC and gives milliseconds. Midnight at UTC+8 comes eight hours
    // before midnight UTC, hence the subtraction.
    rt::Calendar c;
    c.year = 2024;
    c.month = 3;
    c.day = 1;
    return rt::Clock::fromUtc(c) / 1000 - 8 * HOUR;
}

class SystemTest : public packtest::PackLinkTest {
protected:
    // The timers, seller times and chat lines are static, so they are cleared before and after
    // each test; a timer left armed would add its notices to the next test's frames.
    void SetUp() override {
        PackLinkTest::SetUp();
        // Frames do not matter here; a day of them would only slow the loop.
        loop.setFrameRate(0.01);
        TimeManager::reset();
        System::reset();
        SellerData::sellerTime.clear();
        ChatData::marqueeBasicData.clear();
        savedOffset = rt::Clock::localOffsetMinutes();
        // The device is in another zone than the game day.
        rt::Clock::setLocalOffsetMinutes(-300);
    }
    void TearDown() override {
        System::reset();
        TimeManager::reset();
        SellerData::sellerTime.clear();
        ChatData::marqueeBasicData.clear();
        rt::Clock::setLocalOffsetMinutes(savedOffset);
        PackLinkTest::TearDown();
    }

    // init and the server's answer: the clock reads `seconds` from then on.
    void sync(double seconds) {
        // init has to come first, because it opens the wait that this reply closes. A reply
        // outside such a wait leaves the clock alone.
        System::init();
        rt::ByteArray payload(rt::Json::stringify(seconds));
        SystemPack::recvData(SystemPack::SERVER_TIME, payload);
    }
    // Moves the clock on and counts the notices the server has received by
    // then, as "id/type" texts.
    std::vector<std::string> after(double seconds) {
        loop.advance(seconds * 1000);
        // The condition is never true, so the loop uses its full allowance, giving due timers and
        // their frames time to get through.
        loop.runUntil([] { return false; }, 20);
        std::vector<std::string> out;
        // The log is not emptied between calls, so each result holds the frames since the start of
        // the test.
        for (const auto& f : log().frames) out.push_back(std::to_string(f.id) + "/" + std::to_string(f.type));
        return out;
    }
    void window(double arrival, double departure) {
        // The times must be in place before the event, since the handler reads them from
        // SellerData.
        SellerData::sellerTime = {arrival, departure};
        EventManager::dispatchEvent(SellerData::SHOW_BUSINESS, true);
    }
    double nowSeconds() const { return TimeUtils::getTime() / 1000; }

    int savedOffset = 0;
};

using Frames = std::vector<std::string>;

TEST_F(SystemTest, TheServerTimeSetsTheClockAndTheLoginGoesOn) {
    Heard over(std::string(System::OVER));
    double clockAtOver = 0;
    // Reads the clock inside the event, which shows that the time is set before OVER goes out.
    EventManager::addEventListener(
        System::OVER, rt::listener([&](const rt::Value&) { clockAtOver = TimeUtils::getTime(); }));
    System::init();
    EXPECT_EQ(after(0), Frames{"1/1"});
    rt::ByteArray payload("1709222400");
    SystemPack::recvData(SystemPack::SERVER_TIME, payload);
    EXPECT_EQ(clockAtOver, 1709222400000.0);
    ASSERT_EQ(over.values.size(), 1u);
    EXPECT_TRUE(over.values[0].strictEquals(true));
    // A sync takes one reply.
    rt::ByteArray again("1809222400");
    SystemPack::recvData(SystemPack::SERVER_TIME, again);
    EXPECT_EQ(over.values.size(), 1u);
    // The clock runs on after the sync, so a few milliseconds are allowed.
    EXPECT_NEAR(TimeUtils::getTime(), 1709222400000.0, 10);
}

TEST_F(SystemTest, TheDailyNoticesGoOutAtMidnightNoonAndSixOnTheGameDay) {
    sync(gameMidnight() - 30);
    EXPECT_EQ(after(29), Frames{"1/1"});
    // The first scheduler tick after midnight.
    EXPECT_EQ(after(2), (Frames{"1/1", "1/2"}));
    // The clock is one second past midnight before this step and one second short of noon after
    // it, so nothing new is due.
    EXPECT_EQ(after(12 * HOUR - 2), (Frames{"1/1", "1/2"}));
    EXPECT_EQ(after(2), (Frames{"1/1", "1/2", "1005/12"}));
    EXPECT_EQ(after(6 * HOUR), (Frames{"1/1", "1/2", "1005/12", "1005/18"}));
    // And again the next day, once each.
    EXPECT_EQ(after(DAY + 5), (Frames{"1/1", "1/2", "1005/12", "1005/18", "1/2", "1005/12", "1005/18"}));
}

TEST_F(SystemTest, ASecondLoginReArmsTheTimersSoEachNoticeStaysDaily) {
    sync(gameMidnight() + HOUR);
    after(HOUR);
    // The player logs in again at 02:00.
    sync(nowSeconds());
    const Frames frames = after(2 * DAY);
    // The span from 02:00 to 02:00 two days later holds two midnights, two noons and two evenings.
    // Timers left over from the first login would raise the counts to four.
    auto count = [&](const std::string& f) { return std::count(frames.begin(), frames.end(), f); };
    EXPECT_EQ(count("1/1"), 2);
    EXPECT_EQ(count("1/2"), 2);
    EXPECT_EQ(count("1005/12"), 2);
    EXPECT_EQ(count("1005/18"), 2);
}

TEST_F(SystemTest, TheBusinessmanComesAndGoesAtHisHoursOfTheGameDay) {
    const double day = gameMidnight();
    sync(day + 11 * HOUR);
    Heard evaluated(std::string(System::GET_SELLER_TIME));
    window(day + 10 * HOUR, day + 12.5 * HOUR);
    EXPECT_TRUE(System::isShowBussinessMan);
    ASSERT_EQ(evaluated.values.size(), 1u);
    EXPECT_TRUE(evaluated.values[0].strictEquals(true));
    // The text shows the game day's hour. On the device, five hours behind UTC, the same moment is
    // 21:00.
    EXPECT_EQ(System::beginStr, "10:00");
    EXPECT_EQ(System::endStr, "12:30");
    // The numeric times are hours with fractions, so 12:30 is 12.5.
    EXPECT_DOUBLE_EQ(System::beginTime, 10);
    EXPECT_DOUBLE_EQ(System::endTime, 12.5);
    EXPECT_EQ(System::getBusinessTime(), (std::array<std::string, 2>{"10:00", "12:30"}));

    // He leaves at 12:30 without a word.
    after(1.5 * HOUR + 2);
    // It is 12:30:02, two seconds after he leaves.
    EXPECT_FALSE(System::isShowBussinessMan);
    EXPECT_TRUE(ChatData::marqueeBasicData.empty());

    // The next day at 10:00 he arrives with the chat line.
    after(21.5 * HOUR - 4);
    // The clock stands at 09:59:58 on the next day; the next four seconds cross his arrival.
    EXPECT_FALSE(System::isShowBussinessMan);
    after(4);
    EXPECT_TRUE(System::isShowBussinessMan);
    ASSERT_EQ(ChatData::marqueeBasicData.size(), 1u);
    EXPECT_EQ(ChatData::marqueeBasicData[0]->desc,
              LanguageConfig::getMsg(248) + "10:00\u201412:30" + LanguageConfig::getMsg(249));
    EXPECT_EQ(ChatData::marqueeBasicData[0]->desc, "神秘商人将在10:00—12:30期间出现在城中");
    // The window's event is handled once per login.
    window(day + 3 * HOUR, day + 4 * HOUR);
    EXPECT_EQ(System::beginStr, "10:00");
    EXPECT_EQ(evaluated.values.size(), 1u);
}

TEST_F(SystemTest, AnEndedWindowWaitsForTheArrivalsTimeOfDay) {
    const double day = gameMidnight();
    sync(day + 13 * HOUR);
    window(day + 9 * HOUR + 5 * 60, day + 9 * HOUR + 45 * 60);
    EXPECT_FALSE(System::isShowBussinessMan);
    // Minutes always take two digits.
    EXPECT_EQ(System::beginStr, "9:05");
    EXPECT_EQ(System::endStr, "9:45");
    after(20 * HOUR + 5 * 60 - 2);
    // From 13:00 this is 09:04:58 the next day. The arrival repeats by its time of day, although
    // the window's own date is past.
    EXPECT_FALSE(System::isShowBussinessMan);
    after(4);
    EXPECT_TRUE(System::isShowBussinessMan);
    EXPECT_EQ(ChatData::marqueeBasicData.size(), 1u);
}

TEST_F(SystemTest, WithoutAWindowHeIsAbsentAndNothingIsArmed) {
    sync(gameMidnight() + 11 * HOUR);
    Heard evaluated(std::string(System::GET_SELLER_TIME));
    // A single time is not a window. The evaluation is still announced once, but both texts stay
    // empty.
    SellerData::sellerTime = {gameMidnight()};
    EventManager::dispatchEvent(SellerData::SHOW_BUSINESS, true);
    EXPECT_FALSE(System::isShowBussinessMan);
    EXPECT_EQ(evaluated.values.size(), 1u);
    EXPECT_EQ(System::getBusinessTime(), (std::array<std::string, 2>{}));
    // Two days would include an arrival if a timer had been armed.
    after(2 * DAY);
    EXPECT_FALSE(System::isShowBussinessMan);
    EXPECT_TRUE(ChatData::marqueeBasicData.empty());
}

}  // namespace
