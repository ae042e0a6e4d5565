// The rank window as the demo account meets it: the elder's rank button
// opens it on the strength list with the first place on the card; the
// player's own row is green, its friend button grey and refused, and a
// friend request to a player whose list is full is refused by the server.
// The practice and guild tabs draw their lists; the housekeeper's guild
// rank button reopens the window on the guild tab.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TouchBtn.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/RankData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/rankFrame/RankFrame.h"
#include "game/view/ui/active/rankFrame/RankListFrame.h"
#include "game/view/ui/active/rankFrame/RankListTile.h"
#include "game/view/ui/active/rankFrame/RoleFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "game/view/ui/popup/npc/HousekeeperNpcDialogFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

class RankRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<RankFrame> window() {
        return std::dynamic_pointer_cast<RankFrame>(ActiveLayer::childFrame);
    }
    static bool settled() {
        return window() && window()->skin() && window()->skin()->stage() && !SmallLoading::isShow();
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    static std::string cardName() {
        const auto& card = window()->listFrame()->roleFrame->skin();
        auto name = card ? card->getChild<rt::TextField>("nameTxt") : nullptr;
        return name && card->parent() ? name->text() : std::string();
    }
    void tapRow(int index) {
        ASSERT_TRUE(road.tap("selfRankMc.rankFrame.tile_" + std::to_string(index)));
        road.runFor(500);
    }
    void tapAndSettle(const std::string& path) {
        ASSERT_TRUE(road.tap(path)) << path;
        ASSERT_TRUE(road.runUntil(&RankRoadTest::settled, 5000)) << logged();
        road.runFor(500);
    }
};

TEST_F(RankRoadTest, TheEldersRankButtonOpensTheListsAndTheCardAsksForFriendship) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.runUntil([] { return ChatData::systemNoticList.empty(); }, 60000));
    // As a tap on the elder's hall opens it; the demo home has no such hall.
    PopupLayer::show(FrameClass::of<ElderDialogFrame>());
    ASSERT_TRUE(road.runUntil([&] { return road.find("rankBtn") != nullptr; }, 8000)) << logged();
    road.runFor(500);
    ASSERT_NO_FATAL_FAILURE(tapAndSettle("rankBtn"));
    EXPECT_EQ(window()->iType, 1);
    ASSERT_TRUE(RankData::strengthRank);
    EXPECT_EQ(RankData::strengthRank->size(), 6u);
    EXPECT_EQ(RankData::myStrengthRank, 4);
    EXPECT_EQ(RankListTile::selectRank, 1);
    EXPECT_EQ(cardName(), "Lv.32 同门");
    EXPECT_TRUE(road.matches("rank-strength"));

    // The player's own row: the friend button is grey and says why.
    ASSERT_NO_FATAL_FAILURE(tapRow(3));
    EXPECT_EQ(RankListTile::selectRank, 4);
    EXPECT_EQ(cardName(), "Lv.12 云中鹤");
    auto friendBtn = window()->listFrame()->roleFrame->skin()->getChild<TouchBtn>("friendBtn");
    ASSERT_TRUE(friendBtn);
    EXPECT_TRUE(friendBtn->disable());
    ASSERT_TRUE(road.tap("rankRoleMc.friendBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1079));
    EXPECT_FALSE(heard("1015/10"));
    road.runFor(3000);

    // The last place: the server refuses, the friend list being full.
    ASSERT_NO_FATAL_FAILURE(tapRow(5));
    EXPECT_EQ(cardName(), "Lv.22 书生");
    EXPECT_FALSE(friendBtn->disable());
    ASSERT_TRUE(road.tap("rankRoleMc.friendBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1015/10") && !SmallLoading::isShow(); }, 3000)) << logged();
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(86));
    EXPECT_TRUE(road.matches("rank-friend-refused"));
    road.runFor(3000);

    // Another tab clears the card and selects its own first place.
    ASSERT_NO_FATAL_FAILURE(tapAndSettle("practiceTagBtn"));
    EXPECT_EQ(window()->iType, 2);
    EXPECT_EQ(RankListTile::selectRank, 1);
    EXPECT_EQ(cardName(), "Lv.30 游侠");
    EXPECT_TRUE(road.matches("rank-practice"));

    ASSERT_NO_FATAL_FAILURE(tapAndSettle("geTagBtn"));
    EXPECT_EQ(window()->iType, 3);
    ASSERT_TRUE(RankData::geRank);
    EXPECT_FALSE(RankData::geRank->empty());
    EXPECT_TRUE(cardName().empty());
    EXPECT_TRUE(road.matches("rank-guild"));

    // Back on strength for the next opening, then closed.
    ASSERT_NO_FATAL_FAILURE(tapAndSettle("strengthTagBtn"));
    ASSERT_TRUE(road.tap("rankWindowMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000)) << logged();

    // The housekeeper's guild rank button turns the window to the guild tab.
    PopupLayer::show(FrameClass::of<HousekeeperNpcDialogFrame>());
    ASSERT_TRUE(road.runUntil([&] { return road.find("leagueRankBtn") != nullptr; }, 8000)) << logged();
    road.runFor(500);
    ASSERT_NO_FATAL_FAILURE(tapAndSettle("leagueRankBtn"));
    EXPECT_EQ(window()->iType, 3);
    EXPECT_TRUE(window()->skin()->getChildByName("guildRankMc"));
    EXPECT_FALSE(window()->skin()->getChildByName("selfRankMc"));
}

}  // namespace
