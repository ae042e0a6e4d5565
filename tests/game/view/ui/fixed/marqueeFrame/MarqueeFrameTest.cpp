// The chat strip: records cut into lines at the tile's width (earlier for a
// VIP sender), only the last two lines shown, players' texts escaped, the
// horn queue scrolling one record after the other with its expression
// pictures, the info button's conditions, and the name lookup, which ends on
// every answer the server can give and on none.
#include "game/view/ui/fixed/marqueeFrame/MarqueeFrame.h"

#include <gtest/gtest.h>

#include "../../../../../game/data/player/ChatFixture.h"
#include "../../../ViewFixture.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/pack/AttrPack.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/chat/ChatExpression.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/marqueeFrame/HornFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/Utf8.h"

namespace {

// Returns the file's bytes unchanged, or an empty string when the read fails.
std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// Builds a chat record with the fields the strip needs. By default it has VIP level 0, so a test
// that wants a badge must pass a level.
std::shared_ptr<ChatVO> record(int channel, std::string name, std::string desc, int vip = 0, int uid = 7) {
    auto vo = std::make_shared<ChatVO>();
    vo->outputChannelId = channel;
    vo->name = std::move(name);
    vo->desc = std::move(desc);
    vo->vipLv = vip;
    vo->uid = uid;
    vo->camp = 1;
    return vo;
}

class MarqueeFrameTest : public viewtest::ViewFixture {
protected:
    // Both skins are written before the stage is built and loaded by the loop below. The last
    // assertion makes sure that the strip starts out on display, attached to the fixed layer.
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(MarqueeFrame::skinUrl(), readAsset("marquee.skn"));
        // The public movie, for the VIP badge.
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        marquee = MarqueeFrame::instance();
        ASSERT_TRUE(marquee && marquee->skin());
        ASSERT_EQ(marquee->skin()->parent(), UiLayer::instance->fixedLayer.get());
    }
    // The strip is a singleton and the other values are static, so they are reset by hand. A fight
    // flag left on, for instance, would keep the info button hidden in a later test.
    void TearDown() override {
        MarqueeFrame::reset();
        FunOpenData::data.clear();
        FightMain::isFightIng = false;
        RightFrameManager::dataList.clear();
        ViewFixture::TearDown();
    }
    // Takes the path of an incoming message: the record is stored first and the event follows,
    // because the strip reads the lists when it hears it. A horn is put in both lists, once as a
    // line for the tiles and once for the scrolling queue.
    static void receive(const std::shared_ptr<ChatVO>& vo) {
        ChatData::marqueeBasicData.push_back(vo);
        if (vo->outputChannelId == ChatData::HORN_CHANNEL_ID) ChatData::hornList.push_back(vo);
        EventManager::dispatchEvent(ChatData::CHAT_MARQUEE_UPDATE, true);
    }
    // A tile without a text field reads as "-", which keeps it apart from a tile whose text is
    // empty.
    std::string tileText(int i) const {
        const auto& tile = marquee->tile(i);
        return tile->txt() ? tile->txt()->text() : "-";
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<MarqueeFrame> marquee;
};

TEST_F(MarqueeFrameTest, TheTilesShowTheLastTwoLinesOfWhatCame) {
    EXPECT_EQ(tileText(0), "");
    EXPECT_EQ(tileText(1), "");
    // A single line goes into the upper tile and leaves the lower one empty; once there are two or
    // more, the newest is in the lower tile.
    receive(record(ChatData::WORLD_CHANNEL_ID, "甲", "你好"));
    EXPECT_EQ(tileText(0), "【" + LanguageConfig::getMsg(16) + "】甲:你好");
    EXPECT_EQ(tileText(1), "");

    // A message of several lines: only its last two show, the first line
    // carries the sender and the rest are continuations.
    const size_t before = ChatData::marqueeData.size();
    // 120 wide letters need at least three lines, so the line that carries the sender is already
    // pushed off the strip.
    receive(record(ChatData::WORLD_CHANNEL_ID, "乙", std::string(3 * 40, 'w')));
    const size_t made = ChatData::marqueeData.size() - before;
    ASSERT_GE(made, 3u);
    EXPECT_EQ(ChatData::marqueeData[before]->name, "乙");
    EXPECT_TRUE(ChatData::marqueeData.back()->isTwoLine);
    // A continuation has no channel or sender in front, so the tile shows exactly its desc.
    EXPECT_EQ(tileText(1), ChatData::marqueeData.back()->desc);
    EXPECT_EQ(tileText(0), ChatData::marqueeData[ChatData::marqueeData.size() - 2]->desc);
    // The index counts records that have been cut, not the lines made from them: two records so
    // far, though they gave four lines or more.
    EXPECT_EQ(ChatData::marqueeBasicDataIndex, 2);

    // Records that come while the strip is hidden are cut at the next show.
    marquee->hide();
    receive(record(ChatData::TEAM_CHANNEL_ID, "丙", "后来"));
    EXPECT_EQ(ChatData::marqueeBasicDataIndex, 2);
    // Starting the layer shows the strip again, which cuts the waiting record and moves the index
    // from 2 to 3.
    UiLayer::instance->fixedLayer->start();
    EXPECT_EQ(ChatData::marqueeBasicDataIndex, 3);
    EXPECT_EQ(tileText(1), "【" + LanguageConfig::getMsg(14) + "】丙:后来");
}

TEST_F(MarqueeFrameTest, AVipSendersFirstLineBreaksEarlierByTheBadgeLessABlank) {
    // The test makes sense only if the badge is wider than a blank, as the first line loses the
    // difference between them.
    ASSERT_GT(marquee->vipWidth(), marquee->spaceWidth());
    // A narrow letter lets a small loss of width show up as fewer characters.
    const std::u32string text(200, U'i');
    const auto plain = marquee->getStrArr(text, false);
    const auto shortened = marquee->getStrArr(text, true);
    ASSERT_GE(plain.size(), 2u);
    EXPECT_LT(shortened[0].size(), plain[0].size());
    // The badge stands in the first line alone, so the second has the full width again.
    EXPECT_EQ(shortened[1].size(), plain[1].size());
    // The character that reaches the limit ends its line.
    size_t total = 0;
    for (const auto& line : plain) total += line.size();
    // No character is lost or doubled at a cut: the lines add up to the 200 letters given.
    EXPECT_EQ(total, text.size());
}

TEST_F(MarqueeFrameTest, PlayersTextsAreEscapedBeforeTheyBecomeMarkup) {
    auto vo = record(ChatData::HORN_CHANNEL_ID, "<b>坏</b>", "<FONT SIZE=\"99\">大</FONT>&");
    vo->serverId = 9;
    vo->serverName = "<i>远</i>";
    // Checks both ways a horn reaches the screen: as a line in a tile, and as the sender and
    // message of the scrolling strip. The 3 is the player's own server, so the record's server 9
    // counts as foreign and its name is put in front.
    for (const std::string& html :
         {ChatFrameTile::lineHtml(*vo, 3),
          HornFrame::senderHtml(*vo, 3) +
              HornFrame::messageHtml(rt::Utf8::decode(vo->desc),
                                     ChatExpression::codes(rt::Utf8::decode(vo->desc)))}) {
        SCOPED_TRACE(html);
        EXPECT_EQ(html.find("<b>"), std::string::npos);
        EXPECT_EQ(html.find("<i>"), std::string::npos);
        EXPECT_EQ(html.find("SIZE=\"99\""), std::string::npos);
        // Server and player name are escaped one by one and joined by a plain hyphen, so markup in
        // either appears as typed.
        EXPECT_NE(html.find("&lt;i&gt;远&lt;/i&gt;-&lt;b&gt;坏&lt;/b&gt;"), std::string::npos);
    }
    // A horn line that names no server, or the player's own, shows the name alone.
    vo->serverId = 0;
    EXPECT_EQ(HornFrame::senderHtml(*vo, 3).find("远"), std::string::npos);
}

// What a line shows is cut by its shown characters: a system record's markup
// stays whole on every line and keeps its colour across a cut, and a
// player's text shows as typed.
TEST_F(MarqueeFrameTest, LinesAreCutByWhatTheyShow) {
    // 60 wide letters, enough to need a second line.
    const std::string longRed(3 * 20, 'w');
    struct Case {
        int channel;
        const char* name;
        std::string desc;
        std::string shown;  // the whole record as its lines show it
        size_t lines;       // at least
        // Left empty where the colour is not checked.
        std::optional<uint32_t> color;
    };
    const std::string system = "【" + LanguageConfig::getMsg(18) + "】";
    const std::string world = "【" + LanguageConfig::getMsg(16) + "】";
    const Case cases[] = {
        {ChatData::SYSTEM_CHANNEL_ID, "", "服务器每次启动重置", system + "服务器每次启动重置", 1, {}},
        {ChatData::SYSTEM_CHANNEL_ID, "", "<FONT COLOR=\"#FF0000\">演示服务器每次启动重置</FONT>",
         system + "演示服务器每次启动重置", 1, 0xFF0000},
        // Long enough that the raw markup would be cut inside a tag.
        {ChatData::SYSTEM_CHANNEL_ID, "", "<FONT COLOR=\"#FF0000\">" + longRed + "</FONT>", system + longRed,
         2, 0xFF0000},
        {ChatData::WORLD_CHANNEL_ID, "甲", "<i>A&B</i>", world + "甲:<i>A&B</i>", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        const size_t before = ChatData::marqueeData.size();
        receive(record(c.channel, c.name, c.desc));
        ASSERT_GE(ChatData::marqueeData.size() - before, c.lines);
        std::u32string shown;
        for (size_t i = before; i < ChatData::marqueeData.size(); ++i) {
            // Each line is parsed by itself, as a tile would show it. A tag cut in two, or a
            // colour not opened again after the cut, would show here as wrong text or a wrong
            // colour.
            const auto line = rt::HtmlText::parse(ChatFrameTile::lineHtml(*ChatData::marqueeData[i], 0),
                                                  rt::TextFormat::defaults(), false);
            if (c.color) {
                // The first line begins with the channel label, which is outside the record's own
                // markup, so the colour check starts after it. Later lines are checked from their
                // first character.
                const size_t from = i == before ? rt::Utf8::decode(system).size() : 0;
                for (size_t k = from; k < line.length(); ++k)
                    EXPECT_EQ(line.formatAt(k, {}).color, c.color) << "line " << i - before << " at " << k;
            }
            shown += line.text();
        }
        // Joined together, the lines give the record's shown text exactly once, with nothing
        // missing at the cuts.
        EXPECT_EQ(rt::Utf8::encode(shown), c.shown);
        // The newest line is in the lower tile, except when it is the only line so far and sits in
        // the upper one.
        EXPECT_EQ(
            tileText(ChatData::marqueeData.size() == 1 ? 0 : 1),
            rt::Utf8::encode(rt::HtmlText::parse(ChatFrameTile::lineHtml(*ChatData::marqueeData.back(), 0),
                                                 rt::TextFormat::defaults(), false)
                                 .text()));
    }
}

TEST_F(MarqueeFrameTest, TheChatButtonOpensTheChatScreen) {
    std::vector<std::shared_ptr<FrameClass>> opened;
    // The listener is kept in a variable so that the same one can be removed below. It captures a
    // local list by reference and must not stay registered after the test.
    const auto onOpen =
        rt::listener([&](const rt::Value& cls) { opened.push_back(cls.native<FrameClass>()); });
    EventManager::addEventListener(ActiveLayer::OPEN, onOpen);
    // The empty HP bag's notice slides up over the strip's right end.
    PopupLayer::hideAll();
    // Bounds are taken in stage coordinates, so the tap hits the button's centre wherever the
    // strip is placed.
    const auto box = marquee->skin()->getChildByName("popoBtn")->getBounds(stage.get());
    tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    EventManager::removeEventListener(ActiveLayer::OPEN, onOpen);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], FrameClass::of<ChatMainFrame>());
}

