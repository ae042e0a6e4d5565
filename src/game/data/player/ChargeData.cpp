/*
 * Fills the prize list from one push and then stops listening. The order matters: init joins the
 * barrier before it listens, and the report to the barrier comes only after the list is filled.
 */
#include "game/data/player/ChargeData.h"

#include "engine/event/EventManager.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/VipPack.h"
#include "runtime/io/Log.h"

void ChargeData::init() {
    DataManager::addReceiveInitData();
    EventManager::addEventListener(VipPack::eventOf(VipPack::GET_CHARGE_ITEMS),
                                   rt::listener(&ChargeData::onItems));
}

void ChargeData::onItems(const rt::Value& items) {
    if (!items.isArray()) {
        rt::log("data", "ChargeData dropped message 1034 type 3: not a list");
        // The listener is still in place here and the barrier still waits, so a later well-formed
        // list can complete the start-up.
        return;
    }
    EventManager::removeEventListener(VipPack::eventOf(VipPack::GET_CHARGE_ITEMS),
                                      rt::listener(&ChargeData::onItems));
    data.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const rt::Value& p = items[i];
        // One bad entry is skipped without losing the rest, so the list may be shorter than the
        // push.
        if (!p.isArray() || p.size() < 3 || !p[0].isNumber() || !p[1].isNumber() || !p[2].isNumber()) {
            rt::log("data", "ChargeData left out a prize that is not [module, id, num]");
            continue;
        }
        data.push_back(std::make_shared<PrizeVO>(p[0].toInt(), p[1].toInt(), p[2].toInt()));
    }
    DataManager::receiveInitData("ChargeData");
}
