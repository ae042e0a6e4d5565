// The prize tab and the year gift road: from the desktop's reward button the
// hub's day-online button lists the day's online prizes; the one not yet
// earned refuses, the earned one is paid and shows claimed. The time-window
// prizes refuse outside their hours and pay inside them; the level prizes
// show the one claimed and a later one greyed until its day. The hub's year
// button opens the year gift, whose free pack is taken and whose next one
// then has a price.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/activeFrame/ActiveTile.h"
#include "game/view/ui/active/rewardFrame/RewardFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/year/YearFrame.h"
#include "game/view/ui/reward/Reward.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr const char* TILE = "rewardMc.activityPrizeMc.listMc.tile_";

class RewardPrizeRoadTest : public tovan::test::LoginRoad {
protected:
    bool toasted(const std::string& wanted) {
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text().find(wanted) != std::string::npos)
                return true;
        return false;
    }
    bool greyed(const std::string& path) {
        auto part = road.find(path);
        return part && !part->filters().empty();
    }
    static std::string tile(int n, const std::string& part) { return TILE + std::to_string(n) + "." + part; }
    // Waits out the toasts and the prize flight before the next step.
    void settle() { road.runFor(3500); }
    void openTab(const char* tag) {
        ASSERT_TRUE(road.tap(std::string("rewardMc.") + tag));
        road.runFor(500);
        ASSERT_TRUE(road.find(tile(0, "mc"))) << logged();
    }
};

TEST_F(RewardPrizeRoadTest, ThePrizeTabRefusesWhatIsNotDueAndPaysWhatIs) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.tap("exerciseBtn")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("rewardMc.closeBtn") != nullptr; }, 5000)) << logged();
    road.runFor(500);

    // Day online: ten minutes online today earn the first row, not the hour.
    ASSERT_NO_FATAL_FAILURE(openTab("onlineTagBtn"));
    EXPECT_EQ(text(tile(0, "titleTxt")), "在线十分钟");
    EXPECT_EQ(text(tile(1, "descTxt")), "10/60" + LanguageConfig::getMsg(ActiveTile::MSG_MINUTES));
    EXPECT_FALSE(greyed(tile(0, "mc")));
    EXPECT_TRUE(greyed(tile(1, "mc")));
    auto third = road.find(TILE + std::string("2"));
    EXPECT_TRUE(!third || !third->visible());
    EXPECT_TRUE(road.matches("reward-day-online"));
    ASSERT_TRUE(road.tap(tile(1, "mc.getBtn")));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(ActiveTile::MSG_SHORT_ONLINE)));
    EXPECT_FALSE(heard("1032/2"));
    settle();
    ASSERT_TRUE(road.tap(tile(0, "mc.getBtn")));
    ASSERT_TRUE(road.runUntil([] { return Reward::waiting() > 0; }, 3000)) << logged();
    EXPECT_TRUE(heard("1032/2"));
    road.runFor(300);
    EXPECT_EQ(frameOf(tile(0, "mc")), 2);
    settle();
    EXPECT_TRUE(road.matches("reward-day-online-claimed"));

    // Time window: 08:00 in the game's day is outside both windows.
    ASSERT_NO_FATAL_FAILURE(openTab("vitTagBtn"));
    EXPECT_EQ(text(tile(0, "descTxt")), "12:00-14:00");
    ASSERT_TRUE(road.tap(tile(0, "mc.getBtn")));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(200) + "12:00-14:00" + LanguageConfig::getMsg(201)));
    EXPECT_FALSE(heard("1032/4"));
    EXPECT_TRUE(road.matches("reward-time-refused"));
    settle();
    // Past noon the client also asks for the noon vitality, which this road
    // leaves to the vitality's own road.
    road.allowUnanswered("1005/12");
    TimeUtils::setServerTime(TimeUtils::getTime() + 4.5 * 3600 * 1000);
    ASSERT_TRUE(road.tap(tile(0, "mc.getBtn")));
    ASSERT_TRUE(road.runUntil([&] { return heard("1032/4"); }, 3000)) << logged();
    road.runFor(500);
    EXPECT_EQ(frameOf(tile(0, "mc")), 2);
    settle();

    // Level: ten claimed; twenty opens a day after the level prizes' start.
    ASSERT_NO_FATAL_FAILURE(openTab("upLvTagBtn"));
    EXPECT_EQ(frameOf(tile(0, "mc")), 2);
    EXPECT_TRUE(greyed(tile(1, "iconMc")));
    EXPECT_FALSE(greyed(tile(0, "iconMc")));
    ASSERT_TRUE(road.tap(tile(1, "mc.getBtn")));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(32)));
    EXPECT_FALSE(heard("1005/1006"));
    settle();
    ASSERT_TRUE(road.tap(tile(0, "iconMc")));
    road.runFor(500);
    EXPECT_TRUE(road.matches("reward-level-tip"));
    ASSERT_TRUE(road.tap("rewardMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

TEST_F(RewardPrizeRoadTest, TheYearGiftGivesItsFreePackThenAsksAPrice) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.tap("exerciseBtn")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("rewardMc.yearBtn") != nullptr; }, 5000)) << logged();
    road.runFor(500);
    ASSERT_TRUE(road.find("rewardMc.yearBtn")->visible());
    ASSERT_TRUE(road.tap("rewardMc.yearBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("yearMc.btnMc") != nullptr; }, 5000)) << logged();
    road.runFor(500);
    EXPECT_EQ(text("yearMc.prizeMc1.nameTxt"), "跨年礼包");
    EXPECT_EQ(text("yearMc.prizeMc1.numMc.txt"), "5");
    EXPECT_EQ(frameOf("yearMc.btnMc"), 1);
    EXPECT_TRUE(road.matches("year-gift"));
    ASSERT_TRUE(road.tap("yearMc.btnMc.getBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1032/1000"); }, 3000)) << logged();
    road.runFor(500);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(YearFrame::MSG_BOUGHT)));
    EXPECT_EQ(frameOf("yearMc.btnMc"), 2);
    EXPECT_EQ(text("yearMc.btnMc.rmbTxt"), "5");
    EXPECT_EQ(text("yearMc.prizeMc1.numMc.txt"), "4");
    EXPECT_TRUE(road.matches("year-gift-bought"));
    ASSERT_TRUE(road.tap("yearMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<YearFrame>()));
    ASSERT_TRUE(road.tap("rewardMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
