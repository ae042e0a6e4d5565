// The roads of the task screens, without the story: a finished task raises
// the task-complete bar, which claims at the next touch anywhere; the task
// window claims a finished task's reward and finishes the day's task at
// once for ingots;
// the elder's dialog leads to the elder window, where an offer of the day
// is accepted; a wild monster's dialog starts the fight against it, which
// is played to the win and closed by the dialog.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "devserver/Scenario.h"
#include "game/data/fight/FightData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskData.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/WildNpcView.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "game/view/ui/popup/task/TaskPopup.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Stage.h"

namespace {

class TaskRoadTest : public tovan::test::LoginRoad {
protected:
    void enterWorld() { ASSERT_NO_FATAL_FAILURE(enterTheWorld()); }
    // A message of the server's own, as it pushes it.
    void push(int id, int type, const std::string& json) {
        auto pushed =
            devserver::Scenario::parse(R"({"onConnect":[{"id":)" + std::to_string(id) + R"(,"type":)" +
                                           std::to_string(type) + R"(,"json":)" + json + "}]}",
                                       {});
        ASSERT_TRUE(pushed) << pushed.error();
        road.server().push(pushed.value().onConnect.at(0));
    }
    std::string heardText(const std::string& frame) {
        const auto all = heardTexts(frame);
        return all.empty() ? "(not heard)" : all.back();
    }
    void openFan() {
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        road.stage().injectPointer(rt::PointerPhase::Down, 910, 590);  // the toggle
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, 910, 590);
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(600);
    }
};

// The day's task 201 accepted, none of its three patrols done yet.
constexpr const char* DAILY_UNDER_WAY = "[201,1,0,201,2,1,202,1,2,203,1,3,204,1,4,1767225600,10]";

