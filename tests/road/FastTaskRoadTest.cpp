// The quick task tracker at the right edge of the world: the demo role's
// guide and main tasks in the unfolded list, folded into the strip with the
// guide task and unfolded again, and a tap on the guide task that fires its
// quick-task trigger for the scripted events.
#include <gtest/gtest.h>

#include "engine/event/EventManager.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/fastTask/FastTask.h"
#include "game/view/ui/fixed/fastTask/FastTaskList.h"
#include "game/view/ui/fixed/fastTask/FastTaskMainFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"

namespace {

class FastTaskRoadTest : public tovan::test::LoginRoad {
protected:
};

TEST_F(FastTaskRoadTest, TheTrackerFoldsUnfoldsAndLeadsIntoATask) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld(0));
    ASSERT_TRUE(road.runUntil([] { return !TaskData::data.empty(); }, 10000)) << logged();
    road.runFor(1000);
    const auto& tracker = UiLayer::instance->fixedLayer->fastTaskMainFrame;
    ASSERT_TRUE(tracker && tracker->list) << logged();
    EXPECT_TRUE(road.find("fastTaskList.tile_1"));
    EXPECT_TRUE(road.matches("fast-task-list"));

    ASSERT_TRUE(road.tap("fastTaskList.btn"));
    ASSERT_TRUE(road.runUntil([&] { return !tracker->listIsCurrent; }, 3000));
    road.runFor(500);
    EXPECT_FALSE(road.find("fastTaskList"));
    EXPECT_TRUE(road.matches("fast-task-strip"));

    // The strip shows the guide task; a tap on it asks the scripted events
    // for a pass over its trigger.
    ASSERT_TRUE(tracker->strip->oldTaskVO);
    int passes = 0;
    EventManager::addEventListener(TaskEventData::START_TASK_EVENT_TABLE_VO,
                                   rt::listener([&](const rt::Value&) { ++passes; }));
    ASSERT_TRUE(road.tap("fastTask.tile_0"));
    EXPECT_EQ(passes, 1);

    ASSERT_TRUE(road.tap("fastTask.btn"));
    road.runFor(1000);
    EXPECT_TRUE(tracker->listIsCurrent);
    EXPECT_TRUE(road.find("fastTaskList.tile_0"));
}

}  // namespace
