// The activity points road: the hub's activity button shows the points, the
// bar split at the box thresholds and the tasks. A box the points do not
// reach refuses at its tooltip's claim; the copper box, reached, is claimed
// and marked. A task's go button closes the hub and opens the task's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/energe/EnergeData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoFrame.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoTile.h"
#include "game/view/ui/active/hotel/HotelFrame.h"
#include "game/view/ui/active/rewardFrame/RewardFrame.h"
#include "game/view/ui/reward/Reward.h"
#include "road/LoginRoad.h"

namespace {

class RewardBriskRoadTest : public tovan::test::LoginRoad {
protected:
    bool toasted(const std::string& wanted) {
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text().find(wanted) != std::string::npos)
                return true;
        return false;
    }
    static BriskInfoFrame* brisk() {
        auto* hub = dynamic_cast<RewardFrame*>(ActiveLayer::childFrame.get());
        return hub ? hub->briskFrame() : nullptr;
    }
    // The row showing a task, by its name.
    std::string rowOf(const std::string& name) {
        for (int i = 0; i < 7; ++i) {
            const std::string row = "rewardMc.briskMc.infoListMc.info_" + std::to_string(i);
            if (text(row + ".nameTxt").find(name) != std::string::npos) return row;
        }
        return "";
    }
};

TEST_F(RewardBriskRoadTest, BoxesAreClaimedWhenReachedAndTasksLeadToTheirScreens) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.tap("exerciseBtn")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("rewardMc.briskTagBtn") != nullptr; }, 5000))
        << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("rewardMc.briskTagBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("rewardMc.briskMc.nameTxt") != nullptr; }, 3000));
    road.runFor(2000);
    ASSERT_TRUE(brisk());
    EXPECT_EQ(text("rewardMc.briskMc.nameTxt"), "10/60");
    EXPECT_EQ(brisk()->thresholds(), (std::vector<int>{60, 50, 40, 20, 10, 0}));
    EXPECT_TRUE(brisk()->glowing(EnergeData::COPPER_BOX_ID));
    EXPECT_FALSE(brisk()->glowing(EnergeData::SILVER_BOX_ID));
    EXPECT_FALSE(brisk()->marked(EnergeData::COPPER_BOX_ID));
    // Unfinished tasks first, the finished one last and green.
    EXPECT_EQ(text("rewardMc.briskMc.infoListMc.info_0.nameTxt"), "打理药园");
    EXPECT_EQ(rowOf("客栈迎客"), "rewardMc.briskMc.infoListMc.info_4");
    EXPECT_TRUE(road.matches("reward-brisk"));

    // Silver needs 20 points: the tooltip's claim refuses without a request.
    ASSERT_TRUE(road.tap("rewardMc.briskMc.silverBtn"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("getPrizeBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(BriskInfoFrame::MSG_SHORT)));
    EXPECT_FALSE(heard("1040/3"));
    road.runFor(3000);

    ASSERT_TRUE(road.tap("rewardMc.briskMc.copperBtn"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("reward-brisk-box"));
    ASSERT_TRUE(road.tap("getPrizeBtn"));
    ASSERT_TRUE(road.runUntil([] { return Reward::waiting() > 0; }, 3000)) << logged();
    EXPECT_TRUE(heard("1040/3"));
    road.runFor(500);
    EXPECT_FALSE(brisk()->glowing(EnergeData::COPPER_BOX_ID));
    EXPECT_TRUE(brisk()->marked(EnergeData::COPPER_BOX_ID));
    road.runFor(3500);
    EXPECT_TRUE(road.matches("reward-brisk-claimed"));

    // The inn task's row: selected, its tooltip's go opens the inn.
    const std::string inn = rowOf("客栈迎客");
    ASSERT_FALSE(inn.empty());
    ASSERT_TRUE(road.tap(inn));
    road.runFor(300);
    EXPECT_NE(BriskInfoTile::selectId, 0);
    EXPECT_TRUE(road.matches("reward-brisk-task"));
    ASSERT_TRUE(road.tap("goBtn"));
    ASSERT_TRUE(road.runUntil(
        [] { return std::dynamic_pointer_cast<HotelFrame>(ActiveLayer::childFrame) != nullptr; }, 5000))
        << logged();
}

}  // namespace
