/*
 * Tests the mailbox model from login list to sending, taking and deleting letters. Some payloads
 * travel as frames from the test server and need the event loop, others go straight into
 * MailPack::recvData and take effect at once. One set of letters is seen through a full list, a
 * system list, a player list and an id map, and changes must reach them together. Requests are
 * checked as sent frames before their replies are pushed.
 */
#include "game/data/player/MailData.h"

#include <string>
#include <vector>

#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/MailPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

// Wire times are in seconds; the model holds milliseconds.
constexpr double HOUR = 3600;

// A letter in wire form.
rt::Value letter(int id, int uid, double time, bool read, rt::Value prizes = rt::Value::array()) {
    // Sender uid 0 marks a system letter and goes with an empty sender name. Any other uid puts
    // the letter in the player list.
    return rt::Value::array({id, uid, uid ? "甲" : "", time, "title", "body", prizes, read});
}

// The message id is ignored, since the call skips the routing by id. Use serverPush where that
// routing is being tested.
void push(int /*id*/, int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    MailPack::recvData(type, bytes);
}

std::vector<int> ids(const MailData::Letters& letters) {
    std::vector<int> out;
    for (const auto& vo : letters) out.push_back(vo->id);
    return out;
}

class MailDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        // Keeps just the log lines of the data and pack tags, so a test can count rejected input
        // without other output getting in.
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data" || tag == "pack") logged.emplace_back(message);
        });
        DataManager::reset();
        MailData::init();
    }
    void TearDown() override {
        MailData::init();
        PackLinkTest::TearDown();
    }
    // A frame as the server sends it, on message id packId.
    void serverPush(int packId, int type, const rt::Value& payload) {
        devserver::Scenario::Frame frame;
        frame.id = static_cast<uint16_t>(packId);
        frame.type = static_cast<uint16_t>(type);
        const std::string json = rt::Json::stringify(payload);
        frame.payload.assign(json.begin(), json.end());
        server.push(frame);
    }
};

TEST_F(MailDataTest, TheLoginListFillsTheListsAnnouncesUnreadOnceAndReports) {
    Heard right(std::string(MailData::RECV_RIGHT));
    // Either message id carries the mail.
    serverPush(PackConfig::MAIL, 1,
               rt::Value::array(
                   {letter(1, 0, 10 * HOUR, false, rt::Value::array({rt::Value::array({3, 5, 2})})),
                    letter(2, 41, 11 * HOUR, false), letter(3, 0, 12 * HOUR, true),
                    letter(4, 42, 9 * HOUR, false), rt::Value::array({5, "x"}), letter(1, 0, 0, false)}));
    ASSERT_TRUE(loop.runUntil([] { return DataManager::currentInitDataNum() == 1; }));
    EXPECT_EQ(ids(MailData::data), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ids(MailData::systemData), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(MailData::playerData), (std::vector<int>{2, 4}));
    // The repeat of letter 1 has time 0, so this value shows that the first entry was kept.
    EXPECT_EQ(MailData::data[0]->time, 10 * HOUR * 1000);
    ASSERT_EQ(MailData::data[0]->data.size(), 1u);
    EXPECT_EQ(MailData::data[0]->data[0]->id, 5);
    EXPECT_EQ(right.values.size(), 1u);
    EXPECT_TRUE(MailData::isRecv);
    EXPECT_EQ(logged.size(), 1u);

    MailData::allSoft();
    // Unread letters come first, newest at the top: 11, 10 and 9 hours. Letter 3 is the newest of
    // all but read, so it goes last.
    EXPECT_EQ(ids(MailData::data), (std::vector<int>{2, 1, 4, 3}));
    EXPECT_TRUE(MailData::hasUnLookMail());
    EXPECT_TRUE(MailData::hasItemUnreceved());
}

