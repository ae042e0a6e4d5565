// The mailbox as the demo account meets it: the system menu's mail button
// opens the window on every letter, unread ones first. The welcome letter
// opens in the reading view and is marked read; its attachment is taken
// once, the take button grey from the request until the answer. The guild
// reward cannot be taken with the bag full: it keeps its attachment and
// says why. The neighbour's letter is answered from the reading view: the
// writing view refuses an empty title, then a name no player has, and sends
// to the neighbour, emptying the form. Deleting a letter closes its view.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/MailData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/mailFrame/MailFrame.h"
#include "game/view/ui/active/mailFrame/MailMainFrame.h"
#include "game/view/ui/active/mailFrame/MailTile.h"
#include "game/view/ui/active/mailFrame/RecvFrame.h"
#include "game/view/ui/active/mailFrame/SendFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

class MailRoadTest : public tovan::test::LoginRoad {
protected:
    void openMailbox() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        // The demo server's notice scrolls across the top first.
        ASSERT_TRUE(road.runUntil([] { return ChatData::systemNoticList.empty(); }, 60000));
        ASSERT_TRUE(road.runUntil([] { return MailData::dataPool.count(3) == 1; }, 5000)) << logged();
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("systemBtn"));
        ASSERT_TRUE(road.runUntil([&] { return road.find("mailBtn") != nullptr; }, 5000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("mailBtn"));
        ASSERT_TRUE(road.runUntil(
            [] {
                return window() && window()->skin() && window()->skin()->stage() && !SmallLoading::isShow();
            },
            10000))
            << logged();
        road.runFor(500);
    }
    static std::shared_ptr<MailMainFrame> window() {
        return std::dynamic_pointer_cast<MailMainFrame>(ActiveLayer::childFrame);
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // The letter ids in the list's rows, top first.
    std::vector<int> rows() const {
        std::vector<int> ids;
        const auto& list = window()->mailFrame()->list();
        for (const auto& tile : list->tileList)
            if (auto row = std::dynamic_pointer_cast<MailTile>(tile);
                row && row->letter() && row->skin->parent())
                ids.push_back(row->letter()->id);
        return ids;
    }
    void openLetter(int id) {
        const auto& list = window()->mailFrame()->list();
        for (size_t i = 0; i < list->tileList.size(); ++i) {
            auto row = std::dynamic_pointer_cast<MailTile>(list->tileList[i]);
            if (row && row->letter() && row->letter()->id == id) {
                ASSERT_TRUE(road.tap("letterFrameMc.tile_" + std::to_string(i)));
                road.runFor(300);
                return;
            }
        }
        FAIL() << "letter " << id << " is not listed";
    }
    bool takeGrey() const {
        auto get = road.find("btnMc.getBtn");
        return get && !get->filters().empty();
    }
};

TEST_F(MailRoadTest, LettersAreReadTakenRefusedAnsweredAndDeleted) {
    ASSERT_NO_FATAL_FAILURE(openMailbox());
    EXPECT_EQ(window()->currentTab(), "allBtn");
    // Unread first, the newer of the two first; the read letter last.
    EXPECT_EQ(rows(), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(road.matches("mail-list"));

    openLetter(1);
    ASSERT_TRUE(window()->recvFrame()->isShow);
    EXPECT_EQ(text("recvMc.nameTxt"), LanguageConfig::getMsg(RecvFrame::MSG_SYSTEM));
    EXPECT_TRUE(MailData::dataPool[1]->isLook);
    EXPECT_EQ(heardCount("1041/8"), 1u);
    EXPECT_FALSE(takeGrey());
    EXPECT_TRUE(road.matches("mail-letter"));
    // The server takes a second to hand the welcome gift over.
    ASSERT_TRUE(road.tap("btnMc.getBtn"));
    EXPECT_TRUE(window()->recvFrame()->isTaking());
    EXPECT_TRUE(takeGrey());
    ASSERT_TRUE(road.runUntil([] { return MailData::dataPool[1]->data.empty(); }, 5000)) << logged();
    road.runFor(1500);
    EXPECT_TRUE(takeGrey());
    ASSERT_TRUE(road.tap("btnMc.getBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(RecvFrame::MSG_NOTHING_TO_TAKE));
    EXPECT_EQ(heardCount("1041/7"), 1u);

    // The bag is full for the guild reward.
    openLetter(3);
    ASSERT_TRUE(road.tap("btnMc.getBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return lastToast() == LanguageConfig::getMsg(RecvFrame::MSG_BAG_FULL); }, 5000))
        << logged();
    road.runFor(300);
    EXPECT_EQ(MailData::dataPool[3]->data.size(), 1u);
    EXPECT_FALSE(takeGrey());
    EXPECT_TRUE(road.matches("mail-bag-full"));

    // The neighbour's letter is answered.
    openLetter(2);
    ASSERT_TRUE(road.tap("btnMc.returnBtn"));
    road.runFor(300);
    EXPECT_FALSE(window()->recvFrame()->isShow);
    ASSERT_TRUE(window()->sendFrame()->isShow);
    EXPECT_EQ(window()->sendFrame()->text("nameTxt"), "邻居");
    ASSERT_TRUE(road.tap("writeMc.sendBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(SendFrame::MSG_NO_TITLE));
    EXPECT_EQ(heardCount("1041/3"), 0u);
    ASSERT_NO_FATAL_FAILURE(retype("writeMc.nameTxt", "无名氏"));
    ASSERT_NO_FATAL_FAILURE(retype("writeMc.titleTxt", "t"));
    ASSERT_NO_FATAL_FAILURE(retype("writeMc.infoTxt", "b"));
    ASSERT_TRUE(road.tap("writeMc.sendBtn"));
    ASSERT_TRUE(road.runUntil(
        [] { return lastToast() == LanguageConfig::getMsg(SendFrame::MSG_NO_SUCH_ROLE); }, 5000))
        << logged();
    EXPECT_EQ(window()->sendFrame()->text("titleTxt"), "t");
    EXPECT_TRUE(road.matches("mail-no-such-player"));
    ASSERT_NO_FATAL_FAILURE(retype("writeMc.nameTxt", "邻居"));
    ASSERT_NO_FATAL_FAILURE(retype("writeMc.titleTxt", "回信"));
    ASSERT_TRUE(road.tap("writeMc.sendBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return lastToast() == LanguageConfig::getMsg(SendFrame::MSG_SENT); }, 5000))
        << logged();
    EXPECT_EQ(window()->sendFrame()->text("nameTxt"), "");
    EXPECT_EQ(window()->sendFrame()->text("titleTxt"), "");
    road.runFor(500);

    // Opening a player letter from the writing view marks the player tab.
    openLetter(2);
    EXPECT_EQ(window()->currentTab(), "playerBtn");
    EXPECT_FALSE(window()->sendFrame()->isShow);
    ASSERT_TRUE(road.tap("recvMc.delBtn"));
    ASSERT_TRUE(road.runUntil([] { return !window()->recvFrame()->isShow; }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 5000)) << logged();
    EXPECT_EQ(MailData::dataPool.count(2), 0u);
    EXPECT_EQ(heardCount("1041/6"), 1u);

    const auto skin = window()->skin();
    ASSERT_TRUE(road.tap("letterMc.closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(skin->stage());
}

}  // namespace
