// The roads of the world scene: the one-role demo account signs in, the
// loading of the world runs out, and the world scene stands with the
// player's role on its region and the heads-up display over it; from there
// the role walks where the ground is tapped, a building answers its tap, the
// go-home cast runs, and the world map opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/manager/UiLoader.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/building/PlayerBuildingPopup.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Stage.h"

namespace {

class WorldRoadTest : public tovan::test::LoginRoad {
protected:
    // The role's first data follows the role-chosen message, as the game
    // server sends it once the role is logged in.
    void enterWorld() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        ASSERT_TRUE(MainRole::instance);
    }
    // A press and release at a point of the window, as a finger makes it.
    void tapAt(double x, double y) {
        road.stage().injectPointer(rt::PointerPhase::Down, x, y);
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, x, y);
        road.runFor(100);
    }
    // The payloads of the frames of that id and type the server heard, in order.
    std::vector<rt::Value> heardPayloads(uint16_t id, uint16_t type) {
        std::vector<rt::Value> out;
        for (size_t c = 0; c < road.server().connectionCount(); ++c)
            for (const auto& f : road.server().connection(c).frames)
                if (f.id == id && f.type == type) {
                    auto parsed = rt::Json::parse(f.payload);
                    out.push_back(parsed ? parsed.value() : rt::Value());
                }
        return out;
    }
    static rt::Point rolePoint() { return {MainRole::instance->x, MainRole::instance->y}; }
};

TEST_F(WorldRoadTest, TheOneRoleAccountEntersTheWorldWithItsDisplay) {
    enterWorld();
    EXPECT_TRUE(road.find("lvTxt"));
    EXPECT_TRUE(road.find("vipBtn"));
    EXPECT_TRUE(road.find("mainBar.btn"));
    EXPECT_EQ(PlayerData::name(), "云中鹤");
    // The scene: the role on its region among buildings, three other players
    // and the key box, with the display over it.
    EXPECT_TRUE(road.matches("world-entry"));

    // The main bar's toggle fans its function buttons out.
    const auto& bar = UiLayer::instance->fixedLayer->mainBar;
    ASSERT_TRUE(bar);
    ASSERT_FALSE(bar->isOpen);
    ASSERT_TRUE(road.tap("mainBar.btn"));
    ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
    road.runFor(500);
    EXPECT_TRUE(road.find("taskBtn"));
}

TEST_F(WorldRoadTest, ATapOnTheGroundWalksTheRoleThereAndReportsItsTrail) {
    enterWorld();
    const rt::Point start = rolePoint();
    // The ground right of and below the role, clear of the display: the
    // window's centre is the view centre, which follows the role.
    tapAt(760, 480);
    ASSERT_TRUE(road.runUntil([] { return MainRole::instance->isPathWalking(); }, 1000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !MainRole::instance->isPathWalking(); }, 20000)) << logged();
    road.runFor(1500);
    const rt::Point end = rolePoint();
    EXPECT_NEAR(end.x, start.x + 280, 40);
    EXPECT_NEAR(end.y, start.y + 160, 40);

    // The trail reaches the server as short paths: each at most ten points,
    // each a move of at least 30 pixels on an axis, the last ending where the
    // role stands.
    const auto reports = heardPayloads(1000, 1);
    ASSERT_FALSE(reports.empty()) << logged();
    rt::Point from = start;
    for (const rt::Value& report : reports) {
        ASSERT_TRUE(report.isArray());
        ASSERT_GE(report.size(), 1u);
        EXPECT_LE(report.size(), MainRole::REPORT_MAX_POINTS);
        const rt::Point to(report[report.size() - 1][0].toNumber(), report[report.size() - 1][1].toNumber());
        EXPECT_TRUE(std::abs(to.x - from.x) >= MainRole::REPORT_MIN ||
                    std::abs(to.y - from.y) >= MainRole::REPORT_MIN);
        from = to;
    }
    const rt::Value last = reports.back()[reports.back().size() - 1];
    EXPECT_NEAR(last[0].toNumber(), end.x, 1);
    EXPECT_NEAR(last[1].toNumber(), end.y, 1);
    EXPECT_TRUE(road.matches("world-walked"));
}

TEST_F(WorldRoadTest, ATapOnABuildingOpensItsPopupAndLeavesTheRoleStanding) {
    enterWorld();
    const rt::Point start = rolePoint();
    // The home's main building at the left edge: its body, not the ground
    // around it, takes the tap.
    tapAt(60, 300);
    road.runFor(1000);
    // The town is no one's region: its hall has another player's popup.
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<PlayerBuildingPopup>())) << logged();
    EXPECT_FALSE(MainRole::instance->isPathWalking());
    EXPECT_EQ(rolePoint().x, start.x);
    EXPECT_EQ(rolePoint().y, start.y);

    // Just right of the picture, the ground takes it.
    PopupLayer::hide(FrameClass::of<PlayerBuildingPopup>());
    tapAt(124, 300);
    EXPECT_TRUE(road.runUntil([] { return MainRole::instance->isPathWalking(); }, 1000));
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<PlayerBuildingPopup>()));
}

