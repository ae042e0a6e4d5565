// The achievement road: the desktop's achievement button opens the window
// on the open targets, reached ones first; an unreached target's claim is
// refused on the spot, the reached one is claimed from the server and
// leaves the list, the item a target is about shows its tip, and the
// finished tab asks the server for its list. A claim the server never
// answers ends its wait with a message, and the window still takes taps.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/reward/AchieveData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/achieve/AchieveFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"

namespace {

class AchieveRoadTest : public tovan::test::LoginRoad {
protected:
    // Searches the toasts now on the stage for a part of the text, so other words around the
    // message do not matter. Entries without a text field are skipped.
    bool toasted(const std::string& wanted) {
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text().find(wanted) != std::string::npos)
                return true;
        return false;
    }
};

// Runs the whole window against a server that answers. Each tap is followed by a wait on a
// condition with a limit, since replies and tweens need loop time before the result can be seen.
TEST_F(AchieveRoadTest, TargetsAreClaimedWhenReachedAndTheFinishedTabAsksTheServer) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_EQ(AchieveData::targetList.size(), 2u);
    ASSERT_TRUE(road.tap("targetBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("achieveMc.achieveListMc.tile_0") != nullptr; }, 5000))
        << logged();
    // The first row existing does not mean the window has come to rest, so time passes before the
    // picture is compared.
    road.runFor(800);
    EXPECT_TRUE(road.matches("achieve-open"));

    // Row 1 is the unreached target: refused without a word to the server.
    ASSERT_TRUE(road.tap("achieveMc.achieveListMc.tile_1.stateBtn.getBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(AchieveFrame::MSG_NOT_REACHED)));
    // Has to be checked before row 0 is claimed, because that claim sends this very request and
    // heard would then be true.
    EXPECT_FALSE(heard("1094/3"));
    road.runFor(2500);

    ASSERT_TRUE(road.tap("achieveMc.achieveListMc.tile_1.iconBtnMc.iconMc"));
    ASSERT_TRUE(road.runUntil([] { return TipsManager::currentTips() != nullptr; }, 2000));
    road.runFor(300);
    EXPECT_TRUE(road.matches("achieve-item-tip"));
    // The tip is closed by hand so that the next tap reaches the list and is not spent on closing
    // it.
    TipsManager::hide();

    ASSERT_TRUE(road.tap("achieveMc.achieveListMc.tile_0.stateBtn.getBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1094/3"); }, 3000)) << logged();
    // The request being heard is not enough: the target leaves the list only when the reply has
    // been handled, taking it from 2 to 1.
    ASSERT_TRUE(road.runUntil([] { return AchieveData::targetList.size() == 1; }, 3000)) << logged();
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(AchieveFrame::MSG_GOT)));
    road.runFor(500);
    EXPECT_TRUE(road.matches("achieve-claimed"));
    road.runFor(2500);

    ASSERT_TRUE(road.tap("achieveMc.overListBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1094/2"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return AchieveFrame::listType == AchieveFrame::OVER_LIST; }, 3000));
    road.runFor(500);
    // The busy indicator must be gone once the list has arrived, or the close button tapped next
    // could be blocked.
    EXPECT_FALSE(SmallLoading::isShow());
    ASSERT_TRUE(road.tap("achieveMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

TEST_F(AchieveRoadTest, AClaimNeverAnsweredEndsItsWaitAndTheWindowStillTakesTaps) {
    auto& rules = road.scenario().rules;
    // Takes out only the answer to the claim, before entering the world. Other requests under the
    // same id, such as the finished list, keep their answers, which the second half needs.
    std::erase_if(rules, [](const auto& rule) { return rule.id == 1094 && rule.type == 3; });
    // Announces that this request will stay without an answer, so the silence is part of the
    // scenario.
    road.allowUnanswered("1094/3");
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.tap("targetBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("achieveMc.achieveListMc.tile_0") != nullptr; }, 5000))
        << logged();
    road.runFor(800);
    ASSERT_TRUE(road.tap("achieveMc.achieveListMc.tile_0.stateBtn.getBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1094/3"); }, 3000)) << logged();
    EXPECT_TRUE(SmallLoading::isShow());
    // The wait ends by its own timeout, so the limit is that time plus 2000 to spare.
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, BusyReply::TIME_OUT + 2000));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(SmallLoading::NO_ANSWER)));
    // Without a reply nothing was granted, so both targets are still there and the claim can be
    // made again.
    EXPECT_EQ(AchieveData::targetList.size(), 2u);

    ASSERT_TRUE(road.tap("achieveMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
    road.runFor(2500);
    // Closing and reopening shows that the lost claim left no state behind that keeps the window
    // from building its list.
    ASSERT_TRUE(road.tap("targetBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("achieveMc.achieveListMc.tile_0") != nullptr; }, 5000))
        << logged();
    road.runFor(800);
    ASSERT_TRUE(road.tap("achieveMc.overListBtn"));
    ASSERT_TRUE(road.runUntil([] { return AchieveFrame::listType == AchieveFrame::OVER_LIST; }, 3000))
        << logged();
    road.runFor(300);
    EXPECT_FALSE(SmallLoading::isShow());
    // Back to the open targets, where the same row is claimed once more.
    ASSERT_TRUE(road.tap("achieveMc.listBtn"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("achieveMc.achieveListMc.tile_0.stateBtn.getBtn"));
    // A count of 2 proves that the second tap really sent a new request; heard alone would be true
    // from the first one.
    ASSERT_TRUE(road.runUntil([&] { return heardCount("1094/3") == 2; }, 3000)) << logged();
    // The second claim is not answered either, so its wait has to run out before the window can be
    // closed.
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, BusyReply::TIME_OUT + 2000));
    ASSERT_TRUE(road.tap("achieveMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
