// The queue panel over the world: a blocked building queue counts down in
// its row, and finishing it at once for ingots goes through the confirm
// dialog to the server, whose next queue state frees the row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/util/TimeUtils.h"
#include "game/data/player/QueueData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/queue/QueueFrame.h"
#include "game/view/ui/fixed/queue/QueueMain.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/value/ByteArray.h"

namespace {

class QueueRoadTest : public tovan::test::LoginRoad {
protected:
    // The server's queue state: building queue 0 free, queue 1 blocked with
    // `left` seconds of two hours to go (none when left is 0), queue 2 closed.
    void pushQueues(int left) {
        const long now = std::lround(std::floor(TimeUtils::getTime() / 1000));
        const std::string q1 =
            left > 0 ? "[7200,true,true," + std::to_string(now - (7200 - left)) + "]" : "[0,false,true,0]";
        const std::string json = "[[[0,false,true,0]," + q1 + ",[0,false,false,0]],[[0,true,0]]]";
        devserver::Scenario::Frame frame;
        frame.id = 1031;
        frame.type = 1;
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
        road.runFor(200);
    }
};

TEST_F(QueueRoadTest, ABlockedBuildingQueueCountsDownAndIsFinishedForIngots) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    const auto& queue = UiLayer::instance->fixedLayer->queueMain;
    ASSERT_TRUE(queue && queue->queueFrame()) << logged();

    pushQueues(5400);
    ASSERT_TRUE(road.tap("doorMc"));
    road.runFor(1000);
    ASSERT_TRUE(queue->queueFrame()->isOn());
    auto row = queue->queueFrame()->buildingRow(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->currentFrame(), 2);
    EXPECT_TRUE(road.matches("queue-blocked"));

    // A tap on the blocked row asks the price; yes sends the finish request.
    ASSERT_TRUE(road.tap("buildingQueueMc_1"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("trueBtn") != nullptr; }, 3000));
    road.runFor(300);
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1031/2"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
    pushQueues(0);
    road.runFor(500);
    EXPECT_EQ(row->currentFrame(), 1);
    EXPECT_TRUE(road.matches("queue-finished"));
}

}  // namespace
