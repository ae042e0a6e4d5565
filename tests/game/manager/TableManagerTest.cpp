#include "game/manager/TableManager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string_view>

#include "engine/event/EventManager.h"
#include "game/data/player/AttrTable.h"
#include "game/data/table/ConsumerCreditTable.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/UiHelpTable.h"
#include "game/manager/DataManager.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

// The reply events of the fetched tables whose classes exist; every one but
// the price table's reports when it is answered.
constexpr std::string_view FETCHED[] = {
    "pack_equ_data_recv11",    "pack_equ_data_recv12",       "pack_equ_data_recv13",
    "pack_equ_data_recv14",    "pack_lineup_recv2",          "pack_attr_recv100",
    "pack_mate_equip_recv100", "pack_recruit_recv100",       "pack_recruit_recv101",
    "pack_recruit_recv102",    "pack_partner_recv100",       "pack_partner_recv101",
    "pack_partner_recv102",    "pack_consumer_credit_recv1", "pack_uihelp_recv100",
    "pack_trait_recv100",      "pack_trait_recv102",         "pack_trait_recv101",
    "pack_layer_recv101",      "pack_mate_equip_recv101",
};
constexpr size_t STARTED = std::size(FETCHED);

rt::Value freshTable(std::string_view rows) {
    return rt::Value::object(
        {{"effect", false},
         {"version", rt::Value(std::make_shared<rt::ByteArray>(std::vector<uint8_t>(16, 7)))},
         {"byte", rt::Value(std::make_shared<rt::ByteArray>(rows))}});
}

// No link: table requests go nowhere, and a test answers a table by
// dispatching its codec's reply event itself.
class TableManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
        EventManager::reset();
        rt::Folders::setStorage(dir.path());
        DataManager::reset();
        TableManager::reset();
        ConsumerCreditTable::data.clear();
        UiHelpTable::reset();
        EventManager::addEventListener(TableManager::TABLE_COMPLETE, rt::listener([this](const rt::Value& v) {
                                           EXPECT_TRUE(v.strictEquals(true));
                                           ++completions;
                                       }));
    }
    void TearDown() override {
        TableManager::reset();
        DataManager::reset();
        EventManager::reset();
        rt::Folders::init();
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
    TableManager::init(progress());
    for (int i = 1; i <= 74; ++i) {
        TableManager::completeNumAdd("t");
        EXPECT_EQ(TableManager::isComplete(), i >= TableManager::MAX_NUM) << i;
        EXPECT_EQ(completions, i >= TableManager::MAX_NUM ? 1 : 0) << i;
    }
    EXPECT_EQ(progressCalls, 74);
    EXPECT_EQ(TableManager::completeNum(), 74);
    // The price table never reports; its fetch ends all the same. Every
    // other fetched table reports once more.
    for (std::string_view event : FETCHED) EventManager::dispatchEvent(event, freshTable("[]"));
    EXPECT_EQ(ServerTableLoader::pendingCount(), 0u);
    const int reported = 74 + static_cast<int>(STARTED) - 1;
    EXPECT_EQ(TableManager::completeNum(), reported);

    // Complete tables serve every later login: nothing is fetched again.
    TableManager::init(progress());
    EXPECT_EQ(ServerTableLoader::pendingCount(), 0u);
    EXPECT_EQ(TableManager::completeNum(), reported);
}

TEST_F(TableManagerTest, TablesStartOnceTheStoreIsReady) {
    TableManager::init(progress());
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
    TableManager::init(progress());
    for (int i = 0; i < 3; ++i) TableManager::completeNumAdd("t");
    ASSERT_EQ(ServerTableLoader::pendingCount(), STARTED);

    int secondRound = 0;
    TableManager::init([&] { ++secondRound; });
    EXPECT_EQ(TableManager::completeNum(), 0);
    EXPECT_EQ(ServerTableLoader::pendingCount(), STARTED);
    TableManager::completeNumAdd("t");
    EXPECT_EQ(secondRound, 1);
    EXPECT_EQ(progressCalls, 3);
    EXPECT_EQ(TableManager::completeNum(), 1);
}

}  // namespace
