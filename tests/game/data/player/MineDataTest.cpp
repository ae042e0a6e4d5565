/*
 * Checks the mine list, its expiry, the prize notices and the mine requests against a fixed server
 * clock. Payloads go straight into the pack's receiver, while outgoing frames are read from the
 * server's log. The model and the level table are static, so the fixture sets the time and fills
 * the table before it starts the model. Mine times are in seconds, the server clock in
 * milliseconds.
 */
#include "game/data/player/MineData.h"

#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatFixture.h"
#include "game/data/table/MineTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/MinePack.h"

namespace {

using packtest::Heard;

constexpr int NOW = 1700000000;

// Hands the bytes to the receiver directly, so the model has handled them when this returns and no
// loop has to turn.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    MinePack::recvData(type, bytes);
}

// Field 4 is the time the mine was taken, 5 its level and 6 the owner. The owner is filled up to
// 27 fields, with text at 19 and 26.
rt::Value mine(int owner, int lv, int attTime = NOW) {
    rt::Value role = rt::Value::array({owner, "主", "", 1});
    for (int i = 4; i < 27; ++i) role.push(i == 19 || i == 26 ? rt::Value("") : rt::Value(0));
    return rt::Value::array({0, chattest::ME, 0, 0, attTime, lv, role});
}

std::vector<int> owners() {
    std::vector<int> out;
    for (const auto& m : MineData::mineList) out.push_back(m->baseRole->uid);
    return out;
}

class MineDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // The double factor matters: 1700000000 * 1000 would overflow an int.
        TimeUtils::setServerTime(NOW * 1000.0);
        // Levels 10 to 19 hold a mine for 100 seconds; a row of a silly range
        // is left out.
        MineTable::onTable(rt::Json::parse("[[2,10,19,5,100,1000,2],[3,0,2000000000,5,100,1000,2]]").value());
        MineData::init();
    }
    void TearDown() override {
        MineTable::data.clear();
        ChatTest::TearDown();
    }
};

TEST_F(MineDataTest, TheTableAnswersEveryLevelOfARowsRange) {
    // Both ends of the range count: 19 - 10 + 1 = 10 entries, with none from the silly row.
    EXPECT_EQ(MineTable::data.size(), 10u);
    EXPECT_TRUE(MineTable::data.count(10));
    EXPECT_TRUE(MineTable::data.count(19));
    EXPECT_FALSE(MineTable::data.count(20));
    EXPECT_FALSE(MineTable::data.count(9));
}

TEST_F(MineDataTest, ListsAreSortedReportedAndCleaned) {
    Heard update(std::string(MineData::UPDATE));
    // The mines arrive as 9, 5, 3 and are kept in ascending order; the one-field row is dropped.
    push(4,
         rt::Value::array(
             {rt::Value::array({mine(9, 12), mine(5, 12), mine(3, 10), rt::Value::array({1})}), NOW - 50}));
    EXPECT_EQ(owners(), (std::vector<int>{3, 5, 9}));
    EXPECT_FALSE(MineData::isFull());
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    push(4, rt::Value::array(
                {rt::Value::array({mine(1, 10), mine(2, 10), mine(3, 10), mine(4, 10, NOW - 200)}), 0}));
    EXPECT_TRUE(MineData::isFull());
    // A second list does not report to the login again, so the count stays at 1.
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);

    MineData::cleanMine(77);
    EXPECT_EQ(MineData::mineList.size(), 4u);
    MineData::cleanMine(1);
    EXPECT_EQ(owners(), (std::vector<int>{2, 3, 4}));
    // Four fits one update for each of the two lists and the two cleanMine calls, including the
    // call for 77 that removed nothing. The sweep below adds none.
    EXPECT_EQ(update.values.size(), 4u);
    // Owner 4 took the mine at NOW - 200 and may hold it for 100 seconds, so it goes; the others
    // were taken at NOW and stay.
    MineData::cleanAllMine();
    EXPECT_EQ(owners(), (std::vector<int>{2, 3}));
    EXPECT_EQ(update.values.size(), 4u);

    // 0.4 s left truncates to 0: run out.
    MineVO ending;
    ending.lv = 10;
    // Level 10 lasts 100 seconds, so this mine ends exactly at NOW.
    ending.attTime = NOW - 100;
    TimeUtils::setServerTime((NOW - 0.4) * 1000.0);
    EXPECT_TRUE(MineData::checkMineOverTime(ending));
    // 1.5 s left truncates to 1, so the mine is still held.
    TimeUtils::setServerTime((NOW - 1.5) * 1000.0);
    EXPECT_FALSE(MineData::checkMineOverTime(ending));
}

TEST_F(MineDataTest, PrizesAndSystemLines) {
    Heard prize(std::string(MineData::GET_MINE_PRIZE));
    MineData::checkMinePrize();
    EXPECT_TRUE(prize.values.empty());
    push(11, rt::Value(500));
    push(11, rt::Value(300));
    MineData::checkMinePrize();
    // Two pushes and one check with a prize waiting make three notices. Once the claim is
    // answered, checkMinePrize is quiet again and the count stays at 3.
    EXPECT_EQ(prize.values.size(), 3u);
    std::vector<std::string> claims;
    MineData::getMinePrize([&](const rt::Value& r) { claims.push_back(r.toString()); });
    push(12, rt::Value::array({300}));
    MineData::checkMinePrize();
    EXPECT_EQ(prize.values.size(), 3u);
    EXPECT_EQ(claims, (std::vector<std::string>{"300"}));

    push(8, rt::Value::array({"<劫>", 12, "主"}));
    push(13, rt::Value::array({88}));
    ASSERT_EQ(ChatData::basicData[5].size(), 2u);
    const auto msg = [](int id) { return LanguageConfig::getMsg(id); };
    // The payload's first name comes last in the line, and its angle brackets are escaped before
    // the text reaches the chat.
    EXPECT_EQ(ChatData::basicData[5][0]->desc,
              msg(194) + "(12" + msg(99999) + "，主" + msg(195) + "&lt;劫&gt;" + msg(196));
    EXPECT_EQ(ChatData::basicData[5][1]->desc, msg(1281) + ": 88" + msg(274));
}

TEST_F(MineDataTest, RequestsAndTheGiveUpThatWaitsForItsOwnMine) {
    std::vector<std::string> heard;
    MineData::attMine(5, [&](const rt::Value& r) { heard.push_back("att " + rt::Json::stringify(r)); });
    MineData::setGuard(5, 41);
    MineData::delMine(6, [&](const rt::Value& r) { heard.push_back("del " + rt::Json::stringify(r)); });
    MineData::getMinePrize(nullptr);
    const std::pair<int, std::string> expected[] = {{2, "5"}, {3, "[5,41]"}, {7, "6"}, {12, ""}};
    const auto& frames = sent(4);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::MINE);
        EXPECT_EQ(frames[i].type, expected[i].first);
        EXPECT_EQ(frames[i].text(), expected[i].second);
    }
    // This reply names no mine and still ends the attack on 5: that wait goes by type. The give-up
    // of 6 lets the reply for 9 pass and ends on its own.
    push(2, rt::Value::array({0, 4}));
    push(7, rt::Value::array({9}));
    push(7, rt::Value::array({6}));
    EXPECT_EQ(heard, (std::vector<std::string>{"att [0,4]", "del [6]"}));
}

}  // namespace
