// The roads of the story: the demo account enters the world with the story
// pack, and the task events of its held tasks play from the world entry on.
// The first task tells a caption, a drama chat before the master's hall, a
// choice of a first reward that goes to the server, and a tutorial guide
// that lets only one control react at a time over the main bar and the bag,
// whose end completes the task and opens the task window. The guide task's
// scripted fight plays by itself and is followed by the 3D and the 2D
// cartoons, whose end completes the guide task. The
// master's visit plays his talk at a tap on the tracker or on his mark.
#include <gtest/gtest.h>

#include <string>

#include "devserver/Scenario.h"
#include "engine/touch/Touch.h"
#include "game/LanguageConfig.h"
#include "game/data/table/TaskEventTable.h"
#include "game/data/task/TaskData.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/game/manager/BuildingManager.h"
#include "game/view/system/SystemError.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/taskEvent/Guide.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

class StoryRoadTest : public tovan::test::LoginRoad {
protected:
    // Into the world with the story pack and only these tasks held (the
    // login's task list, as the server sends it).
    void enterWorldHolding(const std::string& taskList, bool storyAtEntry = true) {
        road.playStory();
        toStartBlock();
        startAndFetchTables();
        // The role's first data goes once the story's table is in. The
        // loader reads that file behind the others, and the road counts in
        // the tables of features not built yet without waiting for it; a
        // task list that came first would find no rows to register.
        ASSERT_TRUE(road.runUntil([&] { return heard("3/6") && !TaskEventTable::data.empty(); }, 30000))
            << logged();
        for (devserver::Scenario::Frame frame : road.rolePushes()) {
            if (frame.id == 1013 && frame.type == 1) frame.payload.assign(taskList.begin(), taskList.end());
            road.server().push(frame);
        }
        ASSERT_TRUE(toWorldLoading()) << logged();
        if (storyAtEntry)
            ASSERT_TRUE(road.runUntil([] { return !BigProgress::isShow() && TaskEventMain::isBusy; }, 60000))
                << logged();
        else
            ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
        main = TaskEventMain::instance;
        ASSERT_TRUE(main);
    }
    // A press and release at a point of the window, as a finger makes it.
    void tapAt(double x, double y) {
        road.stage().injectPointer(rt::PointerPhase::Down, x, y);
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, x, y);
        road.runFor(100);
    }
    // A tap in the middle of the window, where the story's screens take it.
    void tapThrough() { tapAt(480, 300); }
    bool playing(const std::shared_ptr<BaseTaskEvent>& player) const {
        return player->isPlaying() && !player->isWaiting();
    }
    std::string heardText(const std::string& frame) {
        const auto all = heardTexts(frame);
        return all.empty() ? "(not heard)" : all.front();
    }

    // The master's talk, played to its end, reports the visit done.
    void talkToTheEnd() {
        ASSERT_TRUE(road.runUntil([&] { return playing(main->chat) && TaskEventMain::isChat; }, 5000))
            << logged();
        road.runFor(1500);
        for (int line = 0; line < 4 && TaskEventMain::isChat; ++line) {
            tapThrough();
            road.runFor(400);
        }
        ASSERT_TRUE(road.runUntil([&] { return heardWith("1013/4", "100102"); }, 5000)) << logged();
        ASSERT_TRUE(road.runUntil([] { return !TaskEventMain::isBusy; }, 5000)) << logged();
        const auto task = TaskData::getTask(100102);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->state, 2);
    }

    // The first task's story up to its guide's figure: the caption, the
    // drama chat and the choice of the second prize; with snapshots when asked.
    void toTheGuide(bool look, const std::string& tasks = "[[[100101,1,0,0,0]],[]]") {
        enterWorldHolding(tasks);

        // The caption over the whole screen, two lines a tap each.
        ASSERT_TRUE(road.runUntil([&] { return playing(main->dialogue); }, 5000)) << logged();
        road.runFor(500);
        if (look) EXPECT_TRUE(road.matches("story-caption"));
        tapThrough();
        road.runFor(300);
        EXPECT_EQ(main->dialogue->step, 1);
        tapThrough();

        // The drama chat on its background, letterboxed; every tap a line.
        ASSERT_TRUE(road.runUntil([&] { return playing(main->chat) && TaskEventMain::isChat; }, 5000))
            << logged();
        road.runFor(1500);
        if (look) EXPECT_TRUE(road.matches("story-chat"));
        for (int line = 0; line < 3; ++line) {
            tapThrough();
            road.runFor(400);
        }
        // The last tap fades the chat out; the choice follows.
        ASSERT_TRUE(road.runUntil([&] { return playing(main->choose); }, 5000)) << logged();
        EXPECT_FALSE(TaskEventMain::isChat);
        road.runFor(1000);
        if (look) EXPECT_TRUE(road.matches("story-choice"));

        // The second answer asks the server for the second prize.
        ASSERT_TRUE(road.tap("choose_1"));
        ASSERT_TRUE(road.runUntil([&] { return heard("1005/1007"); }, 3000)) << logged();
        EXPECT_EQ(heardText("1005/1007"), "2");

        // The guide: its figure's OK button is the only thing that reacts.
        ASSERT_TRUE(road.runUntil([&] { return playing(main->guide); }, 5000)) << logged();
        road.runFor(1500);
        if (look) EXPECT_TRUE(road.matches("story-guide-figure"));
        EXPECT_EQ(Touch::onlyClick, "btn");
    }

    std::shared_ptr<TaskEventMain> main;
};

