/*
 * Turns the ids that callers hold into routes and opens a route in its host. Each kind of id has
 * its own constant table, built on first use, and the of... lookups return a copy of the entry or
 * an empty route. The entries come from a few small builders, which settle the class value, the
 * host, and a tab or page. ofClass searches the same tables backwards, from class to host. open
 * then switches on the host, and only the frame and popup hosts can give the caller an instance
 * back.
 */
#include "game/view/ui/active/ScreenRoute.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/LinkTable.h"
#include "game/view/ViewManager.h"
#include "game/view/game/map/WorldMapFrame.h"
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
#include "game/view/ticket/TicketMainFrame.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/achieve/AchieveFrame.h"
#include "game/view/ui/active/acu/AcuFrame.h"
#include "game/view/ui/active/answer/AnswerFrame.h"
#include "game/view/ui/active/arena/ArenaFrame.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/cdKeyFrame/CdKeyFrame.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/elder/ElderFrame.h"
#include "game/view/ui/active/escort/EscortMainFrame.h"
#include "game/view/ui/active/exchange/ExchangeFrame.h"
#include "game/view/ui/active/herbalGarden/HerbalGardenFrame.h"
#include "game/view/ui/active/hotel/HotelFrame.h"
#include "game/view/ui/active/hotel/HotelRecruitFrame.h"
#include "game/view/ui/active/house/HouseFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerInfoFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/pharmacy/PharmacyFrame.h"
#include "game/view/ui/active/rankFrame/RankFrame.h"
#include "game/view/ui/active/retreatFrame/RetreatFrame.h"
#include "game/view/ui/active/skill/SkillMainFrame.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "game/view/ui/active/social/SocialFrame.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/login/ServerPost.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/UseExpDrug.h"
#include "game/view/ui/popup/building/BaseBuildingPopup.h"
#include "game/view/ui/popup/building/MinePopup.h"
#include "game/view/ui/popup/npc/BusinessDialogFrame.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "game/view/ui/popup/npc/HousekeeperNpcDialogFrame.h"
#include "game/view/ui/popup/npc/WoodDialogFrame.h"
#include "game/view/ui/popup/partner/EatExpFrame.h"
#include "game/view/ui/popup/pharmacy/StudyDrugFrame.h"
#include "game/view/ui/popup/promote/PromotehelpFrame.h"
#include "game/view/ui/popup/smithy/StudyGemFrame.h"
#include "game/view/ui/popup/smithy/WeaponUpgradeFrame.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "game/view/ui/popup/systemFrame/SystemFrame.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"

