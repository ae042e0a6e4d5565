// The chat as the demo account meets it: the chat strip's button opens
// the window on the all-view tab with the demo world's lines (a VIP sender
// with expressions, a camp line); a world line asks for its silver, is sent
// and comes back, and a second line at once is refused as too soon. A tap
// on a sender's name opens the name popup; its look button shows the look
// popup's three tabs for one player and message 12 for another, its chat
// button opens the private tab on that player, where a private line is
// sent and answered. The search of a partner by name refuses an unknown
// name and adds a known one.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/look/LookData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/chat/ChatFrame.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/look/LookEquFrame.h"
#include "game/view/ui/popup/look/LookMainFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int NEIGHBOUR = 6001;  // 邻居, whose look the demo answers
constexpr int RANGER = 6009;     // 游侠, a VIP sender the server cannot look up
constexpr int ECHO = 900041;     // the player (云中鹤), whose own world line the server relays

class ChatRoadTest : public tovan::test::LoginRoad {
protected:
    // Into the world, then the chat through the chat button of the strip at
    // the bottom.
    void openChat() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        // The demo server's notice scrolls across the top first.
        ASSERT_TRUE(road.runUntil([] { return ChatData::systemNoticList.empty(); }, 60000));
        ASSERT_TRUE(road.tap("popoBtn")) << logged();
        ASSERT_TRUE(road.runUntil([&] { return chat() && chat()->skin() && chat()->skin()->stage(); }, 10000))
            << logged();
        road.runFor(500);
    }
    static std::shared_ptr<ChatMainFrame> chat() {
        return std::dynamic_pointer_cast<ChatMainFrame>(ActiveLayer::childFrame);
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // The tile of the shown page that shows the first line of uid.
    static std::shared_ptr<ChatFrameTile> tileOf(int channel, int uid) {
        const auto& page = chat()->page(channel);
        for (const auto& tile : page->list()->tileList) {
            auto line = std::dynamic_pointer_cast<ChatFrameTile>(tile);
            if (line && line->line() && line->line()->uid == uid && !line->line()->isTwoLine &&
                line->skin->visible())
                return line;
        }
        return nullptr;
    }
    void tapAt(rt::Point p) {
        road.stage().injectPointer(rt::PointerPhase::Down, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, p.x, p.y);
        road.runFor(500);
    }
    void tapName(int channel, int uid) {
        auto tile = tileOf(channel, uid);
        ASSERT_TRUE(tile) << "no line of " << uid;
        ASSERT_TRUE(tile->nameArea()->stage());
        const auto box = tile->nameArea()->getBounds(&road.stage());
        tapAt({box.x + box.width / 2, box.y + box.height / 2});
    }
    void typeLine(const std::string& text) {
        auto field = chat()->page(ChatMainFrame::currTagId)->inputTxt();
        ASSERT_TRUE(field);
        field->setText("");
        ASSERT_TRUE(road.type(field->name(), text));
    }
};

