/*
 * Feeds FunOpenData raw payloads through FunOpenPack and records which ids come out on its two
 * events, one for openings made by the client and one for ids reported by the server. The first
 * good whole list completes the login barrier, while later id pushes only add to the open set.
 * TaskEventData::isOpen must be set before init, which decides there whether to wait for the
 * server or to open a fixed set.
 */
#include "game/data/player/funOpenData/FunOpenData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/task/TaskEventData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/FunOpenPack.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "support/world/ModelWorld.h"

namespace {

void recv(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    FunOpenPack::recvData(type, bytes);
}

class FunOpenDataTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::setLogSink([this](std::string_view, std::string_view message) { logged.emplace_back(message); });
        TaskEventData::isOpen = true;
        listen(FunOpenData::OPEN, opened);
        listen(FunOpenData::HIDE_OPEN, hideOpened);
        FunOpenData::init();
    }
    // The listener keeps a reference to the vector, so the fixture's members must exist for as
    // long as events can fire.
    static void listen(std::string_view event, std::vector<int>& into) {
        EventManager::addEventListener(
            event, rt::listener([&into](const rt::Value& v) { into.push_back(v.toInt()); }));
    }
    std::vector<int> opened, hideOpened;
    std::vector<std::string> logged;
};

TEST_F(FunOpenDataTest, TheFirstWholeListJoinsTheSetReportsAndAnnouncesTheTaskButton) {
    EXPECT_EQ(DataManager::initDataNum(), 1);
    recv(FunOpenPack::UPDATE, "[10600]");  // before the whole list: kept
    recv(FunOpenPack::UPDATE_ALL, "[10100,10200]");
    EXPECT_TRUE(FunOpenData::isOpen(10600));
    EXPECT_TRUE(FunOpenData::isOpen(10200));
    EXPECT_TRUE(FunOpenData::isInit);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // 10600 is reported by the push of new ids. Of the whole list only 10100 is announced; 10200
    // joins the set silently.
    EXPECT_EQ(hideOpened, (std::vector<int>{10600, 10100}));

    // Only the first whole list of a login counts.
    recv(FunOpenPack::UPDATE_ALL, "[30000]");
    EXPECT_FALSE(FunOpenData::isOpen(30000));
    EXPECT_EQ(hideOpened.size(), 2u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
}

TEST_F(FunOpenDataTest, AnEmptyWholeListStillCompletesTheBarrierEntry) {
    recv(FunOpenPack::UPDATE_ALL, "[]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // 10100 is announced once the whole list has been handled, even though it is not in the list
    // and the set stays empty.
    EXPECT_EQ(hideOpened, (std::vector<int>{10100}));
    EXPECT_TRUE(FunOpenData::data.empty());
}

TEST_F(FunOpenDataTest, RepeatedOpeningsAreAnnouncedAgain) {
    recv(FunOpenPack::UPDATE, "[40103,40103]");
    // Ids are not filtered against the set before they are announced, so a duplicate within one
    // push is reported twice.
    EXPECT_EQ(hideOpened, (std::vector<int>{40103, 40103}));
    FunOpenData::open(FunOpenConfig::SOCIAL);
    FunOpenData::open(FunOpenConfig::SOCIAL);
    // Opening from the client fires OPEN and not HIDE_OPEN, and it also adds the id to the set.
    EXPECT_EQ(opened, (std::vector<int>{10200, 10200}));
    EXPECT_TRUE(FunOpenData::isOpen(10200));
}

TEST_F(FunOpenDataTest, MalformedListsAreDroppedWhole) {
    // One bad element rejects the whole list, so 10100 must not slip in ahead of "x" or 1.5. 1e12
    // is a whole number but does not fit a 32-bit int.
    const char* bad[] = {"{}", "10100", "[10100,\"x\"]", "[10100,1.5]", "[1e12]", "[null]", "not json"};
    for (const char* payload : bad) {
        recv(FunOpenPack::UPDATE_ALL, payload);
        recv(FunOpenPack::UPDATE, payload);
    }
    EXPECT_TRUE(FunOpenData::data.empty());
    EXPECT_TRUE(hideOpened.empty());
    EXPECT_FALSE(FunOpenData::isInit);
    // Each of the 7 payloads is sent as a whole list and as new ids, and each attempt logs one
    // line: 14 in all.
    EXPECT_EQ(logged.size(), 2 * std::size(bad));
    // The whole-list listener is still waiting for a good one.
    recv(FunOpenPack::UPDATE_ALL, "[10100]");
    EXPECT_TRUE(FunOpenData::isInit);
}

TEST_F(FunOpenDataTest, ANewLoginStartsEmptyAndTakesTheNextRolesList) {
    recv(FunOpenPack::UPDATE_ALL, "[10100,10600]");
    // Starts the barrier again from zero before init registers this model anew, so the count of 1
    // below belongs to the second login alone.
    DataManager::reset();
    FunOpenData::init();
    EXPECT_TRUE(FunOpenData::data.empty());
    recv(FunOpenPack::UPDATE_ALL, "[10300]");
    EXPECT_EQ(FunOpenData::data.size(), 1u);
    EXPECT_TRUE(FunOpenData::isOpen(10300));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // The new-ids listener was not doubled by the second init.
    hideOpened.clear();
    recv(FunOpenPack::UPDATE, "[10500]");
    EXPECT_EQ(hideOpened, (std::vector<int>{10500}));
}

TEST_F(FunOpenDataTest, WithGuidesOffTheFixedSetIsOpenAndNothingIsAwaited) {
    // SetUp has already run init with guides on and registered a barrier entry. Clearing it first
    // lets the count of 0 show that this init adds none.
    DataManager::reset();
    TaskEventData::isOpen = false;
    FunOpenData::init();
    EXPECT_EQ(DataManager::initDataNum(), 0);
    EXPECT_EQ(FunOpenData::data.size(), 60u);
    for (int closed : {10900, 10901, 20302, 30701, 40101, 40102, 40103, 40104, 40105, 40121, 2030201}) {
        EXPECT_FALSE(FunOpenData::isOpen(closed)) << closed;
    }
    EXPECT_TRUE(FunOpenData::isOpen(FunOpenConfig::REALM));
    recv(FunOpenPack::UPDATE_ALL, "[10900]");
    recv(FunOpenPack::UPDATE, "[10900]");
    // 10900 is outside the fixed set, and neither kind of push can add it, because in this mode
    // the server's lists are not applied.
    EXPECT_FALSE(FunOpenData::isOpen(10900));
}

}  // namespace