namespace {

using Route = ScreenRoute::Route;
using Host = ScreenRoute::Host;
using Table = std::map<int, Route>;

// The route keeps tab as a view, and the tables keep the route for the whole run, so tab must
// point at text that lives as long. The string literals used in the tables do.
template <typename T>
Route frame(std::string_view tab = {}) {
    return Route{FrameClass::of<T>(), Host::FRAME, tab, 0};
}

template <typename T>
Route popup() {
    return Route{FrameClass::of<T>(), Host::POPUP, {}, 0};
}

// All building popups share one class value, so comparing cls cannot tell them apart; the page
// does. The held class is only a mark, because its factory returns null and open goes through
// BaseBuildingPopup instead.
Route buildingPopup(int type) {
    return Route{FrameClass::held<BaseBuildingPopup>(), Host::BUILDING_POPUP, {}, type};
}

// The escort's router: the server's answer decides which escort window opens.
Route escort() {
    // The host says FRAME, yet the held class cannot construct anything. The open function
    // therefore has to recognise this class before it reaches the normal frame path.
    // FrameClass::of for the same type is a different object and would not match there.
    return Route{FrameClass::held<EscortMainFrame>(), Host::FRAME, {}, 0};
}

// Held, not constructed: open shows the map that the UI root already has, and the class is there
// so that routes can be compared and ofClass can find the host.
Route worldMap() {
    return Route{FrameClass::held<WorldMapFrame>(), Host::WORLD_MAP, {}, 0};
}

// An unknown id gives a default route whose cls is null, which tests false and which open ignores.
Route find(const Table& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? Route{} : found->second;
}

// Link rows and items are keyed by main type and sub type; sub type ANY
// stands for every sub type its main type has no entry of its own for.
constexpr int ANY = -1;
using TypePair = std::pair<int, int>;

// A main type without an ANY entry has a screen only for the sub types listed. EXCHANGE has 1 and
// 2, so EXCHANGE with 3 gives an empty route, while ARENA with 3 still gives the arena frame.
const std::map<TypePair, Route>& linkTable() {
    using L = LinkTable;
    // Keys must be unique: a map built from a list keeps the first of two equal keys and silently
    // drops the second.
    static const std::map<TypePair, Route> table{
        {{L::INSTANCE_0, ANY}, frame<InstanceFrame>()},
        {{L::INSTANCE_1, ANY}, frame<InstanceFrame>()},
        {{L::INSTANCE, ANY}, frame<InstanceFrame>()},
        // A smithy row of another sub type names the smithy but no tab, and
        // the goto button then opens nothing.
        {{L::SMITHY, ANY}, frame<SmithyMainFrame>()},
        {{L::SMITHY, 1}, frame<SmithyMainFrame>("strenTagBtn")},
        {{L::SMITHY, 2}, frame<SmithyMainFrame>("washTagBtn")},
        {{L::SMITHY, 3}, frame<SmithyMainFrame>("inlayTagBtn")},
        {{L::SMITHY, 4}, frame<SmithyMainFrame>("gemTagBtn")},
        {{L::SMITHY, 5}, frame<SmithyMainFrame>("changeTagBtn")},
        {{L::SMITHY, 6}, frame<SmithyMainFrame>("gildTagBtn")},
        {{L::SOCIAL, ANY}, frame<SocialFrame>()},
        {{L::LINEUP, ANY}, frame<LineupMainFrame>()},
        {{L::EXCHANGE, 1}, frame<RetreatFrame>()},
        {{L::EXCHANGE, 2}, frame<ExchangeFrame>()},
        {{L::PHARMACY, ANY}, frame<PharmacyFrame>()},
        {{L::SKILL, ANY}, frame<SkillMainFrame>()},
        {{L::ACU, ANY}, frame<AcuFrame>()},
        {{L::ROLE, ANY}, frame<BagFrame>()},
        {{L::ROLE, 1}, frame<BagFrame>("attr")},
        {{L::ROLE, 2}, frame<BagFrame>("role")},
        {{L::ROLE, 3}, frame<BagFrame>("realm")},
        {{L::HERBALGARDEN, ANY}, frame<HerbalGardenFrame>()},
        {{L::HOTEL, ANY}, frame<HotelFrame>()},
        {{L::ARENA, ANY}, frame<ArenaFrame>()},
        {{L::QRQZ, 1}, frame<TicketMainFrame>()},
        {{L::QRQZ, 2}, frame<AnswerFrame>()},
        {{L::QRQZ, 3}, frame<CdKeyFrame>()},
        {{L::LEAGUEMINE, ANY}, frame<WorkshopMainFrame>()},
        {{L::ESCORT, ANY}, escort()},
        {{L::LEAGUEHOUSE, ANY}, frame<LeagueHouseFrame>()},
        {{L::LEAGUESHOP, ANY}, frame<LeagueShopMainFrame>()},
        {{L::LEAGUEELDER, 1}, frame<LeagueTaskFrame>()},
        {{L::LEAGUEELDER, 2}, frame<LeagueWarFrame>()},
        {{L::LEAGUEELDER, 3}, frame<RankFrame>()},
        {{L::LEAGUEGOD, ANY}, frame<PrayMainFrame>()},
        {{L::LEAGUEWAR, ANY}, frame<LeagueWarFrame>()},
        {{L::PARTNER, ANY}, frame<PartnerMainFrame>()},
        {{L::SYSTEM, ANY}, popup<SystemFrame>()},
        {{L::TARGER, ANY}, frame<AchieveFrame>()},
        {{L::TASK, ANY}, frame<TaskMainFrame>()},
        {{L::LEAGUEAPPLY, ANY}, frame<LeagueMainFrame>()},
        {{L::RECHARGE, ANY}, frame<VipFrame>()},
        {{L::WORLD, ANY}, worldMap()},
        {{L::DAILY_TASK, ANY}, frame<ElderFrame>()},
        {{L::HOUSE, ANY}, frame<HouseFrame>()},
    };
    return table;
}

// Types 1 to 6 are passed on unchanged as the popup's page, and 33 to 38 all lead to one frame.
// The numbering has gaps, and a type in a gap, such as 7 or 15, has no route.
const Table& buildingTable() {
    static const Table table{
        {1, buildingPopup(1)},
        {2, buildingPopup(2)},
        {3, buildingPopup(3)},
        {4, buildingPopup(4)},
        {5, buildingPopup(5)},
        {6, buildingPopup(6)},
        {10, frame<ArenaFrame>()},
        {11, frame<InstanceFrame>()},
        {12, popup<MinePopup>()},
        {13, popup<ElderDialogFrame>()},
        {14, popup<BusinessDialogFrame>()},
        {16, popup<HousekeeperNpcDialogFrame>()},
        {18, popup<WoodDialogFrame>()},
        {21, popup<ServerPost>()},
        {22, frame<LeagueHouseFrame>()},
        {23, frame<LeagueShopMainFrame>()},
        {24, frame<PrayMainFrame>()},
        {25, escort()},
        {29, popup<QingLong>()},
        {30, popup<WhiteTiger>()},
        {31, popup<Rosefinch>()},
        {32, popup<Basaltic>()},
        {33, frame<WorkshopMainFrame>()},
        {34, frame<WorkshopMainFrame>()},
        {35, frame<WorkshopMainFrame>()},
        {36, frame<WorkshopMainFrame>()},
        {37, frame<WorkshopMainFrame>()},
        {38, frame<WorkshopMainFrame>()},
    };
    return table;
}

// Pages of the player's own building popup that the guide leads to.
constexpr int MAIN_HALL_PAGE = 1;
constexpr int SMITHY_PAGE = 2;
constexpr int PHARMACY_PAGE = 4;
constexpr int HERB_GARDEN_PAGE = 5;
constexpr int RETREAT_PAGE = 6;

// Several ways may share a target: 8 to 11 all open the building popup at SMITHY_PAGE, that is
// page 2, and not the smithy frame itself. Numbers left out, such as 4 and 6, have no route.
const Table& guideWayTable() {
    static const Table table{
        {1, frame<InstanceFrame>()},
        {2, popup<ElderDialogFrame>()},
        {3, frame<InstanceFrame>()},
        {5, frame<InstanceFrame>()},
        {7, buildingPopup(RETREAT_PAGE)},
        {8, buildingPopup(SMITHY_PAGE)},
        {9, buildingPopup(SMITHY_PAGE)},
        {10, buildingPopup(SMITHY_PAGE)},
        {11, buildingPopup(SMITHY_PAGE)},
        {12, frame<BagFrame>()},
        {13, frame<AcuFrame>()},
        {14, frame<SkillMainFrame>()},
        {15, frame<VipFrame>()},
        {16, buildingPopup(HERB_GARDEN_PAGE)},
        {17, frame<VipFrame>()},
        {18, popup<ShakeMainFrame>()},
        {19, frame<ChatMainFrame>()},
        {20, frame<SocialFrame>()},
        {21, frame<HotelRecruitFrame>()},
        {22, frame<HotelFrame>()},
        {23, frame<InstanceFrame>()},
        {24, buildingPopup(MAIN_HALL_PAGE)},
        {25, buildingPopup(RETREAT_PAGE)},
        {26, frame<InstanceFrame>()},
        {27, buildingPopup(PHARMACY_PAGE)},
    };
    return table;
}

// Ids of DeadInfo's advice rows; making equipment (11) and levelling (12)
// lead nowhere.
const Table& deadAdviceTable() {
    // The smithy entries differ only in their tab. The text must be a name that
    // SmithyMainFrame::gotoTag knows, since turnTo hands it over as it stands.
    static const Table table{
        {1, frame<SmithyMainFrame>("strenTagBtn")},
        {2, frame<RetreatFrame>()},
        {3, popup<ShakeMainFrame>()},
        {4, frame<SmithyMainFrame>("gemTagBtn")},
        {5, frame<SmithyMainFrame>("gildTagBtn")},
        {6, frame<BagFrame>()},
        {7, frame<AcuFrame>()},
        {8, frame<SmithyMainFrame>("washTagBtn")},
        {9, frame<SkillMainFrame>()},
        {10, frame<SmithyMainFrame>("inlayTagBtn")},
        {13, frame<LineupMainFrame>()},
    };
    return table;
}

// Codes between 40000 and 49999 not listed open the player's own building
// popup (TaskEventMain::buildingTypeOf).
const Table& taskEventTable() {
    // Codes match exactly, so 10101 does not fall back to 10100. The three entries from 40700 to
    // 40900 lie inside the building range and take precedence, because ofTaskEvent looks here
    // before it asks for a building type.
    static const Table table{
        {10000, frame<PartnerInfoFrame>()},
        {10100, frame<TaskMainFrame>()},
        {10200, frame<SocialFrame>()},
        {10300, frame<LineupMainFrame>()},
        {10400, frame<AcuFrame>()},
        {10500, frame<SkillMainFrame>()},
        {10600, frame<BagFrame>()},
        {10800, frame<InstanceFrame>()},
        {11000, frame<ArenaFrame>()},
        {13000, frame<ChatMainFrame>()},
        {30101, worldMap()},
        {30201, popup<PromotehelpFrame>()},
        {40700, frame<LeagueMainFrame>()},
        {40800, frame<PartnerMainFrame>()},
        {40900, frame<AchieveFrame>()},
    };
    return table;
}

// Items by main type and minor type (ANY for every minor type); the other
// kinds are used on the spot, refused or sent to the server.
const std::map<TypePair, Route>& itemTable() {
    // Main types 1, 2 and 9 are listed for single minor types only: 2 with 1 and 2 with 3 open
    // popups, while 2 with 2 gives an empty route. Types 7, 8 and 10 open the same popup whatever
    // the minor type is.
    static const std::map<TypePair, Route> table{
        {{1, 3}, frame<SmithyMainFrame>("gildTagBtn")},  // gild stones
        {{2, 1}, popup<EatExpFrame>()},
        {{2, 3}, popup<UseExpDrug>()},
        {{7, ANY}, popup<WeaponUpgradeFrame>()},
        {{8, ANY}, popup<StudyDrugFrame>()},
        {{9, 1}, worldMap()},
        {{10, ANY}, popup<StudyGemFrame>()},
    };
    return table;
}

// The exact pair is tried first and ANY second, so a special entry overrides the general one. For
// example SMITHY with 2 finds the "washTagBtn" tab, and SMITHY with 9 misses and falls back to the
// smithy without a tab. A subType of -1 equals ANY and hits the general entry at once.
Route findPair(const std::map<TypePair, Route>& table, int mainType, int subType) {
    if (auto found = table.find({mainType, subType}); found != table.end()) return found->second;
    if (auto found = table.find({mainType, ANY}); found != table.end()) return found->second;
    return {};
}

// Only the smithy and the bag understand a tab; for another frame it is ignored. A null frame is
// harmless, because both casts then give null.
void turnTo(const std::shared_ptr<IChildFrame>& opened, std::string_view tab) {
    if (tab.empty()) return;
    if (auto smithy = std::dynamic_pointer_cast<SmithyMainFrame>(opened)) {
        smithy->gotoTag(tab);
    } else if (auto bag = std::dynamic_pointer_cast<BagFrame>(opened)) {
        bag->showOtherFrame(tab);
    }
}

}  // namespace

