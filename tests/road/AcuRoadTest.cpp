// The acupoint window in the world: the main bar's acupoint button opens the
// school meridian, whose next layer waits for a higher role level; a point
// shows its tip; on the foot meridian the ninth point opens, the layer's
// effect plays and the next layer starts empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/player/AcuData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/active/acu/AcuAttributeFrame.h"
#include "game/view/ui/active/acu/AcuFrame.h"
#include "road/SkillScreensRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr int LEARN = 500;

class AcuRoadTest : public tovan::test::SkillScreensRoad {
protected:
    std::shared_ptr<AcuFrame> window() const { return frame<AcuFrame>(); }
    int stepFrame() const { return window()->skin()->getChild<rt::MovieClip>("rushAcuMc")->currentFrame(); }
};

TEST_F(AcuRoadTest, TheSchoolMeridianWaitsForALevelAndTheFootMeridianOpensItsNinthPoint) {
    giveLearn(LEARN);
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openFromMainBar<AcuFrame>("acuBtn"));
    EXPECT_EQ(window()->type(), 1);
    EXPECT_EQ(window()->shownMainLv(), AcuData::gangMainLv);
    EXPECT_EQ(window()->shownMinorLv(), AcuData::gangMinorLv);
    // Layer 2 needs role level 20.
    ASSERT_LT(PlayerData::lv(), 20);
    EXPECT_EQ(stepFrame(), 2);
    ASSERT_TRUE(road.tap("xuewei3"));
    road.runFor(300);
    EXPECT_TRUE(window()->tips()->parent());
    EXPECT_TRUE(road.matches("acu-school"));

    ASSERT_TRUE(road.tap("footBtn"));
    road.runFor(300);
    EXPECT_FALSE(window()->tips()->parent());
    EXPECT_EQ(window()->type(), 2);
    EXPECT_EQ(window()->shownMinorLv(), 8);
    ASSERT_EQ(stepFrame(), 1);
    const int learn = PlayerData::learn();
    ASSERT_TRUE(road.tap("rushAcuBtn"));
    EXPECT_EQ(PlayerData::learn(), learn - 20);
    EXPECT_EQ(heardPayloads(1002, 2).size(), 1u);
    ASSERT_TRUE(road.runUntil([&] { return AcuData::footMainLv == 2; }, 5000)) << logged();
    EXPECT_TRUE(SmallLoading::isShow()) << "the effects play behind the busy indicator";
    ASSERT_TRUE(road.runUntil([&] { return !window()->isStepping(); }, 10000));
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(window()->shownMainLv(), 2);
    EXPECT_EQ(window()->shownMinorLv(), 0);
    EXPECT_EQ(stepFrame(), 2) << "layer 2 waits for level 20";
    road.runFor(500);
    EXPECT_TRUE(road.matches("acu-foot-next-layer"));

    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(window() && window()->skin()->parent());
}

}  // namespace
