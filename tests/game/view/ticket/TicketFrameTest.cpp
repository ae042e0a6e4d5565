/*
 * Checks the static text helpers of TicketFrame: the time span of each phase, whether the player
 * has a number, and the messages for result codes. The first two read TicketData::openArrData, so
 * state() has to fill that array before they are called, while the code lookups depend on their
 * argument alone.
 */
#include "game/view/ticket/TicketFrame.h"

#include <gtest/gtest.h>

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/ticket/TicketData.h"

namespace {

class TicketFrameTest : public ::testing::Test {
protected:
    // The array is static, so it is emptied to keep one test's cycle out of the next.
    void TearDown() override { TicketData::openArrData = rt::Value::array(); }
    // A cycle of the day starting at 0: numbers until p6, the draw p11 long.
    static void state(int phase, const rt::Value& number, double p10) {
        // Numbers close 72000 seconds into the day, at 20:00, and the draw lasts 3600 seconds,
        // until 21:00. Each p name carries the index its value takes in the array, so the order of
        // the entries must not change.
        const double p12 = 1767225600, p6 = p12 + 72000, p11 = 3600;
        TicketData::openArrData = rt::Value::array(
            {4, phase, "654321", number, rt::Value::array({60}), 0, p6, p6 + p11, 86400, 0, p10, p11, p12});
    }
};

TEST_F(TicketFrameTest, ThePhasesTimesReadAsClockTimesOfTheDay) {
    // p10 is the length of the number phase: 64800 seconds are 18 hours, which puts its start at
    // 20:00 - 18 h = 02:00.
    struct Case {
        int phase;
        double p10;
        int msg;
        const char* span;
    } cases[] = {
        {1, 64800, TicketFrame::NUMBER_TIME_MSG, " 02:00-20:00"},
        {2, 64800, TicketFrame::DRAW_TIME_MSG, " 20:00-21:00"},
        {3, 64800, TicketFrame::CLAIM_TIME_MSG, " 21:00-39:00"},
        // A number phase of 21 hours leaves the claim to midnight.
        {3, 75600, TicketFrame::CLAIM_TIME_MSG, " 21:00-24:00"},
    };
    for (const Case& c : cases) {
        state(c.phase, "", c.p10);
        EXPECT_EQ(TicketFrame::timeText(c.phase), LanguageConfig::getMsg(c.msg) + c.span) << c.phase;
    }
}

TEST_F(TicketFrameTest, OnlySixCharactersMakeANumber) {
    // The length of the value's text decides, so the integer 123456 counts as well as the string,
    // while null and the empty string do not.
    for (const auto& [number, has] : {std::pair<rt::Value, bool>{"123456", true},
                                      {"12345", false},
                                      {"", false},
                                      {rt::Value::null(), false},
                                      {123456, true}}) {
        state(1, number, 64800);
        EXPECT_EQ(TicketFrame::hasNumber(), has) << number.toString();
    }
}

TEST_F(TicketFrameTest, ResultCodesMapToTheirMessages) {
    EXPECT_EQ(TicketFrame::getRefusal(2), LanguageConfig::getMsg(TicketFrame::NO_POINTS_MSG));
    EXPECT_EQ(TicketFrame::getRefusal(3), LanguageConfig::getMsg(TicketFrame::HAS_NUMBER_MSG));
    // A code without a message gives an empty string in both lookups.
    EXPECT_EQ(TicketFrame::getRefusal(9), "");
    EXPECT_EQ(TicketFrame::openResult(4), LanguageConfig::getMsg(TicketFrame::WON_MSG));
    EXPECT_EQ(TicketFrame::openResult(5), LanguageConfig::getMsg(TicketFrame::NO_WIN_MSG));
    EXPECT_EQ(TicketFrame::openResult(-1), "");
}

}  // namespace