Route ScreenRoute::ofBuilding(int type) {
    return find(buildingTable(), type);
}

Route ScreenRoute::ofLink(int mainType, int subType) {
    return findPair(linkTable(), mainType, subType);
}

Route ScreenRoute::ofGuideWay(int wayId) {
    return find(guideWayTable(), wayId);
}

Route ScreenRoute::ofDeadAdvice(int id) {
    return find(deadAdviceTable(), id);
}

// The table comes first so that a listed code beats the building rule. What is left is a building
// popup when buildingTypeOf yields a type, and an empty route otherwise.
Route ScreenRoute::ofTaskEvent(int code) {
    if (Route route = find(taskEventTable(), code)) return route;
    if (auto type = TaskEventMain::buildingTypeOf(code)) return buildingPopup(*type);
    return {};
}

Route ScreenRoute::ofItem(int mainType, int minorType) {
    return findPair(itemTable(), mainType, minorType);
}

// The match is by pointer, which works because FrameClass keeps one object for of and one for held
// per C++ class. No class stands under two hosts in the tables, so the order of the search does
// not change the answer. A new entry has to keep that true.
Route ScreenRoute::ofClass(const std::shared_ptr<FrameClass>& cls) {
    if (!cls) return {};
    // A generic lambda, because the link and item tables are keyed by a pair and the other four by
    // a plain int.
    const auto hostIn = [&cls](const auto& table) -> std::optional<Host> {
        for (const auto& [id, route] : table)
            if (route.cls == cls) return route.host;
        return std::nullopt;
    };
    std::optional<Host> host = hostIn(linkTable());
    if (!host) host = hostIn(itemTable());
    for (const Table* table : {&buildingTable(), &guideWayTable(), &deadAdviceTable(), &taskEventTable()}) {
        if (host) break;
        host = hostIn(*table);
    }
    // Only the class and host survive. A class from buildingPopup therefore comes back with page
    // 0, and a popup class that no table lists comes back with the frame host, so a new popup that
    // callers open by class needs a table entry.
    return Route{cls, host.value_or(Host::FRAME), {}, 0};
}

