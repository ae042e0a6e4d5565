// The main road, played end to end as a player does in one sitting: the
// start-up and its update, the login with the one-role account, the static
// tables and the data barrier with their progress texts, the world, a walk,
// a PvE fight won, a task claimed, the bag, the way back to the login
// screens through the system menu, and a second login to another server
// that finds nothing of the first one left over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/task/TaskData.h"
#include "game/data/vo/TaskVO.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

// The demo role's first task, which the server lets it claim.
constexpr int FIRST_TASK = 100101;
// A stack of the demo role's bag: 120 pieces of iron.
constexpr int IRON = 13005, IRON_HELD = 120;

class MainRoadTest : public tovan::test::LoginRoad {
protected:
    // What the busy indicator says now, "" while it says nothing.
    static std::string busyText() {
        const auto& spinner = SmallLoading::spinner();
        if (!spinner) return {};
        for (int i = 0; i < spinner->numChildren(); ++i)
            if (auto field = std::dynamic_pointer_cast<rt::TextField>(spinner->getChildAt(i)))
                return field->text();
        return {};
    }
    static bool hasTask(const std::vector<TaskData::TaskEntry>& list, int tableId) {
        return std::any_of(list.begin(), list.end(), [&](const TaskData::TaskEntry& entry) {
            auto* task = std::get_if<std::shared_ptr<TaskVO>>(&entry);
            return task && *task && (*task)->tableId == tableId;
        });
    }
    int roleLogins() { return static_cast<int>(heardCount("3/6")); }
    void tapAt(double x, double y) {
        road.stage().injectPointer(rt::PointerPhase::Down, x, y);
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, x, y);
        road.runFor(100);
    }
    void openMainBar() {
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        if (!bar->isOpen) {
            ASSERT_TRUE(road.tap("mainBar.btn"));
        }
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
    }
    // The start button, the tables with the busy indicator counting them in,
    // and the world's loading until the world stands.
    void startToWorld(std::vector<std::string>* texts) {
        ASSERT_TRUE(road.tap("fastBtn"));
        ASSERT_TRUE(road.runUntil(
            [&] {
                const std::string text = busyText();
                if (texts && !text.empty() && (texts->empty() || texts->back() != text))
                    texts->push_back(text);
                return over && BigProgress::isShow();
            },
            60000))
            << logged();
        // The world's loading screen stands while the models report in.
        if (texts) {
            road.runFor(300);
            EXPECT_TRUE(road.matches("main-world-loading"));
        }
        ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
        road.runFor(1000);
        ASSERT_TRUE(MainRole::instance);
    }

    void walk() {
        const rt::Point start(MainRole::instance->x, MainRole::instance->y);
        tapAt(760, 480);
        ASSERT_TRUE(road.runUntil([] { return MainRole::instance->isPathWalking(); }, 1000)) << logged();
        ASSERT_TRUE(road.runUntil([] { return !MainRole::instance->isPathWalking(); }, 20000)) << logged();
        road.runFor(1500);
        EXPECT_GT(MainRole::instance->x, start.x + 200);
        EXPECT_TRUE(road.matches("main-walked"));
    }

    void fight() {
        int result = 0;
        EventManager::addEventListener(FightData::FIGHT_OVER,
                                       rt::listener([&](const rt::Value& r) { result = r.toInt(); }));
        FightData::startPveFight(101);
        ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng; }, 10000)) << logged();
        ASSERT_TRUE(road.runUntil(
            [] { return FightMain::fight3D && FightMain::fight3D->visible && !BigProgress::isShow(); },
            30000))
            << logged();
        road.runFor(500);
        FightData::dice();
        ASSERT_TRUE(road.runUntil([&] { return result != 0; }, 60000)) << logged();
        EXPECT_EQ(result, 1);
        road.runFor(300);
        EXPECT_TRUE(road.matches("main-fight-result"));
        ViewManager::close(ViewManager::FIGHT_LAYER);
        ASSERT_TRUE(road.runUntil(worldIsUp, 10000)) << logged();
        EXPECT_FALSE(FightMain::isFightIng);
    }

    void claimTask() {
        ASSERT_TRUE(hasTask(TaskData::data, FIRST_TASK));
        TaskData::sendGetReward(FIRST_TASK);
        EXPECT_FALSE(hasTask(TaskData::data, FIRST_TASK));
        ASSERT_TRUE(road.runUntil([&] { return heard("1013/3"); }, 5000)) << logged();
        road.runFor(500);
        EXPECT_FALSE(hasTask(TaskData::data, FIRST_TASK));
    }

    void openBag() {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<BagFrame>());
        ASSERT_TRUE(road.runUntil(
            [] {
                return std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame) && !UiLoader::isLoading();
            },
            10000))
            << logged();
        road.runFor(1000);
        EXPECT_EQ(ItemData::getItemNum(IRON), IRON_HELD);
        EXPECT_TRUE(road.matches("main-bag"));
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        ASSERT_TRUE(road.runUntil(worldIsUp, 5000));
        road.runFor(500);
    }

    void backToLogin() {
        openMainBar();
        ASSERT_TRUE(road.tap("systemBtn"));
        ASSERT_TRUE(road.runUntil([&] { return road.find("returnBtn") != nullptr; }, 5000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("returnBtn"));
        ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow; }, 10000)) << logged();
        road.runFor(1000);
        EXPECT_TRUE(road.matches("main-back-to-login"));
        // The login screens begin again with the notice.
        while (road.runUntil([&] { return road.find("okBtn") != nullptr; }, 3000)) {
            road.runFor(500);
            ASSERT_TRUE(road.tap("okBtn"));
            road.runFor(1000);
        }
    }

    // Another server of the list, through the server list of the start block.
    void chooseOtherServer() {
        ASSERT_TRUE(road.runUntil([&] { return road.find("newServer") != nullptr; }, 10000)) << logged();
        road.runFor(600);
        ASSERT_TRUE(LoginData::currentServer);
        const int first = LoginData::currentServer->serverId;
        ASSERT_TRUE(road.tap("newServer"));
        ASSERT_TRUE(road.runUntil([&] { return road.find("tile_0") != nullptr; }, 3000));
        road.runFor(600);
        ASSERT_TRUE(road.tap("tile_2"));
        road.runFor(800);
        ASSERT_TRUE(LoginData::currentServer);
        EXPECT_NE(LoginData::currentServer->serverId, first);
    }
};