TEST_F(MarqueeFrameTest, ExpressionCodes) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    // A code is the sign and two digits. "#01#292" gives 1 and 29 and leaves the last 2 as text;
    // in "##05" the second sign starts the code. 29 is accepted and 30 is not, and a sign with
    // fewer than two digits after it gives nothing.
    const Case cases[] = {
        {"#21好", {21}},      {"#22", {22}}, {"#30", {}}, {"#3x#0", {}},
        {"#01#292", {1, 29}}, {"##05", {5}}, {"#", {}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (const auto& code : ChatExpression::codes(rt::Utf8::decode(c.text))) got.push_back(code.number);
        EXPECT_EQ(got, c.numbers) << c.text;
    }
}

TEST_F(MarqueeFrameTest, HornsScrollOneAfterTheOtherWithTheirPictures) {
    const auto& horn = marquee->horn();
    ASSERT_TRUE(horn);
    // The cast drops the fraction: 1000 / 30 * 640 is 21333.3, so one record scrolls for 21333
    // milliseconds.
    EXPECT_EQ(horn->time(), static_cast<int>(1000.0 / 30 * 640));
    auto first = record(ChatData::HORN_CHANNEL_ID, "甲", "看#21和#22", 2);
    auto second = record(ChatData::HORN_CHANNEL_ID, "乙", "\u3000空格");
    // The first horn is stored without an event, so both are waiting when receive() announces the
    // second, and the queue's order decides which one scrolls.
    ChatData::marqueeBasicData.push_back(first);
    ChatData::hornList.push_back(first);
    receive(second);
    EXPECT_FALSE(horn->isEnd());
    EXPECT_EQ(horn->data(), first);
    // 21 has a picture; 22 only its gap.
    ASSERT_EQ(horn->expressions().size(), 1u);
    EXPECT_EQ(horn->expressions()[0]->parent(), horn->moveMc().get());
    // The picture lies behind the sender's name and the text before its code, not at the start of
    // the line.
    EXPECT_GT(horn->expressions()[0]->x(), 20);
    EXPECT_EQ(horn->moveMc()->x(), HornFrame::START_X);

    rt::RunLoop::instance().advance(horn->time() / 2);
    EXPECT_EQ(horn->data(), first);
    // Halving drops a millisecond: twice 10666 is 21332, one short of the full time. The extra 100
    // carries the scroll past its end and into the second record.
    rt::RunLoop::instance().advance(horn->time() / 2 + 100);
    EXPECT_EQ(horn->data(), second);
    EXPECT_TRUE(horn->expressions().empty());
    // The record being scrolled stays in the queue until it has finished, so one is left while the
    // second runs.
    EXPECT_EQ(ChatData::hornList.size(), 1u);
    rt::RunLoop::instance().advance(horn->time() + 100);
    EXPECT_TRUE(horn->isEnd());
    EXPECT_TRUE(ChatData::hornList.empty());
}

