// The two buff icons under the head frame in the world: the drug icon
// appears with a drug in effect, and a tap on either opens its tooltip.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/TimeUtils.h"
#include "game/data/player/BuffDrugData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/buffIcon/BuffDrugIcon.h"
#include "game/view/ui/fixed/buffIcon/BuffDrugTips.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"

namespace {

class BuffDrugRoadTest : public tovan::test::LoginRoad {
protected:
};

TEST_F(BuffDrugRoadTest, TheIconsOpenTheirTips) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    const auto& fixed = UiLayer::instance->fixedLayer;
    ASSERT_TRUE(fixed->hpBagIcon->skin() && fixed->buffDrugIcon->skin()) << logged();
    EXPECT_EQ(fixed->hpBagIcon->skin()->parent(), fixed.get());

    // The demo's guard powder for three fights, as the server lists the
    // drugs in effect.
    devserver::Scenario::Frame frame;
    frame.id = 1030;
    frame.type = 1;
    const std::string drugs = R"([[22,2,3]])";
    frame.payload.assign(drugs.begin(), drugs.end());
    road.server().push(frame);
    road.runFor(500);
    ASSERT_FALSE(BuffDrugData::data.empty()) << logged();
    ASSERT_EQ(fixed->buffDrugIcon->skin()->parent(), fixed.get());

    ASSERT_TRUE(road.tap("buffDrugIcon"));
    road.runFor(300);
    ASSERT_EQ(TipsManager::currentTips(), fixed->buffDrugIcon->tips());
    EXPECT_TRUE(road.matches("buff-drug-tips"));

    TipsManager::hide();
    road.runFor(300);
    ASSERT_TRUE(road.tap("hpBagIcon"));
    road.runFor(300);
    ASSERT_EQ(TipsManager::currentTips(), fixed->hpBagIcon->tips());
    EXPECT_TRUE(road.matches("hp-bag-tips"));
}

}  // namespace
