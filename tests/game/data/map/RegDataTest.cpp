/*
 * Exercises the cache of world regions from both ends: what it asks the server for as the player
 * moves, and what replies, pushes and teleport answers do to it. A move or a world map call queues
 * a request, the test plays the server's part with push, and the loop is turned until the hub has
 * heard the resulting event. Because delivery needs the loop, a check made straight after a push
 * would still see the old state. The record reader is also tested on its own, without the server.
 */
#include "game/data/map/RegData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/map/WorldFixture.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/RegPack.h"
#include "runtime/codec/Json.h"

namespace {

using namespace worldtest;
using packtest::Heard;

// The region model against the scripted server: requests as the server
// receives them, replies and pushes as it sends them, on virtual time.
class RegDataTest : public packtest::PackLinkTest {
protected:
    // The feature models are set up before startWorldModels puts the world models on the hub, so
    // that they hear what a test pushes. One layout serves as three table entries; the reading
    // test expects the home region to use entry 0 and a region of sect 1 to use entry 1.
    void SetUp() override {
        PackLinkTest::SetUp();
        DataManager::init(FeatureModels::models());
        startWorldModels();
        install("1", regionMap());
        install("5", regionMap());
        install("0", regionMap());
    }
    // Region requests the server has had, as JSON.
    std::vector<rt::Value> requests() {
        // Filtering on both id and type keeps the DEBUG frame of flush and the teleport frames out
        // of the count.
        std::vector<rt::Value> out;
        for (const auto& frame : log().frames) {
            if (frame.id != PackConfig::REG || frame.type != RegPack::GET_REG) continue;
            out.push_back(rt::Json::parse(frame.payload).value());
        }
        return out;
    }
    void push(int type, const rt::Value& json) {
        std::string text = rt::Json::stringify(json);
        server.push({PackConfig::REG, static_cast<uint16_t>(type), packtest::text(text), false, 0});
    }
    // Turns the loop until the hub has heard n dispatches of the event.
    void until(const Heard& heard, size_t n) {
        // The count runs from the creation of the Heard, so a second wait on the same one passes
        // 2, not 1. A failed ASSERT here leaves only this helper, and the test body goes on.
        ASSERT_TRUE(loop.runUntil([&] { return heard.values.size() >= n; }));
    }
    // Sends a request the server answers nothing to, and waits for it: every
    // frame sent before it has then been received.
    void flush() {
        const size_t n = log().frames.size();
        ServerManager::send(PackConfig::DEBUG, 999);
        ASSERT_TRUE(loop.runUntil([&] { return log().frames.size() > n; }));
    }
    static rt::Value list(std::initializer_list<rt::Value> records) { return rt::Value::array(records); }
};

TEST_F(RegDataTest, EnteringARegionAsksForTheMissingPartOfItsBlock) {
    // Fills the 3 x 3 block around region (2, 3), columns 1 to 3 and rows 2 to 4, so that entering
    // it finds nothing missing and OK_EVENT comes without a turn of the loop.
    for (int i = 1; i <= 3; ++i)
        for (int j = 2; j <= 4; ++j) RegData::setReg(RegVO::serverDataToVO(region(7, i, j)));
    Heard ok(std::string(RegData::OK_EVENT));
    MapData::update(2 * 3072 + 10, 3 * 2048 + 10);  // enters region (2, 3)
    EXPECT_EQ(ok.values.size(), 1u);
    EXPECT_TRUE(RegData::isOk);

    // One step right into (3, 3): column 4 is missing.
    MapData::update(3 * 3072 + 10, 3 * 2048 + 10);
    flush();
    // A single request also proves that entering (2, 3) sent none. The block is now columns 2 to
    // 4, of which 2 and 3 are cached.
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(rt::Json::stringify(requests()[0]), "[[4,2],[4,3],[4,4]]");
    EXPECT_FALSE(RegData::isOk);
}

TEST_F(RegDataTest, TheOwnHomeRegionIsTakenWithoutAsking) {
    // Region (1, 1) is a corner of the block around (0, 0), so it would be asked for if the player
    // did not own it.
    MyRegData::regVO = RegVO::serverDataToVO(region(42, 1, 1));
    MapData::update(10, 10);  // the world scene is entered at region (0, 0)
    flush();
    ASSERT_EQ(requests().size(), 1u);
    const rt::Value asked = requests()[0];
    // Nine regions in the block less the own one leave 8. The cache holds the very object of
    // MyRegData, so both see the same updates.
    EXPECT_EQ(asked.size(), 8u);
    EXPECT_EQ(RegData::getReg(1, 1), MyRegData::regVO);
    EXPECT_EQ(rt::Json::stringify(asked).find("[1,1]"), std::string::npos);
}

TEST_F(RegDataTest, TheWorldMapAsksForSixBySix) {
    RegData::worldMap(0, 0);
    flush();
    ASSERT_EQ(requests().size(), 1u);
    const rt::Value asked = requests()[0];
    ASSERT_EQ(asked.size(), 36u);
    // The square is not symmetric about its centre: it reaches three regions back and two forward,
    // from -3 to 2 on each axis.
    EXPECT_EQ(rt::Json::stringify(asked[0]), "[-3,-3]");
    EXPECT_EQ(rt::Json::stringify(asked[35]), "[2,2]");
}

TEST_F(RegDataTest, AReplyFillsTheCacheAndReportsToTheBarrierOnce) {
    Heard ok(std::string(RegData::OK_EVENT));
    RegData::worldMap(0, 0);
    const int before = DataManager::currentInitDataNum();
    // Three usable records answer a request for 36 regions, and that is enough to set isOk. The
    // string among them is skipped: it neither holds back the others nor leaves a line in the log,
    // as the last check shows.
    push(RegPack::GET_REG,
         list({region(0, 0, 0), region(0, 4, -1), region(77, 1, 0, 3), rt::Value("broken")}));
    until(ok, 1);
    EXPECT_TRUE(RegData::isOk);
    EXPECT_TRUE(RegData::isInit);
    EXPECT_EQ(DataManager::currentInitDataNum(), before + 1);

    auto home = RegData::getReg(0, 0);
    ASSERT_TRUE(home);
    // Uid 0 means ownerless elsewhere, but the region at (0, 0) is the home region whatever its
    // uid, with its own name and sect 0.
    EXPECT_EQ(home->baseRoleVO->name, LanguageConfig::getMsg(271));
    EXPECT_EQ(home->baseRoleVO->gangId, 0);
    EXPECT_FALSE(RegVO::chechNoRole(home));
    auto empty = RegData::getReg(4, -1);
    ASSERT_TRUE(empty);
    // For an ownerless region the name and sect of the sent summary are overridden: region() sent
    // "Owner" and sect 1, and the record holds sect 5.
    EXPECT_EQ(empty->baseRoleVO->name, "无人区");
    EXPECT_EQ(empty->baseRoleVO->gangId, 5);
    EXPECT_TRUE(RegVO::chechNoRole(empty));
    MapData::update(4 * 3072 + 100, -100);
    EXPECT_FALSE(MapData::isWalk(4 * 3072 + 100, -100));
    auto owned = RegData::getReg(1, 0);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->baseRoleVO->gangId, 3);
    // The mine part that region() sends is [11, 12, true, 13]; its first and last entries are read
    // here.
    EXPECT_EQ(owned->mineHostUid, 11);
    EXPECT_EQ(owned->lastAttTime, 13);

