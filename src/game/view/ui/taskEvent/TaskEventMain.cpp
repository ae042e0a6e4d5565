/*
 * Performs pending task-event rows and keeps the on-screen players from overlapping. startHandle
 * walks the pending list and gives each row to doThing, which either acts at once or starts a
 * player through startEvent; when that player ends, back frees the runner and performs the
 * follow-up row or starts another pass. isBusy guards the players and isHandling guards the pass,
 * so a pass cannot start inside another. Walks run beside this: walkRow_ keeps the target while
 * hub events report the journey, the arrival or a tap that cancels it.
 */
#include "game/view/ui/taskEvent/TaskEventMain.h"

#include <exception>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "game/Config.h"
#include "game/data/building/BuildingData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/BagData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/RegInfoTable.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/TaskPack.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/popup/building/BaseBuildingPopup.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "game/view/ui/taskEvent/Cartoon3D.h"
#include "game/view/ui/taskEvent/Chat.h"
#include "game/view/ui/taskEvent/Choose.h"
#include "game/view/ui/taskEvent/Dialogue.h"
#include "game/view/ui/taskEvent/Fight.h"
#include "game/view/ui/taskEvent/Guide.h"
#include "runtime/io/Log.h"
#include "runtime/value/Conversions.h"

namespace {

// The sect that owns a region: 0 for the shared public regions.
int ownerSect(const RegVO& reg) {
    return reg.baseRoleVO ? reg.baseRoleVO->gangId : 0;
}

// Both bounds are exclusive in buildingTypeOf, so 40000 and 49999 themselves name no building.
constexpr int BUILDING_CODES_FROM = 40000;
constexpr int BUILDING_CODES_TO = 49999;
constexpr int PUBLIC_REGION_KIND = 1;
constexpr int HOME_REGION_KIND = 4;
constexpr int WALK_KIND = 10000;
// The availability flag while the big loading screen is up.
constexpr int FLAG_LOADING = 3;

// Puts the pass guard back however the pass ends, an action that throws
// included.
struct PassGuard {
    bool& flag;
    // The earlier value is restored rather than false, so a guard taken inside a running pass, as
    // clear may do, does not open that pass to re-entry.
    const bool before;
    explicit PassGuard(bool& f) : flag(f), before(f) { flag = true; }
    ~PassGuard() { flag = before; }
};

}  // namespace

TaskEventMain::TaskEventMain() {
    // The layer first: the players draw into it.
    if (!SPR) {
        // The layer is static and made only when there is none, so a second runner would draw into
        // the same one.
        SPR = std::make_shared<rt::Sprite>();
        SPR->setName("taskEvent");
        SPR->setMouseEnabled(false);
    }
    cartoon3D = std::make_shared<Cartoon3D>();
    dialogue = std::make_shared<Dialogue>();
    chat = std::make_shared<Chat>();
    choose = std::make_shared<Choose>();
    guide = std::make_shared<Guide>();
    fight = std::make_shared<Fight>();
    if (ViewManager::ALL_LAYER) ViewManager::ALL_LAYER->addChild(SPR);
    // Neither stop nor clear removes this listener, so the layer also gives way to the big loading
    // screen between logins.
    EventManager::addEventListener(BigProgress::SHOW_BIGPROGRESS,
                                   rt::listener(this, &TaskEventMain::onBigProgressShow));
}

std::optional<int> TaskEventMain::buildingTypeOf(int code) {
    // Code 40312 gives (40312 - 40000) / 100 = 3; the last two digits do not affect the type.
    if (code <= BUILDING_CODES_FROM || code >= BUILDING_CODES_TO) return std::nullopt;
    return (code - BUILDING_CODES_FROM) / 100;
}

// ---- Loading, set-up and the return to login ----

void TaskEventMain::onLoadTaskEventAll() {
    // A copy: a pool that answers at once may make a listener change the map.
    const auto keys = TaskEventData::eventObj;
    for (const auto& [key, rows] : keys) {
        for (const Row& row : rows) BaseTaskEventPool::load(row);
    }
}