TEST_F(MailDataTest, AllReadListsAnnounceNothingAndSingleLettersAddOrRefill) {
    Heard right(std::string(MailData::RECV_RIGHT));
    Heard update(std::string(MailData::UPDATA));
    serverPush(PackConfig::LETTER, 1,
               rt::Value::array({letter(1, 0, HOUR, true), letter(2, 41, 2 * HOUR, true)}));
    ASSERT_TRUE(loop.runUntil([] { return DataManager::currentInitDataNum() == 1; }));
    EXPECT_TRUE(right.values.empty());
    EXPECT_FALSE(MailData::hasUnLookMail());

    // A known letter: in place, no sort, no notice.
    push(PackConfig::LETTER, 4, letter(1, 0, 3 * HOUR, false));
    EXPECT_EQ(ids(MailData::data), (std::vector<int>{1, 2}));
    EXPECT_FALSE(MailData::data[0]->isLook);
    EXPECT_TRUE(right.values.empty());
    // A new one: sorted in, with the notice.
    push(PackConfig::LETTER, 4, letter(3, 43, 4 * HOUR, false));
    // Adding letter 3 sorts the whole list: two unread by time, then the read letter 2.
    EXPECT_EQ(ids(MailData::data), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ids(MailData::playerData), (std::vector<int>{3, 2}));
    EXPECT_EQ(right.values.size(), 1u);
    push(PackConfig::LETTER, 4, rt::Value::array({9}));
    EXPECT_EQ(update.values.size(), 2u);
}

TEST_F(MailDataTest, DeletingChangesTheMirrorBeforeTheReplyTakingWithIt) {
    push(PackConfig::LETTER, 1,
         rt::Value::array({letter(1, 0, HOUR, true, rt::Value::array({rt::Value::array({1, 3, 100})})),
                           letter(2, 41, HOUR, true)}));
    Heard update(std::string(MailData::UPDATA));
    Heard readInfo(std::string(MailData::READ_RECV_INFO));
    std::vector<std::string> calls;
    MailData::getItem({MailData::data[0]}, [&](bool taken) { calls.push_back(taken ? "taken" : "refused"); });
    // The attachments stay until the server has handed them over.
    EXPECT_TRUE(MailData::hasItemUnreceved());
    // The argument is the model's own list, which this very call empties. The request must still
    // name letter 2, as the frame check below shows.
    MailData::delMail(MailData::playerData, [&] { calls.push_back("deleted"); });
    EXPECT_EQ(ids(MailData::data), (std::vector<int>{1}));
    EXPECT_TRUE(MailData::playerData.empty());
    // The id map has to lose the letter together with the lists, or a lookup would still find it.
    EXPECT_FALSE(MailData::dataPool.count(2));
    EXPECT_EQ(update.values.size(), 1u);
    MailData::setLook(1);
    std::vector<std::string> results;
    MailData::sendMail("乙", "t", "b",
                       [&](const rt::Value& r) { results.push_back(rt::Json::stringify(r)); });

    const auto& frames = sent(4);
    // Taking and deleting send arrays of ids, while marking as read sends the bare id.
    const std::pair<int, std::string> expected[] = {
        {7, "[1]"}, {6, "[2]"}, {8, "1"}, {3, "[\"乙\",\"t\",\"b\"]"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::LETTER);
        EXPECT_EQ(frames[i].type, expected[i].first);
        EXPECT_EQ(frames[i].text(), expected[i].second);
    }
    // For a take, 1 means handed over and 0 refused. The attachments go with this reply, not with
    // the request.
    push(PackConfig::LETTER, 7, rt::Value::array({1}));
    push(PackConfig::LETTER, 6, rt::Value::array({1}));
    push(PackConfig::LETTER, 3, rt::Value::array({0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"taken", "deleted"}));
    EXPECT_FALSE(MailData::hasItemUnreceved());
    EXPECT_EQ(results, (std::vector<std::string>{"[0]"}));
    // One update came with the deletion, before any reply, and one more came by the end of the
    // replies.
    EXPECT_EQ(update.values.size(), 2u);
    EXPECT_EQ(readInfo.values.size(), 2u);
}

TEST_F(MailDataTest, ARefusedTakeLeavesTheAttachmentsOnTheLetter) {
    push(PackConfig::LETTER, 1,
         rt::Value::array({letter(1, 0, HOUR, true, rt::Value::array({rt::Value::array({1, 3, 100})}))}));
    std::vector<bool> answers;
    MailData::getItem({MailData::data[0]}, [&](bool taken) { answers.push_back(taken); });
    // On a refusal the caller is still told, but the letter must keep its attachment so that it
    // can be taken later.
    push(PackConfig::LETTER, 7, rt::Value::array({0}));
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(MailData::data[0]->data.size(), 1u);
    EXPECT_TRUE(MailData::hasItemUnreceved());
}

}  // namespace
