/*
 * Fills the map of open function ids and announces additions. init picks one of two modes: a fixed
 * set of ids, or listeners for the server's lists. In the second, onAll takes the first valid
 * whole list and unregisters itself, while onNew stays for later ids. Both check the list with
 * isIdList before writing, so a bad list adds nothing.
 */
#include "game/data/player/funOpenData/FunOpenData.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/task/TaskEventData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/FunOpenPack.h"
#include "runtime/io/Log.h"

void FunOpenData::init() {
    isInit = false;
    data.clear();
    if (!TaskEventData::isOpen) {
        // A login with guides on may have left its listeners; the fixed set
        // is the whole story in this mode.
        EventManager::removeEventListener(FunOpenPack::eventOf(FunOpenPack::UPDATE_ALL),
                                          rt::listener(&FunOpenData::onAll));
        EventManager::removeEventListener(FunOpenPack::eventOf(FunOpenPack::UPDATE),
                                          rt::listener(&FunOpenData::onNew));
        for (int id : ALL_OPEN) data[id] = true;
        return;
    }
    // Matched by receiveInitData in onAll. The fixed-set branch returns before this, since no
    // message would ever answer it.
    DataManager::addReceiveInitData();
    // The whole-list listener removes itself on its first message, so it is
    // registered again at each login; the new-ids listener stays, and the
    // hub refuses to double it.
    EventManager::addEventListener(FunOpenPack::eventOf(FunOpenPack::UPDATE_ALL),
                                   rt::listener(&FunOpenData::onAll));
    EventManager::addEventListener(FunOpenPack::eventOf(FunOpenPack::UPDATE),
                                   rt::listener(&FunOpenData::onNew));
}

bool FunOpenData::isIdList(const rt::Value& ids, int type) {
    bool ok = ids.isArray();
    for (size_t i = 0; ok && i < ids.size(); ++i) {
        const rt::Value& id = ids[i];
        // 10200 passes; 10200.5 fails the trunc test, as does NaN, which never equals itself;
        // 3000000000 fails the range test. One bad id rejects the whole list, while an empty array
        // is valid.
        ok = id.isNumber() && std::trunc(id.toNumber()) == id.toNumber() &&
             std::abs(id.toNumber()) <= std::numeric_limits<int>::max();
    }
    if (!ok) {
        rt::log("data", "FunOpenData dropped message 1035 type " + std::to_string(type) +
                            ": not an array of function ids");
    }
    return ok;
}

void FunOpenData::onAll(const rt::Value& ids) {
    if (!isIdList(ids, FunOpenPack::UPDATE_ALL)) return;
    // Unregistered only after the check, so a malformed message leaves the listener in place for
    // the next one.
    EventManager::removeEventListener(FunOpenPack::eventOf(FunOpenPack::UPDATE_ALL),
                                      rt::listener(&FunOpenData::onAll));
    // Adds to the map without clearing it, so ids opened earlier in this login stay open.
    for (size_t i = 0; i < ids.size(); ++i) data[ids[i].toInt()] = true;
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("FunOpenData");
        EventManager::dispatchEvent(HIDE_OPEN, FIRST_LIST_ID);
    }
}

void FunOpenData::onNew(const rt::Value& ids) {
    if (!isIdList(ids, FunOpenPack::UPDATE)) return;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i].toInt();
        data[id] = true;
        // Sent id by id: a listener run now finds this id open, but ids later in the list may
        // still be closed.
        EventManager::dispatchEvent(HIDE_OPEN, id);
    }
}

void FunOpenData::open(int type) {
    data[type] = true;
    EventManager::dispatchEvent(OPEN, type);
}
