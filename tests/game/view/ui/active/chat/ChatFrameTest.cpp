// The chat pages and their line tiles: the send check with its shared wait,
// cutting a line to the tile (a VIP line's first piece shorter, the label
// and name only on the first), and a tile's drawing: players' texts as
// typed, expression codes as pictures or empty slots, the VIP badge and the
// name's tap area, none of which a system line has.
#include "game/view/ui/active/chat/ChatFrame.h"

#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "engine/ui/list/TouchList.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// A file that can't be read gives an empty string instead of failing here; the check on the page's
// skin in SetUp is what then stops the test.
std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// An empty name makes a system line with uid 0; any other sender is player 7, the id the tap test
// expects back.
std::shared_ptr<ChatVO> line(int channel, std::string name, std::string desc, int vip = 0) {
    auto vo = std::make_shared<ChatVO>();
    vo->uid = name.empty() ? 0 : 7;
    vo->outputChannelId = channel;
    vo->name = std::move(name);
    vo->desc = std::move(desc);
    vo->vipLv = vip;
    vo->camp = 1;
    return vo;
}

class ChatFrameTest : public viewtest::ViewFixture {
protected:
    // The skins must be in place before the loader asks for them, and loaded before the page is
    // built, since the page takes its skin as it is constructed.
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        writeSkin(Config::ASSET_UI_URL + "marquee.skn", readAsset("marquee.skn"));
        writeSkin(ChatMainFrame::skinUrl(), readAsset("chat.skn"));
        stage = worldStage();
        UiLoader::load(Config::ASSET_UI_URL + "marquee.skn");
        UiLoader::load(ChatMainFrame::skinUrl());
        // Loading finishes on the run loop, so the loop has to turn until nothing is pending.
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        window = std::make_shared<rt::Sprite>();
        container = std::make_shared<rt::Sprite>();
        page = std::make_shared<ChatFrame>(container, window, ChatData::WORLD_CHANNEL_ID);
        ASSERT_TRUE(page->skin());
    }
    std::shared_ptr<ChatFrameTile> tile(int i) {
        return std::dynamic_pointer_cast<ChatFrameTile>(page->list()->tileList[static_cast<size_t>(i)]);
    }
    // Gives the newest toast only. Older ones may still be on the stage, so a test for no toast
    // has to compare the count instead.
    std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> window, container;
    std::shared_ptr<ChatFrame> page;
};

// The steps share one clock. The empty text at 0 starts no wait, so the next send at 0 passes. At
// exactly 3000 ms a send is still refused, and at 4000 ms it passes. That is only 1000 ms after
// the refusal, so a refused send doesn't start the wait again.
TEST_F(ChatFrameTest, TheSendCheckRefusesEmptyTextAndASecondSendWithinThreeSeconds) {
    TimeUtils::setServerTime(1700000000000);
    struct Step {
        double advanceMs;
        std::string text;
        bool passes;
        int toastMsg;  // 0: none
    };
    const Step steps[] = {
        {0, "", false, ChatFrame::MSG_EMPTY},  // and no wait starts
        {0, "一", true, 0},
        {3000, "二", false, ChatFrame::MSG_TOO_OFTEN},
        {1000, "三", true, 0},
        {4000, "   ", true, 0},  // spaces are text
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        rt::RunLoop::instance().advance(s.advanceMs);
        // Counted after the clock has moved, so toasts that come or go during the wait don't
        // affect the comparison.
        const size_t before = Message::stageList().size();
        EXPECT_EQ(ChatFrame::getEnabelSendInfo(s.text), s.passes);
        if (s.toastMsg) {
            EXPECT_EQ(toast(), LanguageConfig::getMsg(s.toastMsg));
        } else {
            EXPECT_EQ(Message::stageList().size(), before);
        }
    }
}

