/*
 * Checks the guild's two kinds of offering, prayer and incense: the offers on sale, the log of
 * each kind and the requests to make one. Server pushes go in through LeaguePack, guild events
 * through the event hub, and the results are read from the static PrayData. Offers and logs live
 * separately, so clearing the logs leaves the offers in place. The player's uid is set before the
 * model starts, since departures are compared with it.
 */
#include "game/data/league/PrayData.h"

#include <string>
#include <vector>

#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/LeaguePack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    LeaguePack::recvData(type, bytes);
}

// Times run upwards from 1000, so an entry's time tells its place in the list: the first is 1000,
// the eleventh 1010.
rt::Value entries(int uid, int n, int rmb = 10) {
    rt::Value list = rt::Value::array();
    for (int i = 0; i < n; ++i) list.push(rt::Value::array({uid, rmb, 1000 + i}));
    return list;
}

// Reads prices in stored order without sorting, so the tests see the order the model keeps.
std::vector<int> golds(int kind) {
    std::vector<int> out;
    for (const auto& vo : PrayData::offersOf(kind)) out.push_back(vo->gold);
    return out;
}

class PrayDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        PlayerData::setUid(ME);
        PrayData::init();
    }
    void TearDown() override {
        PrayData::init();
        PackLinkTest::TearDown();
    }
    static constexpr int ME = 5001;
};

// The first list reports to the login barrier, and the short entry {1} is logged and skipped while
// its neighbours are kept.
TEST_F(PrayDataTest, OffersAreSplitByKindCheapestFirstAndReleaseTheBarrierOnce) {
    EXPECT_TRUE(PrayData::offersOf(1).empty());
    push(LeaguePack::PRAY_GET_DATA,
         rt::Value::array({rt::Value::array({1, 3, 200, 600}), rt::Value::array({2, 1, 10, 100}),
                           rt::Value::array({1, 1, 10, 20}), rt::Value::array({3, 9, 5, 5}),
                           rt::Value::array({1}), rt::Value::array({1, 2, 50, 120})}));
    // The price is the third field; the offers came as 200, 10, 50 and are stored by rising price.
    EXPECT_EQ(golds(1), (std::vector<int>{10, 50, 200}));
    // Any kind but 1 counts as incense.
    EXPECT_EQ(golds(2), (std::vector<int>{5, 10}));
    // Folding unknown kinds into incense happens on receipt only: asking for kind 7 gives nothing,
    // though an entry of kind 3 is found under 2.
    EXPECT_TRUE(PrayData::offersOf(7).empty());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);

    // A later push replaces the offers and reports no more; one of another
    // form changes nothing.
    push(LeaguePack::PRAY_GET_DATA, rt::Value::array({rt::Value::array({2, 1, 30, 100})}));
    push(LeaguePack::PRAY_GET_DATA, rt::Value("x"));
    // The new list held incense only, so the prayer offers are gone rather than kept from before.
    EXPECT_TRUE(golds(1).empty());
    EXPECT_EQ(golds(2), (std::vector<int>{30}));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
}

TEST_F(PrayDataTest, LogsKeepTheLatestFiftyAndNewEntriesGoLast) {
    Heard pray(std::string(PrayData::PRAY_LOG_UPDATE));
    Heard incense(std::string(PrayData::SHANGXIANG_LOG_UPDATE));
    // The first list is the prayer log; the two after it, 2 + 1 entries, both go to incense.
    push(LeaguePack::LOG, rt::Value::array({entries(7, 60), entries(8, 2), entries(9, 1)}));
    ASSERT_EQ(PrayData::basicPrayData.size(), 50u);
    // Of the times 1000 to 1059 the last 50 stay, so the oldest left is 1010.
    EXPECT_EQ(PrayData::basicPrayData.front()->time, 1010);
    EXPECT_EQ(PrayData::basicShangxiangData.size(), 3u);  // every list after the first
    // The event fires per entry received, including the ten that were pushed out again.
    EXPECT_EQ(pray.values.size(), 60u);
    EXPECT_EQ(incense.values.size(), 3u);

    // In a full log a single new entry stays and the oldest gives way.
    push(LeaguePack::LOG_ONE, rt::Value::array({rt::Value::array({rt::Value::array({7, 50, 9999})})}));
    EXPECT_EQ(PrayData::basicPrayData.size(), 50u);
    EXPECT_EQ(PrayData::basicPrayData.back()->time, 9999);
    // 1010 made room for 9999, so the log now begins at 1011.
    EXPECT_EQ(PrayData::basicPrayData.front()->time, 1011);
}