    // An empty reply still dispatches OK_EVENT, but the report to the loading barrier was spent on
    // the first one.
    push(RegPack::GET_REG, list({}));
    until(ok, 2);
    EXPECT_EQ(DataManager::currentInitDataNum(), before + 1);
    EXPECT_TRUE(logged.empty());
}

TEST_F(RegDataTest, ReadingRulesOfTheHomeOwnedAndOwnerlessRegions) {
    // Both switches are set before any record is read, since reading takes the levels of buildings
    // 14 and 15 from them: a completed task gives 15 level 0, and the shown merchant gives 14
    // level 1.
    TaskData::completeTableIdKey[TaskData::TASkID] = true;
    System::isShowBussinessMan = true;
    auto home = RegVO::serverDataToVO(region(5, 0, 0, 2, rt::Value::array({rt::Value::array({1, 30})})));
    ASSERT_TRUE(home);
    EXPECT_EQ(home->getBuildingLv(15), 0);
    EXPECT_EQ(home->getBuildingLv(14), 1);
    EXPECT_EQ(home->getBuildingLv(1), 0);  // the home region's levels are not read
    EXPECT_EQ(home->map, MapTable::getEntry(0));

    // Levels come as pairs of building and level, so [2, 25] puts building 2 at 25. Away from home
    // they are read.
    auto owned = RegVO::serverDataToVO(region(5, 2, 2, 1, rt::Value::array({rt::Value::array({2, 25})})));
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->getBuildingLv(2), 25);
    EXPECT_EQ(owned->getBuildingLv(14), 1);
    EXPECT_EQ(owned->map, MapTable::getEntry(1));

    // A record is checked whole: a bad mine or summary changes nothing.
    rt::Value badMine = region(5, 2, 2, 1);
    badMine.set(4, "none");
    rt::Value badSummary = region(5, 2, 2, 1);
    badSummary.set(5, rt::Value::array({1}));
    rt::Value badLevels = region(5, 2, 2, 1, rt::Value::array({rt::Value::array({"x", 1})}));
    // The second argument is a record to rewrite in place, and an empty result means the data was
    // refused. Besides the three spoiled parts, the list tries a fractional uid in a record that
    // is too short, and a null.
    for (const rt::Value& bad :
         {badMine, badSummary, badLevels, rt::Value::array({1.5, 0, 0}), rt::Value()}) {
        EXPECT_FALSE(RegVO::serverDataToVO(bad, owned));
    }
    EXPECT_EQ(owned->getBuildingLv(2), 25);
    EXPECT_EQ(owned->mineHostUid, 11);
}