TEST_F(MainRoadTest, OneSittingFromStartUpToASecondLoginOnAnotherServer) {
    ASSERT_TRUE(road.sendPushesAfter(3, 6, R"([900041,"10001","",0])"));
    toStartBlock();
    EXPECT_TRUE(road.matches("main-start-block"));

    // Every static table of the start-up is answered by the demo world: the
    // count reaches its end without help, and the busy indicator moves on
    // from counting them to the setting up of the data.
    std::vector<std::string> texts;
    startToWorld(&texts);
    EXPECT_TRUE(TableManager::isComplete());
    EXPECT_GE(TableManager::completeNum(), TableManager::MAX_NUM);
    EXPECT_NE(std::find(texts.begin(), texts.end(), LanguageConfig::getMsg(LoginData::TABLE_INIT_MSG)),
              texts.end());
    EXPECT_EQ(DataManager::currentInitDataNum(), DataManager::initDataNum());
    EXPECT_EQ(PlayerData::name(), "云中鹤");
    EXPECT_TRUE(road.matches("main-world"));

    walk();
    fight();
    claimTask();
    openBag();
    backToLogin();

    EXPECT_FALSE(FightMain::isFightIng);

    chooseOtherServer();
    startToWorld(nullptr);
    EXPECT_EQ(roleLogins(), 2);
    // The models hold the second login's data only: the task list as the
    // server sends it again, the bag's stacks not counted twice.
    EXPECT_TRUE(hasTask(TaskData::data, FIRST_TASK));
    EXPECT_EQ(ItemData::getItemNum(IRON), IRON_HELD);
    EXPECT_EQ(DataManager::currentInitDataNum(), DataManager::initDataNum());
    EXPECT_TRUE(road.matches("main-second-world"));
}

}  // namespace
