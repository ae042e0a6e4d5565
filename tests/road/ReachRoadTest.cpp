// The screens a player reaches from the world by taps on the main bar and on
// buildings: the guild button enters the guild station, where each building
// opens its guild screen (and, out of the guild, the guild button lists the
// guilds); the go-home button carries the role to its own
// region, whose arena and lottery seller open theirs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/building/BuildingData.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/league/LeagueHouseFrame.h"
#include "game/view/league/LeagueShopMainFrame.h"
#include "game/view/league/LeagueWarFrame.h"
#include "game/view/league/PrayMainFrame.h"
#include "game/view/league/WorkshopMainFrame.h"
#include "game/view/league/applyLeague/LeagueMainFrame.h"
#include "game/view/league/god/Basaltic.h"
#include "game/view/league/god/QingLong.h"
#include "game/view/league/god/Rosefinch.h"
#include "game/view/league/god/WhiteTiger.h"
#include "game/view/league/task/LeagueTaskFrame.h"
#include "game/view/system/SystemNotice.h"
#include "game/view/ticket/TicketMainFrame.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/arena/ArenaFrame.h"
#include "game/view/ui/active/escort/EscortFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/popup/npc/HousekeeperNpcDialogFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"

namespace {

// Station building types, matched by recordOf against tableVO->type. The ARENA and LOTTERY_SELLER
// values below are not searched for that way: they are keys into the own region's records in
// MyRegData.
constexpr int HOUSEKEEPER = 16, HALL = 22, SHOP = 23, SHRINE = 24, ESCORT_HALL = 25, OWN_WORKSHOP = 33;
constexpr int QING_LONG = 29, WHITE_TIGER = 30, ROSEFINCH = 31, BASALTIC = 32;
constexpr int ARENA = 10, LOTTERY_SELLER = 17;
// The own region of the demo roles (home.json).
constexpr int HOME_REG_X = 7, HOME_REG_Y = 8;

// An ASSERT inside a helper returns from that helper alone, so every call that can fail is wrapped
// in ASSERT_NO_FATAL_FAILURE; without the wrapper the test would run on against a screen that
// never opened.
class ReachRoadTest : public tovan::test::LoginRoad {
protected:
    // Takes stage coordinates, not map ones. The road runs between press and release, and again
    // after it, so the game handles the two phases in separate steps.
    void tapAt(double x, double y) {
        road.stage().injectPointer(rt::PointerPhase::Down, x, y);
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, x, y);
        road.runFor(100);
    }
    // The main bar's fan, opened once.
    void tapInTheFan(const std::string& button) {
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        // The fan may still be open from an earlier call, and then only the wanted button is
        // tapped. After a fresh tap both flags are awaited: isOpen must hold and isOpening must
        // have ended.
        if (!bar->isOpen) {
            ASSERT_TRUE(road.tap("mainBar.btn"));
            ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
            road.runFor(600);  // the buttons' fan-out tweens
        }
        ASSERT_TRUE(road.tap(button)) << logged();
    }
    // Returns the first match in the grid's own order, skipping empty cells and records without a
    // table row. With no match it returns null, which tapBuilding turns into a failure before
    // anything is dereferenced.
    static std::shared_ptr<BuildingVO> recordOf(const BuildingData::Grid& grid, int type) {
        for (const auto& [x, column] : grid)
            for (const auto& [y, vo] : column)
                if (vo && vo->tableVO && vo->tableVO->type == type) return vo;
        return nullptr;
    }
    // Walks till the building stands left of the role, then taps its
    // picture above its foot (the role drawn over it would take the tap).
    void tapBuilding(const std::shared_ptr<BuildingVO>& vo) {
        ASSERT_TRUE(vo);
        // For a foot at map point (1000, 800) the role walks towards (1220, 740), and the tap
        // lands 60 stage pixels above the place where (1000, 800) is then drawn.
        const rt::Point foot = MapUtil::gridToPoint(vo->x, vo->y);
        ASSERT_NO_FATAL_FAILURE(walkTowards(foot.x + 220, foot.y - 60));
        road.runFor(500);
        // The foot is converted to stage coordinates only now, after the walk and the pause, so
        // the tap follows the view as it stands at this moment.
        tapAt(screenX(foot.x), screenY(foot.y) - 60);
    }
    template <typename T>
    static std::shared_ptr<T> active() {
        // Null both when no screen is open and when the open one is of another class, so a wait on
        // this runs on until the wanted class is there.
        return std::dynamic_pointer_cast<T>(ActiveLayer::childFrame);
    }
    void closeActive() {
        // Closes whatever screen is active through the layer's event, so no screen's own close
        // button has to be found. The wait leaves the layer empty and the loading sign gone before
        // the next building is tapped.
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame && !SmallLoading::isShow(); }, 3000))
            << logged();
        road.runFor(300);
    }
    // A station building whose tap opens an active screen of class T.
    template <typename T>
    void opensFrame(int type) {
        // Many buildings pass through these same lines, so the trace tells which type a failure
        // belongs to.
        SCOPED_TRACE("building type " + std::to_string(type));
        ASSERT_NO_FATAL_FAILURE(tapBuilding(recordOf(BuildingData::leagueBuildingVoObj, type)));
        // The screen object can exist while its loading sign still shows; closing waits for both
        // conditions.
        ASSERT_TRUE(road.runUntil([] { return active<T>() != nullptr && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
        ASSERT_NO_FATAL_FAILURE(closeActive());
    }
    // A station building whose tap shows the popup of class T.
    template <typename T>
    void opensPopup(int type) {
        SCOPED_TRACE("building type " + std::to_string(type));
        ASSERT_NO_FATAL_FAILURE(tapBuilding(recordOf(BuildingData::leagueBuildingVoObj, type)));
        // Popups are tracked by PopupLayer under their class, not in ActiveLayer::childFrame, so
        // closeActive would not do here: the same key serves to await the popup and to hide it.
        const auto cls = FrameClass::of<T>();
        ASSERT_TRUE(
            road.runUntil([&] { return PopupLayer::isShowing(cls) && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
        PopupLayer::hide(cls);
        road.runFor(300);
    }
    // The housekeeper's dialog, then one of its buttons.
    void throughTheHousekeeper(const std::string& button) {
        // Starts from the building at each call, so the dialog need not be left over from before.
        // The screen behind the button is left for the caller to await and close.
        ASSERT_NO_FATAL_FAILURE(tapBuilding(recordOf(BuildingData::leagueBuildingVoObj, HOUSEKEEPER)));
        ASSERT_TRUE(road.runUntil(
            [] { return PopupLayer::isShowing(FrameClass::of<HousekeeperNpcDialogFrame>()); }, 5000))
            << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap(button)) << logged();
    }
    // The server's notice has scrolled past before the pictures.
    void noticeGone() {
        // Passes at once when there is no notice; otherwise it waits up to a minute for the text
        // to end.
        ASSERT_TRUE(road.runUntil([] { return !SystemNotice::instance() || SystemNotice::instance()->isEnd; },
                                  60000));
    }
};

TEST_F(ReachRoadTest, TheGuildButtonEntersTheStationWhereEachBuildingOpensItsScreen) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(noticeGone());
    ASSERT_NO_FATAL_FAILURE(tapInTheFan("leagueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1000/102"); }, 3000)) << logged();
    // Both halves matter: worldIsUp() was already true of the world being left, so the map state
    // has to show that the station is the one that is up.
    ASSERT_TRUE(road.runUntil([] { return MapData::state == MapData::GANG && worldIsUp(); }, 20000))
        << logged();
    road.runFor(1500);
    EXPECT_TRUE(road.matches("reach-station"));

    ASSERT_NO_FATAL_FAILURE(opensFrame<LeagueHouseFrame>(HALL));
    ASSERT_NO_FATAL_FAILURE(opensFrame<PrayMainFrame>(SHRINE));
    ASSERT_NO_FATAL_FAILURE(opensFrame<EscortFrame>(ESCORT_HALL));
    ASSERT_NO_FATAL_FAILURE(throughTheHousekeeper("leagueTaskBtn"));
    ASSERT_TRUE(road.runUntil([] { return active<LeagueTaskFrame>() && !SmallLoading::isShow(); }, 10000))
        << logged();
    ASSERT_NO_FATAL_FAILURE(closeActive());
    ASSERT_NO_FATAL_FAILURE(throughTheHousekeeper("leagueWarBtn"));
    ASSERT_TRUE(road.runUntil([] { return active<LeagueWarFrame>() && !SmallLoading::isShow(); }, 10000))
        << logged();
    ASSERT_NO_FATAL_FAILURE(closeActive());
    ASSERT_NO_FATAL_FAILURE(opensFrame<WorkshopMainFrame>(OWN_WORKSHOP));
    ASSERT_NO_FATAL_FAILURE(opensPopup<Basaltic>(BASALTIC));
    ASSERT_NO_FATAL_FAILURE(opensPopup<WhiteTiger>(WHITE_TIGER));
    ASSERT_NO_FATAL_FAILURE(opensPopup<Rosefinch>(ROSEFINCH));
    ASSERT_NO_FATAL_FAILURE(opensPopup<QingLong>(QING_LONG));
    ASSERT_NO_FATAL_FAILURE(opensFrame<LeagueShopMainFrame>(SHOP));

    // Out of the guild from the hall's members, the guild button lists the
    // guilds to join.
    ASSERT_NO_FATAL_FAILURE(tapBuilding(recordOf(BuildingData::leagueBuildingVoObj, HALL)));
    ASSERT_TRUE(road.runUntil([] { return active<LeagueHouseFrame>() && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("leagueHouseMc.memberFlagMc"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("quitMc.exitBtn") && !SmallLoading::isShow(); }, 5000))
        << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("quitMc.exitBtn"));
    // Leaving asks for confirmation first; the guild is left only after trueBtn.
    ASSERT_TRUE(road.runUntil([&] { return road.find("trueBtn") != nullptr; }, 3000)) << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("trueBtn"));
    // Waits for the membership to be cleared as well as for the hall to close, since the next tap
    // on the guild button depends on the role being without a guild.
    ASSERT_TRUE(road.runUntil([] { return !LeagueData::selfLeagueVO && !ActiveLayer::childFrame; }, 5000))
        << logged();
    road.runFor(500);
    // The button that led to the station at the start now opens LeagueMainFrame, as selfLeagueVO
    // is null.
    ASSERT_NO_FATAL_FAILURE(tapInTheFan("leagueBtn"));
    ASSERT_TRUE(road.runUntil([] { return active<LeagueMainFrame>() && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(500);
    ASSERT_NO_FATAL_FAILURE(closeActive());
}

TEST_F(ReachRoadTest, TheGoHomeButtonLeadsToTheOwnRegionsArenaAndLotterySeller) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(noticeGone());
    ASSERT_NO_FATAL_FAILURE(tapInTheFan("goHomeBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1000/100"); }, 8000)) << logged();
    // The progress screen has to be seen first. Until the change of region begins the old world
    // still counts as up, and the next wait would pass at once.
    ASSERT_TRUE(road.runUntil([] { return BigProgress::isShow(); }, 3000));
    ASSERT_TRUE(road.runUntil(worldIsUp, 20000)) << logged();
    road.runFor(1500);
    // Fatal, unlike the two coordinate checks after it, because regVO is dereferenced further
    // down.
    ASSERT_TRUE(MyRegData::regVO);
    EXPECT_EQ(MapData::worldXY.regX, HOME_REG_X);
    EXPECT_EQ(MapData::worldXY.regY, HOME_REG_Y);

    ASSERT_NO_FATAL_FAILURE(tapBuilding(MyRegData::getBuildingVO(ARENA)));
    // Being the active child is not enough for the arena: it must also report itself shown.
    ASSERT_TRUE(road.runUntil([] { return active<ArenaFrame>() && active<ArenaFrame>()->isShown(); }, 10000))
        << logged();
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(closeActive());
    EXPECT_TRUE(road.matches("reach-home"));

    // The list holds weak pointers, so a record that is gone locks to null and fails in
    // tapBuilding.
    ASSERT_NO_FATAL_FAILURE(tapBuilding(MyRegData::regVO->buildingVOList[LOTTERY_SELLER].lock()));
    // The seller's dialog uses the same button name as the housekeeper's, but here it leads to the
    // ticket screen.
    ASSERT_TRUE(road.runUntil([&] { return road.find("leagueTaskBtn") != nullptr; }, 5000)) << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("leagueTaskBtn"));
    ASSERT_TRUE(road.runUntil([] { return active<TicketMainFrame>() && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(500);
    // The help overlay is optional: it is closed when present, and its absence is no failure.
    if (road.find(std::string(UiHelpFrame::CLOSE_BTN))) {
        ASSERT_TRUE(road.tap(std::string(UiHelpFrame::CLOSE_BTN)));
    }
    ASSERT_NO_FATAL_FAILURE(closeActive());
}

}  // namespace
