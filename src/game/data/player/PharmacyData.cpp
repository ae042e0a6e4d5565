/*
 * Keeps the set of learned drug ids in step with the server's list and sends refine requests. init
 * joins the start-up barrier and listens for the list, onMakeDrug checks and swaps it in, and
 * isLearn answers from the set.
 */
#include "game/data/player/PharmacyData.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/PharmacyPack.h"
#include "runtime/io/Log.h"

void PharmacyData::init() {
    received_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(PharmacyPack::eventOf(PharmacyPack::UPDATE_MAKE_DRUG),
                                   rt::listener(&PharmacyData::onMakeDrug));
}

void PharmacyData::onMakeDrug(const rt::Value& ids) {
    bool ok = ids.isArray();
    for (size_t i = 0; ok && i < ids.size(); ++i) ok = ids[i].isInt();
    if (!ok) {
        rt::log("data", "PharmacyData dropped message 1038 type 3: not a list of drug ids");
        return;
    }
    // Clearing waits until every id is checked, so a bad message leaves the last set standing; an
    // empty list passes the check and empties the set.
    makeDrug.clear();
    for (size_t i = 0; i < ids.size(); ++i) makeDrug.insert(ids[i].toInt());
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("PharmacyData");
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void PharmacyData::refine(int itemId, int num, std::function<void()> callBack) {
    if (callBack) {
        // The wait is set up before the request goes out, so the reply finds it.
        ReplyWait::once(PharmacyPack::eventOf(PharmacyPack::MAKE_DRUG),
                        [callBack = std::move(callBack)](const rt::Value&) { callBack(); });
    }
    PharmacyPack::makeDrug(itemId, num);
}

bool PharmacyData::isLearn(const ItemTableVO& itemTableVO) {
    auto taught = MakeDrugTable::drugData.find(itemTableVO.id);
    if (taught == MakeDrugTable::drugData.end()) return true;
    for (const auto& row : taught->second) {
        if (!makeDrug.count(row->itemId)) return false;
    }
    return true;
}
