/*
 * Drives the boss event from taps, server replies and game events, all on static state.
 * clickBoss() asks for a fight when the player is on the boss map and otherwise enters it, through
 * onEnterReply() and then onEntered(). fight() sets up a flag, four listeners and a timer, and
 * endWait() takes them all down together, whichever end comes first. A started fight gets its own
 * listener for the result, which onFightOver() removes again. init() has to run first, or the end
 * of the event goes unnoticed.
 */
#include "game/view/boss/BossManager.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/TaskTable.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/WorldBossPack.h"
#include "game/view/ViewManager.h"
#include "game/view/boss/ReviveFrame.h"
#include "game/view/boss/UpFrame.h"
#include "game/view/boss/WorldBossFrame.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/loop/Timer.h"

namespace {

constexpr int CLOSED_DONE_MSG = 1248, CLOSED_LV_MSG = 1249, CLOSED_AFTER_MSG = 1250;
constexpr int ENTER_OK = 0, ENTER_NOT_OUT = 1, ENTER_ENDED = 2;
constexpr int LOADING_BG = 6;

// Adding and removing the reply listener both take the event name from here, so the two match.
std::string fightReplyEvent() {
    return WorldBossPack::eventOf(WorldBossPack::FIGHT);
}

// The message that names a refusal code of the fight request. The server
// names no codes for it; those of entering the boss map are reused, and the
// rest read as the event being over.
int refusalMsg(int code) {
    if (code == 1) return BossManager::NOT_OUT_MSG;
    if (code == 3) return BossManager::WAITING_MSG;
    return BossManager::ENDED_MSG;
}

void toast(int msg) {
    Message::show(LanguageConfig::getMsg(msg));
}

}  // namespace

void BossManager::init() {
    EventManager::addEventListener(WorldBossData::BOSS_FIGHT_OVER,
                                   rt::listener(&BossManager::onBossFightOver));
}

void BossManager::reset() {
    if (waiting_) endWait(0);
    // This listener belongs to a running fight and not to the wait, so endWait() does not remove
    // it.
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(&BossManager::onFightOver));
    EventManager::removeEventListener(WorldBossData::BOSS_FIGHT_OVER,
                                      rt::listener(&BossManager::onBossFightOver));
}

void BossManager::clickBoss(int type) {
    // On the boss map the type plays no part: the tap is a request to fight.
    if (MapData::state == MapData::BOSS) {
        fight();
        return;
    }
    if (!FunOpenData::isOpen(WORLD_BOSS_FUN_ID)) {
        // Without a table row for the task the message still goes out, with level 0 and an empty
        // name.
        const auto task = TaskTable::getTableVO(OPEN_TASK_ID);
        Message::show(StringUtil::compose(LanguageConfig::markup(CLOSED_DONE_MSG), task ? task->minLv : 0,
                                          LanguageConfig::markup(CLOSED_LV_MSG), "“",
                                          (task ? task->name : std::string()), "”",
                                          LanguageConfig::markup(CLOSED_AFTER_MSG)));
        return;
    }
    enter(type);
}

void BossManager::enter(int type) {
    SmallLoading::show(0);
    MapData::enterBossScene(type, &BossManager::onEnterReply);
}

void BossManager::onEnterReply(const rt::Value& reply) {
    SmallLoading::hide();
    // A reply whose first item is not an int is read as NO_ANSWER and goes through the branches
    // below like a code from the server.
    const int code = reply[0].isInt() ? reply[0].toInt() : MapData::NO_ANSWER;
    if (code == ENTER_OK) {
        BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_" + std::to_string(LOADING_BG) + ".xml");
        BigProgress::virtualProgress(ENTER_LOADING_MS, rt::listener(&BossManager::onEntered));
    } else if (code == ENTER_NOT_OUT) {
        toast(NOT_OUT_MSG);
    } else if (code == ENTER_ENDED) {
        toast(ENDED_MSG);
    } else if (code == MapData::NO_ANSWER) {
        toast(NO_ANSWER_MSG);
    }
}

void BossManager::onEntered() {
    BigProgress::hide();
    ViewManager::open(ViewManager::WORLD_BOSS);
    if (UiLayer::instance && UiLayer::instance->boss) UiLayer::instance->boss->show();
}

