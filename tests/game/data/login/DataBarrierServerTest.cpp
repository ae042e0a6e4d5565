#include <string>
#include <utility>
#include <vector>

#include "engine/system/QvConfig.h"

#include "game/data/login/LoginDataServer.h"
#include "game/data/player/PlayerData.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"

namespace logintest {
namespace {

// The demo account's login against the whole demo world: every static
// table the start-up counts and every model's first message arrive, so the
// tables complete and the data barrier opens, with nothing left unanswered.
TEST_F(LoginDataServerTest, TheDemoWorldAnswersTheWholeBarrier) {
    bool dataComplete = false;
    EventManager::addEventListener(DataManager::INIT_DATA_COMPLETE,
                                   rt::listener([&](const rt::Value&) { dataComplete = true; }));
    accountLogin("demo", "demo123");
    enterGame();
    waitFor(LoginData::LOGIN_COMPLETE);
    EXPECT_TRUE(loop.runUntil([] { return TableManager::isComplete(); }))
        << TableManager::completeNum() << " of " << TableManager::MAX_NUM << " tables";
    EXPECT_TRUE(loop.runUntil([&] { return dataComplete; }))
        << DataManager::currentInitDataNum() << " of " << DataManager::initDataNum() << " models";
    EXPECT_EQ(PlayerData::name(), "萧逸");
    for (const std::string& line : logLines) EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
}

// Every table class that reports does so once the demo world has answered:
// 74 in the simplified edition, 73 in the traditional one, which has no
// cornucopia table. "table_complete" fires once, at the 72nd report, while
// the last tables are still coming in.
class TableCountTest : public LoginDataServerTest,
                       public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TableCountTest, EveryReportingTableCountsInAndTheTablesCompleteAtTheSeventySecond) {
    const auto [fonts, reports] = GetParam();
    QvConfig::fonts = fonts;
    std::vector<int> completeAt;
    EventManager::addEventListener(TableManager::TABLE_COMPLETE, rt::listener([&](const rt::Value&) {
                                       completeAt.push_back(TableManager::completeNum());
                                   }));
    accountLogin("demo", "demo123");
    enterGame();
    waitFor(LoginData::LOGIN_COMPLETE);
    EXPECT_TRUE(loop.runUntil([&] { return TableManager::completeNum() >= reports; }))
        << TableManager::completeNum() << " reports";
    // Nothing more reports later.
    loop.advance(5000);
    EXPECT_EQ(TableManager::completeNum(), reports);
    EXPECT_EQ(completeAt, std::vector<int>{TableManager::MAX_NUM});
}

INSTANTIATE_TEST_SUITE_P(Editions, TableCountTest,
                         ::testing::Values(std::pair{QvConfig::SIMPLIFIED, 74},
                                           std::pair{QvConfig::TRADITIONAL, 73}));

}  // namespace
}  // namespace logintest
