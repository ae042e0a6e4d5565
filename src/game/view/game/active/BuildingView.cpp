/*
 * Shows one map record as a building and turns taps on it into screens, server requests or
 * refusals. setupVO is the way in: it stores the record, places the view on its cell and refreshes
 * the icon, task mark, shadow, label and swords, which read the stored record back through type().
 * A tap is first judged by interactive, which decides whether this view claims it; onClick then
 * checks the region and passes the record to onClickS, which acts on it and announces it on the
 * hub. The name label is drawn through one text field shared by all the views.
 */
#include "game/view/game/active/BuildingView.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/gpu/InteractiveEvent.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingData.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/login/LoginData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/league/LeagueTable.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskData.h"
#include "game/server/pack/BuildingFightPack.h"
#include "game/server/pack/TicketPack.h"
#include "game/view/boss/BossManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/escort/EscortMainFrame.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MSG_NO_MAN = 13;
constexpr int MSG_ELDER = 386;
constexpr int MSG_TICKET_NPC = 387;
constexpr int MSG_IN_WAR = 388;
constexpr int MSG_NOT_DONE = 99989;

// Values of the table row's type. TOP, isStation and showNameAndForks also use such numbers as
// bare literals, so a changed value has to be changed there too.
constexpr int ARENA = 10;
constexpr int ELDER = 13;
constexpr int MASTER = 15;
constexpr int HOUSEKEEPER = 16;
constexpr int TICKET = 17;
constexpr int WOOD = 18;
constexpr int BOSS = 19;
constexpr int NOT_DONE = 20;
constexpr int HALL = 22;

std::string asset(const std::string& path) {
    return Config::ASSET_URL + path;
}

// A record without a region counts as not the player's own.
bool isOwnRegion(const BuildingVO& vo) {
    return vo.regVO && vo.regVO->uid == PlayerData::uid();
}

bool isGuardian(int type) {
    return type >= 29 && type <= 32;
}

void toast(int id) {
    Message::show(LanguageConfig::getMsg(id));
}

// The guild station's buildings refuse taps while the guild war runs.
bool isStation(int type) {
    // With HALL at 22 this takes in 16, 22 to 27 and 29 to 38; type 28 is left out and stays open
    // during the war.
    return type == HOUSEKEEPER || (type >= HALL && type <= 27) || (type >= 29 && type <= 38);
}

}  // namespace

// What a tap does besides opening the building's screen: the server's
// answers it waits for, the boss, and the refusals. Which screen a type
// opens is ScreenRoute's.
void BuildingView::tapBuilding(int t, const BuildingVO& vo) {
    const bool own = isOwnRegion(vo);
    if (t == TICKET) {
        // The ticket model opens the quiz on the answer; this only holds
        // the busy indicator until then, or tells the player it never came.
        BusyReply::wait(TicketPack::eventOf(TicketPack::IS_SHOW), nullptr, 0);
        // Sent after the wait is registered, so the reply finds its listener in place.
        TicketPack::isShow();
        return;
    }
    if (t == BOSS) return BossManager::clickBoss(BOSS);
    if (t == NOT_DONE) return toast(MSG_NOT_DONE);
    if (isStation(t) && MapData::isGangFight()) return toast(MSG_IN_WAR);
    if (t == ARENA && !own) return toast(MSG_NOT_DONE);
    if (t == ELDER && !own) {
        // In a foreign region the elder opens nothing either way; the message appears just when
        // the region's player is known and has a nonzero gangId.
        if (vo.regVO && vo.regVO->baseRoleVO && vo.regVO->baseRoleVO->gangId != 0) toast(MSG_NOT_DONE);
        return;
    }
    if (t == WOOD) return openWood();
    const ScreenRoute::Route route = ScreenRoute::ofBuilding(t);
    // The escort asks for its missions and opens the screen that fits them.
    if (route.cls == FrameClass::held<EscortMainFrame>()) return EscortMainFrame::openEscort();
    ScreenRoute::open(route, own);
}

namespace {

// A function-local static starts out empty at first use, so no text field is built during static
// initialisation.
std::unique_ptr<rt::TextField>& nameFieldSlot() {
    static std::unique_ptr<rt::TextField> field;
    return field;
}

}  // namespace