TEST_F(TaskRoadTest, TheTaskWindowClaimsAFinishedTaskAndFinishesTheDaysTaskAtOnce) {
    enterWorld();
    push(1008, 1, DAILY_UNDER_WAY);
    ASSERT_TRUE(road.runUntil([] { return DailyTaskData::currentId == 201; }, 3000));
    openFan();
    ASSERT_TRUE(road.tap("taskBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("taskFrameMc.tile_0") != nullptr; }, 8000)) << logged();
    // The first task's goal is reached while the window is open.
    push(1013, 2, "[100101,2,1,0,0]");
    ASSERT_TRUE(road.runUntil([] { return !TaskData::enableGetData.empty(); }, 3000));
    road.runFor(500);

    // The finished task's row shows it in the panel.
    for (int row = 0; row < 3 && text("taskDataMc.nameTxt") != "初入江湖"; ++row) {
        ASSERT_TRUE(road.tap("taskFrameMc.tile_" + std::to_string(row)));
        road.runFor(500);
    }
    ASSERT_EQ(text("taskDataMc.nameTxt"), "初入江湖");
    EXPECT_TRUE(road.matches("task-window-claim"));
    ASSERT_TRUE(road.tap("getBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1013/3"); }, 3000)) << logged();
    EXPECT_EQ(heardText("1013/3"), "100101");
    EXPECT_FALSE(TaskData::getTask(100101));
    road.runFor(1500);

    // The day's task: too few patrols, so its button finishes it for ingots,
    // after the question.
    for (int row = 0; row < 3 && !road.find("rightNowBtn"); ++row) {
        ASSERT_TRUE(road.tap("taskFrameMc.tile_" + std::to_string(row)));
        road.runFor(500);
    }
    ASSERT_TRUE(road.find("rightNowBtn")) << logged();
    ASSERT_TRUE(road.tap("rightNowBtn"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 3000));
    road.runFor(500);
    EXPECT_TRUE(road.matches("task-window-finish-now"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1008/6") || heard("1008/7"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return DailyTaskData::currentId == 0; }, 3000)) << logged();
    road.runFor(1500);
    EXPECT_TRUE(road.matches("task-window-done"));
}

TEST_F(TaskRoadTest, TheEldersDialogLeadsToHisWindowWhereAnOfferOfTheDayIsAccepted) {
    enterWorld();
    if (!FunOpenData::isOpen(21002)) FunOpenData::open(21002);
    road.runFor(2000);
    // As a tap on the elder's hall of the player's own region opens it; the
    // demo world's home has no such hall.
    PopupLayer::show(FrameClass::of<ElderDialogFrame>());
    ASSERT_TRUE(road.runUntil([&] { return road.find("dailyTaskBtn") != nullptr; }, 8000)) << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("elder-dialog"));

    ASSERT_TRUE(road.tap("dailyTaskBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("tile_3") != nullptr; }, 8000)) << logged();
    EXPECT_FALSE(road.find("dailyTaskBtn"));
    road.runFor(1000);
    EXPECT_TRUE(road.matches("elder-window"));

    ASSERT_TRUE(road.tap("tile_0.receiveMc.receiveBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1008/3"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return DailyTaskData::currentId == 201; }, 3000)) << logged();
    road.runFor(1500);
    EXPECT_TRUE(road.matches("elder-accepted"));
}

TEST_F(TaskRoadTest, AWildMonsterIsFoughtFromItsDialog) {
    // The attack is granted and the demo's fight against the bandits
    // follows it, as the server would start the monster's fight.
    answerFirst(R"([{"id":1021,"type":1,"reply":[{"id":1021,"type":1,"json":[0]}]}])");
    const std::string fight = "101";
    const std::span<const uint8_t> fightId(reinterpret_cast<const uint8_t*>(fight.data()), fight.size());
    auto& rules = road.scenario().rules;
    for (auto& rule : rules) {
        if (&rule == &rules.front() || !rule.matches(1014, 2, fightId)) continue;
        rules.front().reply.insert(rules.front().reply.end(), rule.reply.begin(), rule.reply.end());
        break;
    }
    ASSERT_GT(road.scenario().rules.front().reply.size(), 1u);
    int result = 0;
    EventManager::addEventListener(FightData::FIGHT_OVER,
                                   rt::listener([&](const rt::Value& r) { result = r.toInt(); }));
    enterWorld();

    const auto bandit = MapRoleData::wildData[600][700];
    ASSERT_TRUE(bandit);
    WildNpcView::onClickS(bandit);
    ASSERT_TRUE(road.runUntil([&] { return road.find("attBtn") != nullptr; }, 8000)) << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("wild-dialog"));

    ASSERT_TRUE(road.tap("attBtn"));
    road.runFor(300);
    if (NormalWarn::isShowing()) {
        ASSERT_TRUE(road.tap("trueBtn"));
    }
    ASSERT_TRUE(road.runUntil([&] { return heard("1021/1"); }, 3000)) << logged();
    EXPECT_EQ(heardText("1021/1"), "[600,700]");
    ASSERT_TRUE(
        road.runUntil([&] { return FightMain::isFightIng && road.find("diceBtn") != nullptr; }, 30000))
        << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("diceBtn"));
    ASSERT_TRUE(road.runUntil([&] { return result != 0; }, 60000)) << logged();
    EXPECT_EQ(result, 1);
    // The dialog closes the fight it started; a won fight needs no advice,
    // and its drops fly up over the world.
    ASSERT_TRUE(road.runUntil(worldIsUp, 10000)) << logged();
    EXPECT_FALSE(FightMain::isFightIng);
    road.runFor(1000);
    EXPECT_TRUE(road.matches("wild-fight-won"));
}

// Two tasks reach their goals in the world: the bar shows the first
// claimable one, the next touch anywhere claims it and the bar slides up
// with the other; the touch after claims that one and the bar leaves.
TEST_F(TaskRoadTest, FinishedTasksRaiseTheCompleteBarWhichClaimsOneAtEachTouch) {
    enterWorld();
    const auto& popup = TaskPopup::getInstance();
    push(1013, 2, "[700101,2,1,0,0]");
    push(1013, 2, "[100101,2,1,0,0]");
    ASSERT_TRUE(road.runUntil([&] { return TaskData::enableGetData.size() == 2 && popup->isShown(); }, 3000))
        << logged();
    road.runFor(1000);
    EXPECT_TRUE(road.matches("task-popup"));

    std::vector<int> claimed;
    for (int touch = 0; touch < 2; ++touch) {
        ASSERT_TRUE(popup->isShown());
        const auto shown = std::get<std::shared_ptr<TaskVO>>(*popup->entryShown());
        claimed.push_back(shown->tableId);
        const size_t before = heardCount("1013/3");
        // The ground beside the role: the touch also walks it there.
        road.stage().injectPointer(rt::PointerPhase::Down, 700, 200);
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, 700, 200);
        ASSERT_TRUE(road.runUntil([&] { return heardCount("1013/3") == before + 1; }, 3000)) << logged();
        EXPECT_EQ(heardText("1013/3"), std::to_string(claimed.back()));
        road.runFor(1000);
    }
    EXPECT_NE(claimed[0], claimed[1]);
    EXPECT_FALSE(popup->isShown());
    EXPECT_TRUE(TaskData::enableGetData.empty());
}

}  // namespace
