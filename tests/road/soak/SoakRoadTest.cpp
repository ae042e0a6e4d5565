// A long sitting played by a seeded random player against the demo world:
// walks to random points, every window the main bar opens opened and
// closed, fights started and finished, the first task claimed while the
// role holds it, the bag tidied, and every five minutes the server closing
// the connection, which the player meets with the lost-connection warning,
// its OK, the login screens and the road back into the world.
//
// What the session holds (SessionCounts) is read once the first tour of
// the windows is over and at every entry into the world after a lost
// connection, each time where the role stands as it logged in with nothing
// open: from one to the next nothing of the rounds or the connection
// between may be left. Once a virtual minute the counts are printed as a
// row of a table, and with TOVAN_SOAK_CSV set they are written there too
// (scripts/soak plots them).
//
//     TOVAN_SOAK_MINUTES  virtual minutes to play (5 unless given)
//     TOVAN_SOAK_SEED     the player's seed (57 unless given)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/data/fight/FightData.h"
#include "game/data/task/TaskData.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "support/road/SessionCounts.h"

namespace {

using tovan::test::SessionCounts;

constexpr double MINUTE_MS = 60000;
constexpr double LOST_CONNECTION_EVERY_MS = 5 * MINUTE_MS;
// The demo role's first task, held again after every login.
constexpr int FIRST_TASK = 100101;
// The windows of the main bar's fan that the demo role may open.
const std::vector<std::string> WINDOWS = {"taskBtn",   "socialBtn",  "lineupBtn", "acuBtn",
                                          "skillBtn",  "partnerBtn", "itemBtn",   "instanceBtn",
                                          "smithyBtn", "chatBtn",    "leagueBtn"};

double envNumber(const char* name, double otherwise) {
    const char* text = std::getenv(name);
    if (!text || !*text) return otherwise;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == 0 && value > 0 ? value : otherwise;
}

class SoakRoadTest : public tovan::test::LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        minutes = envNumber("TOVAN_SOAK_MINUTES", 5);
        seed = unsigned(envNumber("TOVAN_SOAK_SEED", 57));
        chance.seed(seed);
        if (const char* csv = std::getenv("TOVAN_SOAK_CSV"); csv && *csv) table.open(csv);
    }

    double now() const { return rt::RunLoop::instance().now(); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance); }
    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(chance);
    }

    void tapAt(double x, double y) {
        road.stage().injectPointer(rt::PointerPhase::Down, x, y);
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, x, y);
        road.runFor(100);
    }
    static bool quiet() {
        return !SmallLoading::isShow() && !UiLoader::isLoading() && !BigProgress::isShow();
    }
    // The world stands with nothing over it.
    static bool resting() {
        return worldIsUp() && !ActiveLayer::childFrame && !NormalWarn::isShowing() && quiet();
    }

    // Whatever a round left open goes: a warning's OK, the window's close.
    void tidyUp() {
        for (int tries = 0; tries < 5 && !resting(); ++tries) {
            if (NormalWarn::isShowing() && road.tap("trueBtn")) {
                road.runFor(500);
                continue;
            }
            if (ActiveLayer::childFrame) EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            PopupLayer::hideAll();
            road.runUntil(resting, 3000);
        }
        ASSERT_TRUE(road.runUntil(resting, 10000)) << logged();
    }

    void openMainBar() {
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        if (!bar->isOpen) {
            ASSERT_TRUE(road.tap("mainBar.btn"));
        }
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000)) << logged();
        road.runFor(300);
    }

    // The pad held towards a random point around the role.
    void walk() {
        const auto& role = MainRole::instance;
        ASSERT_TRUE(role);
        walkTowards(role->x + between(-700, 700), role->y + between(-450, 450));
        road.runFor(500);
    }

    // A window of the fan, looked at for a while, then its close button.
    void openAndCloseWindow(const std::string& button) {
        ASSERT_NO_FATAL_FAILURE(openMainBar());
        if (!road.tap(button)) return;  // not open to the role yet
        road.runUntil([] { return ActiveLayer::childFrame && quiet(); }, 10000);
        road.runFor(between(500, 3000));
        if (!road.tap("closeBtn")) EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        road.runFor(500);
    }

    void fight() {
        int result = 0;
        const rt::Callback over = rt::listener([&](const rt::Value& r) { result = r.toInt(); });
        EventManager::addEventListener(FightData::FIGHT_OVER, over);
        FightData::startPveFight(101);
        ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng; }, 10000)) << logged();
        ASSERT_TRUE(
            road.runUntil([&] { return road.find("diceBtn") != nullptr && !BigProgress::isShow(); }, 30000))
            << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("diceBtn"));
        ASSERT_TRUE(road.runUntil([&] { return result != 0; }, 60000)) << logged();
        EventManager::removeEventListener(FightData::FIGHT_OVER, over);
        road.runFor(1000);
        ViewManager::close(ViewManager::FIGHT_LAYER);
        ASSERT_TRUE(road.runUntil(worldIsUp, 10000)) << logged();
        road.runFor(1000);
    }

    static bool holdsFirstTask() {
        return std::any_of(TaskData::data.begin(), TaskData::data.end(),
                           [](const TaskData::TaskEntry& entry) {
                               auto* task = std::get_if<std::shared_ptr<TaskVO>>(&entry);
                               return task && *task && (*task)->tableId == FIRST_TASK;
                           });
    }
    void claimTask() {
        if (!holdsFirstTask()) return;
        TaskData::sendGetReward(FIRST_TASK);
        road.runFor(1500);
    }

    void tidyBag() {
        ASSERT_NO_FATAL_FAILURE(openMainBar());
        ASSERT_TRUE(road.tap("itemBtn"));
        ASSERT_TRUE(road.runUntil([] { return BagFrame::isBagOk && quiet(); }, 10000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("tidyBtn"));
        road.runFor(1500);
        if (!road.tap("closeBtn")) EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        road.runFor(500);
    }

    // The server closes the connection: the warning, its OK, the login
    // screens with their notice, the start button and the world again.
    void loseTheConnection() {
        road.server().closeConnections();
        ASSERT_TRUE(road.runUntil([&] { return road.find("trueBtn") != nullptr; }, 10000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("trueBtn")) << logged();
        ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow; }, 10000)) << logged();
        road.runFor(1000);
        while (road.runUntil([&] { return road.find("okBtn") != nullptr; }, 3000)) {
            road.runFor(500);
            ASSERT_TRUE(road.tap("okBtn"));
            road.runFor(1000);
        }
        ASSERT_TRUE(road.runUntil([&] { return road.find("fastBtn") != nullptr; }, 10000)) << logged();
        road.runFor(600);
        ASSERT_TRUE(road.tap("fastBtn"));
        // The display of the world before the loss still says it is open
        // until the loading screen comes up, so the wait starts there.
        ASSERT_TRUE(road.runUntil([] { return BigProgress::isShow(); }, 30000)) << logged();
        ASSERT_TRUE(road.runUntil([] { return worldIsUp() && quiet(); }, 60000)) << logged();
        road.runFor(1000);
        ++lostConnections;
    }

    // Every window of the fan once, a fight, the bag tidied, the task.
    void tour() {
        for (const std::string& button : WINDOWS) ASSERT_NO_FATAL_FAILURE(openAndCloseWindow(button));
        ASSERT_NO_FATAL_FAILURE(tidyUp());
        ASSERT_NO_FATAL_FAILURE(fight());
        ASSERT_NO_FATAL_FAILURE(tidyUp());
        ASSERT_NO_FATAL_FAILURE(tidyBag());
        ASSERT_NO_FATAL_FAILURE(claimTask());
        ASSERT_NO_FATAL_FAILURE(tidyUp());
    }

    // One round of the player's play, chosen by the seed.
    void playRound() {
        switch (pick(8)) {
            case 0:
            case 1:
            case 2:
                walk();
                break;
            case 3:
            case 4:
                openAndCloseWindow(WINDOWS[size_t(pick(int(WINDOWS.size())))]);
                break;
            case 5:
                fight();
                break;
            case 6:
                claimTask();
                break;
            default:
                tidyBag();
                break;
        }
    }

    void noteEntry(const char* when) {
        entries.push_back(SessionCounts::read());
        const SessionCounts& e = entries.back();
        std::printf(
            "entry %zu %s: %zu listeners, %zu display objects, %zu GPU nodes, %zu textures, %zu timers\n",
            entries.size() - 1, when, e.listeners, e.displayObjects, e.gpuNodes, e.textures, e.timers);
    }

    void printRow(const SessionCounts& counts) {
        const auto values = counts.values();
        if (rows == 0) {
            std::string head = "minute";
            for (const std::string& name : SessionCounts::names()) head += "," + name;
            std::printf("%s\n", head.c_str());
            if (table.is_open()) table << head << "\n";
        }
        char minute[16];
        std::snprintf(minute, sizeof minute, "%.1f", (now() - start) / MINUTE_MS);
        std::string row = minute;
        for (double v : values) {
            char cell[32];
            std::snprintf(cell, sizeof cell, ",%.0f", v);
            row += cell;
        }
        std::printf("%s\n", row.c_str());
        std::fflush(stdout);
        if (table.is_open()) table << row << "\n" << std::flush;
        ++rows;
    }

    double minutes = 5;
    unsigned seed = 57;
    double start = 0;  // when the world first stood
    std::mt19937 chance;
    std::ofstream table;
    int rows = 0;
    int lostConnections = 0;
    // What the session held after the tour, then at each return after a
    // lost connection.
    std::vector<SessionCounts> entries;
};