// Offsets are relative to the building's own origin. Type 2 gives (0, -170); type 7 is not listed,
// gives nullopt, and showIcon then takes the icon off.
std::optional<BuildingView::Offset> BuildingView::TOP(int type) {
    switch (type) {
        case 1:
            return Offset{-20, -300};
        case 2:
        case 3:
        case 4:
            return Offset{0, -170};
        case 5:
            return Offset{0, -130};
        case 6:
            return Offset{0, -140};
        case 10:
            return Offset{20, -170};
        case 14:
        case 17:
            return Offset{0, -120};
        case 18:
            return Offset{40, -150};
        case 19:
            return Offset{0, -210};
        case 20:
            return Offset{0, -130};
        case 21:
            return Offset{0, -190};
        case 22:
            return Offset{-40, -300};
        case 23:
            return Offset{-20, -210};
        case 24:
            return Offset{-20, -280};
        case 25:
            return Offset{-50, -270};
        default:
            return std::nullopt;
    }
}

rt::TextFormat BuildingView::TEXT_FORMAT() {
    rt::TextFormat f;
    f.font = "STHeitiSC-Medium";
    f.size = 16;
    // 0xFFC600 in hex, an orange yellow.
    f.color = 16762368;
    f.bold = true;
    f.align = rt::TextFormatAlign::Center;
    return f;
}

rt::TextField& BuildingView::nameField() {
    auto& field = nameFieldSlot();
    if (!field) {
        field = std::make_unique<rt::TextField>();
        field->setWidth(128);
        field->setHeight(32);
        field->setFilters({UiConfig::TXT_SHADOW});
        field->setDefaultTextFormat(TEXT_FORMAT());
    }
    return *field;
}

// The child sprites exist from here on but are attached later, so the show methods need no null
// checks and ask parent() == this to learn whether one is on display.
BuildingView::BuildingView() {
    mouseEnabled = true;
    shadow3D = std::make_shared<Sprite3D>();
    topIcon = std::make_shared<Sprite3D>();
    npcNameSp = std::make_shared<Sprite3D>();
    forksSp = std::make_shared<Sprite3D>();
    taskIcon = std::make_shared<Sprite3D>();
    taskIcon->y = -130;
}

// 0 stands for no record or no table row; such a view gets no top icon and setupVO turns its mouse
// off.
int BuildingView::type() const {
    return buildingVO && buildingVO->tableVO ? buildingVO->tableVO->type : 0;
}

std::optional<double> BuildingView::depthKey() const {
    return buildingVO ? std::optional<double>(buildingVO->index) : std::nullopt;
}

bool BuildingView::onTopLayer() const {
    return buildingVO && buildingVO->tableVO && buildingVO->tableVO->layer == BuildingTableVO::TOP_LAYER;
}

// --- Showing a record ---

void BuildingView::setupVO(const std::shared_ptr<BuildingVO>& vo) {
    // Stored before the early return: a null record or one with id 0 replaces the old one, while
    // position, art and children stay as they were.
    buildingVO = vo;
    if (!vo || vo->id == 0) return;
    scaleX = vo->reverse ? -1 : 1;
    npcNameSp->scaleX = scaleX;  // the label reads the right way round on a mirrored building
    // Cells lie in a diamond grid, 64 wide and 32 high. Cell x 5, y 7 lands at (7 - 5) * 32 = 64
    // and (7 + 5 + 1) * 16 = 208.
    x = (vo->y - vo->x) * 32;
    y = (vo->y + vo->x + 1) * 16;
    mouseEnabled = type() != 0;
    // The id is a parsed integer: the path stays inside the building folder.
    setupUrl(asset("building/" + std::to_string(vo->id) + ".xml"));
    setIsPlaying(vo->tableVO && vo->tableVO->isPlayer);
    name = "building_" + std::to_string(type());
    // These calls need buildingVO already set. Each one also removes what the previous record left
    // behind, which is what lets a pooled view be reused.
    showIcon();
    playDailyTaskIcon();
    showShadow();
    showNameAndForks();
}