// Does nothing while task events are closed. The listeners for loading, deleting and starting are
// in place before the first pass, so what that pass sets off through them is heard.
void TaskEventMain::setup() {
    if (!TaskEventData::isOpen) return;
    needDelList.clear();
    EventManager::addEventListener(TaskEventData::NEED_LOAD, rt::listener(this, &TaskEventMain::onNeedLoad));
    EventManager::addEventListener(TaskEventData::DEL_EVENT, rt::listener(this, &TaskEventMain::onDelEvent));
    EventManager::addEventListener(TaskEventData::START_TASK_EVENT_TABLE_VO,
                                   rt::listener(this, &TaskEventMain::startHandle));
    // Rows already pending are performed now; later ones come through the start event registered
    // above.
    startHandle();
    EventManager::addEventListener(BAG_TIDY, rt::listener(this, &TaskEventMain::onBagTidy));
    EventManager::addEventListener(CLOSE_BUILDING_POPUP,
                                   rt::listener(this, &TaskEventMain::onCloseBuildingPopup));
}

// Takes back the hub listeners that setup added. A player on screen and a walk under way are left
// to clear.
void TaskEventMain::stop() {
    needDelList.clear();
    EventManager::removeEventListener(TaskEventData::NEED_LOAD,
                                      rt::listener(this, &TaskEventMain::onNeedLoad));
    EventManager::removeEventListener(TaskEventData::DEL_EVENT,
                                      rt::listener(this, &TaskEventMain::onDelEvent));
    EventManager::removeEventListener(TaskEventData::START_TASK_EVENT_TABLE_VO,
                                      rt::listener(this, &TaskEventMain::startHandle));
    EventManager::removeEventListener(BAG_TIDY, rt::listener(this, &TaskEventMain::onBagTidy));
    EventManager::removeEventListener(CLOSE_BUILDING_POPUP,
                                      rt::listener(this, &TaskEventMain::onCloseBuildingPopup));
}

void TaskEventMain::clear() {
    needDelList.clear();
    stopWalkListening();
    EventManager::removeEventListener(DO_GO_HOME_AND_AUTO_RUN,
                                      rt::listener(this, &TaskEventMain::onGoHomeOver));
    // Held like a pass, so that the return of a player ending here starts no
    // pending event on the way out to the login screens.
    PassGuard guard(isHandling);
    // A player that reports its end while being hidden reaches back, whose startHandle returns at
    // once because of the guard.
    for (const auto& player : {cartoon3D, dialogue, chat, choose, guide, fight}) player->hide();
    // The next login registers its rows and loads their scripts afresh.
    BaseTaskEventPool::clearAll();
}

// ---- Passes ----

void TaskEventMain::startHandle(const rt::Value&) {
    // An action can lead back here, for example a player that ends within its own start. The outer
    // pass goes on to the later rows anyway, so the inner call can simply leave.
    if (isHandling) return;
    PassGuard guard(isHandling);
    auto& pending = TaskEventData::needHandleDataList;
    // By index: actions may append rows, which this pass still reaches.
    for (size_t i = 0; i < pending.size(); ++i) {
        // Copies the shared pointer, since an action that appends rows may reallocate the list and
        // leave a reference dangling.
        const Row row = pending[i];
        bool taken = false;
        try {
            taken = doThing(row);
        } catch (const std::exception& e) {
            // A row whose action fails is dropped, so it cannot fail every
            // later pass too.
            rt::log("taskEvent",
                    std::string("task event action ") + std::to_string(row->doId) + " failed: " + e.what());
            taken = true;
        }
        // A row not taken stays pending, which is how a player's row waits until the runner is
        // free.
        if (taken) needDelList.push_back(row);
    }
    // Taken rows are removed only after the loop, so the indexes stay valid while it runs.
    TaskEventData::delFromList(needDelList);
    needDelList.clear();
}