TEST_F(RegDataTest, PushesRewriteTheCurrentRecordOnly) {
    Heard ok(std::string(RegData::OK_EVENT));
    RegData::worldMap(0, 0);
    push(RegPack::GET_REG, list({region(0, 2, -1)}));
    until(ok, 1);
    // Holding the pointer keeps the first record alive after it is replaced, so its silence can be
    // checked below.
    auto first = RegData::getReg(2, -1);
    // A second reply replaces the record; the old one no longer listens.
    push(RegPack::GET_REG, list({region(0, 2, -1)}));
    until(ok, 2);
    auto second = RegData::getReg(2, -1);
    ASSERT_NE(first, second);

    int firstUpdates = 0, secondUpdates = 0;
    first->addEventListener(RegVO::UPDATE, rt::listener([&](const rt::Value&) { ++firstUpdates; }));
    second->addEventListener(RegVO::UPDATE, rt::listener([&](const rt::Value& v) {
                                 EXPECT_EQ(v.native<RegVO>(), second);
                                 ++secondUpdates;
                             }));
    // The event name ends in the region's coordinates, so updates of other regions would not count
    // here.
    Heard pushed("pack_reg_recv_reg_from_xy2,-1");
    push(RegPack::REG_UPDATE, region(88, 2, -1, 4));  // the ownerless region gets an owner
    until(pushed, 1);
    EXPECT_EQ(firstUpdates, 0);
    EXPECT_EQ(secondUpdates, 1);
    // The flag tells how the region stood before the push: the sect is 4 at once, yet isNoRole
    // clears only when the next push finds an owner already there.
    EXPECT_TRUE(second->isNoRole);
    EXPECT_EQ(second->baseRoleVO->gangId, 4);

    push(RegPack::REG_UPDATE, region(88, 2, -1, 4));
    until(pushed, 2);
    EXPECT_FALSE(second->isNoRole);
    EXPECT_EQ(secondUpdates, 2);
}

