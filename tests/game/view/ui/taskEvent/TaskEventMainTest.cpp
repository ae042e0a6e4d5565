#include "game/view/ui/taskEvent/TaskEventMain.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TaskEventFixture.h"
#include "game/manager/store/TableManager.h"
#include "game/view/ViewManager.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/league/applyLeague/LeagueMainFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/achieve/AchieveFrame.h"
#include "game/view/ui/active/acu/AcuFrame.h"
#include "game/view/ui/active/arena/ArenaFrame.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerInfoFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/skill/SkillMainFrame.h"
#include "game/view/ui/active/social/SocialFrame.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/building/BuildingPopup.h"
#include "game/view/ui/popup/promote/PromotehelpFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/ChatPool.h"

namespace {

using Row = TaskEventMain::Row;
using taskeventtest::enter;
using taskeventtest::layout;
using taskeventtest::region;

using taskeventtest::makeRow;

class ThrowingPlayer : public BaseTaskEvent {
public:
    void start(const Row&, CallBack) override { throw std::runtime_error("a broken script"); }
};

class TaskEventMainTest : public taskeventtest::TaskEventFixture {
protected:
    // A runner set up in the world, with the rows pending.
    void runRows(std::initializer_list<Row> rows) {
        if (!TaskEventMain::instance) TaskEventMain::instance = taskeventtest::tapRunner();
        for (const Row& row : rows) TaskEventData::needHandleDataList.push_back(row);
        TaskEventMain::instance->setup();
    }
    static std::vector<Row>& pending() { return TaskEventData::needHandleDataList; }
};

// The demo story from the first world entry: every pending row runs in turn,
// one on-screen event at a time, and the plain actions between them at once.
TEST_F(TaskEventMainTest, TheDemoStoryPlaysFromTheWorldEntryToTheTaskCompletion) {
    // The login screens' own road starts with the views, so the demo
    // world's server is connected after them.
    initViews();
    connect();
    TaskEventMain::instance = taskeventtest::tapRunner();
    int overs = 0;
    EventManager::addEventListener(TaskEventMain::OVER, rt::listener([&](const rt::Value&) { ++overs; }));
    enterWorld();
    ASSERT_EQ(ViewManager::list(), stack({ViewManager::FIXED_LAYER}));
    // Every registered on-screen row's script was in before the world opened.
    EXPECT_EQ(BaseTaskEventPool::loadingNum, 0);
    EXPECT_EQ(BaseTaskEventPool::dict.size(), 7u);

    // The caption of the entry plays; the fight of the guide task waits.
    EXPECT_TRUE(TaskEventMain::isBusy);
    EXPECT_EQ(pending().size(), 1u);
    EXPECT_EQ(pending()[0]->doId, 25);
    // The task window closes again without its skin, which this world
    // does not load: what counts is that it was opened.
    bool taskWindowOpened = false;
    EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([&](const rt::Value&) {
                                       if (std::dynamic_pointer_cast<TaskMainFrame>(ActiveLayer::childFrame))
                                           taskWindowOpened = true;
                                   }));
    std::vector<bool> chats;
    // caption, fight, chat, 3D cartoon, choice, 2D cartoon, guide
    for (int i = 0; i < 7; ++i) {
        chats.push_back(TaskEventMain::isChat);
        tap();
    }
    EXPECT_EQ(chats, (std::vector<bool>{false, false, true, false, false, false, false}));
    EXPECT_FALSE(TaskEventMain::isBusy);
    EXPECT_EQ(overs, 1);  // only when nothing follows at once

    // The 2D cartoon's end completed the guide task; the guide's end
    // completed the first task, whose done key opened the task window; the
    // server's answer brought the next task, whose received row reports a
    // client step.
    EXPECT_TRUE(taskWindowOpened);
    ASSERT_TRUE(loop().runUntil([] { return TaskData::getTask(100102) != nullptr; }));
    frames(2);
    std::vector<std::string> taskRequests;
    for (const auto& frame : server.connection(0).frames) {
        if (frame.id == PackConfig::TASK)
            taskRequests.push_back(std::to_string(frame.type) + " " + frame.text());
    }
    ASSERT_EQ(taskRequests.size(), 4u);
    EXPECT_EQ(taskRequests[1], "4 700101");  // after the table's fetch
    EXPECT_EQ(taskRequests[2], "4 100101");
    EXPECT_EQ(taskRequests[3], "7 [5,1]");
    EXPECT_TRUE(pending().empty());
}