bool TaskEventMain::startEvent(const Row& row, const std::shared_ptr<BaseTaskEvent>& player, bool chatting) {
    // Returning false keeps the row pending; nothing about the running player is changed.
    if (isBusy) return false;
    // Set first, so that a player that ends within its start leaves the
    // runner idle.
    isBusy = true;
    isChat = chatting;
    try {
        player->start(row, [this](const Row& followUp) { back(followUp); });
    } catch (...) {
        // Without this a start that throws would leave the runner busy for good and block every
        // later player. The exception goes on to the caller, which logs it.
        isBusy = false;
        isChat = false;
        throw;
    }
    return true;
}

// The result says whether the row is used up: true lets startHandle remove it, false leaves it in
// the list. Rows for players depend on isBusy, the other known actions are taken at once, and an
// unknown doId is not taken.
bool TaskEventMain::doThing(const Row& row) {
    switch (row->doId) {
        case 3:
        case 32:
            return startEvent(row, cartoon3D, false);
        case 4:
            return startEvent(row, dialogue, false);
        case 5:
            return startEvent(row, choose, false);
        case 7:
            return startEvent(row, chat, true);
        case 14:
            return startEvent(row, guide, false);
        case 25:
            return startEvent(row, fight, false);
        case 21:
            return true;
        case 22: {
            TaskData::completeTask(row->doAcc);
            const std::string key = TaskEventData::keyOf(22, row->acc);
            // The key serves as both event name and payload. It is built from the row's acc, while
            // the task completed above comes from doAcc.
            EventManager::dispatchEvent(key, key);
            return true;
        }
        case 23: {
            openScreen(row);
            const std::string key = TaskEventData::keyOf(23, row->acc);
            // Sent even when openScreen found no route for the code, so whoever listens for this
            // key is not held up by it.
            EventManager::dispatchEvent(key, key);
            return true;
        }
        case 28:
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return true;
        case 29:
            // The row is taken at once; the waiting itself goes on in the listener that
            // waitForTask registers.
            waitForTask(row->doAcc);
            return true;
        case 33:
            walk(row);
            return true;
        case 100:
            TaskPack::clientType(row->doAcc, 1);
            return true;
        default:
            return false;
    }
}

void TaskEventMain::back(const Row& followUp) {
    // Both flags are cleared first, because a follow-up that needs a player would otherwise be
    // turned away by startEvent as busy.
    isChat = false;
    isBusy = false;
    if (followUp) {
        try {
            doThing(followUp);
        } catch (const std::exception& e) {
            // A follow-up handed to back is not put in the pending list here, so there is no row
            // to drop; logging is enough, and startEvent has already reset the flags.
            rt::log("taskEvent", std::string("follow-up task event failed: ") + e.what());
        }
    } else {
        // Runs only without a follow-up, so a follow-up goes ahead of the rows still pending.
        startHandle();
    }
    // The flags are read again because the follow-up or the new pass may have started another
    // player. A drama chat followed by a guide sends CHAT_OVER but not OVER; a chat followed by
    // another chat sends neither.
    if (!isBusy) EventManager::dispatchEvent(OVER, true);
    if (!isChat) EventManager::dispatchEvent(CHAT_OVER, true);
}

// ---- Screens ----

void TaskEventMain::openScreen(const Row& row) {
    const ScreenRoute::Route route = ScreenRoute::ofTaskEvent(row->doAcc);
    if (!route) {
        rt::log("taskEvent", "screen code " + std::to_string(row->doAcc) + " opens nothing");
        return;
    }
    // Raised before the screen is opened, so that code run by the opening already sees it.
    if (route.host == ScreenRoute::Host::WORLD_MAP) WorldMapFrame::isGuide = true;
    const auto opened = ScreenRoute::open(route);
    // The dungeon window turns to the instance of the row's first condition
    // pair (its type column).
    if (auto instance = std::dynamic_pointer_cast<InstanceFrame>(opened)) {
        const auto& pairs = row->conditionList;
        // Without a condition pair the window is sent to page 0, with false as the second
        // argument.
        if (pairs && !pairs->empty())
            instance->gotoPage(pairs->front().first);
        else
            instance->gotoPage(0, false);
    }
}

