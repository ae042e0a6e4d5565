#include <string>

#include "game/data/login/LoginRoad.h"
#include "game/data/player/PlayerData.h"
#include "game/manager/DataManager.h"
#include "game/manager/TableManager.h"

namespace logintest {
namespace {

// The demo account's login against the whole demo world: every static
// table the start-up counts and every model's first message arrive, so the
// tables complete and the data barrier opens, with nothing left unanswered.
TEST_F(LoginRoadTest, TheDemoWorldAnswersTheWholeBarrier) {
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

}  // namespace
}  // namespace logintest
