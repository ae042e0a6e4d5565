/*
 * Checks how ids from many sources, such as buildings, links, guide ways, advice, task codes and
 * items, turn into one route, and how that route is then opened. A route names a frame class, the
 * host that shows it, and sometimes a tab or a page; an id without a screen gives a route that
 * tests false. Looking a route up and opening it are separate steps, so the lookups are checked
 * without any views, while the opening tests first build the views and enter the world. What was
 * opened is then read from the frame host, the popup layer or the layer stack, depending on the
 * host.
 */
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/building/BuildingPopup.h"
#include "game/view/ui/popup/building/PlayerBuildingPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "../../ViewFixture.h"
#include "game/data/table/LinkTable.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/league/god/QingLong.h"
#include "game/view/ui/active/achieve/AchieveFrame.h"
#include "game/view/ui/active/acu/AcuFrame.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerInfoFrame.h"
#include "game/view/ui/active/retreatFrame/RetreatFrame.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "game/view/ui/popup/building/BaseBuildingPopup.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "game/view/ui/popup/promote/PromotehelpFrame.h"
#include "game/view/ui/popup/smithy/WeaponUpgradeFrame.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "game/view/ui/popup/systemFrame/SystemFrame.h"

namespace {

using Host = ScreenRoute::Host;
using Route = ScreenRoute::Route;

// Adds nothing to the shared fixture: the tests that open screens bring the views up themselves,
// and the pure lookups do without.
class ScreenRouteTest : public viewtest::ViewFixture {};

// Rows of each kind of id, among them the ones whose route carries a tab or
// a page.
TEST_F(ScreenRouteTest, EachKindOfIdNamesItsScreenAndHost) {
    struct Case {
        const char* what;
        Route route;
        // Classes are compared by pointer, so the same frame class must always be represented by
        // the same shared object.
        const std::shared_ptr<FrameClass>& cls;
        Host host;
        std::string tab;
        int page;
    };
    // The page is the building number for the building popup and 0 elsewhere: guide way 8 leads to
    // building 2, and task code 40399 to building 3, the same route as building 3 itself. The tab
    // is empty unless the id points inside a frame: smithy link 6, advice 5 and item (1, 3) all
    // lead to "gildTagBtn", while smithy link 9 opens the same frame without a tab.
    const Case cases[] = {
        {"building 3, own home", ScreenRoute::ofBuilding(3), FrameClass::held<BaseBuildingPopup>(),
         Host::BUILDING_POPUP, "", 3},
        {"building 11", ScreenRoute::ofBuilding(11), FrameClass::of<InstanceFrame>(), Host::FRAME, "", 0},
        {"building 13", ScreenRoute::ofBuilding(13), FrameClass::of<ElderDialogFrame>(), Host::POPUP, "", 0},
        {"building 29", ScreenRoute::ofBuilding(29), FrameClass::of<QingLong>(), Host::POPUP, "", 0},
        {"link smithy 6", ScreenRoute::ofLink(LinkTable::SMITHY, 6), FrameClass::of<SmithyMainFrame>(),
         Host::FRAME, "gildTagBtn", 0},
        {"link smithy 9", ScreenRoute::ofLink(LinkTable::SMITHY, 9), FrameClass::of<SmithyMainFrame>(),
         Host::FRAME, "", 0},
        {"link role 3", ScreenRoute::ofLink(LinkTable::ROLE, 3), FrameClass::of<BagFrame>(), Host::FRAME,
         "realm", 0},
        {"link exchange 1", ScreenRoute::ofLink(LinkTable::EXCHANGE, 1), FrameClass::of<RetreatFrame>(),
         Host::FRAME, "", 0},
        {"link system", ScreenRoute::ofLink(LinkTable::SYSTEM, 0), FrameClass::of<SystemFrame>(), Host::POPUP,
         "", 0},
        {"link world", ScreenRoute::ofLink(LinkTable::WORLD, 0), FrameClass::held<WorldMapFrame>(),
         Host::WORLD_MAP, "", 0},
        {"guide way 8", ScreenRoute::ofGuideWay(8), FrameClass::held<BaseBuildingPopup>(),
         Host::BUILDING_POPUP, "", 2},
        {"guide way 13", ScreenRoute::ofGuideWay(13), FrameClass::of<AcuFrame>(), Host::FRAME, "", 0},
        {"guide way 18", ScreenRoute::ofGuideWay(18), FrameClass::of<ShakeMainFrame>(), Host::POPUP, "", 0},
        {"advice gild", ScreenRoute::ofDeadAdvice(5), FrameClass::of<SmithyMainFrame>(), Host::FRAME,
         "gildTagBtn", 0},
        {"advice line-up", ScreenRoute::ofDeadAdvice(13), FrameClass::of<LineupMainFrame>(), Host::FRAME, "",
         0},
        {"advice team", ScreenRoute::ofDeadAdvice(3), FrameClass::of<ShakeMainFrame>(), Host::POPUP, "", 0},
        {"task code 10000", ScreenRoute::ofTaskEvent(10000), FrameClass::of<PartnerInfoFrame>(), Host::FRAME,
         "", 0},
        {"task code 10100", ScreenRoute::ofTaskEvent(10100), FrameClass::of<TaskMainFrame>(), Host::FRAME, "",
         0},
        {"task code 30101", ScreenRoute::ofTaskEvent(30101), FrameClass::held<WorldMapFrame>(),
         Host::WORLD_MAP, "", 0},
        {"task code 30201", ScreenRoute::ofTaskEvent(30201), FrameClass::of<PromotehelpFrame>(), Host::POPUP,
         "", 0},
        {"task code 40900", ScreenRoute::ofTaskEvent(40900), FrameClass::of<AchieveFrame>(), Host::FRAME, "",
         0},
        {"item gild stone", ScreenRoute::ofItem(1, 3), FrameClass::of<SmithyMainFrame>(), Host::FRAME,
         "gildTagBtn", 0},
        {"item weapon drawing", ScreenRoute::ofItem(7, 2), FrameClass::of<WeaponUpgradeFrame>(), Host::POPUP,
         "", 0},
        {"item map", ScreenRoute::ofItem(9, 1), FrameClass::held<WorldMapFrame>(), Host::WORLD_MAP, "", 0},
        {"task code 40399", ScreenRoute::ofTaskEvent(40399), FrameClass::held<BaseBuildingPopup>(),
         Host::BUILDING_POPUP, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty route stops the test here, as its other fields would say nothing; the trace
        // names the row.
        ASSERT_TRUE(c.route);
        EXPECT_EQ(c.route.cls, c.cls);
        EXPECT_EQ(c.route.host, c.host);
        EXPECT_EQ(c.route.tab, c.tab);
        EXPECT_EQ(c.route.page, c.page);
    }
}

TEST_F(ScreenRouteTest, IdsWithoutAScreenHaveNoRouteAndOpenNothing) {
    initViews();
    enterWorld();
    // Taken after entering the world, so any entry added by the loop below shows as a difference.
    const auto before = ViewManager::list();
    int opens = 0;
    EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([&](const rt::Value&) { ++opens; }));
    // Several of these sit next to ids that do have a route: item (9, 1) is the map but (9, 2) is
    // nothing, and advice 13 has a screen while 11 and 12 have none. A null class must give an
    // empty route too, and not fall back to the frame host.
    const Route none[] = {
        ScreenRoute::ofBuilding(17),  // the ticket NPC asks the server first
        ScreenRoute::ofBuilding(19),  // the boss
        ScreenRoute::ofBuilding(0),      ScreenRoute::ofLink(LinkTable::QRQZ, 4),
        ScreenRoute::ofLink(12, 0),
        ScreenRoute::ofGuideWay(4),  // the merchant's gate opens his dialog
        ScreenRoute::ofGuideWay(99),     ScreenRoute::ofDeadAdvice(11),
        ScreenRoute::ofDeadAdvice(12),   ScreenRoute::ofTaskEvent(12345),
        ScreenRoute::ofTaskEvent(40000), ScreenRoute::ofTaskEvent(49999),
        ScreenRoute::ofItem(9, 2),       ScreenRoute::ofItem(3, 0),  // gift packs are used on the spot
        ScreenRoute::ofClass(nullptr),
    };
    for (const Route& route : none) {
        EXPECT_FALSE(route);
        // Opening an empty route is allowed and returns nothing, so callers may pass a lookup's
        // result straight on.
        EXPECT_FALSE(ScreenRoute::open(route));
    }
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(ViewManager::list(), before);
    // The building popups have an open of their own, which neither the event count nor the stack
    // is sure to show, so both are ruled out by class.
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<BuildingPopup>()));
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<PlayerBuildingPopup>()));
}