TEST_F(WorldRoadTest, TheGoHomeCastEndsAtATouchAndOtherwiseCarriesTheRoleHome) {
    enterWorld();
    const auto& bar = UiLayer::instance->fixedLayer->mainBar;
    const auto castFromTheBar = [&] {
        if (!bar->isOpen) {
            ASSERT_TRUE(road.tap("mainBar.btn"));
            ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
            road.runFor(600);  // the buttons' fan-out tweens
        }
        ASSERT_TRUE(road.tap("goHomeBtn"));
        ASSERT_TRUE(road.runUntil([] { return MainRole::instance->isGoHomeIng(); }, 1000)) << logged();
    };
    const rt::Point start = rolePoint();

    castFromTheBar();
    road.runFor(1500);
    EXPECT_TRUE(road.matches("world-go-home-cast"));
    tapAt(760, 480);
    EXPECT_FALSE(MainRole::instance->isGoHomeIng());
    road.runFor(500);
    EXPECT_FALSE(heard("1000/100"));

    // The touch also walked the role off. A cast left to run out asks the
    // server, which places the role at home, and the loading screen closes
    // on the home region.
    ASSERT_TRUE(road.runUntil([] { return !MainRole::instance->isPathWalking(); }, 20000));
    road.runFor(1500);
    const rt::Point walked = rolePoint();
    ASSERT_NE(walked.x, start.x);
    castFromTheBar();
    ASSERT_TRUE(road.runUntil([&] { return heard("1000/100"); }, 8000)) << logged();
    EXPECT_TRUE(road.runUntil([] { return BigProgress::isShow(); }, 3000));
    ASSERT_TRUE(road.runUntil(worldIsUp, 10000)) << logged();
    road.runFor(1000);
    EXPECT_FALSE(MainRole::instance->isGoHomeIng());
    // The demo server's home is the role's own region, at its map's entry
    // point, away from the town where it first stood.
    EXPECT_EQ(MapData::worldXY.regX, MyRegData::regVO->regX);
    EXPECT_EQ(MapData::worldXY.regY, MyRegData::regVO->regY);
    EXPECT_EQ(rolePoint().x, 23040);
    EXPECT_EQ(rolePoint().y, 17408);
    EXPECT_NE(rolePoint().x, start.x);
    EXPECT_TRUE(road.matches("world-home"));
}

TEST_F(WorldRoadTest, TheWorldMapOpensFromTheMapsDragsAndAsksForATravel) {
    // The travel lands in the middle of the region east of the player's.
    answerFirst(R"([{"id":1020,"type":4,"reply":[{"id":1020,"type":4,"json":[0]},)"
                R"({"id":1000,"type":3,"json":[4608,1024],"delayMs":50}]}])");
    enterWorld();
    const auto& world = UiLayer::instance->worldMap;
    ASSERT_TRUE(world);
    const auto openWorldMap = [&] {
        ASSERT_TRUE(road.tap("smallMap"));
        ASSERT_TRUE(road.runUntil([&] { return road.find("worldBtn") != nullptr; }, 5000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("worldBtn"));
        ASSERT_TRUE(road.runUntil([&] { return world->isShowing() && road.find("closeBtn"); }, 10000))
            << logged();
        road.runUntil([] { return !UiLoader::isLoading(); }, 5000);
        road.runFor(1000);
    };

    // The player's region lies in the middle; back leaves the world scene
    // as it was.
    openWorldMap();
    EXPECT_TRUE(road.matches("world-map"));
    const double homeX = world->mapSp3D->x;
    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(1000);
    EXPECT_FALSE(world->isShowing());
    EXPECT_TRUE(worldIsUp());

    // A drag one square to the left brings the eastern region to the middle.
    openWorldMap();
    road.stage().injectPointer(rt::PointerPhase::Down, 700, 500);
    road.runFor(100);
    for (int step = 1; step <= 8; ++step) {
        road.stage().injectPointer(rt::PointerPhase::Move, 700 - 32 * step, 500);
        road.runFor(100);
    }
    road.stage().injectPointer(rt::PointerPhase::Up, 444, 500);
    road.runFor(1000);
    EXPECT_EQ(world->mapSp3D->x, homeX - 256);

    // A tap on its building shows its popup, whose travel button asks the
    // server; the map closes and the role stands in that region.
    tapAt(480, 330);
    ASSERT_TRUE(road.runUntil([&] { return road.find("transportBtn") != nullptr; }, 3000)) << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("world-map-popup"));
    ASSERT_TRUE(road.tap("transportBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1020/4"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return !world->isShowing() && worldIsUp(); }, 10000)) << logged();
    road.runFor(1000);
    EXPECT_EQ(rolePoint().x, 4608);
    EXPECT_EQ(rolePoint().y, 1024);
}

}  // namespace
