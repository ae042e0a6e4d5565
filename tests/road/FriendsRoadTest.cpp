// The friends window as the demo account meets it: the main bar's social
// button opens it on the team mate and the friend; a tap on the friend
// shows the role panel with the friend's buttons. A rose given to the friend
// is taken from the bag and thanked for, one offered to the team mate is
// refused by the server with its reason. Deleting the friend asks first,
// and the server's push closes the panel. The add-friend popup refuses its
// own hint as a name, finds the ranger by name with only the return button
// in place of the add button, and the return brings the list back. The
// team mate's share is taken from its notice; dismissed, the team mate
// stays a friend, and a duel with him starts the server's fight.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/ItemData.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/social/AddFriendFrame.h"
#include "game/view/ui/active/social/FriendFrame.h"
#include "game/view/ui/active/social/GiftFrame.h"
#include "game/view/ui/active/social/RoleAttrFrame.h"
#include "game/view/ui/active/social/SocialFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/notice/TeamShare.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/team/TeamSharePopup.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int ROSE = GiftFrame::GIFT_ID;

class FriendsRoadTest : public tovan::test::LoginRoad {
protected:
    // Into the world with two roses in the bag, then the window through the
    // main bar's fan.
    void openWindow() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        // The demo server's notice scrolls across the top first.
        ASSERT_TRUE(road.runUntil([] { return ChatData::systemNoticList.empty(); }, 60000));
        push(1007, 5, "[0," + std::to_string(ROSE) + R"(,2,"normal",0])");
        ASSERT_TRUE(road.runUntil([] { return ItemData::getItemNum(ROSE) == 2; }, 3000)) << logged();
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("socialBtn")) << logged();
        ASSERT_TRUE(road.runUntil(
            [&] {
                return window() && window()->skin() && window()->skin()->stage() && !SmallLoading::isShow();
            },
            10000))
            << logged();
        road.runFor(500);
    }
    void push(uint16_t id, uint16_t type, const std::string& json) {
        devserver::Scenario::Frame frame;
        frame.id = id;
        frame.type = type;
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
    }
    static std::shared_ptr<SocialFrame> window() {
        return std::dynamic_pointer_cast<SocialFrame>(ActiveLayer::childFrame);
    }
    static std::shared_ptr<RoleAttrFrame> panel() { return window()->friendFrame()->roleFrame(); }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // Chooses the row that shows the player of that name.
    void choose(const std::string& name) {
        const auto& list = window()->friendFrame()->list();
        for (size_t i = 0; i < list->tileList.size(); ++i) {
            auto entry = list->tileList[i]->data().native<FriendRoleVO>();
            if (entry && entry->baseRole && entry->baseRole->name == name) {
                ASSERT_TRUE(road.tap("roleList.tile_" + std::to_string(i)));
                road.runFor(300);
                return;
            }
        }
        FAIL() << name << " is not in the list";
    }
    std::string counter() const { return text("onlineNumMc.txt"); }
};