TEST_F(SoakRoadTest, ALongSittingWithLostConnectionsHoldsSteady) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(tidyUp());
    // A run shorter than two periods still loses the connection twice, so
    // that two entries into the world can be compared.
    const double lossEvery = std::min(LOST_CONNECTION_EVERY_MS, minutes * MINUTE_MS / 2);
    start = now();
    const double end = start + minutes * MINUTE_MS;
    double nextLoss = start + lossEvery, nextRow = start;
    // The first rounds show every window once, so what the caches keep of
    // them is in before the first comparison.
    ASSERT_NO_FATAL_FAILURE(tour());
    // The tour ends where the role entered the world, with nothing open: the
    // state every return after a lost connection comes back to.
    noteEntry("after the tour");
    while (now() < end) {
        ASSERT_NO_FATAL_FAILURE(playRound());
        ASSERT_NO_FATAL_FAILURE(tidyUp());
        if (now() >= nextLoss) {
            ASSERT_NO_FATAL_FAILURE(loseTheConnection());
            ASSERT_NO_FATAL_FAILURE(tidyUp());
            noteEntry("after a lost connection");
            nextLoss += lossEvery;
        }
        if (now() >= nextRow) {
            printRow(SessionCounts::read());
            nextRow += MINUTE_MS;
        }
    }
    printRow(SessionCounts::read());
    ASSERT_GE(entries.size(), 3u);
    // Back in the world after a lost connection the role stands where it
    // logged in, with nothing open: what the session holds then is what it
    // held after the tour, but for the people walking in sight at that
    // moment (a frame listener each) and about ten nodes and listeners that
    // a fresh login holds and the end of the tour does not. The views of
    // the map's three wild roles kept from an earlier connection are 21
    // nodes, a world, a window or a fight hundreds or thousands. The caches
    // (textures, skins, icons, the store) may still take in what later
    // rounds show for the first time.
    const SessionCounts& first = entries.front();
    const auto near = [](size_t is, size_t was, double share) {
        return double(is) <= double(was) * (1 + share) + 8 && double(is) >= double(was) * (1 - share) - 8;
    };
    for (size_t i = 1; i < entries.size(); ++i) {
        const SessionCounts& e = entries[i];
        EXPECT_PRED3(near, e.listeners, first.listeners, 0.03) << "hub listeners, entry " << i;
        EXPECT_PRED3(near, e.displayObjects, first.displayObjects, 0.01) << "display objects, entry " << i;
        EXPECT_PRED3(near, e.gpuNodes, first.gpuNodes, 0.03) << "GPU nodes, entry " << i;
        EXPECT_EQ(e.frameHandlers, first.frameHandlers) << "entry " << i;
        EXPECT_LE(e.timers, first.timers + 2) << "entry " << i;
        EXPECT_EQ(e.busyWaits, 0u) << "entry " << i;
        EXPECT_EQ(e.replyWaits, first.replyWaits) << "entry " << i;
    }
}

}  // namespace
