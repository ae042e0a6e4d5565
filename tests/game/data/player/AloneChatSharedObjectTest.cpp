#include "game/data/player/AloneChatSharedObject.h"

#include "game/data/player/ChatFixture.h"

namespace {

using chattest::chat;
using chattest::line;
using chattest::ME;
using chattest::summary;

class AloneChatSharedObjectTest : public chattest::ChatTest {
protected:
    // The next run of the client, for the same role: the store is opened
    // afresh from its file, and read once the player's record and VIP level
    // are in.
    void nextLogin() {
        DataManager::reset();
        ChatData::init();
        playerAndVipArrive();
    }
    int reports() const { return DataManager::currentInitDataNum(); }
};

TEST_F(AloneChatSharedObjectTest, AMissingRecordIsWrittenEmptyAndReportsAtOnce) {
    EventManager::dispatchEvent(VipData::UPDATE, true);
    EventManager::dispatchEvent(VipData::UPDATE, true);
    EXPECT_EQ(reports(), 0);
    EventManager::dispatchEvent(PlayerData::UPDATE, true);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(rt::Json::stringify(stored()), "{}");
}

TEST_F(AloneChatSharedObjectTest, LinesComeBackWithTheNamesAndFlagsOfTheDayTheyAreRead) {
    playerAndVipArrive();
    chat(7, line(7, 41, "甲旧名", "hello"));
    summary(41, "甲旧名");
    ChatData::sendAloneInfo("reply", 41);
    chat(7, line(7, ME, "我", "reply"));
    ChatData::setLook(41, 1);
    // An own line to someone new leaves that partner unread in the store.
    ChatData::sendAloneInfo("first", 42);
    chat(7, line(7, ME, "我", "first"));
    EXPECT_EQ(rt::Json::stringify(stored()),
              "{\"41\":[1,[41,\"hello\"],[7,\"reply\"]],\"42\":[0,[7,\"first\"]]}");

    PlayerData::setName("我新名");
    VipData::lv = 5;
    nextLogin();
    ASSERT_EQ(ChatData::aloneRoleVector.size(), 2u);
    EXPECT_EQ(reports(), 0);
    summary(41, "甲新名", 4, 2);
    summary(42, "乙");
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(texts(ChatData::basicAloneData[41]),
              (std::vector<std::string>{"甲新名:hello", "我新名:reply"}));
    const auto& partnerLine = *ChatData::basicAloneData[41][0];
    EXPECT_EQ(partnerLine.vipLv, 4);
    EXPECT_EQ(partnerLine.camp, 2);
    EXPECT_EQ(ChatData::basicAloneData[41][1]->vipLv, 5);
    EXPECT_EQ(ChatData::checkAloneChat(), 42);
    // The rebuilt lines wait for the next drawing; they are not in the all-view list.
    EXPECT_TRUE(ChatData::basicData[6].empty());
}

TEST_F(AloneChatSharedObjectTest, APartnerWhoseSummaryNeverComesIsDroppedAfterTheTimeOut) {
    DataManager::writeSharedObj("alone_chat", rt::Json::parse(R"({"41":[0,[41,"a"]],"0":[0,[7,"lost"]],)"
                                                              R"("x":[1],"43":"bad"})")
                                                  .value());
    playerAndVipArrive();
    ASSERT_EQ(ChatData::aloneRoleVector.size(), 2u);
    summary(41, "甲");
    EXPECT_EQ(reports(), 0);
    loop.advance(AloneChatSharedObject::READ_TIME_OUT - 1);
    EXPECT_EQ(reports(), 0);
    loop.advance(1);
    EXPECT_EQ(reports(), 1);
    ASSERT_EQ(ChatData::aloneRoleVector.size(), 1u);
    EXPECT_EQ(ChatData::aloneRoleVector[0]->uid, 41);
    EXPECT_TRUE(stored().has("0"));
    // A summary after the time-out changes nothing and reports nothing more.
    summary(0, "无");
    EXPECT_EQ(ChatData::aloneRoleVector.size(), 1u);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(logged.size(), 3u);  // the two malformed entries and the time-out
}

TEST_F(AloneChatSharedObjectTest, APartnerAlreadyListedBeforeTheReadIsNotLoadedTwice) {
    DataManager::writeSharedObj("alone_chat", rt::Json::parse(R"({"41":[1,[41,"old"]]})").value());
    chat(7, line(7, 41, "甲", "new"));
    summary(41, "甲");
    ASSERT_EQ(ChatData::aloneRoleVector.size(), 1u);
    playerAndVipArrive();
    summary(41, "甲");
    EXPECT_EQ(ChatData::aloneRoleVector.size(), 1u);
    EXPECT_EQ(texts(ChatData::basicAloneData[41]), (std::vector<std::string>{"甲:old", "甲:new"}));
    EXPECT_EQ(ChatData::checkAloneChat(), 41);  // the new line is unread
    EXPECT_EQ(reports(), 1);
}

TEST_F(AloneChatSharedObjectTest, RemovingAndMarkingChangeOnlyWhatDiffers) {
    playerAndVipArrive();
    AloneChatSharedObject::writeDataToLocal(41, 41, "a");
    AloneChatSharedObject::writeDataToLocal(42, 42, "b");
    AloneChatSharedObject::writeChangeState(41, 1);
    AloneChatSharedObject::writeChangeState(99, 1);
    AloneChatSharedObject::writeRemoveDataToLoacl(42);
    AloneChatSharedObject::writeRemoveDataToLoacl(43);
    EXPECT_EQ(rt::Json::stringify(stored()), "{\"41\":[1,[41,\"a\"]]}");
}

}  // namespace