TEST_F(ChatRoadTest, AWorldLineCostsSilverComesBackAndASecondAtOnceIsRefused) {
    ASSERT_NO_FATAL_FAILURE(openChat());
    EXPECT_EQ(ChatMainFrame::currTagId, 6);
    ASSERT_TRUE(tileOf(6, RANGER));
    EXPECT_FALSE(tileOf(6, RANGER)->expressions().empty());
    EXPECT_TRUE(tileOf(6, RANGER)->badge()->stage());
    EXPECT_TRUE(road.matches("chat-window"));

    const int silver = PlayerData::gold();
    ASSERT_NO_FATAL_FAILURE(typeLine("大家好，我来了"));
    ASSERT_TRUE(road.tap("sentBtn"));
    road.runFor(500);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(std::to_string(ChatData::WORLD_SPEND)), std::string::npos);
    EXPECT_TRUE(road.matches("chat-world-price"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardCount("100/3") == 1; }, 3000)) << logged();
    EXPECT_EQ(PlayerData::gold(), silver - ChatData::WORLD_SPEND);
    ASSERT_TRUE(road.runUntil([&] { return tileOf(6, ECHO) != nullptr; }, 3000)) << logged();
    EXPECT_EQ(chat()->page(6)->input(), "");

    ASSERT_NO_FATAL_FAILURE(typeLine("再说一句"));
    ASSERT_TRUE(road.tap("sentBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(ChatFrame::MSG_TOO_OFTEN));
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(heardCount("100/3"), 1u);
    EXPECT_TRUE(road.matches("chat-too-soon"));

    ASSERT_TRUE(road.tap("worldBtn"));
    road.runFor(300);
    EXPECT_EQ(ChatMainFrame::currTagId, ChatData::WORLD_CHANNEL_ID);
    EXPECT_TRUE(tileOf(3, ECHO));
    ASSERT_TRUE(road.tap("closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !chat(); }, 3000));
}

TEST_F(ChatRoadTest, ANameOpensItsPopupWhoseButtonsLookAndChat) {
    // The demo's echo of a private line names the account-form role, whom
    // the channel role of the roads does not know: its private line looks
    // that sender up, and the demo world has no record of him to give.
    road.allowUnanswered("1005/1000");
    road.allowUnanswered("1005/1002");
    ASSERT_NO_FATAL_FAILURE(openChat());
    // The server cannot look this player up: message 12, no popup.
    ASSERT_NO_FATAL_FAILURE(tapName(6, RANGER));
    ASSERT_TRUE(road.runUntil([&] { return chat()->socialFrame() && chat()->socialFrame()->isShow(); }, 3000))
        << logged();
    EXPECT_TRUE(road.matches("chat-name-popup"));
    // Of the other camp: greyed, and a tap says why and asks nothing.
    ASSERT_TRUE(road.tap("addTeamBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(chat::SocialFrame::MSG_OTHER_CAMP));
    EXPECT_EQ(heardCount("1015/100"), 0u);
    ASSERT_TRUE(road.tap("addFriendBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardCount("1015/10") == 1 && !SmallLoading::isShow(); }, 3000));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(84));
    ASSERT_TRUE(road.tap("lookBtn"));
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(LookData::MSG_QUERY_ERROR));
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<LookMainFrame>()));

    ASSERT_NO_FATAL_FAILURE(tapName(6, NEIGHBOUR));
    ASSERT_TRUE(road.runUntil([&] { return chat()->socialFrame()->isShow(); }, 3000));
    ASSERT_TRUE(road.tap("lookBtn"));
    ASSERT_TRUE(road.runUntil([] { return PopupLayer::isShowing(FrameClass::of<LookMainFrame>()); }, 3000))
        << logged();
    road.runFor(1000);
    EXPECT_TRUE(road.matches("look-equipment"));
    // A worn piece shows its read-only tips with the highlight on it; a
    // press elsewhere closes both.
    ASSERT_TRUE(road.tap("equTile_2"));
    road.runFor(500);
    const auto look =
        std::dynamic_pointer_cast<LookMainFrame>(PopupLayer::show(FrameClass::of<LookMainFrame>()));
    ASSERT_TRUE(look);
    EXPECT_TRUE(TipsManager::currentTips());
    EXPECT_TRUE(look->equFrame()->selected()->parent());
    EXPECT_TRUE(road.matches("look-equipment-tips"));
    tapAt({900, 620});
    EXPECT_FALSE(look->equFrame()->selected()->parent());
    ASSERT_TRUE(road.tap("attrBtn"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("look-attributes"));
    ASSERT_TRUE(road.tap("skillBtn"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("look-skills"));
    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<LookMainFrame>()));

    // Private chat with the neighbour: the private tab opens on them.
    ASSERT_NO_FATAL_FAILURE(tapName(6, NEIGHBOUR));
    ASSERT_TRUE(road.runUntil([&] { return chat()->socialFrame()->isShow(); }, 3000));
    ASSERT_TRUE(road.tap("chatBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return ChatMainFrame::currTagId == ChatData::ALONE_CHAT_CHANNEL_ID; }, 3000))
        << logged();
    EXPECT_EQ(ChatData::aloneSelectUid, NEIGHBOUR);
    EXPECT_FALSE(chat()->page(6)->skin()->parent());
    EXPECT_EQ(ChatMainFrame::inputChannelId, ChatData::ALONE_CHAT_CHANNEL_ID);
    road.runFor(4000);
    ASSERT_NO_FATAL_FAILURE(typeLine("你好，邻居"));
    ASSERT_TRUE(road.tap("sentBtn"));
    ASSERT_TRUE(road.runUntil([&] { return tileOf(7, NEIGHBOUR) != nullptr; }, 3000)) << logged();
    EXPECT_TRUE(road.matches("chat-private"));
}

TEST_F(ChatRoadTest, TheSearchRefusesAnUnknownNameAndAddsAKnownOne) {
    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_TRUE(road.tap("btn2"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("channelBtn6"));
    road.runFor(300);
    ASSERT_TRUE(chat()->searchBox() && chat()->searchBox()->stage());
    EXPECT_EQ(ChatMainFrame::inputChannelId, ChatData::ALONE_CHAT_CHANNEL_ID);
    EXPECT_TRUE(road.matches("chat-search"));
    ASSERT_NO_FATAL_FAILURE(retype("selectNameMc.txt", "无此人"));
    ASSERT_TRUE(road.tap("okBtn"));
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
    road.runFor(200);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(710));
    ASSERT_NO_FATAL_FAILURE(retype("selectNameMc.txt", "邻居"));
    ASSERT_TRUE(road.tap("okBtn"));
    ASSERT_TRUE(road.runUntil([] { return ChatData::isExistAloneRole(NEIGHBOUR); }, 3000)) << logged();
    road.runFor(300);
    EXPECT_FALSE(chat()->searchBox()->stage());
    EXPECT_EQ(ChatMainFrame::currTagId, ChatData::ALONE_CHAT_CHANNEL_ID);
    // Found, not chosen: a line still needs a partner picked.
    EXPECT_EQ(ChatData::aloneSelectUid, 0);
}

}  // namespace