// A frame through the frame host and on its tab, a popup through the popup
// layer, a building popup through its own open, the map on layer 6.
TEST_F(ScreenRouteTest, OpenUsesTheRoutesHost) {
    initViews();
    enterWorld();
    // The frame host hands back the instance it opened; the cast proves its class, and the check
    // below that it is also the current frame.
    const auto smithy =
        std::dynamic_pointer_cast<SmithyMainFrame>(ScreenRoute::open(ScreenRoute::ofDeadAdvice(5)));
    ASSERT_TRUE(smithy);
    EXPECT_EQ(ActiveLayer::childFrame, smithy);
    // Back to the world, so that the next host is tried without a frame in front.
    closeFrame();

    EXPECT_TRUE(ScreenRoute::open(ScreenRoute::ofGuideWay(18)));
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<ShakeMainFrame>()));
    PopupLayer::hide(FrameClass::of<ShakeMainFrame>());

    // The second argument picks the popup: with false it is the player building popup that shows.
    // The result is empty although a popup opened, so for this host an empty result does not mean
    // failure.
    EXPECT_FALSE(ScreenRoute::open(ScreenRoute::ofBuilding(1), false));
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<PlayerBuildingPopup>()));
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<BuildingPopup>()));

    // The result is not looked at here; the map's entry at the front of the stack is the proof.
    ScreenRoute::open(ScreenRoute::ofLink(LinkTable::WORLD, 0));
    EXPECT_EQ(ViewManager::list().front(), LayerEntry(ViewManager::WORLD_MAP));
}

TEST_F(ScreenRouteTest, AClassAloneFindsItsHost) {
    // The host is found from the class by itself, with no id to say where it belongs.
    EXPECT_EQ(ScreenRoute::ofClass(FrameClass::of<SystemFrame>()).host, Host::POPUP);
    EXPECT_EQ(ScreenRoute::ofClass(FrameClass::held<WorldMapFrame>()).host, Host::WORLD_MAP);
    const Route bag = ScreenRoute::ofClass(FrameClass::of<BagFrame>());
    EXPECT_EQ(bag.host, Host::FRAME);
    // The bag frame has the tab "realm" when reached through role link 3; a class alone cannot say
    // which tab is meant, so it stays empty.
    EXPECT_EQ(bag.tab, "");
    // A class no table names is a frame.
    EXPECT_EQ(ScreenRoute::ofClass(viewtest::FrameA::cls()).host, Host::FRAME);
}

}  // namespace
