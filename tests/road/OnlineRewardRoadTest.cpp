// The online prize road: the desktop's online button opens the ladder
// popup on its first step, whose countdown refuses an early claim; once the
// wait is over the claim hides the popup, the server pays the step and the
// next opening shows step 2 counting down afresh.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/onlineRewardFrame/OnlineRewardFrame.h"
#include "game/view/ui/reward/Reward.h"
#include "road/LoginRoad.h"

namespace {

class OnlineRewardRoadTest : public tovan::test::LoginRoad {
protected:
    bool toasted(const std::string& wanted) {
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text().find(wanted) != std::string::npos)
                return true;
        return false;
    }
    static bool popupUp() { return PopupLayer::isShowing(FrameClass::of<OnlineRewardFrame>()); }
};

TEST_F(OnlineRewardRoadTest, TheLadderCountsDownRefusesEarlyAndPaysItsStep) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_EQ(OnlinePrizeData::currPrizeId, 1);
    ASSERT_TRUE(road.tap("onlineRewardBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("onlineRewardMc.getBtn") != nullptr; }, 5000))
        << logged();
    road.runFor(1000);
    EXPECT_NE(text("onlineRewardMc.timeMc.timeTxt").find("00:0"), std::string::npos);
    EXPECT_TRUE(road.matches("online-reward-counting"));
    ASSERT_TRUE(road.tap("onlineRewardMc.getBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(OnlineRewardFrame::MSG_NOT_YET)));
    EXPECT_FALSE(heard("1032/1"));
    road.runFor(2500);

    // The server's clock passes the step's five minutes.
    TimeUtils::setServerTime(TimeUtils::getTime() + 301000);
    road.runFor(1500);
    EXPECT_FALSE(road.find("onlineRewardMc.timeMc"));
    EXPECT_TRUE(road.matches("online-reward-ready"));
    ASSERT_TRUE(road.tap("onlineRewardMc.getBtn"));
    EXPECT_FALSE(popupUp());
    ASSERT_TRUE(road.runUntil([&] { return heard("1032/1"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return OnlinePrizeData::currPrizeId == 2; }, 3000)) << logged();
    road.runFor(3000);

    ASSERT_TRUE(road.tap("onlineRewardBtn"));
    ASSERT_TRUE(road.runUntil([] { return popupUp(); }, 3000));
    road.runFor(500);
    EXPECT_TRUE(road.find("onlineRewardMc.timeMc"));
    ASSERT_TRUE(road.tap("onlineRewardMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(popupUp());
}

}  // namespace