TEST_F(MarqueeFrameTest, TheInfoButtonNeedsNoticesTheFunctionAndNoFight) {
    // The button object exists all the time; being shown means being a child of the strip's skin.
    auto shown = [&] { return marquee->infoBtn()->parent() == marquee->skin().get(); };
    EXPECT_FALSE(shown());
    FunOpenData::data[MarqueeFrame::INFO_FUN_ID] = true;
    EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, MarqueeFrame::INFO_FUN_ID);
    EXPECT_FALSE(shown());  // no notice yet
    RightFrameManager::dataList.push_back(
        std::make_shared<RightFrameBtnBase>(std::make_shared<rt::Sprite>()));
    EventManager::dispatchEvent(RightFrameManager::INFO_BTN_UPDATE, true);
    EXPECT_TRUE(shown());
    // The notice and the opened function are still there, so the fight alone takes the button
    // away. The flag is a plain static, hence the event that makes the strip look again.
    FightMain::isFightIng = true;
    EventManager::dispatchEvent(RightFrameManager::INFO_BTN_UPDATE, true);
    EXPECT_FALSE(shown());
}

TEST_F(MarqueeFrameTest, TheNameLookupEndsOnEveryAnswerAndOnNone) {
    auto lastToast = [] {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    };
    const std::string notFound = LanguageConfig::getMsg(MarqueeFrame::MSG_NOT_FOUND);
    // The three ways a lookup can fail: a refusal, a lost connection and silence until the time
    // limit. All must leave the same state behind, because the loop reuses one strip.
    const std::function<void()> answers[] = {
        [] {  // the server's word that no such role exists
            // The answer holds just the uid that was asked for, with no role data after it.
            rt::ByteArray bytes(std::string_view("[42]"));
            AttrPack::recvData(AttrPack::GET_BASE_ROLE_FROM_UID, bytes);
        },
        [] { EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true); },
        [] { rt::RunLoop::instance().advance(MarqueeFrame::LOOKUP_TIME_OUT); },
    };
    for (const auto& answer : answers) {
        frames(200);  // the last toast has gone
        EventManager::dispatchEvent(ChatFrameTile::SHOW_SOCIAL,
                                    rt::Value::object({{"uid", 42}, {"x", 5}, {"y", 6}}));
        EXPECT_TRUE(marquee->isLookingUp());
        // A lookup puts up one loading sign and must take it down again: a sign left over would
        // make this count 2 in the next round.
        EXPECT_EQ(SmallLoading::count(), 1);
        answer();
        EXPECT_FALSE(marquee->isLookingUp());
        EXPECT_EQ(SmallLoading::count(), 0);
        EXPECT_EQ(lastToast(), notFound);
    }
    EXPECT_FALSE(marquee->socialFrame()) << "no card without a role";
}

