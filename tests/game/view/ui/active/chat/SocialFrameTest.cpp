// The chat's name popup: placed at the tap and pulled in at the right and
// bottom edges, closed by a press outside it, its greyed buttons answering
// with their reason and sending nothing, and its remove button taking the
// partner out of the list and the store while the selection stays.
#include "game/view/ui/active/chat/SocialFrame.h"

#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"

namespace {

std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

std::shared_ptr<BaseRoleVO> roleOf(int uid, int camp) {
    auto role = std::make_shared<BaseRoleVO>();
    role->uid = uid;
    role->name = "甲";
    role->lv = 20;
    role->camp = camp;
    return role;
}

class SocialFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        stage = worldStage();
        // The player is uid 1 in camp 1. So roleOf(1, 1) is the player, roleOf(2, 1) a fellow and
        // roleOf(2, 2) someone of the other camp.
        PlayerData::setUid(1);
        PlayerData::setCamp(1);
        // With no entries left here the PvP function counts as not open, which the test of the
        // greyed PvpBtn relies on.
        FunOpenData::data.clear();
    }
    void TearDown() override {
        FunOpenData::data.clear();
        ViewFixture::TearDown();
    }
    // The text of the newest toast, or an empty string when there is none.
    std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // Looks among the popup's own parts first and then inside chatMc. A failed ASSERT ends this
    // helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void tapPart(const chat::SocialFrame& popup, std::string_view name) {
        std::shared_ptr<rt::DisplayObject> part = popup.skin()->getChildByName(name);
        if (!part)
            if (auto chatMc = popup.skin()->getChild<rt::DisplayObjectContainer>("chatMc"))
                part = chatMc->getChildByName(name);
        ASSERT_TRUE(part) << name;
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(SocialFrameTest, ThePopupStaysOnTheStageAtTheRightAndBottomOnly) {
    chat::SocialFrame popup;
    ASSERT_TRUE(popup.skin());
    const double w = popup.skin()->width(), h = popup.skin()->height();
    struct Case {
        double x, y, wantX, wantY;
    };
    // The stage is 960 by 640, and the corner is moved just far enough for the popup to fit. One
    // 150 wide asked for at 950 would reach 1100, so it goes to 960 - 150 = 810.
    const Case cases[] = {
        {100, 100, 100, 100},
        {950, 100, 960 - w, 100},
        {100, 630, 100, 640 - h},
        {-20, -10, -20, -10},  // no clamp at the left or top
    };
    // One popup serves the cases, so a second show() must move an open one and forget the earlier
    // place.
    for (const Case& c : cases) {
        popup.show(roleOf(2, 1), c.x, c.y);
        EXPECT_DOUBLE_EQ(popup.skin()->x(), c.wantX);
        EXPECT_DOUBLE_EQ(popup.skin()->y(), c.wantY);
    }
    EXPECT_EQ(popup.skin()->parent(), TipsManager::tipsLayer.get());
}

TEST_F(SocialFrameTest, APressOutsideClosesItAndGreyedButtonsSayWhyAndSendNothing) {
    chat::SocialFrame popup;
    popup.show(roleOf(2, 2), 300, 200);
    ASSERT_TRUE(popup.isShow());
    EXPECT_FALSE(popup.skin()->getChildByName("addTeamBtn")->filters().empty());
    EXPECT_FALSE(popup.skin()->getChildByName("PvpBtn")->filters().empty());
    // Counted before the taps: a request sent by a refused button would leave one more wait open.
    const size_t waits = ReplyWait::openCount();
    ASSERT_NO_FATAL_FAILURE(tapPart(popup, "addTeamBtn"));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(chat::SocialFrame::MSG_OTHER_CAMP));
    ASSERT_NO_FATAL_FAILURE(tapPart(popup, "PvpBtn"));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(chat::SocialFrame::PVP_MSG_NOT_OPEN));
    EXPECT_EQ(ReplyWait::openCount(), waits);
    EXPECT_TRUE(popup.isShow());

    // A point to the right of and below the popup, which was opened at 300, 200.
    tapOn(*stage, 900, 600);
    EXPECT_FALSE(popup.isShow());
}

TEST_F(SocialFrameTest, ChattingWithOneselfSaysSoAndLeavesThePopupOpen) {
    chat::SocialFrame popup;
    // uid 1 is the player's own, so the chat is refused with a toast. A refusal does not close the
    // popup, while a removal does.
    popup.show(roleOf(1, 1), 300, 200);
    ASSERT_NO_FATAL_FAILURE(tapPart(popup, "chatBtn"));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(Social::MSG_CHAT_SELF));
    EXPECT_TRUE(popup.isShow());
}

TEST_F(SocialFrameTest, RemovingAPartnerTakesItOutButKeepsTheSelection) {
    for (int uid : {2, 3}) {
        auto partner = std::make_shared<ChatRoleVO>();
        partner->uid = uid;
        ChatData::aloneRoleVector.push_back(partner);
    }
    ChatData::aloneSelectUid = 2;
    int removed = 0;
    EventManager::addEventListener(chat::SocialFrame::REMOVE_ROLE,
                                   rt::listener([&](const rt::Value&) { ++removed; }));
    // Built with true, the popup shows chatMc on frame 2, the state with the remove button in it.
    chat::SocialFrame popup(true);
    popup.show(roleOf(2, 1), 300, 200);
    auto chatMc = popup.skin()->getChild<rt::MovieClip>("chatMc");
    ASSERT_TRUE(chatMc);
    EXPECT_EQ(chatMc->currentFrame(), 2);
    ASSERT_NO_FATAL_FAILURE(tapPart(popup, "removeBtn"));
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(ChatData::isExistAloneRole(2));
    EXPECT_TRUE(ChatData::isExistAloneRole(3));
    // The selection may thus name a uid that is no longer in aloneRoleVector, and code that looks
    // it up must expect to find nothing.
    EXPECT_EQ(ChatData::aloneSelectUid, 2);
    EXPECT_FALSE(popup.isShow());
}

}  // namespace