TEST_F(TaskEventMainTest, WithoutItsTableFileTheTableIsReportedEmptyAndTheWorldOpens) {
    std::filesystem::remove(dir.path() / "install" / "ui" / "taskEvent.csv");
    TableManager::reset();
    TaskEventTable::init();
    ASSERT_TRUE(loop().runUntil([] { return TableManager::completeNum() == 1; }));
    EXPECT_TRUE(TaskEventTable::data.empty());
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("taskEvent.csv could not be loaded") != std::string::npos;
    }));
    initViews();
    enterWorld();
    EXPECT_EQ(ViewManager::list(), stack({ViewManager::FIXED_LAYER}));
    TableManager::reset();
}

TEST_F(TaskEventMainTest, TwoCaptionsPlayOneAfterTheOtherWhilePlainActionsRunAtOnce) {
    const Row first = makeRow(4, 1), second = makeRow(4, 2), nothing = makeRow(21, 0),
              unknown = makeRow(77, 0);
    std::vector<std::string> keys;
    for (const char* key : {"TaskEventData_task_event4,1", "TaskEventData_task_event4,2"}) {
        EventManager::addEventListener(key,
                                       rt::listener([&keys, key](const rt::Value&) { keys.push_back(key); }));
    }
    runRows({first, second, nothing, unknown});
    EXPECT_TRUE(TaskEventMain::isBusy);
    EXPECT_EQ(pending(), (std::vector<Row>{second, unknown}));
    tap();
    EXPECT_EQ(keys, (std::vector<std::string>{"TaskEventData_task_event4,1"}));
    EXPECT_TRUE(TaskEventMain::isBusy);                 // the second started from the return
    EXPECT_EQ(pending(), (std::vector<Row>{unknown}));  // never taken
    tap();
    EXPECT_FALSE(TaskEventMain::isBusy);
}

TEST_F(TaskEventMainTest, ScreensOpenByCodeAndEveryOpeningSendsItsDoneKey) {
    initViews();
    enterWorld();
    std::vector<std::string> keys;
    EventManager::addEventListener("TaskEventData_task_event23,8",
                                   rt::listener([&](const rt::Value& v) { keys.push_back(v.toString()); }));
    runRows({makeRow(23, 10100, 8), makeRow(23, 49999, 8), makeRow(23, 12345, 8), makeRow(23, 30201, 8)});
    frames(1);
    EXPECT_TRUE(ActiveLayer::instance->frameOf(FrameClass::of<TaskMainFrame>()));
    // 30201 is the get-stronger guide, a popup.
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<PromotehelpFrame>()));
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0], "TaskEventData_task_event23,8");

    int closes = 0;
    EventManager::addEventListener(ActiveLayer::CLOSE, rt::listener([&](const rt::Value&) { ++closes; }));
    TaskEventData::needHandleDataList.push_back(makeRow(28, 0));
    EventManager::dispatchEvent(TaskEventData::START_TASK_EVENT_TABLE_VO, true);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(pending().empty());

    EXPECT_EQ(TaskEventMain::buildingTypeOf(40300), 3);
    EXPECT_EQ(TaskEventMain::buildingTypeOf(40399), 3);
    EXPECT_FALSE(TaskEventMain::buildingTypeOf(49999));
    EXPECT_FALSE(TaskEventMain::buildingTypeOf(40000));
}