void TaskEventMain::waitForTask(int tableId) {
    // A task already held needs no wait, and no loading sign is shown.
    if (TaskData::getTask(tableId)) return;
    SmallLoading::show();
    // The callback is kept behind a shared pointer so that it can name itself when it is removed:
    // self is captured before the listener is assigned to it.
    auto self = std::make_shared<rt::Callback>();
    *self = rt::listener(this, [self, tableId](const rt::Value& changed) {
        // An update with a false payload, or one that did not bring this task, leaves the listener
        // and the loading sign in place.
        if (!changed.toBool() || !TaskData::getTask(tableId)) return;
        EventManager::removeEventListener(TaskData::UPDATE, *self);
        // The callback owns self and self owns the callback, a cycle that would never be freed.
        // Moving it out breaks the cycle, and keep holds it until this block ends.
        rt::Callback keep = std::move(*self);
        SmallLoading::hide();
    });
    EventManager::addEventListener(TaskData::UPDATE, *self);
}

// ---- The walk ----

void TaskEventMain::walk(const Row& row) {
    // Whole division splits the code: 10003 gives kind 1, a public region, and 40002 gives kind 4,
    // a home region. Other kinds are dropped without a log.
    const int kind = row->doAcc / WALK_KIND;
    if (kind != PUBLIC_REGION_KIND && kind != HOME_REGION_KIND) return;
    auto reg = RegData::getCurrentReg();
    const bool inWorld = MapData::state == 0 && reg;
    const int sect = inWorld ? ownerSect(*reg) : 0;
    // For a home walk any region owned by a sect counts as being there; whose sect it is does not
    // matter.
    const bool there = inWorld && (kind == PUBLIC_REGION_KIND ? sect == 0 : sect != 0);
    // One walk is remembered at a time, so a newer row replaces the older target.
    walkRow_ = row;
    if (there) {
        walkNow(row);
        return;
    }
    // Registered before the journey begins, so an answer that comes at once is not missed.
    EventManager::addEventListener(DO_GO_HOME_AND_AUTO_RUN, rt::listener(this, &TaskEventMain::onGoHomeOver));
    if (kind == PUBLIC_REGION_KIND) {
        teleport();
    } else {
        // The payload is true when no player is on screen.
        EventManager::dispatchEvent(MainRole::GO_HOME, !isBusy);
    }
}

void TaskEventMain::teleport() {
    SmallLoading::show(0);
    // The small loading sign covers the wait for the reply, then the big screen runs for
    // TELEPORT_LOADING_MS. The event sent at its end brings control to onGoHomeOver, which starts
    // the walk.
    RegData::transport(0, [](int) {
        SmallLoading::hide();
        BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml");
        BigProgress::virtualProgress(TELEPORT_LOADING_MS, rt::listener([] {
                                         BigProgress::hide();
                                         EventManager::dispatchEvent(DO_GO_HOME_AND_AUTO_RUN, false);
                                     }));
    });
}

void TaskEventMain::onGoHomeOver(const rt::Value&) {
    if (walkRow_) walkNow(walkRow_);
}

