/*
 * Holds the client's copy of the arena ladder and its prizes. Server messages are turned into
 * value objects by prizesOf and rolesOf and stored in static members; the full state, the rank
 * list and the reward flag are then announced by an event. Requests go out through ArenaPack, and
 * some change local state at once, before the server answers. init empties the lists and adds the
 * listeners, so it has to run before the first push.
 */
#include "game/data/arena/ArenaData.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/system/BusyIndicator.h"
#include "game/data/table/TableRows.h"
#include "game/data/table/VipTable.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/ArenaPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_DEL_CD = 30, MSG_SELF = 31;

void listen(std::string_view event, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(event, rt::listener(fn));
}

// Prize entries from position first on; module 0 marks an empty slot, left
// out where skipEmpty says so.
ArenaData::Prizes prizesOf(const rt::Value& list, size_t first, bool skipEmpty) {
    ArenaData::Prizes out;
    for (size_t i = first; list.isArray() && i < list.size(); ++i) {
        const rt::Value& e = list[i];
        // A bad entry is dropped alone and the rest still count; a list that is not an array gives
        // no prizes.
        if (!TableRows::numbers(e, 3)) {
            rt::log("data", "ArenaData left out a prize of another form");
            continue;
        }
        // The list [[0,0,0],[1,3,50]] gives one prize with skipEmpty and two without.
        if (skipEmpty && e[0].toInt() == 0) continue;
        out.push_back(std::make_shared<PrizeVO>(e[0].toInt(), e[1].toInt(), e[2].toInt()));
    }
    return out;
}

ArenaData::Roles rolesOf(const rt::Value& list) {
    ArenaData::Roles out;
    for (size_t i = 0; list.isArray() && i < list.size(); ++i) {
        if (auto vo = BaseRoleVO::serverDataToVO(list[i]))
            out.push_back(std::move(vo));
        else
            rt::log("data", "ArenaData left out a role summary of another form");
    }
    return out;
}

}  // namespace

void ArenaData::init() {
    canReward = false;
    dataVector.clear();
    rankListDataVect.clear();
    prizeVert.clear();
    fightPrizeList.clear();
    listen(ArenaPack::RECV_ALL_EVENT, &ArenaData::onAll);
    listen(ArenaPack::RECV_CAN_REWARD_EVENT, &ArenaData::onCanReward);
    listen(ArenaPack::RECV_GET_20_EVENT, &ArenaData::onGet20);
    listen(ArenaPack::RECV_FIGHT_REPORT_EVENT, &ArenaData::onFightReport);
    listen(ArenaPack::eventOf(ArenaPack::FIGHT_RESULT), &ArenaData::onFightResult);
}

// Lower ranks come first and ties keep their order: 5, 0, 2 becomes 0, 2, 5.
void ArenaData::sortByRank(Roles& roles) {
    // The ladder's comparison never calls two ranks equal; a stable sort
    // with a strict order gives the same result without relying on that.
    std::stable_sort(roles.begin(), roles.end(),
                     [](const auto& a, const auto& b) { return a->teamRank < b->teamRank; });
}

void ArenaData::onAll(const rt::Value& arr) {
    const rt::Value &counts = arr[0], &prizes = arr[1];
    // Everything is tested before the first assignment, so a bad push leaves the old state whole.
    if (!TableRows::numbers(counts, 3) || !prizes.isArray() || !prizes[0].isNumber() || !arr[2].isArray()) {
        rt::log("data", "ArenaData dropped a full state of another form");
        return;
    }
    challengeNum = counts[0].toInt();
    challengeCd = counts[1].toNumber();
    buyNum = counts[2].toInt();
    rewardTime = prizes[0].toNumber();
    // Position 0 holds rewardTime, so the prizes start at 1.
    prizeVert = prizesOf(prizes, 1, true);
    dataVector = rolesOf(arr[2]);
    isPassOn = true;
    std::shared_ptr<BaseRoleVO> mine;
    for (const auto& vo : dataVector) {
        // mine shares the object in dataVector instead of copying it. One entry with uid 0 is
        // enough to clear isPassOn.
        if (vo->uid == PlayerData::uid()) mine = vo;
        if (vo->uid == 0) isPassOn = false;
    }
    // Without an own entry in the push, the earlier one stays.
    if (mine) myTeamRankVo = mine;
    sortByRank(dataVector);
    // With trial rivals on the ladder the player goes last, even unranked
    // (rank 0 would sort first).
    if (!isPassOn && mine) {
        // find compares pointers, and mine came from this list, so erase gets a valid position.
        // Ranks 0 (the player), 3 and 1 end as 1, 3, 0.
        dataVector.erase(std::find(dataVector.begin(), dataVector.end(), mine));
        dataVector.push_back(mine);
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void ArenaData::onGet20(const rt::Value& arr) {
    rankListDataVect = rolesOf(arr);
    sortByRank(rankListDataVect);
    EventManager::dispatchEvent(GET_20, true);
}

void ArenaData::onCanReward(const rt::Value&) {
    // The flag stays up until getReward or init lowers it.
    canReward = true;
    EventManager::dispatchEvent(CAN_REWARD, true);
}

void ArenaData::onFightResult(const rt::Value& arr) {
    // Empty slots are kept here, unlike in onAll and getReward.
    fightPrizeList = prizesOf(arr, 0, false);
}

void ArenaData::onFightReport(const rt::Value& arr) {
    FightData::setAutoFight(arr);
}

void ArenaData::sendUpdate() {
    BusyIndicator::show(0);
    ArenaPack::getAll();
}

void ArenaData::sendGet20() {
    ArenaPack::sendGet20();
}

// buyNum is raised before the server answers; the next valid full state overwrites it with the
// server's count.
void ArenaData::sendFight(int teamRank) {
    // Without free challenges this one is bought; the server charges it.
    if (challengeNum <= 0) ++buyNum;
    ArenaPack::fight(teamRank);
}

void ArenaData::delCD(std::function<void()> callBack) {
    challengeCd = 0;
    // Waiting starts before the request is sent, so that an early reply finds its handler. A reply
    // of [1, 20] reports 20 to the statistics and then runs the callback; a first entry other than
    // 1 does neither.
    ReplyWait::once(ArenaPack::eventOf(ArenaPack::DEL_CD),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (reply[0].toInt() != 1) return;
                        if (auto* statistics = QvConfig::dataStatistics.get())
                            statistics->useRmb(LanguageConfig::getMsg(MSG_DEL_CD), 1, reply[1].toInt());
                        if (callBack) callBack();
                    });
    ArenaPack::delCD();
}

std::string ArenaData::getChallengeInfo(int targetUid) {
    return myTeamRankVo && myTeamRankVo->uid == targetUid ? LanguageConfig::getMsg(MSG_SELF) : std::string();
}

void ArenaData::getReward(std::function<void()> callBack) {
    canReward = false;
    ReplyWait::once(ArenaPack::RECV_GET_REWARD_EVENT,
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        // This reply has no reward time in front, so reading starts at 0.
                        prizeVert = prizesOf(reply, 0, true);
                        if (callBack) callBack();
                    });
    ArenaPack::sendGetReward();
}

int ArenaData::getArenaBuyNum() {
    return VipTable::allowance(&VipTableVO::arenaBuy, VipData::lv);
}
