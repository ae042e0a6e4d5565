/*
 * Mirrors the server's boss messages into static state and announces the changes as events. init
 * registers the handlers, and the first boss list of a login completes the start-up wait and arms
 * each boss, either starting it at once or setting a timer for its start time. Later pushes update
 * the held records, and a boss with no HP left or an over message ends the event. Requests go out
 * through WorldBossPack, with only the fire revive handling its reply here.
 */
#include "game/data/fight/WorldBossData.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/BossFunctionTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/WorldBossPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"

namespace {

using P = WorldBossPack;

void drop(int type, std::string_view why) {
    rt::log("data",
            "WorldBossData dropped message 1300 type " + std::to_string(type) + ": " + std::string(why));
}

}  // namespace

void WorldBossData::init() {
    // Timers of an earlier login go first, since they hold old records and would otherwise still
    // start those bosses.
    cancelTimers();
    data.clear();
    isStart = false;
    isRecvReviveTime = false;
    listReceived_ = false;
    // Registers a start-up wait that onList completes through receiveInitData.
    DataManager::addReceiveInitData();
    EventManager::addEventListener(P::eventOf(P::INIT), rt::listener(&WorldBossData::onList));
    EventManager::addEventListener(P::eventOf(P::HARM), rt::listener(&WorldBossData::onHarm));
    EventManager::addEventListener(P::eventOf(P::HP), rt::listener(&WorldBossData::onHp));
    EventManager::addEventListener(P::eventOf(P::REVIVE_TIME), rt::listener(&WorldBossData::onReviveTime));
    EventManager::addEventListener(P::eventOf(P::OVER), rt::listener(&WorldBossData::onOver));
}

void WorldBossData::reset() {
    cancelTimers();
    data.clear();
    currBossType = 0;
    isStart = false;
    fireNum = 0;
    reviveRmb = 0;
    fireReviveRmb = 0;
    reviveTime = 0;
    isRecvReviveTime = false;
    mpState = false;
    skillState = false;
    isWaiting = false;
    listReceived_ = false;
}

int WorldBossData::now() {
    // getTime is in milliseconds, and rounding down gives whole seconds to compare with the start
    // and end times.
    return static_cast<int>(std::floor(TimeUtils::getTime() / 1000));
}

void WorldBossData::fight() {
    P::fight();
}

void WorldBossData::revive() {
    P::revive();
}

void WorldBossData::fireRevive(std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(P::eventOf(P::FIRE_REVIVE), [callBack = std::move(callBack)](const rt::Value& reply) {
        // Only code 0 uses up a fire revive; the callback hears failures too.
        if (reply[0].isInt() && reply[0].toInt() == 0) --fireNum;
        if (callBack) callBack(reply);
    });
    P::fireRevive();
}

std::shared_ptr<BossVO> WorldBossData::getCurrBossVO() {
    auto found = data.find(currBossType);
    return found == data.end() ? nullptr : found->second;
}

void WorldBossData::outFrame() {
    EventManager::dispatchEvent(BOSS_OUT_FRAME, true);
}

const BossFunctionTableVO* WorldBossData::priceRow() {
    auto& rows = BossFunctionTable::data;
    // upper_bound finds the first row above the level, so the one before it applies. With rows 1,
    // 30 and 50, level 40 gets row 30 and level 50 gets row 50; if the first row is already above
    // the level, there is none.
    auto above = rows.upper_bound(PlayerData::lv());
    if (above == rows.begin()) return nullptr;
    return std::prev(above)->second.get();
}

void WorldBossData::upCost() {
    if (!FightData::fightInfo || FightData::fightInfo->type != FightData::BOSS) return;
    const BossFunctionTableVO* row = priceRow();
    // Without a price the boosts cannot be judged here; the server charges
    // them and refuses what the player cannot pay.
    if (!row) return;
    // Only active boosts count, and having exactly the cost is enough. With prices 5 and 10 and
    // both boosts on, 15 ingots keep them and 14 switch both off.
    const int cost = (mpState ? row->manaRmb : 0) + (skillState ? row->chainRmb : 0);
    if (PlayerData::rmb() >= cost) return;
    mpState = false;
    skillState = false;
    Message::show(LanguageConfig::getMsg(NOT_ENOUGH_FOR_BOOST_MSG));
}

// ---- Pushes ----

