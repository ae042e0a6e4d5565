// The road into the world: the one-role demo account signs in, the loading
// of the world runs out, and the world scene stands with the player's role
// on its region and the heads-up display over it.
#include <gtest/gtest.h>

#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"

namespace {

class WorldRoadTest : public tovan::test::LoginRoad {
protected:
    static bool worldIsUp() {
        const auto& ui = UiLayer::instance;
        return ui && ui->fixedLayer && ui->fixedLayer->state == FixedLayer::OPEN && !BigProgress::isShow();
    }
};

TEST_F(WorldRoadTest, TheOneRoleAccountEntersTheWorldWithItsDisplay) {
    // The role's first data follows the role-chosen message, as the game
    // server sends it once the role is logged in.
    ASSERT_TRUE(road.sendPushesAfter(3, 6, R"([900041,"10001","",0])"));
    toStartBlock();
    startAndFetchTables();
    ASSERT_TRUE(toWorldLoading()) << logged();
    ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
    road.runFor(1000);
    EXPECT_TRUE(road.matches("world-entry"));
}

}  // namespace