TEST_F(StoryRoadTest, TheFirstTaskTellsItsStoryAndItsGuideLeadsOverTheMainBarAndTheBag) {
    ASSERT_NO_FATAL_FAILURE(toTheGuide(true));
    ASSERT_TRUE(road.tap("btn"));
    road.runFor(500);
    ASSERT_EQ(main->guide->step, 1);

    // The hand points at the main bar's toggle; a tap elsewhere does nothing.
    const auto& bar = UiLayer::instance->fixedLayer->mainBar;
    ASSERT_TRUE(road.tap("vipBtn"));
    road.runFor(500);
    EXPECT_EQ(main->guide->step, 1);
    EXPECT_FALSE(bar->isOpen);
    EXPECT_TRUE(road.matches("story-guide-main-bar"));
    tapAt(910, 590);  // the toggle in the bottom-right corner
    ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000)) << logged();
    road.runFor(600);
    ASSERT_EQ(main->guide->step, 2);
    EXPECT_EQ(Touch::onlyClick, "itemBtn");
    EXPECT_TRUE(road.matches("story-guide-bag-button"));

    // The bag opens under the hand, which finds the good on its page; only
    // that good's icon reacts.
    ASSERT_TRUE(road.tap("itemBtn"));
    ASSERT_TRUE(road.runUntil([&] { return main->guide->step == 3 && Guide::skin->visible(); }, 8000))
        << logged();
    road.runFor(1500);
    ASSERT_TRUE(Touch::onlyClick);
    EXPECT_EQ(*Touch::onlyClick, "icon_0");  // the breastplate stands first
    EXPECT_TRUE(road.matches("story-guide-bag"));
    // The hole and its highlight stand on the good's cell, leaving none of
    // it dimmed.
    const rt::Rectangle hole = std::dynamic_pointer_cast<Guide>(main->guide)->clickRect;
    const auto bag = std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame);
    ASSERT_TRUE(bag);
    std::shared_ptr<rt::DisplayObject> cell;
    for (const auto& tile : bag->itemFrame()->list()->tileList) {
        auto page = std::dynamic_pointer_cast<ItemFrameTile>(tile);
        auto skin = page ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(page->skin) : nullptr;
        if (skin && page->page() == 0) cell = skin->getChildByName("icon_0");
    }
    ASSERT_TRUE(cell);
    const rt::Point corner = cell->localToGlobal({0, 0});
    EXPECT_NEAR(hole.x, corner.x, 1);
    EXPECT_NEAR(hole.y, corner.y, 1);
    tapAt(hole.x + hole.width / 2, hole.y + hole.height / 2);
    road.runFor(1000);
    ASSERT_EQ(main->guide->step, 4);
    ASSERT_TRUE(road.tap("btn"));

    // The guide's end completes the task on the server and opens the task
    // window; every control reacts again. The sword's tip, opened by the
    // guided tap, goes with the bag.
    ASSERT_TRUE(road.runUntil([&] { return heard("1013/4"); }, 3000)) << logged();
    EXPECT_EQ(heardText("1013/4"), "100101");
    ASSERT_TRUE(road.runUntil([&] { return road.find("taskFrameMc") != nullptr; }, 8000)) << logged();
    EXPECT_FALSE(Touch::onlyClick);
    EXPECT_FALSE(TaskEventMain::isBusy);
    EXPECT_FALSE(TipsManager::currentTips());
    road.runFor(1500);
    EXPECT_TRUE(road.matches("story-task-window"));
}