void TaskEventMain::walkNow(const Row& row) {
    // Makes the journey's answer a one-time matter; when the walk began in the right region there
    // was no such listener to remove.
    EventManager::removeEventListener(DO_GO_HOME_AND_AUTO_RUN,
                                      rt::listener(this, &TaskEventMain::onGoHomeOver));
    const int kind = row->doAcc / WALK_KIND;
    // Spots are numbered from 1 in the code and from 0 in the list: 10003 gives 10003 - 10001 = 2,
    // the third entry. A code of 10000 gives -1 and is turned away below.
    const int spot = row->doAcc - (kind * WALK_KIND + 1);
    auto reg = RegData::getCurrentReg();
    auto layout = reg ? RegInfoTable::getVO(ownerSect(*reg)) : nullptr;
    // The region, its layout, the spot with both coordinates and the role must all exist before
    // anything is read from them.
    if (!reg || !layout || spot < 0 || spot >= static_cast<int>(layout->wild.size()) ||
        layout->wild[spot].size() < 2 || !MainRole::instance) {
        rt::log("taskEvent", "walk to spot " + std::to_string(row->doAcc) + ": no such spot here");
        // When called from onGoHomeOver, row refers to walkRow_ itself, so it must not be used
        // after this reset.
        walkRow_.reset();
        return;
    }
    const auto& texts = layout->wild[spot];
    const rt::Point at{rt::stringToNumber(texts[0]), rt::stringToNumber(texts[1])};
    // Both listeners stand before searchPath, so a move that ends at once is still heard.
    EventManager::addEventListener(MainRole::MOVE_OVER, rt::listener(this, &TaskEventMain::onMoveOver));
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                   rt::listener(this, &TaskEventMain::onStageTouch));
    // Adds the region's origin to the spot's local point: regX 2 and x 100 give 2 * 3072 + 100 =
    // 6244. The event type goes along as the mark that onMoveOver compares on arrival.
    MainRole::instance->searchPath(reg->regX * REGION_WIDTH + at.x, reg->regY * REGION_HEIGHT + at.y,
                                   row->eventType);
}

void TaskEventMain::stopWalkListening() {
    EventManager::removeEventListener(MainRole::MOVE_OVER, rt::listener(this, &TaskEventMain::onMoveOver));
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &TaskEventMain::onStageTouch));
}

// A tap on the stage during the walk gives up its target, so a later arrival is no longer taken
// for this row's.
void TaskEventMain::onStageTouch(const rt::Value&) {
    stopWalkListening();
    walkRow_.reset();
}

void TaskEventMain::onMoveOver(const rt::Value& text) {
    stopWalkListening();
    // The row is moved out and the member cleared before the check, so the target is forgotten
    // whether or not this arrival matches it.
    const Row row = std::move(walkRow_);
    walkRow_.reset();
    // The end of a move that carries another text belongs to something else and is ignored.
    if (!row || text.stringView() != row->eventType) return;
    // The tap on the NPC or building reached comes with the scene's views;
    // until they exist the arrival is only logged.
    rt::log("taskEvent", "walk to spot " + std::to_string(row->doAcc) + ": nothing to tap on arrival");
}

// ---- Hub answers ----

void TaskEventMain::onNeedLoad(const rt::Value& row) {
    BaseTaskEventPool::load(row.native<TaskEventTableVO>());
}

void TaskEventMain::onDelEvent(const rt::Value& row) {
    BaseTaskEventPool::del(row.native<TaskEventTableVO>());
}

void TaskEventMain::onBagTidy(const rt::Value&) {
    BagData::tidy();
}

void TaskEventMain::onCloseBuildingPopup(const rt::Value&) {
    BaseBuildingPopup::hideBuildingPopup();
}

void TaskEventMain::onBigProgressShow(const rt::Value&) {
    PlayerData::changeFlag(FLAG_LOADING);
    // Only detached: the static pointer keeps the layer and what the players drew in it until
    // onBigProgressHide adds it back.
    if (SPR && SPR->parent()) SPR->parent()->removeChild(SPR.get());
    EventManager::addEventListener(BigProgress::HIDE_BIGPROGRESS,
                                   rt::listener(this, &TaskEventMain::onBigProgressHide));
}

void TaskEventMain::onBigProgressHide(const rt::Value&) {
    // Each showing registers this listener anew, so it is removed after one use.
    EventManager::removeEventListener(BigProgress::HIDE_BIGPROGRESS,
                                      rt::listener(this, &TaskEventMain::onBigProgressHide));
    if (ViewManager::ALL_LAYER) ViewManager::ALL_LAYER->addChild(SPR);
    PlayerData::changeFlag(0);
}

// The flags are static and would outlive the runner, so they are cleared by hand. With SPR
// released, the next runner builds a new layer.
void TaskEventMain::reset() {
    instance.reset();
    SPR.reset();
    isBusy = false;
    isChat = false;
    isHandling = false;
}
