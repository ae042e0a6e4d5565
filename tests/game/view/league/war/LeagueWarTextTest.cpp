// The guild war window's texts: times of day and dates in the device's zone,
// the protection question's duration, the plot marks and the panel frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/view/league/LeagueWarFrame.h"
#include "game/view/league/war/LeagueWarLogTile.h"
#include "game/view/league/war/LeagueWarTile.h"
#include "runtime/loop/Clock.h"

namespace {

using W = LeagueWarFrame;

// Pins the device's zone to UTC+8 so that the expected texts hold on a machine in any zone. The
// offset is shared by the whole process, so the earlier value is saved first and put back
// afterwards.
class LeagueWarTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        zone_ = rt::Clock::localOffsetMinutes();
        rt::Clock::setLocalOffsetMinutes(8 * 60);
    }
    void TearDown() override { rt::Clock::setLocalOffsetMinutes(zone_); }
    // Server seconds of a UTC+8 wall time.
    static double at(int year, int month, int day, int hours, int minutes) {
        // Taking 8 off the hour can make it negative, and fromUtc has to carry that into the day
        // before: 02:00 on the 7th becomes hour -6, which is 18:00 on the 6th. The division turns
        // milliseconds into seconds.
        return rt::Clock::fromUtc({year, month, day, hours - 8, minutes, 0, 0, 0}) / 1000;
    }
    int zone_ = 0;
};

TEST_F(LeagueWarTextTest, TimesAndDatesAreWrittenInTheDevicesZone) {
    // Hours and minutes are both padded to two digits.
    EXPECT_EQ(W::timeOfDay(at(2026, 1, 1, 9, 5)), "09:05");
    EXPECT_EQ(W::challengeWindowText(at(2026, 1, 1, 20, 0), at(2026, 1, 1, 20, 30)),
              LanguageConfig::getMsg(W::WINDOW_MSG) + " <FONT COLOR=\"#FFFFFF\">20:00-20:30</FONT>");
    // Unlike the time of day, the month and the day are written without a leading zero.
    EXPECT_EQ(W::fightStartText(at(2026, 3, 7, 21, 0)), LanguageConfig::getMsg(W::FIGHT_TIME_MSG) + ":3" +
                                                            LanguageConfig::getMsg(W::MONTH_MSG) + " 7" +
                                                            LanguageConfig::getMsg(W::DAY_MSG) + " 21:00");
    // Late on the 6th in UTC is the 7th in the device's zone.
    EXPECT_EQ(LeagueWarLogTile::dateText(at(2015, 3, 7, 2, 0)), "2015-3-7");
    // A duration, so the zone's eight hours must not be added: 3725 = 3600 + 2 * 60 + 5.
    EXPECT_EQ(TimeUtils::getTimeFormat(3725), "01:02:05");
}

TEST_F(LeagueWarTextTest, TheProtectionQuestionNamesItsPriceAndLength) {
    // 5400 seconds are 90 minutes, written as one hour and 30 minutes. Whole hours such as 7200
    // drop the minutes part altogether.
    const struct {
        double seconds;
        const char* length;
    } cases[] = {{5400, "1时30分"}, {7200, "2时"}, {10800, "3时"}};
    for (const auto& c : cases)
        EXPECT_EQ(W::protectionQuestion(200, c.seconds),
                  LanguageConfig::getMsg(W::COST_MSG) + "200" + LanguageConfig::getMsg(W::WEALTH_FOR_MSG) +
                      c.length + LanguageConfig::getMsg(W::NOT_ATTACKED_MSG))
            << c.seconds;
}

TEST_F(LeagueWarTextTest, PlotMarksAndPanelFramesFollowTheirStates) {
    // Only the sign counts: positive gives frame 1, zero frame 2 and negative frame 3.
    EXPECT_EQ(LeagueWarTile::lodeFrame(7), 1);
    EXPECT_EQ(LeagueWarTile::lodeFrame(0), 2);
    EXPECT_EQ(LeagueWarTile::lodeFrame(-7), 3);
    EXPECT_EQ(W::panelFrame(W::PRO_NONE), 1);
    EXPECT_EQ(W::panelFrame(W::PRO_AVOID), 2);
    EXPECT_EQ(W::panelFrame(W::PRO_LOSE), 3);
}

}  // namespace
