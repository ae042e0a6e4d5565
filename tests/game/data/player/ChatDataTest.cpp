/*
 * Plays server chat messages into ChatData and checks where each line ends up and which events
 * announce it. Public lines are filed in basicData by channel, with list 6 as the view of all
 * channels, while private lines are filed in basicAloneData under the partner's uid. A private
 * line depends on more than itself: a new partner needs a role summary first, and the echo of an
 * own line needs the earlier send to tell whose conversation it belongs to.
 */
#include "game/data/player/ChatData.h"

#include "game/LanguageConfig.h"
#include "game/data/player/ChatFixture.h"
#include "game/server/PackConfig.h"

namespace {

using chattest::chat;
using chattest::line;
using chattest::ME;
using chattest::summary;
using packtest::Heard;

class ChatDataTest : public chattest::ChatTest {};

TEST_F(ChatDataTest, ChannelLinesGoToTheirListTheAllViewListAndTheMarquee) {
    Heard updates("chat_update");
    Heard marquee("chat_marquee_update");
    chat(3, line(3, 41, "甲", "world"));
    // The horn has no separate channel list: its lines go to list 6 and to hornList.
    chat(6, line(6, 42, "乙", "horn"));
    // The line's own channel decides, not the message type.
    chat(1, line(4, 43, "丙", "guild"));
    ChatData::showSystemInfo("<font color='#ff0000'>sys</font>");
    rt::Value fromAfar = line(6, 44, "丁", "far");
    // Two further fields, server id and server name, mark a line from another server; without them
    // serverId stays 0.
    fromAfar.push(12);
    fromAfar.push("十二区");
    chat(6, fromAfar);

    EXPECT_EQ(texts(ChatData::basicData[3]), (std::vector<std::string>{"甲:world"}));
    EXPECT_EQ(texts(ChatData::basicData[4]), (std::vector<std::string>{"丙:guild"}));
    EXPECT_EQ(texts(ChatData::basicData[6]),
              (std::vector<std::string>{"甲:world", "乙:horn", "丙:guild",
                                        ":<font color='#ff0000'>sys</font>", "丁:far"}));
    EXPECT_EQ(texts(ChatData::hornList), (std::vector<std::string>{"乙:horn", "丁:far"}));
    EXPECT_EQ(ChatData::marqueeBasicData.size(), 5u);
    ASSERT_EQ(ChatData::basicData[5].size(), 1u);
    const auto& sys = *ChatData::basicData[5][0];
    EXPECT_EQ(sys.uid, 0);
    EXPECT_EQ(sys.vipLv, 0);
    EXPECT_EQ(ChatData::hornList[0]->serverId, 0);
    EXPECT_EQ(ChatData::hornList[1]->serverId, 12);
    EXPECT_EQ(ChatData::hornList[1]->serverName, "十二区");
    EXPECT_EQ(updates.values.size(), 5u);
    EXPECT_EQ(marquee.values.size(), 5u);
}

TEST_F(ChatDataTest, LinesNotOfTheWireFormOrOfNoChannelListAreDropped) {
    Heard updates("chat_update");
    // In order: too few fields, a number as name, a string where a number belongs, a channel
    // without a list, a private line under a channel message type, and no list at all.
    const rt::Value bad[] = {
        rt::Value::array({3, "甲"}),
        rt::Value::array({3, 5, "text", 0, 0, 1, 1}),
        rt::Value::array({3, "甲", "text", "0", 0, 1, 1}),
        rt::Value::array({9, "甲", "text", 0, 0, 1, 1}),
        line(7, 41, "甲", "private on a channel type"),
        rt::Value("text"),
    };
    for (const rt::Value& payload : bad) chat(3, payload);
    EXPECT_TRUE(updates.values.empty());
    EXPECT_TRUE(ChatData::basicData[6].empty());
    // Each bad payload is logged once, so none vanishes without a trace.
    EXPECT_EQ(logged.size(), std::size(bad));
}

TEST_F(ChatDataTest, APrivateLineOfANewPartnerIsAnnouncedOnceItsSummaryComes) {
    Heard updates("chat_update");
    chat(7, line(7, 41, "甲", "hello"));
    // The line is filed at once, but the event waits: the partner's summary has only just been
    // requested and aloneRoleVector has no entry for uid 41.
    EXPECT_TRUE(updates.values.empty());
    EXPECT_EQ(texts(ChatData::basicAloneData[41]), (std::vector<std::string>{"甲:hello"}));
    const auto& asked = sent(1);
    EXPECT_EQ(asked[0].id, PackConfig::ATTR);
    EXPECT_EQ(asked[0].text(), "41");
    summary(41, "甲");
    ASSERT_EQ(updates.values.size(), 1u);
    ASSERT_EQ(ChatData::aloneRoleVector.size(), 1u);
    // Returns the uid of a partner with unread lines, or -1 when there is none, as after setLook
    // below.
    EXPECT_EQ(ChatData::checkAloneChat(), 41);

    // A known partner: at once, and still unread.
    chat(7, line(7, 41, "甲", "again"));
    EXPECT_EQ(updates.values.size(), 2u);
    EXPECT_EQ(ChatData::aloneRoleVector.size(), 1u);
    ChatData::setLook(41, 1);
    EXPECT_EQ(ChatData::checkAloneChat(), -1);
    EXPECT_EQ(texts(ChatData::basicData[6]), (std::vector<std::string>{"甲:hello", "甲:again"}));
}

TEST_F(ChatDataTest, TheEchoOfAnOwnLineIsFiledUnderThePartnerItWasSentTo) {
    chat(7, line(7, 41, "甲", "hi"));
    summary(41, "甲");
    // A selected partner who gets none of these lines: filing echoes by the current selection
    // would put them under 99.
    ChatData::aloneSelectUid = 99;
    ChatData::sendAloneInfo("to 41", 41);
    ChatData::sendAloneInfo("to 甲 by name", -1, "甲");
    ChatData::sendAloneInfo("to 乙 by name", -1, "乙");
    // The echo names the player as sender and says nothing of the receiver, so the partner has to
    // come from the remembered send.
    chat(7, line(7, ME, "我", "to 41"));
    chat(7, line(7, ME, "我", "to 甲 by name"));
    chat(7, line(7, ME, "我", "to 乙 by name"));
    // 乙 is no partner yet: the server's lookup by name finds the role.
    rt::Value s = rt::Value::array({42, "乙", "", 1});
    // Fills the summary up to 27 fields, of which 19 and 26 are texts and the others numbers.
    for (int i = 4; i < 27; ++i) s.push(i == 19 || i == 26 ? rt::Value("") : rt::Value(0));
    rt::ByteArray byName(rt::Json::stringify(s));
    AttrPack::recvData(AttrPack::GET_BASE_ROLE_FROM_NAME, byName);
    // An own line that answers no send.
    chat(7, line(7, ME, "我", "stray"));

    EXPECT_EQ(texts(ChatData::basicAloneData[41]),
              (std::vector<std::string>{"甲:hi", "我:to 41", "我:to 甲 by name"}));
    EXPECT_EQ(texts(ChatData::basicAloneData[42]), (std::vector<std::string>{"我:to 乙 by name"}));
    EXPECT_FALSE(ChatData::basicAloneData.count(99));
    EXPECT_FALSE(ChatData::basicAloneData.count(0));
    const auto& frames = sent(5);
    // Frame 0 is the summary request for uid 41, so the sends start at index 1. A receiver known
    // by uid goes out as a number, one known by name as a string.
    EXPECT_EQ(frames[1].id, PackConfig::CHAT);
    EXPECT_EQ(frames[1].type, 7);
    EXPECT_EQ(frames[1].text(), "[41,\"to 41\"]");
    EXPECT_EQ(frames[2].text(), "[\"甲\",\"to 甲 by name\"]");
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(ChatDataTest, ABatchIsStoredOnlyAndANoticeQueuesAndWritesASystemLine) {
    Heard updates("chat_update");
    // Only the partner's line reaches the store; the player's own line and the bare 5 are passed
    // over, and no conversation is opened.
    chat(8, rt::Value::array({line(7, 41, "甲", "old"), line(7, ME, "我", "mine"), 5}));
    EXPECT_TRUE(updates.values.empty());
    EXPECT_TRUE(ChatData::basicAloneData.empty());
    EXPECT_EQ(rt::Json::stringify(stored()), "{\"41\":[0,[41,\"old\"]]}");

    chat(10, rt::Value("<b>维护</b>"));
    EXPECT_EQ(ChatData::systemNoticList, (std::vector<std::string>{"<b>维护</b>"}));
    EXPECT_EQ(texts(ChatData::basicData[5]), (std::vector<std::string>{":<b>维护</b>"}));
    EXPECT_EQ(updates.values.size(), 1u);
}

TEST_F(ChatDataTest, SendingEmptiesTheInputsAndAHornSendHearsItsCostOnce) {
    Heard input("inputTxt");
    ChatData::sendInfo(3, "大家好");
    ChatData::sendInfo(6, "号角");
    chat(106, rt::Value::array({2, 10}));
    // No horn was sent since the last cost message, so this one is not booked. After the next send
    // the same payload counts.
    chat(106, rt::Value::array({1, 9001}));
    ChatData::sendInfo(6, "号角");
    chat(106, rt::Value::array({1, 9001}));
    EXPECT_EQ(input.values.size(), 3u);
    // A first value of 2 books the second as a price, 10; a first value of 1 books it as an item
    // id, 9001, with a count of 1.
    EXPECT_EQ(statistics->calls,
              (std::vector<std::string>{"useRmb " + LanguageConfig::getMsg(19) + " 1 10",
                                        "useItem " + LanguageConfig::getMsg(99998) + " 9001 1"}));
    const auto& frames = sent(2);
    EXPECT_EQ(frames[0].type, 3);
    EXPECT_EQ(frames[0].text(), "\"大家好\"");
    EXPECT_EQ(frames[1].type, 6);
}

TEST_F(ChatDataTest, HelpersAndASecondLoginStartFromNothing) {
    EXPECT_EQ(ChatData::getCampColor(1), "#5CB3F2");
    EXPECT_EQ(ChatData::getCampColor(2), "#F02195");
    EXPECT_EQ(ChatData::getCampColor(0), "");
    EXPECT_EQ(ChatData::OUTPUT_CHANNE[3][1], "#F97D22");
    EXPECT_EQ(ChatData::OUTPUT_CHANNE[7][0], LanguageConfig::getMsg(20));
    auto next = ChatData::getNewChatVo("rest", 3);
    EXPECT_TRUE(next->isTwoLine);
    // The two-line mark belongs to the one entry and is not carried over to a clone.
    EXPECT_FALSE(ChatData::clone(*next)->isTwoLine);

    chat(3, line(3, 41, "甲", "world"));
    chat(7, line(7, 41, "甲", "hi"));
    summary(41, "甲");
    ChatData::aloneSelectUid = 41;
    // The lists are static and outlive a login, so init has to empty them or the next role would
    // see the former one's conversations.
    ChatData::init();
    EXPECT_TRUE(ChatData::basicData[3].empty());
    EXPECT_TRUE(ChatData::basicData[6].empty());
    EXPECT_TRUE(ChatData::marqueeBasicData.empty());
    EXPECT_TRUE(ChatData::aloneRoleVector.empty());
    EXPECT_TRUE(ChatData::basicAloneData.empty());
    EXPECT_EQ(ChatData::aloneSelectUid, 0);
}

}  // namespace