void BossManager::fight() {
    const auto vo = WorldBossData::getCurrBossVO();
    if (!vo) {
        toast(NOT_OUT_MSG);
        return;
    }
    // The last moment still counts as waiting: with waitTime 100, a tap at 100 is refused (100 -
    // 100 = 0) and one at 101 goes on (-1).
    if (vo->waitTime - WorldBossData::now() >= 0) {
        toast(WAITING_MSG);
        return;
    }
    // One request at a time: a second tap while the first waits would stack
    // a second busy indicator and a second set of listeners.
    if (waiting_) return;
    // Flag, listeners and timer are all in place before the request is sent at the end, so even an
    // answer that arrives during that call finds them.
    waiting_ = true;
    EventManager::addEventListener(FightData::FIGHT_START, rt::listener(&BossManager::onFightStart));
    EventManager::addEventListener(fightReplyEvent(), rt::listener(&BossManager::onFightReply));
    EventManager::addEventListener(ServerManager::SOCKET_CLOSE, rt::listener(&BossManager::onLinkLost));
    EventManager::addEventListener(ServerManager::SOCKET_ERROR, rt::listener(&BossManager::onLinkLost));
    SmallLoading::show(0);
    timeOut_ = rt::delay(FIGHT_TIME_OUT, rt::listener([] {
                             // The timer has just fired, so its id is cleared first and endWait()
                             // does not cancel a spent one.
                             timeOut_ = 0;
                             endWait(NO_ANSWER_MSG);
                         }));
    WorldBossData::fight();
}

void BossManager::endWait(int refusal) {
    // The first end clears waiting_, and a later one returns here before it can hide a busy
    // indicator it does not own or show a second message.
    if (!waiting_) return;
    waiting_ = false;
    SmallLoading::hide();
    rt::cancelDelay(timeOut_);
    timeOut_ = 0;
    EventManager::removeEventListener(FightData::FIGHT_START, rt::listener(&BossManager::onFightStart));
    EventManager::removeEventListener(fightReplyEvent(), rt::listener(&BossManager::onFightReply));
    EventManager::removeEventListener(ServerManager::SOCKET_CLOSE, rt::listener(&BossManager::onLinkLost));
    EventManager::removeEventListener(ServerManager::SOCKET_ERROR, rt::listener(&BossManager::onLinkLost));
    if (refusal > 0) toast(refusal);
}

void BossManager::onFightStart(const rt::Value&) {
    // This also removes the fight-start listener, so a later fight that was not requested here is
    // not marked as a boss fight.
    endWait(0);
    // The fight start names no type, and the controller's set-up, which ran
    // before this listener, tells only real-time fights apart; every reader
    // from the dice panel on sees a boss fight.
    if (FightData::fightInfo) FightData::fightInfo->type = FightData::BOSS;
    if (auto panel = FightMain::fight2D) panel->refreshFightType();
    // Added only once a requested fight has started, so the results of other fights do not bring
    // up the revive popup.
    EventManager::addEventListener(FightData::FIGHT_OVER, rt::listener(&BossManager::onFightOver));
}

void BossManager::onFightReply(const rt::Value& reply) {
    // A granted fight comes as a fight start; only a code other than 0 is a
    // refusal.
    const int code = reply[0].isInt() ? reply[0].toInt() : -1;
    if (code == 0) return;
    // Code 1 gives NOT_OUT_MSG and 3 gives WAITING_MSG. A reply without an int became -1 above and
    // gives ENDED_MSG.
    endWait(refusalMsg(code));
}

void BossManager::onLinkLost(const rt::Value&) {
    // The link tells the player of the lost connection itself.
    endWait(0);
}

void BossManager::onFightOver(const rt::Value& result) {
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(&BossManager::onFightOver));
    ViewManager::close(ViewManager::FIGHT_LAYER);
    // Only A_WIN is left out, so a draw leads to the revive popup just as a defeat does.
    if (result.toInt() != FightData::A_WIN) PopupLayer::show(FrameClass::of<ReviveFrame>());
}

void BossManager::onBossFightOver(const rt::Value&) {
    if (MapData::state != MapData::BOSS) return;
    // A request still waiting is dropped without a message of its own, as the notice at the end
    // tells the player. Its timer goes too, so no late toast follows.
    endWait(0);
    // A_WIN is the one result for which onFightOver() opens no revive popup.
    FightMain::forceOver(FightData::A_WIN);
    MapRoleData::goHome();
    // A revive popup from an earlier fight or an open boost popup would otherwise stay up after
    // the return home.
    PopupLayer::hide(FrameClass::of<ReviveFrame>());
    PopupLayer::hide(FrameClass::of<UpFrame>());
    NormalWarn::show(LanguageConfig::getMsg(OVER_MSG), {}, true, false);
}