TEST_F(FriendsRoadTest, FriendsAreListedGivenGiftsDeletedAndFoundByName) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    EXPECT_EQ(window()->friendFrame()->rowCount(), 2);
    EXPECT_EQ(counter().substr(0, 2), "2/");

    ASSERT_NO_FATAL_FAILURE(choose("邻居"));
    ASSERT_TRUE(panel()->isShow());
    EXPECT_EQ(panel()->buttonSet(), RoleAttrFrame::FRIEND);
    EXPECT_EQ(text("roleMc.nameTxt"), "邻居");
    EXPECT_TRUE(road.matches("social-friends"));

    // A rose for the friend: the bag gives one up and the thanks show.
    ASSERT_TRUE(road.tap("btnListMc.giftBtn"));
    road.runFor(300);
    ASSERT_TRUE(window()->giftFrame()->isShow());
    EXPECT_EQ(text("giftsMc.nameTxt"), "邻居");
    EXPECT_TRUE(road.matches("social-gift"));
    ASSERT_TRUE(road.tap("giftsMc.giveBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return lastToast() == LanguageConfig::getMsg(GiftFrame::MSG_SENT); }, 5000))
        << logged();
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(ItemData::getItemNum(ROSE), 1);
    EXPECT_EQ(text("iconMc1.iconMc.numTxt"), "1");
    ASSERT_TRUE(road.tap("giftsMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(window()->giftFrame()->isShow());

    // The team mate's gifts are full today: the server says so, the rose stays.
    ASSERT_NO_FATAL_FAILURE(choose("同门"));
    EXPECT_EQ(panel()->buttonSet(), RoleAttrFrame::TEAM);
    ASSERT_TRUE(road.tap("btnListMc.giftBtn"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("giftsMc.giveBtn"));
    ASSERT_TRUE(road.runUntil([] { return lastToast() == "对方今日收到的礼物已满"; }, 5000)) << logged();
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(ItemData::getItemNum(ROSE), 1);
    EXPECT_TRUE(road.matches("social-gift-refused"));
    ASSERT_TRUE(road.tap("giftsMc.closeBtn"));
    road.runFor(300);

    // Deleting the friend asks first; the push that drops him closes the panel.
    ASSERT_NO_FATAL_FAILURE(choose("邻居"));
    ASSERT_TRUE(road.tap("btnListMc.delBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([] { return window()->friendFrame()->rowCount() == 1; }, 5000)) << logged();
    road.runFor(300);
    EXPECT_FALSE(panel()->isShow());
    EXPECT_EQ(counter().substr(0, 2), "1/");

    // The popup's hint is no name; the ranger is found by his.
    ASSERT_TRUE(road.tap("addFriendBtn"));
    road.runFor(300);
    ASSERT_TRUE(window()->addFriendFrame()->isShow());
    ASSERT_TRUE(road.tap("addFriendMc.findBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1211));
    EXPECT_TRUE(window()->addFriendFrame()->isShow());
    EXPECT_EQ(heardCount("1015/1001"), 0u);
    ASSERT_NO_FATAL_FAILURE(retype("addFriendMc.txt", "游侠"));
    ASSERT_TRUE(road.tap("addFriendMc.findBtn"));
    ASSERT_TRUE(road.runUntil([] { return window()->friendFrame()->isSuggestions(); }, 5000)) << logged();
    road.runFor(500);
    EXPECT_FALSE(window()->addFriendFrame()->isShow());
    EXPECT_EQ(window()->friendFrame()->rowCount(), 1);
    EXPECT_TRUE(road.find("firendMc.returnBtn"));
    EXPECT_FALSE(road.find("firendMc.changeBtn"));
    EXPECT_FALSE(road.find("firendMc.addFriendBtn"));
    EXPECT_TRUE(road.matches("social-search"));

    ASSERT_TRUE(road.tap("firendMc.returnBtn"));
    road.runFor(300);
    EXPECT_FALSE(window()->friendFrame()->isSuggestions());
    EXPECT_TRUE(road.find("firendMc.addFriendBtn"));
    const auto skin = window()->skin();
    ASSERT_TRUE(road.tap("socialMc.closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(skin->stage());
}

// The team mate's share waits behind its notice; the popup lists it and
// takes it, and the notice goes with the emptied list.
// The team mate dismissed behind the question stays a friend, as the
// server's push says; a duel with him starts the server's fight.
TEST_F(FriendsRoadTest, TheTeamMateIsDismissedIntoAFriendAndMetInADuel) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(choose("同门"));
    ASSERT_EQ(panel()->buttonSet(), RoleAttrFrame::TEAM);
    ASSERT_TRUE(road.tap("btnListMc.removeBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardWith("1015/102", "6002"); }, 3000)) << logged();
    ASSERT_TRUE(
        road.runUntil([] { return FriendData::teamData.empty() && FriendData::isFriend(6002); }, 3000))
        << logged();

    ASSERT_NO_FATAL_FAILURE(choose("同门"));
    ASSERT_EQ(panel()->buttonSet(), RoleAttrFrame::FRIEND);
    ASSERT_TRUE(road.tap("btnListMc.duelBtn"));
    road.runFor(300);
    if (NormalWarn::isShowing()) ASSERT_TRUE(road.tap("trueBtn"));  // the hit points' question
    ASSERT_TRUE(road.runUntil([&] { return heardWith("1039/2", "6002") && FightMain::isFightIng; }, 10000))
        << logged();
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(FriendsRoadTest, TheTeamMatesShareIsTakenFromItsNotice) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.runUntil([] { return ChatData::systemNoticList.empty(); }, 60000));
    ASSERT_TRUE(
        road.runUntil([] { return TeamShare::btn && TeamShare::btn->isAdd && TeamShare::btn->btn; }, 5000))
        << logged();
    // The demo world raises more notices than the panel's eight tiles hold,
    // the share's among the later ones: its button is clicked as its tile
    // would click it.
    TeamShare::btn->btn->click();
    road.runFor(500);
    ASSERT_TRUE(PopupLayer::isShowing(FrameClass::of<TeamSharePopup>()));
    EXPECT_EQ(text("shareMc.tile_0.nameTxt"), "同门");
    EXPECT_EQ(text("shareMc.tile_0.expTxt"), "100");
    EXPECT_TRUE(road.matches("social-team-share"));

    ASSERT_TRUE(road.tap("shareMc.strenBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return lastToast() == LanguageConfig::getMsg(TeamSharePopup::MSG_TAKEN); }, 5000))
        << logged();
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<TeamSharePopup>()));
    EXPECT_FALSE(SmallLoading::isShow());
    ASSERT_TRUE(road.runUntil([] { return !TeamShare::btn->isAdd; }, 3000));
}

}  // namespace