void BuildingView::showIcon() {
    if (MusicData::isStopBuilding()) {
        if (topIcon->parent() == this) removeChild(topIcon.get());
        return;
    }
    const auto offset = TOP(type());
    if (!offset || type() == 0 || !buildingVO || buildingVO->id == 0) {
        if (topIcon->parent() == this) removeChild(topIcon.get());
        return;
    }
    topIcon->x = offset->x;
    topIcon->y = offset->y;
    topIcon->setupUrl(asset("ui3d/building/" + std::to_string(type()) + ".xml"));
    addChild(topIcon);  // topmost, also when it was already a child
    // interactive reads this flag to decide whether a tap on the icon alone counts. It is false
    // when the record has no region or the region has no role.
    mouseChildren = buildingVO->regVO && buildingVO->regVO->baseRoleVO &&
                    buildingVO->regVO->baseRoleVO->name == RegVO::NAME0();
}

void BuildingView::showTaskIcon() {
    // A mark already on display keeps playing from where it is; a restart needs hideTaskIcon
    // first.
    if (taskIcon->parent() == this) return;
    taskIcon->setupUrl(asset("ui3d/task/task.xml"));
    taskIcon->setIsPlaying(true);
    addChild(taskIcon);
}

void BuildingView::hideTaskIcon() {
    taskIcon->setIsPlaying(false);
    if (taskIcon->parent() == this) removeChild(taskIcon.get());
}

void BuildingView::playDailyTaskIcon() {
    const int t = type();
    if ((t == ELDER || t == HOUSEKEEPER) && FunOpenData::isOpen(DAILY_TASK) && buildingVO) {
        const bool finished =
            t == ELDER ? DailyTaskData::isFinishAllTask() : LeagueDailyTaskData::isFinishAllTask();
        const int current = t == ELDER ? DailyTaskData::currentId : LeagueDailyTaskData::currentId;
        const bool own = buildingVO->regVO && uint32_t(buildingVO->regVO->uid) == LoginData::uid;
        // The mark invites the player to take a task, so it goes away once one is current or all
        // are finished. The elder shows it in the player's own region, the housekeeper in any.
        if (!finished && current == 0 && (t == HOUSEKEEPER || own)) {
            showTaskIcon();
            return;
        }
    }
    if (t == MASTER && buildingVO && buildingVO->regVO && buildingVO->regVO->getBuildingLv(MASTER) == 1 &&
        !TaskData::completeTableIdKey.count(TALK_TO_MASTER_TASK)) {
        // showTaskIcon returns at once for an attached mark, so hiding it first restarts it and
        // puts it above the other children.
        hideTaskIcon();
        showTaskIcon();
        return;
    }
    hideTaskIcon();
}

void BuildingView::showShadow() {
    const int t = type();
    const int hallLv = LeagueBuildingData::buildingLv(HALL);
    // The shadow waits for the hall: a guardian that opens at level 3 has none while the hall is
    // at 2 and gets it at 3.
    if (isGuardian(t) && LeagueTable::getBuildingOpenLv(t) <= hallLv) {
        shadow3D->setupUrl(asset("ui3d/shadow/shadow.xml"));
        // Factors 3 and 2.08, which stretch a 52 by 25 picture to 156 by 52.
        shadow3D->scaleX = 156.0 / 52;
        shadow3D->scaleY = 52.0 / 25;
        shadow3D->x = 20;
        shadow3D->y = -50;
        // Index 0 keeps the shadow beneath the other children.
        addChildAt(shadow3D, 0);
        return;
    }
    if (shadow3D->parent() == this) removeChild(shadow3D.get());
}

void BuildingView::setName(std::string_view text) {
    // The next building's setName overwrites this field, so text and sprite setup belong together
    // here.
    rt::TextField& field = nameField();
    field.setDefaultTextFormat(TEXT_FORMAT());
    field.setText(std::string(text));
    npcNameSp->setup2d(field);
}

void BuildingView::showNameAndForks() {
    const int t = type();
    // buildingVO needs no null check: type() can give MASTER just when a record is set.
    const bool masterShown =
        t == MASTER && buildingVO->regVO && buildingVO->regVO->getBuildingLv(MASTER) == 1;
    if (t == ELDER || t == TICKET || masterShown) {
        setName(LanguageConfig::getMsg(t == TICKET ? MSG_TICKET_NPC : MSG_ELDER));
        npcNameSp->x = masterShown ? 64 : -64;
        npcNameSp->y = 0;
        if (npcNameSp->parent() != this) addChild(npcNameSp);
    } else if (npcNameSp->parent() == this) {
        removeChild(npcNameSp.get());
    }

    // find is used rather than operator[], so a type without an entry does not add one to the
    // shared list.
    const auto animal = LeagueBuildingData::animalList.find(t);
    if (isGuardian(t) && animal != LeagueBuildingData::animalList.end() && animal->second &&
        animal->second->isFight == 1) {
        forksSp->setupUrl(asset(std::string(FORKSSP_URL) + "daoJian.xml"));
        forksSp->setIsPlaying(true);
        // The same heights as GodAnimal::forksY; keep the two in step.
        forksSp->y = t == 29 ? -370 : t == 31 ? -260 : -200;
        if (forksSp->parent() != this) addChild(forksSp);
        return;
    }
    forksSp->setIsPlaying(false);
    if (forksSp->parent() == this) removeChild(forksSp.get());
}