TEST_F(TaskEventMainTest, WaitingForATaskHoldsTheBusyIndicatorUntilTheTaskArrives) {
    initViews();
    runRows({makeRow(29, 1005)});
    EXPECT_TRUE(SmallLoading::isShow());
    EventManager::dispatchEvent(TaskData::UPDATE, true);  // not the task yet
    EXPECT_TRUE(SmallLoading::isShow());
    TaskData::dataTableIdKey[1005] = std::make_shared<TaskVO>();
    EventManager::dispatchEvent(TaskData::UPDATE, false);  // a removal: not heard
    EXPECT_TRUE(SmallLoading::isShow());
    EventManager::dispatchEvent(TaskData::UPDATE, true);
    EXPECT_FALSE(SmallLoading::isShow());
    // A task already held shows nothing.
    runRows({makeRow(29, 1005)});
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(TaskEventMainTest, TheRoleWalksToAHomeSpotAtOnceOrAfterTheGoHomeCast) {
    MainRole::instance = std::make_shared<MainRole>();
    RegInfoTable::data[5] = layout({{"100", "200"}, {"300", "400"}});
    auto home = region(2, 1, 5);
    enter(home);
    const Row walk = makeRow(33, 40002);
    runRows({walk});
    // The role is sent on its way with the row's arrival text; where the
    // path goes is the world's walk, tested with its mask.
    EXPECT_EQ(MainRole::instance->moveOverEvent, walk->eventType);

    // From the guild scene the role first casts the go-home, which a tap can
    // cancel only when no event plays.
    MapData::state = 1;
    MainRole::instance->moveOverEvent.reset();
    std::vector<bool> casts;
    EventManager::addEventListener(MainRole::GO_HOME,
                                   rt::listener([&](const rt::Value& v) { casts.push_back(v.toBool()); }));
    TaskEventData::needHandleDataList.push_back(makeRow(33, 40001));
    EventManager::dispatchEvent(TaskEventData::START_TASK_EVENT_TABLE_VO, true);
    EXPECT_EQ(casts, (std::vector<bool>{true}));
    EXPECT_FALSE(MainRole::instance->moveOverEvent) << "no walk during the cast";
    MapData::state = 0;
    EventManager::dispatchEvent(TaskEventMain::DO_GO_HOME_AND_AUTO_RUN, true);
    EXPECT_TRUE(MainRole::instance->moveOverEvent);
}

TEST_F(TaskEventMainTest, AWalkToThePublicRegionTeleportsWithTwoSecondsOfLoadingScreen) {
    initViews();
    MainRole::instance = std::make_shared<MainRole>();
    RegInfoTable::data[0] = layout({{"10", "20"}});
    enter(region(0, 0, 5));
    runRows({makeRow(33, 10001)});
    // No server answers here: the teleport ends at its time-out, and the
    // role stands in the public region when the loading screen goes.
    rt::RunLoop::instance().advance(RegData::TRANSPORT_TIME_OUT + 100);
    enter(region(0, 0, 0));
    EXPECT_TRUE(BigProgress::isShow());
    rt::RunLoop::instance().advance(TaskEventMain::TELEPORT_LOADING_MS + 100);
    EXPECT_FALSE(BigProgress::isShow());
    EXPECT_TRUE(MainRole::instance->moveOverEvent) << "the walk starts in the public region";
    // A spot the layout does not have walks nowhere and leaves the runner
    // running.
    runRows({makeRow(33, 10009), makeRow(21, 0)});
    EXPECT_TRUE(pending().empty());
}

TEST_F(TaskEventMainTest, AnActionThatFailsLeavesThePassGuardClear) {
    initViews();
    runRows({});
    // A player that throws from its start: the row is dropped, the runner is
    // not left busy and later passes still run.
    TaskEventMain::instance->dialogue = std::make_shared<ThrowingPlayer>();
    pending().push_back(makeRow(4, 2));
    EventManager::dispatchEvent(TaskEventData::START_TASK_EVENT_TABLE_VO, true);
    EXPECT_FALSE(TaskEventMain::isBusy);
    EXPECT_TRUE(pending().empty());
    pending().push_back(makeRow(21, 0));
    EventManager::dispatchEvent(TaskEventData::START_TASK_EVENT_TABLE_VO, true);
    EXPECT_TRUE(pending().empty());
}

TEST_F(TaskEventMainTest, WithTaskEventsSwitchedOffNoPassEverRuns) {
    TaskEventData::isOpen = false;
    runRows({makeRow(21, 0)});
    EventManager::dispatchEvent(TaskEventData::START_TASK_EVENT_TABLE_VO, true);
    EXPECT_EQ(pending().size(), 1u);
}

TEST_F(TaskEventMainTest, TheReturnToLoginEndsThePlayingEventAndEmptiesThePools) {
    connect();
    TaskEventMain::instance = taskeventtest::tapRunner();
    TaskEventMain::instance->onLoadTaskEventAll();
    ASSERT_TRUE(loop().runUntil([] { return BaseTaskEventPool::loadingNum == 0; }));
    runRows({makeRow(7, 1001), makeRow(4, 1001)});
    EXPECT_TRUE(TaskEventMain::isChat);
    TaskEventMain::instance->stop();
    TaskEventMain::instance->clear();
    // The chat's end starts no pending caption on the way out.
    EXPECT_FALSE(TaskEventMain::isBusy);
    EXPECT_FALSE(TaskEventMain::isChat);
    // Still pending: the caption, and the choice that the chat's done key fired.
    EXPECT_EQ(pending().size(), 2u);
    EXPECT_TRUE(BaseTaskEventPool::dict.empty());
    EXPECT_TRUE(BaseTaskEventPool::needDel.empty());
}

// Every screen code of the open action, each run by the runner as a task
// event row names it: the screen it opens in its host, and the done key.
struct ScreenCode {
    int code;
    std::shared_ptr<FrameClass> (*cls)();
    enum Host { FRAME, POPUP, WORLD_MAP } host = FRAME;
};

template <typename T>
std::shared_ptr<FrameClass> classOf() {
    return FrameClass::of<T>();
}

void PrintTo(const ScreenCode& c, std::ostream* os) {
    *os << c.code;
}

class TaskEventScreenCodeTest : public TaskEventMainTest, public ::testing::WithParamInterface<ScreenCode> {};

TEST_P(TaskEventScreenCodeTest, TheCodeOpensItsScreen) {
    const ScreenCode& c = GetParam();
    initViews();
    enterWorld();
    int done = 0;
    EventManager::addEventListener("TaskEventData_task_event23,8",
                                   rt::listener([&](const rt::Value&) { ++done; }));
    // A frame whose skin is not in this install closes itself again; it is
    // caught as the frame host opens it.
    std::vector<std::shared_ptr<IChildFrame>> opened;
    EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([&](const rt::Value&) {
                                       opened.push_back(ActiveLayer::childFrame);
                                   }));
    runRows({makeRow(23, c.code, 8)});
    frames(1);
    EXPECT_EQ(done, 1);
    switch (c.host) {
        case ScreenCode::FRAME:
            ASSERT_EQ(opened.size(), 1u) << "one frame opens";
            ASSERT_TRUE(opened.front());
            EXPECT_EQ(ActiveLayer::instance->frameOf(c.cls()), opened.front());
            break;
        case ScreenCode::POPUP:
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(PopupLayer::isShowing(c.cls()));
            break;
        case ScreenCode::WORLD_MAP:
            EXPECT_EQ(ViewManager::list().front(), LayerEntry(ViewManager::WORLD_MAP));
            EXPECT_TRUE(WorldMapFrame::isGuide);
            WorldMapFrame::isGuide = false;
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TaskEventScreenCodeTest,
    ::testing::Values(ScreenCode{10000, classOf<PartnerInfoFrame>}, ScreenCode{10100, classOf<TaskMainFrame>},
                      ScreenCode{10200, classOf<SocialFrame>}, ScreenCode{10300, classOf<LineupMainFrame>},
                      ScreenCode{10400, classOf<AcuFrame>}, ScreenCode{10500, classOf<SkillMainFrame>},
                      ScreenCode{10600, classOf<BagFrame>}, ScreenCode{10800, classOf<InstanceFrame>},
                      ScreenCode{11000, classOf<ArenaFrame>}, ScreenCode{13000, classOf<ChatMainFrame>},
                      ScreenCode{30101, nullptr, ScreenCode::WORLD_MAP},
                      ScreenCode{30201, classOf<PromotehelpFrame>, ScreenCode::POPUP},
                      ScreenCode{40300, classOf<BuildingPopup>, ScreenCode::POPUP},
                      ScreenCode{40700, classOf<LeagueMainFrame>},
                      ScreenCode{40800, classOf<PartnerMainFrame>}, ScreenCode{40900, classOf<AchieveFrame>}),
    [](const ::testing::TestParamInfo<ScreenCode>& info) { return std::to_string(info.param.code); });

}  // namespace