TEST_F(StoryRoadTest, TheGuideTasksScriptedFightPlaysByItselfAndTheCartoonFollows) {
    enterWorldHolding("[[[700101,1,0,0,0]],[]]");

    // The scripted fight opens the fight layer and plays without input.
    ASSERT_TRUE(road.runUntil([&] { return playing(main->fight) && FightMain::isFightIng; }, 10000))
        << logged();
    ASSERT_TRUE(road.runUntil([] { return FightMain::fight3D && FightMain::fight3D->visible; }, 30000));
    road.runFor(200);
    EXPECT_TRUE(road.matches("story-fight"));

    // Its end brings the 3D cartoon over everything, which fades to black.
    ASSERT_TRUE(road.runUntil([&] { return playing(main->cartoon3D); }, 120000)) << logged();
    EXPECT_EQ(ViewManager::list().front(), LayerEntry(ViewManager::ONLY_TOP_3D));
    road.runFor(1500);
    EXPECT_TRUE(road.matches("story-cartoon"));

    // The 2D cartoon after it holds its last frame until a tap; then the
    // guide task is done on the server and the screen is closed.
    ASSERT_TRUE(road.runUntil(
        [&] {
            const auto& row = main->cartoon3D->taskEventTableVO;
            return playing(main->cartoon3D) && row && row->doId == 3;
        },
        10000))
        << logged();
    road.runFor(500);
    tapThrough();
    ASSERT_TRUE(road.runUntil([] { return !TaskEventMain::isBusy; }, 5000)) << logged();
    ASSERT_TRUE(
        road.runUntil([&] { return heardWith("1013/4", "700101") && !TaskData::getTask(700101); }, 5000))
        << logged();
    ASSERT_TRUE(road.runUntil(worldIsUp, 10000)) << logged();
    EXPECT_FALSE(FightMain::isFightIng);
}

// The server gone in the middle of the guide: its warning takes the input
// over the guide's tap filter, and its OK leads back to the login screens.
TEST_F(StoryRoadTest, TheLostConnectionsWarningAnswersThroughTheGuide) {
    ASSERT_NO_FATAL_FAILURE(toTheGuide(false));
    auto guide = std::dynamic_pointer_cast<Guide>(main->guide);
    ASSERT_TRUE(guide && guide->role);
    auto bubble = guide->role->getChild<rt::TextField>("txt");
    ASSERT_TRUE(bubble);
    const std::string said = bubble->text();
    EXPECT_FALSE(said.empty());
    road.server().closeConnections();
    ASSERT_TRUE(road.runUntil([] { return SystemError::systemWarn() != nullptr; }, 5000)) << logged();
    road.runFor(500);
    EXPECT_EQ(SystemError::systemWarn()->questionText(), LanguageConfig::getMsg(SystemError::DISCONNECT_MSG));
    EXPECT_EQ(bubble->text(), said) << "the guide's bubble stays as it was behind the warning";
    EXPECT_TRUE(road.matches("story-guide-disconnected"));
    ASSERT_TRUE(road.tap("trueBtn")) << logged();
    ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow; }, 5000)) << logged();
    EXPECT_FALSE(SystemError::systemWarn());
    EXPECT_FALSE(Touch::onlyClick);
}

// The master's visit plays from the tracker as from the mark over him
// (the walkthrough taps his figure): his talk, whose end reports the visit.
TEST_F(StoryRoadTest, TheTrackerPlaysTheMastersTalk) {
    ASSERT_NO_FATAL_FAILURE(enterWorldHolding("[[[100102,1,0,0,0]],[]]", false));
    road.runFor(1000);
    ASSERT_TRUE(road.tap("fastTaskList.tile_0")) << logged();
    ASSERT_NO_FATAL_FAILURE(talkToTheEnd());
}

TEST_F(StoryRoadTest, TheMarkOverTheMasterPlaysHisTalk) {
    ASSERT_NO_FATAL_FAILURE(enterWorldHolding("[[[100102,1,0,0,0]],[]]", false));
    road.runFor(1000);
    auto masterView = [] {
        for (const auto& view : BuildingManager::POOL)
            if (view && view->type() == 15 && view->taskIcon->parent() == view.get()) return view;
        return std::shared_ptr<BuildingView>();
    };
    ASSERT_TRUE(masterView()) << "the master's building carries his mark";
    ASSERT_NO_FATAL_FAILURE(walkTowards(masterView()->x, masterView()->y));
    road.runFor(500);
    const auto master = masterView();
    ASSERT_TRUE(master);
    // The mark hangs over his head, drawn upwards from its anchor.
    tapAt(screenX(master->x), screenY(master->y + master->taskIcon->y - 24));
    ASSERT_NO_FATAL_FAILURE(talkToTheEnd());
}

}  // namespace