// A null result does not mean that nothing opened: the escort, the building popups and the world
// map return null after opening as well. The own flag matters to the building popup alone.
std::shared_ptr<IChildFrame> ScreenRoute::open(const Route& route, bool own) {
    if (!route) return nullptr;
    switch (route.host) {
        case Host::FRAME: {
            // This has to come before the dispatch, since the held class would give the frame host
            // a null instance. The escort picks its window itself, so there is no frame to return.
            if (route.cls == FrameClass::held<EscortMainFrame>()) {
                EscortMainFrame::openEscort();
                return nullptr;
            }
            EventManager::dispatchEvent(ActiveLayer::OPEN, route.cls);
            // The event carries no result, so the frame is read back from the layer. This relies
            // on the OPEN handler having set childFrame by the time dispatchEvent returns.
            auto opened = ActiveLayer::childFrame;
            turnTo(opened, route.tab);
            return opened;
        }
        case Host::POPUP:
            return PopupLayer::show(route.cls);
        case Host::BUILDING_POPUP:
            BaseBuildingPopup::open(route.page, own);
            return nullptr;
        case Host::WORLD_MAP:
            ViewManager::open(ViewManager::WORLD_MAP);
            // The view is switched first and the map shown after it. Before the UI root or its map
            // exists, only the switch happens.
            if (UiLayer::instance && UiLayer::instance->worldMap) UiLayer::instance->worldMap->show();
            return nullptr;
    }
    // Each case above returns, so this is reached only by a host value outside the enum.
    return nullptr;
}
