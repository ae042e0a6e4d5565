// The traditional edition's sign-in road: the desktop's reward button opens
// the hub on the calendar, since today's sign-in is open. The month shows
// yesterday signed, today open and the activity window's item on its days;
// the prize row marks the one count already passed. Signing plays the next
// count's prizes, the answer marks the second slot and the state push stamps
// today; a second tap is refused with its message and sends nothing. A prize
// slot shows its prizes' tooltip.
#include <gtest/gtest.h>

#include <string>

#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/signIn/SignInData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/rewardFrame/RewardFrame.h"
#include "game/view/ui/active/signInFrame/CalendarList.h"
#include "game/view/ui/active/signInFrame/Grid.h"
#include "game/view/ui/active/signInFrame/PrizeInfo.h"
#include "game/view/ui/active/signInFrame/SignInFrame.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

class RewardCalendarRoadTest : public tovan::test::LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        road.useEdition(QvConfig::TRADITIONAL);
    }
    static SignInFrame* tab() {
        auto* hub = dynamic_cast<RewardFrame*>(ActiveLayer::childFrame.get());
        return hub ? hub->calendarFrame() : nullptr;
    }
    int sent(const std::string& frame) { return static_cast<int>(heardCount(frame)); }
    // The cell's frame and its stamp's frame (0 when the stamp is hidden).
    Grid::Look lookOf(int cell) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(
            road.find("rewardMc.signInMc.iconMc" + std::to_string(cell)));
        if (!clip) return {0, -1};
        auto stamp = clip->getChild<rt::MovieClip>("signInMc");
        return {clip->currentFrame(), stamp && stamp->visible() ? stamp->currentFrame() : 0};
    }
    std::string text(const std::string& name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(road.find("rewardMc.signInMc." + name));
        return field ? field->text() : "<none>";
    }
};

TEST_F(RewardCalendarRoadTest, TheCalendarSignsTodayAndRefusesASecondSignIn) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_EQ(QvConfig::fonts, QvConfig::TRADITIONAL);
    ASSERT_EQ(SignInData::continuousSign, 1);
    ASSERT_FALSE(SignInData::isToday());
    ASSERT_TRUE(road.tap("exerciseBtn")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("rewardMc.signInMc.iconMc42") != nullptr; }, 5000))
        << logged();
    road.runFor(800);
    ASSERT_TRUE(tab());

    // January 2026 begins on a Thursday: December 28 to 31 lead in, the
    // first is cell 5. The demo's day is the first, December 31 was signed.
    EXPECT_EQ((lookOf(4)), (Grid::Look{Grid::FRAME_OTHER_MONTH, 0}));
    EXPECT_EQ((lookOf(5)), (Grid::Look{Grid::FRAME_DAY, Grid::STAMP_OPEN}));
    EXPECT_EQ((lookOf(6)), (Grid::Look{Grid::FRAME_DAY, Grid::STAMP_LATER}));
    EXPECT_EQ(tab()->calendar()->grids()[4]->itemId(), 3101);
    EXPECT_EQ(tab()->calendar()->grids()[6]->itemId(), 3101);
    EXPECT_EQ(tab()->calendar()->grids()[5]->itemId(), 0);
    EXPECT_EQ(text("numTxt"), "1次");
    EXPECT_NE(text("descTxt").find("1號到7號"), std::string::npos) << text("descTxt");
    EXPECT_TRUE(tab()->prizeInfo()->marked(0));
    EXPECT_FALSE(tab()->prizeInfo()->marked(1));
    EXPECT_TRUE(road.matches("reward-calendar"));

    // Signing: the count 2 has no prize row, so nothing plays before the
    // answer; the answer marks nothing new (3 is the next count) and the push
    // stamps today.
    ASSERT_TRUE(road.tap("rewardMc.signInMc.signInBtn"));
    ASSERT_TRUE(road.runUntil([] { return SignInData::isToday(); }, 3000)) << logged();
    road.runFor(800);
    EXPECT_EQ(sent("1026/1"), 1);
    EXPECT_EQ((lookOf(5)), (Grid::Look{Grid::FRAME_DAY, Grid::STAMP_SIGNED}));
    EXPECT_EQ(text("numTxt"), "2次");
    EXPECT_FALSE(tab()->prizeInfo()->marked(1));

    ASSERT_TRUE(road.tap("rewardMc.signInMc.signInBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(SignInFrame::MSG_SIGNED));
    EXPECT_EQ(sent("1026/1"), 1);
    EXPECT_TRUE(road.matches("reward-calendar-signed"));
    road.runFor(2500);

    // The third slot's prizes, in the tooltip left of the slot.
    ASSERT_TRUE(road.tap("rewardMc.signInMc.prizeInfo.prize_2"));
    ASSERT_TRUE(road.runUntil([] { return TipsManager::currentTips() != nullptr; }, 2000));
    road.runFor(300);
    EXPECT_TRUE(road.matches("reward-calendar-tip"));

    ASSERT_TRUE(road.tap("rewardMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
