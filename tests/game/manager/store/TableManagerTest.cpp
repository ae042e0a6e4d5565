#include "game/manager/store/TableManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/event/EventManager.h"
#include "game/data/player/AttrTable.h"
#include "game/data/table/ConsumerCreditTable.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/UiHelpTable.h"
#include "game/manager/store/DataManager.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "support/world/ModelWorld.h"

namespace {

// The tables of these tests: the level table, the price table and the help
// table, started as the login's own list (GameTables::init) starts every
// table, after dropping the fetches an earlier round left waiting.
constexpr size_t STARTED = 3;
void initTables() {
    ServerTableLoader::dropPending();
    AttrTable::init();
    ConsumerCreditTable::init();
    UiHelpTable::init();
}

rt::Value freshTable(std::string_view rows) {
    return rt::Value::object(
        {{"effect", false},
         {"version", rt::Value(std::make_shared<rt::ByteArray>(std::vector<uint8_t>(16, 7)))},
         {"byte", rt::Value(std::make_shared<rt::ByteArray>(rows))}});
}

// No link: table requests go nowhere, and a test answers a table by
// dispatching its codec's reply event itself.
class TableManagerTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::Folders::setStorage(dir.path());
        EventManager::addEventListener(TableManager::TABLE_COMPLETE, rt::listener([this](const rt::Value& v) {
                                           EXPECT_TRUE(v.strictEquals(true));
                                           ++completions;
                                       }));
    }
    // The store as a later run finds it: seeded, so it is ready at once.
    static void storeReady() {
        DataManager::writeSharedObj(DataManager::INIT_KEY, true, true);
        DataManager::reset();
        DataManager::loadLocalData();
        ASSERT_TRUE(DataManager::isLoadLocalOver());
    }
    std::function<void()> progress() {
        return [this] { ++progressCalls; };
    }

    rt::FileTempFolder dir;
    int completions = 0;
    int progressCalls = 0;
};

TEST_F(TableManagerTest, TablesAreCompleteAtTheSeventySecondReportOnly) {
    storeReady();
    TableManager::init(progress(), &initTables);
    for (int i = 1; i <= 74; ++i) {
        TableManager::completeNumAdd("t");
        EXPECT_EQ(TableManager::isComplete(), i >= TableManager::MAX_NUM) << i;
        EXPECT_EQ(completions, i >= TableManager::MAX_NUM ? 1 : 0) << i;
    }
    EXPECT_EQ(progressCalls, 74);
    EXPECT_EQ(TableManager::completeNum(), 74);
    // The price table never reports; its fetch ends all the same. The level
    // and help tables report once more each.
    EventManager::dispatchEvent("pack_consumer_credit_recv1", freshTable("[]"));
    EventManager::dispatchEvent(AttrTable::RECV_EVENT, freshTable("[]"));
    EventManager::dispatchEvent("pack_uihelp_recv100", freshTable("[]"));
    EXPECT_EQ(ServerTableLoader::pendingCount(), 0u);
    EXPECT_EQ(TableManager::completeNum(), 76);

    // Complete tables serve every later login: nothing is fetched again.
    TableManager::init(progress(), &initTables);
    EXPECT_EQ(ServerTableLoader::pendingCount(), 0u);
    EXPECT_EQ(TableManager::completeNum(), 76);
}

TEST_F(TableManagerTest, TablesStartOnceTheStoreIsReady) {
    TableManager::init(progress(), &initTables);
    EXPECT_EQ(ServerTableLoader::pendingCount(), 0u);
    DataManager::writeSharedObj(DataManager::INIT_KEY, true, true);
    DataManager::loadLocalData();
    EXPECT_EQ(ServerTableLoader::pendingCount(), STARTED);
    // The store is ready only once in a process; a later event starts nothing.
    EventManager::dispatchEvent(DataManager::INIT_LOCAL_DATA_COMPLETE, true);
    EXPECT_EQ(ServerTableLoader::pendingCount(), STARTED);

    EventManager::dispatchEvent("pack_consumer_credit_recv1", freshTable(R"([[7,"world",1,30]])"));
    EXPECT_EQ(ServerTableLoader::pendingCount(), STARTED - 1);
    EXPECT_EQ(ConsumerCreditTable::data.size(), 1u);
}

// A login that begins again while tables still load counts only its own.
TEST_F(TableManagerTest, ASecondInitStartsTheCountAfreshAndDropsTheFirstRound) {
    storeReady();
    TableManager::init(progress(), &initTables);
    for (int i = 0; i < 3; ++i) TableManager::completeNumAdd("t");
    ASSERT_EQ(ServerTableLoader::pendingCount(), STARTED);

    int secondRound = 0;
    TableManager::init([&] { ++secondRound; }, &initTables);
    EXPECT_EQ(TableManager::completeNum(), 0);
    EXPECT_EQ(ServerTableLoader::pendingCount(), STARTED);
    TableManager::completeNumAdd("t");
    EXPECT_EQ(secondRound, 1);
    EXPECT_EQ(progressCalls, 3);
    EXPECT_EQ(TableManager::completeNum(), 1);
}

}  // namespace
