// Applications on the world's display: a team application that arrives
// while the player is in the world raises its notice at the front of the
// notice panel, and its tap opens the application window with the
// applicant's name and guild shown as they were typed.
#include <gtest/gtest.h>

#include <string>

#include "devserver/Scenario.h"
#include "game/data/player/FriendData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/apply/ApplyBtn.h"
#include "game/view/ui/fixed/apply/ApplyFrame.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view TRICKY = "<i>A&B</i>";

class ApplyRoadTest : public tovan::test::LoginRoad {
protected:
    // The social record of a player who asks to join the team.
    void pushTeamApplication() {
        const std::string name(TRICKY);
        const std::string json = R"([[0,0,-1,1,1767196800,0,0],[6002,")" + name +
                                 R"(","",1,2,25,0,2,2,1,2000,0,0,1,0,0,0,0,0,")" + name +
                                 R"(",100,0,3,4,5,0,""],null])";
        devserver::Scenario::Frame frame;
        frame.id = 1015;
        frame.type = 2;
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
    }
};

TEST_F(ApplyRoadTest, ATeamApplicationLeadsFromTheNoticeToTheWindow) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    const auto& apply = UiLayer::instance->fixedLayer->applyFrame;
    ASSERT_TRUE(apply);

    pushTeamApplication();
    ASSERT_TRUE(road.runUntil([&] { return apply->isTeamApplyBtnShow; }, 5000)) << logged();
    ASSERT_FALSE(RightFrameManager::dataList.empty());
    EXPECT_EQ(RightFrameManager::dataList.front(), apply->teamApplyBtn);

    PopupLayer::show(FrameClass::of<RightFrame>());
    ASSERT_TRUE(road.runUntil([&] { return road.find("tile_0.teamApplyBtn") != nullptr; }, 5000));
    road.runFor(500);
    ASSERT_TRUE(road.tap("tile_0.teamApplyBtn"));
    ASSERT_TRUE(road.runUntil([&] { return apply->skin && apply->skin->parent(); }, 3000)) << logged();
    road.runFor(1000);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<RightFrame>()));
    EXPECT_EQ(apply->skin->getChild<rt::TextField>("nameTxt")->text(), TRICKY);
    EXPECT_EQ(apply->skin->getChild<rt::TextField>("guildTxt")->text(), "＜" + std::string(TRICKY) + "＞");
    EXPECT_TRUE(road.matches("apply-team-window"));

    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(apply->skin->parent());
    EXPECT_TRUE(apply->isTeamApplyBtnShow);
}

}  // namespace