// --- Hits ---

bool BuildingView::interactive(const std::shared_ptr<InteractiveEvent>& event) {
    if (!visible || !event) return false;
    const int id = event->touchPointID;
    // Clears what an earlier event left for this touch id, so the answer below rests on this event
    // alone.
    setHitMark(id, false);
    bool childHit = false;
    // The task mark and the name label over an NPC stand are what a player
    // taps to talk to him: they claim the tap like his figure does.
    bool markHit = false;
    // Goes from the topmost child down. A child's handler may change the list, hence the second
    // bounds check and the shared_ptr copy that keeps the child alive during its call.
    for (size_t i = childList.size(); i-- > 0;) {
        if (i >= childList.size()) continue;
        std::shared_ptr<DisplayObject3D> child = childList[i];
        if (!child->interactive(event)) continue;
        childHit = true;
        markHit = markHit || child == taskIcon || child == npcNameSp;
        if (child->mouseEnabled) break;
    }
    if (childHit) setHitMark(id, true);
    // lock() gives null instead of throwing when no shared_ptr owns the view.
    auto self = std::static_pointer_cast<DisplayObject3D>(weak_from_this().lock());
    // The building's own picture is tested after the children have missed, and not before its
    // texture and frame are there.
    if (!childHit && textureData && frame && hitTexture(*event)) {
        setHitMark(id, true);
        if (mouseEnabled) event->target = self;
    }
    if (!hitMark(id)) return false;
    if (mouseEnabled) {
        // Unlike a plain sprite: a child alone claims the tap only while
        // mouseChildren is set; otherwise it falls through to the ground.
        if (mouseChildren || markHit) event->target = self;
        // Being touched and claiming the tap are separate: a tap on the top icon without
        // mouseChildren is still dispatched here and returns true, but this view does not make
        // itself the target.
        dispatchEvent(event->type, rt::Value(std::static_pointer_cast<rt::Object>(event)));
    }
    return true;
}

// --- Taps ---

void BuildingView::onClick() {
    if (!buildingVO) return;
    // An empty region ends the tap here, so nothing is announced on the hub either. Callers that
    // go straight to onClickS skip this check.
    if (RegVO::chechNoRole(buildingVO->regVO)) {
        toast(MSG_NO_MAN);
        return;
    }
    onClickS(buildingVO);
}

// The wood's dialog draws from its table, fetched once.
void BuildingView::openWood() {
    // A null or empty table is not taken as fetched, so the next tap asks again.
    if (!BuildingData::woodData.isNull() && BuildingData::woodData.size() != 0) return showWood();
    // The callback captures nothing, so it does not matter if the tapped view is reused or gone
    // when the reply comes.
    BusyReply::wait(
        BuildingFightPack::eventOf(BuildingFightPack::NPC),
        [](const rt::Value& reply) {
            BuildingData::woodData = reply;
            showWood();
        },
        0);
    BuildingFightPack::getTable();
}

void BuildingView::showWood() {
    if (!TaskEventMain::isBusy) ScreenRoute::open(ScreenRoute::ofBuilding(WOOD));
}

void BuildingView::onClickS(const std::shared_ptr<BuildingVO>& vo) {
    if (!vo) return;
    const int t = vo->tableVO ? vo->tableVO->type : 0;
    tapBuilding(t, *vo);
    // Sent whatever tapBuilding decided, so listeners also hear of taps that were refused.
    EventManager::dispatchEvent(CLICK_VO, rt::Value(std::static_pointer_cast<rt::Object>(vo)));
    EventManager::dispatchEvent(TASK_CLICK, t);
}