TEST_F(RegDataTest, ATeleportAnswersOnceTheRegionsAreIn) {
    MapData::update(10, 10);
    // The regions around (0, 0) have been asked for and not answered, so the teleport has
    // something left to wait for.
    ASSERT_FALSE(RegData::isOk);
    MapData::changeState(MapData::GANG);
    std::vector<int> codes;
    RegData::transport(0, [&](int code) { codes.push_back(code); });
    // The scene goes back to the world state as soon as the teleport is asked for, before the
    // server has answered.
    EXPECT_EQ(MapData::state, MapData::WORLD);

    Heard tp("pack_reg_recv4");
    server.push({PackConfig::REG, RegPack::TP, packtest::text("[0,5]"), false, 0});
    until(tp, 1);
    EXPECT_TRUE(codes.empty());
    Heard ok(std::string(RegData::OK_EVENT));
    push(RegPack::GET_REG, list({region(0, 0, 0)}));
    until(ok, 1);
    // The callback gets the first entry of the answer [0,5], held back until the region reply
    // came.
    EXPECT_EQ(codes, std::vector<int>{0});
    const auto& frames = sent(2);
    EXPECT_EQ(frames.back().type, RegPack::TP);
    EXPECT_EQ(std::string(frames.back().payload.begin(), frames.back().payload.end()), "0");
}

TEST_F(RegDataTest, ATeleportThatHearsNothingEndsAfterItsTimeOut) {
    std::vector<int> codes;
    RegData::transport(7, [&](int code) { codes.push_back(code); });
    // Virtual time stops one unit short of the limit and then steps onto it, which pins the
    // time-out to the exact unit.
    loop.advance(RegData::TRANSPORT_TIME_OUT - 1);
    EXPECT_TRUE(codes.empty());
    loop.advance(1);
    EXPECT_EQ(codes, std::vector<int>{RegData::NO_ANSWER});
    // A late answer finds nobody waiting.
    server.push({PackConfig::REG, RegPack::TP, packtest::text("[0]"), false, 0});
    Heard tp("pack_reg_recv4");
    until(tp, 1);
    EXPECT_EQ(codes.size(), 1u);

    // The answer came but the regions did not: its code, at the time-out.
    MapData::update(10, 10);
    // The move just before leaves region requests open, so the answer [0] cannot finish the
    // teleport. Its code 0 is kept and handed over at the time-out in place of NO_ANSWER.
    RegData::transport(0, [&](int code) { codes.push_back(code); });
    server.push({PackConfig::REG, RegPack::TP, packtest::text("[0]"), false, 0});
    until(tp, 2);
    loop.advance(RegData::TRANSPORT_TIME_OUT);
    EXPECT_EQ(codes, (std::vector<int>{RegData::NO_ANSWER, 0}));
}

TEST_F(RegDataTest, TheHomeRegionsMerchantAndMasterFollowTheirSwitches) {
    RegData::showOrHideBusinessMan(true);  // nothing to change yet
    RegData::setReg(RegVO::serverDataToVO(region(0, 0, 0)));
    auto home = RegData::getReg(0, 0);
    // The call made before the region existed is not remembered: building 14 starts at 0, and the
    // switch has to be thrown again to raise it.
    EXPECT_EQ(home->getBuildingLv(14), 0);
    EXPECT_EQ(home->getBuildingLv(15), 1);
    RegData::showOrHideBusinessMan(true);
    EXPECT_EQ(home->getBuildingLv(14), 1);
    EventManager::dispatchEvent(TaskData::UPDATE_MASTER, false);
    EXPECT_EQ(home->getBuildingLv(15), 0);
    EventManager::dispatchEvent(TaskData::UPDATE_MASTER, true);
    EXPECT_EQ(home->getBuildingLv(15), 1);
}

}  // namespace
