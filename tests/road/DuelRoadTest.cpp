// The duel roads: another player's invitation raises the duel notice; from
// the notice panel its tap opens the answer dialog with the inviter's name
// and the seconds left. Accepting while busy is refused with its message;
// accepted, the server's fight is played and its end reported. A refused
// invitation answers no; one left alone is withdrawn when its time is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/PvpRoleData.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/notice/Pvp.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/pvp/PvpAgreeFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

constexpr int RIVAL = 6009;  // 游侠<b>, of the other camp

class DuelRoadTest : public tovan::test::LoginRoad {
protected:
    // The rival's invitation, sent now with `seconds` to answer.
    void invited(int seconds) {
        const std::string json = "[4," + std::to_string(RIVAL) + ",\"游侠<b>\",2," +
                                 std::to_string(static_cast<long long>(TimeUtils::getTime() / 1000)) + "," +
                                 std::to_string(seconds) + "]";
        devserver::Scenario::Frame frame;
        frame.id = 1203;
        frame.type = 1;
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
        ASSERT_TRUE(road.runUntil([] { return Pvp::btn && Pvp::btn->isAdd && Pvp::btn->btn; }, 5000))
            << logged();
    }
    // The notice panel (as the marquee's notice button opens it), then the
    // duel's notice in it.
    void openTheNotice() {
        // The server's notice has scrolled past first.
        ASSERT_TRUE(road.runUntil([] { return ChatData::systemNoticList.empty(); }, 60000));
        road.runFor(500);
        PopupLayer::show(FrameClass::of<RightFrame>());
        const auto face = Pvp::btn->btn->skin;
        road.runFor(1500);
        const auto& list = RightFrameManager::dataList;
        const auto at = std::find(list.begin(), list.end(), Pvp::btn->btn);
        ASSERT_NE(at, list.end());
        if (face->parent()) {
            ASSERT_TRUE(road.tap("tile_" + std::to_string(at - list.begin())));
        } else {
            // The demo role's notices fill the panel's first page; the duel's
            // lies further on, and its tap is the same.
            Pvp::btn->btn->click();
        }
        ASSERT_TRUE(road.runUntil([] { return PvpAgreeFrame::isShowing(); }, 3000)) << logged();
        road.runFor(500);
    }
};

TEST_F(DuelRoadTest, AnAcceptedDuelIsFoughtAndItsEndReportedButNotWhileBusy) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(invited(60));
    ASSERT_NO_FATAL_FAILURE(openTheNotice());
    EXPECT_NE(PvpAgreeFrame::instance()->text()->text().find("游侠<b>"), std::string::npos);
    EXPECT_TRUE(road.matches("duel-invitation"));

    // Busy (as at a loading screen): the accept is refused, the dialog stays.
    PlayerData::changeFlag(3);
    ASSERT_TRUE(road.tap("trueBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(PvpAgreeFrame::BUSY_MSG));
    EXPECT_TRUE(PvpAgreeFrame::isShowing());
    EXPECT_TRUE(heardTexts("1203/2").empty());
    EXPECT_TRUE(road.matches("duel-invitation-busy"));
    PlayerData::changeFlag(0);
    road.runFor(500);

    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardTexts("1203/2").size() == 1; }, 3000)) << logged();
    EXPECT_EQ(heardTexts("1203/2")[0], "[6009,1]");
    EXPECT_FALSE(PvpAgreeFrame::isShowing());

    // The server's fight, thrown until it is over.
    ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng; }, 10000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("diceBtn") && !BigProgress::isShow(); }, 30000))
        << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("diceBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardTexts("1203/5").size() == 1; }, 60000)) << logged();
    EXPECT_EQ(heardTexts("1203/5")[0], "[6009]");
    EXPECT_EQ(PvpRoleData::data.size(), 0u);
    ASSERT_TRUE(road.runUntil([] { return !FightMain::isFightIng; }, 10000)) << logged();
}

TEST_F(DuelRoadTest, ARefusedDuelAnswersNoAndAnUnansweredOneIsWithdrawnAtZero) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(invited(60));
    ASSERT_NO_FATAL_FAILURE(openTheNotice());
    ASSERT_TRUE(road.tap("falseBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardTexts("1203/2").size() == 1; }, 3000)) << logged();
    EXPECT_EQ(heardTexts("1203/2")[0], "[6009,0]");
    EXPECT_FALSE(PvpAgreeFrame::isShowing());

    ASSERT_NO_FATAL_FAILURE(invited(5));
    ASSERT_NO_FATAL_FAILURE(openTheNotice());
    EXPECT_TRUE(heardTexts("1203/3").empty());
    ASSERT_TRUE(road.runUntil([&] { return !heardTexts("1203/3").empty(); }, 8000)) << logged();
    EXPECT_EQ(heardTexts("1203/3")[0], "[6009]");
    // The invitation's own expiry and the dialog's 0 fall within a second.
    EXPECT_TRUE(road.runUntil([] { return !PvpAgreeFrame::isShowing(); }, 1500));
    road.runFor(1500);
    EXPECT_EQ(heardTexts("1203/3").size(), 1u);
    EXPECT_FALSE(Pvp::btn->isAdd);
}

}  // namespace