void WorldBossData::onList(const rt::Value& arr) {
    if (!arr.isArray() || !arr[0].isInt()) {
        drop(P::INIT, "the fire revive count is not an integer");
    } else {
        // Every record is read into a scratch record before any is stored,
        // so a malformed list changes nothing.
        std::vector<std::shared_ptr<BossVO>> read;
        bool ok = true;
        for (size_t i = 1; i < arr.size() && ok; ++i) {
            auto scratch = BossVO::serverDataToVO(arr[i]);
            if (!scratch) {
                drop(P::INIT, "boss record " + std::to_string(i) + " is malformed");
                ok = false;
            }
            read.push_back(std::move(scratch));
        }
        if (ok) {
            fireNum = arr[0].toInt();
            // Entry 0 of arr is the revive count, so read[i] came from arr[i + 1].
            for (size_t i = 0; i < read.size(); ++i) {
                // A refreshed boss keeps its record, so screens that hold it
                // see the new values.
                auto held = data.find(read[i]->type);
                if (held != data.end())
                    BossVO::serverDataToVO(arr[i + 1], held->second);
                else
                    data[read[i]->type] = read[i];
            }
        }
    }
    // The login waits for the first list whatever it held, so a malformed
    // push cannot stall the start-up.
    if (listReceived_) return;
    listReceived_ = true;
    DataManager::receiveInitData("WorldBossData");
    for (const auto& [type, vo] : data) arm(vo);
}

// A boss still ahead gets a timer, one between start and end starts now, and one past its end is
// left alone. At second 1000, a start time of 1060 gives a delay of 60000 milliseconds.
void WorldBossData::arm(const std::shared_ptr<BossVO>& vo) {
    const int t = now();
    if (t < vo->startTime) {
        const int type = vo->type;
        // The subtraction and product are done in double, as a wait of some 25 days in
        // milliseconds would overflow an int.
        auto id = rt::delay((static_cast<double>(vo->startTime) - t) * 1000, rt::listener([type, vo] {
                                // The timer has fired, so its id is removed before cancelTimers
                                // could use it again.
                                startTimers_.erase(type);
                                start(vo);
                            }));
        startTimers_[type] = id;
    } else if (t < vo->endTime) {
        start(vo);
    }
}

void WorldBossData::start(const std::shared_ptr<BossVO>& vo) {
    // HP is checked when the start comes due, since onHp may have changed the shared record while
    // the timer was waiting.
    if (!vo->fightRoleBaseVO || vo->fightRoleBaseVO->hp <= 0) return;
    currBossType = vo->type;
    isStart = true;
    EventManager::dispatchEvent(BOSS_START, true);
}

// BOSS_FIGHT_OVER goes out while isStart is still true, and BOSS_START with false only after it is
// lowered. currBossType stays, so getCurrBossVO still finds the boss that ended.
void WorldBossData::endEvent() {
    EventManager::dispatchEvent(BOSS_FIGHT_OVER, true);
    isStart = false;
    EventManager::dispatchEvent(BOSS_START, false);
}

void WorldBossData::cancelTimers() {
    for (const auto& [type, id] : startTimers_) rt::cancelDelay(id);
    startTimers_.clear();
}

void WorldBossData::onHp(const rt::Value& arr) {
    if (!arr.isArray() || !arr[0].isInt() || !arr[1].isInt()) {
        drop(P::HP, "not [type, hp]");
        return;
    }
    // An unknown boss type changes no record, but the update event is still sent.
    if (auto found = data.find(arr[0].toInt()); found != data.end()) {
        const int hp = arr[1].toInt();
        found->second->setHp(hp);
        if (hp <= 0) endEvent();
    }
    EventManager::dispatchEvent(BOSS_HP_UPDATE, true);
}

void WorldBossData::onHarm(const rt::Value& arr) {
    if (!arr.isArray() || !arr[0].isInt() || !arr[1].isArray()) {
        drop(P::HARM, "not [type, list]");
        return;
    }
    if (auto found = data.find(arr[0].toInt()); found != data.end()) {
        // A refused harm list ends here without an event.
        if (!found->second->setHarmList(arr[1])) return;
    }
    EventManager::dispatchEvent(BOSS_HARM_UPDATE, true);
}

void WorldBossData::onReviveTime(const rt::Value& arr) {
    if (!arr.isArray() || !arr[0].isInt()) {
        drop(P::REVIVE_TIME, "not [time]");
        return;
    }
    reviveTime = arr[0].toInt();
    // Stays set until a caller clears it through setIsRecvReviveTime, or until init or reset.
    isRecvReviveTime = true;
    EventManager::dispatchEvent(BOSS_REVIVE_TIME_UPDATE, true);
}

void WorldBossData::onOver(const rt::Value&) {
    endEvent();
}
