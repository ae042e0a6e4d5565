// The road into the world: the one-role demo account signs in, the loading
// of the world runs out, and the world scene stands with the player's role
// on its region and the heads-up display over it.
#include <gtest/gtest.h>

#include "game/data/player/PlayerData.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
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
    // The head frame shows the role's own records, and the main bar stands.
    EXPECT_TRUE(road.find("lvTxt"));
    EXPECT_TRUE(road.find("vipBtn"));
    EXPECT_TRUE(road.find("btn"));
    EXPECT_EQ(PlayerData::name(), "云中鹤");
    ASSERT_TRUE(MainRole::instance);
    // The scene: the role on its region among buildings, three other players
    // and the key box, with the display over it.
    EXPECT_TRUE(road.matches("world-entry"));

    // The main bar's toggle fans its function buttons out.
    const auto& bar = UiLayer::instance->fixedLayer->mainBar;
    ASSERT_TRUE(bar);
    ASSERT_FALSE(bar->isOpen);
    ASSERT_TRUE(road.tap("btn"));
    ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
    road.runFor(500);
    EXPECT_TRUE(road.find("taskBtn"));
}

}  // namespace
