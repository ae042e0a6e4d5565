/*
 * Keeps the current targets with their progress, and a separate over list, from the server's
 * messages. Ids are resolved to AchieveTable rows; appendPairs fills the target list, its by-key
 * map and the progress map together. Sorting and the isComplete flag are derived from that
 * progress through isReached, so progress is stored before either is worked out. The request
 * methods only send; answers arrive through the listeners set in init.
 */
#include "game/data/reward/AchieveData.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "game/data/table/AchieveTable.h"
#include "game/server/pack/AchievePack.h"
#include "runtime/io/Log.h"

namespace {

void listen(int type, void (*handler)(const rt::Value&)) {
    EventManager::addEventListener(AchievePack::eventOf(type), rt::listener(handler));
}

// Null for a non-number or an unknown id, so callers test the result before using it.
std::shared_ptr<AchieveTableVO> rowOf(const rt::Value& id) {
    if (!id.isNumber()) return nullptr;
    auto it = AchieveTable::data.find(id.toInt());
    return it == AchieveTable::data.end() ? nullptr : it->second;
}

}  // namespace

void AchieveData::init() {
    // These containers are static and outlive a login, so a second init would otherwise start with
    // the former targets.
    targetList.clear();
    targetListCompleteNumber.clear();
    targetListByKey.clear();
    targetOverList.clear();
    targetOverListByKey.clear();
    isComplete = false;
    listen(AchievePack::RECV_TARGET_LIST, &AchieveData::onList);
    listen(AchievePack::RECV_TARGET_OVER_LIST, &AchieveData::onOverList);
    listen(AchievePack::RECV_TARGET_GET_REWARD, &AchieveData::onReward);
    listen(AchievePack::RECV_TARGET_GET_NEW_TARGET, &AchieveData::onNew);
    listen(AchievePack::RECV_TARGET_IS_COMPLETE_TARGET, &AchieveData::onIsComplete);
    listen(AchievePack::RECV_TARGET_UPDATE_ONE, &AchieveData::onUpdateOne);
}

void AchieveData::getTargetList() {
    AchievePack::getTargetList();
}

void AchieveData::getTargetOverList() {
    AchievePack::getTargetOverList();
}

void AchieveData::getTargetGetReward(int id) {
    AchievePack::getTargetGetReward(id);
}

// Meeting the goal is enough: with num 10, progress 10 or 12 is reached and 9 is not. A row
// without a progress entry is not reached.
bool AchieveData::isReached(const AchieveTableVO& row) {
    auto it = targetListCompleteNumber.find(row.id);
    return it != targetListCompleteNumber.end() && it->second >= row.num;
}

// Reached rows come first, then lower lv, then lower id: a reached row of lv 5 precedes an
// unreached one of lv 1, and ids 12 and 7 at the same lv end as 7, 12. Rows must be non-null,
// because the comparison dereferences them.
void AchieveData::sort(Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const bool ra = isReached(*a), rb = isReached(*b);
        if (ra != rb) return ra;
        if (a->lv != b->lv) return a->lv < b->lv;
        return a->id < b->id;
    });
}

// An empty list gives false.
void AchieveData::recompute() {
    isComplete =
        std::any_of(targetList.begin(), targetList.end(), [](const auto& row) { return isReached(*row); });
}

// Stops at the first bad pair but keeps those before it: for [[1,5],[999,2],[3,4]] with 999 not in
// the table, only target 1 is added. A payload that is not an array adds nothing and returns true.
bool AchieveData::appendPairs(const rt::Value& pairs) {
    for (size_t i = 0; pairs.isArray() && i < pairs.size(); ++i) {
        const rt::Value& pair = pairs[i];
        auto row = pair.isArray() && pair.size() >= 2 && pair[1].isNumber() ? rowOf(pair[0]) : nullptr;
        if (!row) {
            rt::log("data", "AchieveData stopped at a target that is not [known id, progress]");
            return false;
        }
        targetList.push_back(row);
        targetListByKey[row->id] = row;
        targetListCompleteNumber[row->id] = pair[1].toInt();
    }
    return true;
}

void AchieveData::onList(const rt::Value& pairs) {
    // The list is replaced, not merged, so an empty payload leaves no targets.
    targetList.clear();
    targetListByKey.clear();
    appendPairs(pairs);
    recompute();
    sort(targetList);
}

void AchieveData::onOverList(const rt::Value& ids) {
    targetOverList.clear();
    targetOverListByKey.clear();
    for (size_t i = 0; ids.isArray() && i < ids.size(); ++i) {
        // An unknown id is skipped and the loop goes on, unlike appendPairs, which stops.
        if (auto row = rowOf(ids[i])) {
            targetOverList.push_back(row);
            targetOverListByKey[row->id] = row;
        }
    }
    sort(targetOverList);
    EventManager::dispatchEvent(DATA_ACHIEVE_RETURN_TARGET_OVER_LIST_EVENT, false);
}

void AchieveData::onReward(const rt::Value& reply) {
    EventManager::dispatchEvent(DATA_ACHIEVE_RETURN_TARGET_GET_REWARD_EVENT, reply);
}

void AchieveData::onNew(const rt::Value& pairs) {
    // An empty message ends here without an event; otherwise the new rows join the existing list,
    // which is then sorted as a whole.
    if (!pairs.isArray() || pairs.size() == 0) return;
    appendPairs(pairs);
    recompute();
    sort(targetList);
    EventManager::dispatchEvent(DATA_ACHIEVE_RETURN_TARGET_NEW_ADD_LIST_EVENT, false);
}

void AchieveData::onIsComplete(const rt::Value& flag) {
    if (!flag.isArray() || flag.size() < 1 || !flag[0].isNumber()) {
        rt::log("data", "AchieveData dropped message 1094 type 5: no flag");
        return;
    }
    // The server's flag replaces the derived value until the next recompute.
    isComplete = flag[0].toNumber() != 0;
}

void AchieveData::onUpdateOne(const rt::Value& pair) {
    if (!pair.isArray() || pair.size() < 2 || !pair[0].isNumber() || !pair[1].isNumber()) {
        rt::log("data", "AchieveData dropped message 1094 type 6: not [id, progress]");
        return;
    }
    targetListCompleteNumber[pair[0].toInt()] = pair[1].toInt();
    // New progress can change the order: a row with num 10 going from 9 to 10 moves up among the
    // reached ones.
    sort(targetList);
}

void AchieveData::addUpdateTargetList(int id) {
    auto it =
        std::find_if(targetList.begin(), targetList.end(), [id](const auto& row) { return row->id == id; });
    if (it != targetList.end()) {
        targetListByKey.erase(id);
        targetList.erase(it);
    }
    sort(targetList);
    // The removed row may have been the only reached one, so the flag is derived again. An id not
    // in the list removes nothing.
    recompute();
}
