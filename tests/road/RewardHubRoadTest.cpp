// The reward hub road: the desktop's reward button opens the hub on the
// sign-in tab, since today's sign-in is open. The list marks the row already
// reached as claimed and lights the next goal; a goal the count cannot reach
// today refuses without a request; signing reaches the goal, pays its prize
// and the detail shows it reached.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/signIn/SignInData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/rewardFrame/RewardFrame.h"
#include "game/view/ui/active/rewardFrame/SignInIcon.h"
#include "game/view/ui/active/rewardFrame/SignInMainFrame.h"
#include "game/view/ui/active/rewardFrame/SignInPrizeList.h"
#include "game/view/ui/reward/Reward.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

class RewardHubRoadTest : public tovan::test::LoginRoad {
protected:
    bool toasted(const std::string& wanted) {
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text().find(wanted) != std::string::npos)
                return true;
        return false;
    }
    int sent(const std::string& frame) { return static_cast<int>(heardCount(frame)); }
    static RewardFrame* hub() { return dynamic_cast<RewardFrame*>(ActiveLayer::childFrame.get()); }
    int flagOf(int entry) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(
            road.find("rewardMc.signInMc.listMc.contentMc.icon_" + std::to_string(entry) + ".flagMc"));
        return clip ? clip->currentFrame() : 0;
    }
    // The count of the row the detail shows; -1 for none.
    static int detailRow() {
        auto* frame = hub() ? hub()->signInFrame() : nullptr;
        return frame && frame->row() ? frame->row()->cumulative : -1;
    }
    bool shown(const std::string& path) {
        auto object = road.find(path);
        return object && object->visible();
    }
    int buttonFrame() {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(road.find("rewardMc.signInMc.btnMc"));
        return clip ? clip->currentFrame() : 0;
    }
};

TEST_F(RewardHubRoadTest, TheSignInTabSignsTowardsItsNextGoal) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_EQ(SignInData::continuousSign, 1);
    ASSERT_FALSE(SignInData::isToday());
    ASSERT_TRUE(road.tap("exerciseBtn")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("rewardMc.signInMc.btnMc") != nullptr; }, 5000))
        << logged();
    road.runFor(500);
    ASSERT_TRUE(hub());
    ASSERT_TRUE(hub());
    EXPECT_EQ(hub()->currentTag(), RewardFrame::SIGN_IN_TAG);
    // Rows at counts 1, 2 and 7: the first claimed, the second the goal.
    EXPECT_EQ(flagOf(1), SignInIcon::FLAG_CLAIMED);
    EXPECT_EQ(flagOf(2), SignInIcon::FLAG_GOAL);
    EXPECT_EQ(flagOf(3), SignInIcon::FLAG_LATER);
    EXPECT_TRUE(shown("rewardMc.signInMc.listMc.contentMc.icon_3"));
    EXPECT_FALSE(shown("rewardMc.signInMc.listMc.contentMc.icon_4"));
    EXPECT_EQ(detailRow(), 2);
    EXPECT_EQ(buttonFrame(), 1);
    EXPECT_TRUE(road.matches("reward-sign-in"));

    // The row at 7 cannot be reached by today's sign-in.
    ASSERT_TRUE(road.tap("rewardMc.signInMc.listMc.contentMc.icon_3"));
    road.runFor(500);
    EXPECT_EQ(detailRow(), 7);
    ASSERT_TRUE(road.tap("rewardMc.signInMc.btnMc.signInBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(SignInMainFrame::MSG_NOT_ENOUGH)));
    EXPECT_EQ(sent("1026/1"), 0);
    EXPECT_TRUE(road.matches("reward-sign-in-refused"));
    road.runFor(2500);

    ASSERT_TRUE(road.tap("rewardMc.signInMc.listMc.contentMc.icon_2"));
    road.runFor(500);
    ASSERT_TRUE(road.tap("rewardMc.signInMc.btnMc.signInBtn"));
    // The reached row's prize is queued as the new state comes in.
    ASSERT_TRUE(road.runUntil([] { return Reward::waiting() > 0; }, 3000)) << logged();
    EXPECT_EQ(SignInData::continuousSign, 2);
    road.runFor(500);
    EXPECT_EQ(sent("1026/1"), 1);
    EXPECT_TRUE(SignInData::isToday());
    EXPECT_EQ(flagOf(2), SignInIcon::FLAG_CLAIMED);
    EXPECT_EQ(detailRow(), 2);
    EXPECT_EQ(buttonFrame(), 2);
    road.runFor(4000);
    EXPECT_TRUE(road.matches("reward-signed"));

    // The gift-code button only takes the highlight: the sign-in tab stays.
    ASSERT_TRUE(road.tap("rewardMc.cdKeyTagBtn"));
    road.runFor(500);
    ASSERT_TRUE(hub());
    EXPECT_EQ(hub()->currentTag(), RewardFrame::SIGN_IN_TAG);
    ASSERT_TRUE(road.tap("rewardMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