// A found role opens the chat's name card where the name was tapped; a
// strip hidden meanwhile (a fight began) leaves it closed.
TEST_F(MarqueeFrameTest, AFoundNameOpensTheChatsCardAtTheTap) {
    EventManager::dispatchEvent(ChatFrameTile::SHOW_SOCIAL,
                                rt::Value::object({{"uid", 42}, {"x", 5}, {"y", 6}}));
    // Plays the server's answer for uid 42, which ends the lookup and opens the card.
    chattest::summary(42, "白衣");
    EXPECT_FALSE(marquee->isLookingUp());
    EXPECT_EQ(SmallLoading::count(), 0);
    ASSERT_TRUE(marquee->socialFrame());
    EXPECT_TRUE(marquee->socialFrame()->isShow());
    ASSERT_TRUE(marquee->socialFrame()->role());
    EXPECT_EQ(marquee->socialFrame()->role()->uid, 42);
    marquee->hide();
    EXPECT_FALSE(marquee->socialFrame()->isShow()) << "the card goes with the strip";

    marquee->show();
    EventManager::dispatchEvent(ChatFrameTile::SHOW_SOCIAL,
                                rt::Value::object({{"uid", 43}, {"x", 5}, {"y", 6}}));
    // Hiding comes between the question and its answer, so the answer for 43 finds the strip gone.
    // The card object from the first half still exists, which is why its state can be checked at
    // the end.
    marquee->hide();
    chattest::summary(43, "青衫");
    EXPECT_FALSE(marquee->isLookingUp());
    EXPECT_FALSE(marquee->socialFrame()->isShow()) << "hidden while the server looked";
}

}  // namespace