TEST_F(PrayDataTest, DepartedMembersLeaveTheLogs) {
    push(LeaguePack::LOG, rt::Value::array({entries(7, 3), entries(7, 1)}));
    push(LeaguePack::LOG, rt::Value::array({entries(8, 1)}));
    Heard pray(std::string(PrayData::PRAY_LOG_UPDATE));
    Heard incense(std::string(PrayData::SHANGXIANG_LOG_UPDATE));
    // The event carries the departed member's uid. All of uid 7's entries go from both logs, with
    // one redraw for each log however many were removed.
    EventManager::dispatchEvent(LeagueData::PRAY_EXIT_UPDATE_LOG, 7);
    ASSERT_EQ(PrayData::basicPrayData.size(), 1u);
    EXPECT_EQ(PrayData::basicPrayData[0]->userId, 8);
    // The emptied log redraws too.
    EXPECT_TRUE(PrayData::basicShangxiangData.empty());
    EXPECT_EQ(pray.values.size(), 1u);
    EXPECT_EQ(incense.values.size(), 1u);

    // The player's own departure, or losing the guild, empties both without a redraw.
    push(LeaguePack::PRAY_GET_DATA, rt::Value::array({rt::Value::array({1, 1, 10, 20})}));
    EventManager::dispatchEvent(LeagueData::PRAY_EXIT_UPDATE_LOG, ME);
    EXPECT_TRUE(PrayData::basicPrayData.empty());
    // Still 1, the count from uid 7's departure.
    EXPECT_EQ(pray.values.size(), 1u);
    push(LeaguePack::LOG, rt::Value::array({entries(8, 1)}));
    EventManager::dispatchEvent(LeagueData::LEAGUE_DISAPPEAR, true);
    EXPECT_TRUE(PrayData::basicPrayData.empty());
    // Offers are the same for everyone and do not hang on membership, so they outlive the cleared
    // logs.
    EXPECT_EQ(golds(1), (std::vector<int>{10}));
}

TEST_F(PrayDataTest, OfferingsGoByKindAndTheirRepliesPassOn) {
    Heard made(std::string(PrayData::PRAY_MAKE));
    Heard burnt(std::string(PrayData::SHANGXIANG_MAKE));
    // The kind picks the message type, so the payload holds the second argument alone.
    LeaguePack::seedPray(1, 3);
    LeaguePack::seedPray(3, 3);  // no such kind: nothing goes
    LeaguePack::seedPray(2, 1);
    const auto& frames = sent(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].type, LeaguePack::PRAY_MAKE);
    EXPECT_EQ(frames[0].text(), "[3]");
    EXPECT_EQ(frames[1].type, LeaguePack::SHANGXIANG_MAKE);
    push(LeaguePack::PRAY_MAKE, rt::Value::array({12}));
    // A reply of 0 is handed on like 12: the result is left to the listener.
    push(LeaguePack::SHANGXIANG_MAKE, rt::Value::array({0}));
    ASSERT_EQ(made.values.size(), 1u);
    EXPECT_EQ(made.values[0][0].toInt(), 12);
    EXPECT_EQ(burnt.values.size(), 1u);
}

// Grades count from 0 to 2. An unknown kind or a grade outside that range gives icon 0 or an empty
// name instead of reading past the table.
TEST(PrayLogVOTest, GradeNamesAndIconsByKind) {
    EXPECT_EQ(PrayLogVO::getTypeByTypeIcon(1, 0), 692004);
    EXPECT_EQ(PrayLogVO::getTypeByTypeIcon(2, 2), 692003);
    EXPECT_EQ(PrayLogVO::getTypeByTypeIcon(3, 0), 0);
    EXPECT_EQ(PrayLogVO::getTypeByTypeIcon(1, 3), 0);
    EXPECT_EQ(PrayLogVO::getTypeByTypeName(0, 1), "");
    EXPECT_EQ(PrayLogVO::getTypeByTypeName(2, -1), "");
}

}  // namespace