// Each w is one byte, so the byte sizes compared here are also the numbers of letters. The two
// lines differ only in VIP level, which leaves the badge as the reason for the shorter first
// piece.
TEST_F(ChatFrameTest, ALongLineIsCutWithTheNameOnlyOnItsFirstPieceWhichIsShorterForAVipSender) {
    const std::string text(120, 'w');
    ChatData::Lines plain, vip;
    page->machiningOne(*line(ChatData::WORLD_CHANNEL_ID, "甲", text), plain);
    page->machiningOne(*line(ChatData::WORLD_CHANNEL_ID, "甲", text, 3), vip);
    ASSERT_GE(plain.size(), 2u);
    EXPECT_FALSE(plain[0]->isTwoLine);
    EXPECT_EQ(plain[0]->name, "甲");
    for (size_t i = 1; i < plain.size(); ++i) {
        EXPECT_TRUE(plain[i]->isTwoLine);
        EXPECT_EQ(plain[i]->name, "");
    }
    EXPECT_LT(vip[0]->desc.size(), plain[0]->desc.size());
    // Joining the pieces must give back the typed text exactly, with nothing lost, repeated or
    // added at a cut.
    std::string joined;
    for (const auto& piece : plain) joined += piece->desc;
    EXPECT_EQ(joined, text);

    ChatData::Lines shortOne;
    page->machiningOne(*line(ChatData::WORLD_CHANNEL_ID, "乙", "你好"), shortOne);
    ASSERT_EQ(shortOne.size(), 1u);
    EXPECT_EQ(shortOne[0]->desc, "你好");
}

// The cases cover three ranges of code: #05 becomes a wide space with a picture over it, #25 the
// wide space alone, and #35 stays as typed. Markup in a player's text is shown literally, while a
// system line has its FONT tag applied and only the words remain.
TEST_F(ChatFrameTest, ATileShowsTypedTextExpressionPicturesTheBadgeAndATappableName) {
    page->show();
    struct Case {
        std::shared_ptr<ChatVO> vo;
        std::string shownTail;  // the end of what the field shows
        size_t pictures;
        bool badge;
        bool nameArea;
    };
    const Case cases[] = {
        {line(3, "甲", "<b>&</b>"), "甲:<b>&</b>", 0, false, true},
        {line(3, "甲", "笑#05"), "甲:笑\u3000", 1, false, true},
        {line(3, "甲", "空#25"), "甲:空\u3000", 0, false, true},
        {line(3, "甲", "原样#35"), "甲:原样#35", 0, false, true},
        {line(3, "甲", "贵客", 2), "甲:贵客", 0, true, true},
        {line(5, "", "<FONT COLOR=\"#FF0000\">公告</FONT>"), "公告", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vo->desc);
        page->updateFrame({c.vo});
        auto shown = tile(0);
        // One line at a time goes into the same list, so a tile must also drop what an earlier
        // line gave it: the system line follows the VIP one and must show no badge.
        ASSERT_TRUE(shown);
        const std::string text = shown->txt()->text();
        // The field begins with the channel label, so only its end is compared. The size check
        // comes first because the subtraction below is unsigned and would wrap on a shorter text.
        ASSERT_GE(text.size(), c.shownTail.size());
        EXPECT_EQ(text.substr(text.size() - c.shownTail.size()), c.shownTail);
        EXPECT_EQ(shown->expressions().size(), c.pictures);
        // A tile may have no badge at all or one that isn't attached; both count as not shown.
        EXPECT_EQ(shown->badge() && shown->badge()->parent() != nullptr, c.badge);
        EXPECT_EQ(shown->nameArea()->parent() != nullptr, c.nameArea);
    }
    // A picture stands over its slot: right of the text before it.
    page->updateFrame({line(3, "甲", "#05")});
    ASSERT_EQ(tile(0)->expressions().size(), 1u);
    // The name comes before the code, so the picture has to stand further right than the end of
    // the label.
    EXPECT_GT(tile(0)->expressions()[0]->x(), ChatFrameTile::LABEL_END);
}

// Both lines have a name, but the horn comes from server 99. Only uid 7 may be asked for; a 9 in
// the list would mean the horn's name had answered the tap too.
TEST_F(ChatFrameTest, ATapOnANameAsksForThePlayersCardAndAnotherServersHornNameDoesNot) {
    // The window is drawn around its centre.
    window->setX(480);
    window->setY(320);
    stage->addChild(window);
    page->show();
    std::vector<int> asked;
    EventManager::addEventListener(ChatFrameTile::SHOW_SOCIAL, rt::listener([&](const rt::Value& at) {
                                       asked.push_back(at["uid"].toInt());
                                   }));
    auto horn = line(6, "远客", "来自远方");
    horn->uid = 9;
    horn->serverId = 99;
    horn->serverName = "远服";
    for (const auto& vo : {line(3, "甲", "你好"), horn}) {
        page->updateFrame({vo});
        // The area is measured in stage coordinates and tapped in its middle, so the test holds
        // wherever the layout puts the name.
        const auto box = tile(0)->nameArea()->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    EXPECT_EQ(asked, std::vector<int>{7});
}

}  // namespace
