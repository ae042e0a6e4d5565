// The lottery road: the lottery seller's NPC dialog opens the lottery
// window on the day lottery, with the help of a first opening. The day's
// activity points suffice, so a number is got; a claim before the draw and
// the week tab are refused on the screen. Opened again after the draw, the
// week lottery's claim wins, and a second claim is refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/ticket/TicketData.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/system/SystemNotice.h"
#include "game/view/ticket/TicketFrame.h"
#include "game/view/ticket/TicketMainFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr int LOTTERY_SELLER = 17;

class LotteryRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<TicketMainFrame> lottery() {
        return std::dynamic_pointer_cast<TicketMainFrame>(ActiveLayer::childFrame);
    }
    void openFromTheSeller() {
        // The server's notice has scrolled past the window's title first.
        ASSERT_TRUE(road.runUntil([] { return !SystemNotice::instance() || SystemNotice::instance()->isEnd; },
                                  60000));
        auto seller = std::make_shared<BuildingVO>();
        seller->tableVO = std::make_shared<BuildingTableVO>();
        seller->tableVO->type = LOTTERY_SELLER;
        BuildingView::onClickS(seller);
        ASSERT_TRUE(road.runUntil([&] { return road.find("leagueTaskBtn") != nullptr; }, 3000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("leagueTaskBtn"));
        ASSERT_TRUE(road.runUntil(
            [] {
                return lottery() && lottery()->skin() && lottery()->skin()->parent() &&
                       !SmallLoading::isShow();
            },
            5000))
            << logged();
        road.runFor(500);
    }
    bool helpIsUp() const { return road.find(UiHelpFrame::CLOSE_BTN) != nullptr; }
    int frame() const {
        const auto* panel = lottery() ? lottery()->ticketframe() : nullptr;
        return panel && panel->panel() ? panel->panel()->currentFrame() : 0;
    }
};

TEST_F(LotteryRoadTest, ANumberIsGotThenTheDrawWins) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openFromTheSeller());
    // A first opening on this device explains the lottery.
    ASSERT_TRUE(helpIsUp());
    EXPECT_TRUE(road.matches("lottery-help"));
    ASSERT_TRUE(road.tap(std::string(UiHelpFrame::CLOSE_BTN)));
    road.runFor(500);
    EXPECT_EQ(lottery()->iType(), 1);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(road.matches("lottery-day"));

    ASSERT_TRUE(road.tap("ticketMc.qiuziwin.tab2"));
    road.runFor(300);
    EXPECT_TRUE(toasted(TicketMainFrame::SUNDAY_ONLY_MSG));
    road.runFor(2500);

    ASSERT_TRUE(road.tap("ticketMc.qiuziwin.ticketPanel.getNumber"));
    ASSERT_TRUE(road.runUntil([] { return TicketFrame::hasNumber(); }, 3000)) << logged();
    road.runFor(300);
    EXPECT_EQ(TicketData::openArrData[3].toString(), "204817");
    EXPECT_EQ(frame(), 2);
    // Before the draw the claim is refused here.
    ASSERT_TRUE(road.tap("ticketMc.qiuziwin.ticketPanel.getReward"));
    road.runFor(300);
    EXPECT_TRUE(toasted(TicketFrame::NOT_DRAWN_MSG));
    EXPECT_FALSE(heard("1096/4"));
    road.runFor(3000);
    EXPECT_TRUE(road.matches("lottery-number"));
    ASSERT_TRUE(road.tap("ticketMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
    road.runFor(1000);

    // After the draw: Sunday's week lottery, in its claim phase.
    ASSERT_NO_FATAL_FAILURE(openFromTheSeller());
    EXPECT_FALSE(helpIsUp());
    EXPECT_EQ(lottery()->iType(), 2);
    EXPECT_EQ(frame(), 3);
    ASSERT_TRUE(road.tap("ticketMc.qiuziwin.ticketPanel.getReward"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(TicketFrame::WON_MSG); }, 3000)) << logged();
    road.runFor(300);
    EXPECT_EQ(TicketData::openArrData[5].toInt(), 1);
    auto mark = road.find("ticketMc.qiuziwin.ticketPanel.zhongjiang");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->visible());
    road.runFor(3000);
    EXPECT_TRUE(road.matches("lottery-won"));
    ASSERT_TRUE(road.tap("ticketMc.qiuziwin.ticketPanel.getReward"));
    road.runFor(300);
    EXPECT_TRUE(toasted(TicketFrame::CLAIMED_ALREADY_MSG));
    ASSERT_TRUE(road.tap("ticketMc.qiuziwin.tab1"));
    road.runFor(300);
    EXPECT_TRUE(toasted(TicketMainFrame::DAY_ONLY_MSG));
    ASSERT_TRUE(road.tap("ticketMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
}

}  // namespace
