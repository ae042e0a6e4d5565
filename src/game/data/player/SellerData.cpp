/*
 * Relays the seller's server messages into shared static state and hub events. init empties that
 * state, joins the start-up barrier and subscribes three handlers. The two request methods only
 * hand their arguments to SellerPack; the answers come back later through the handlers. onShowTime
 * unsubscribes itself after the first well-formed window, while initData and updataSellerInfo stay
 * subscribed.
 */
#include "game/data/player/SellerData.h"

#include "engine/event/EventManager.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/SellerPack.h"
#include "runtime/io/Log.h"

void SellerData::init() {
    sellerTime.clear();
    sellerVoByIdKey.clear();
    reported_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(SellerPack::eventOf(SellerPack::GET_DATA),
                                   rt::listener(&SellerData::initData));
    EventManager::addEventListener(SellerPack::eventOf(SellerPack::SELLER_BUY),
                                   rt::listener(&SellerData::updataSellerInfo));
    EventManager::addEventListener(SellerPack::eventOf(SellerPack::SELLER_SHOW_TIME),
                                   rt::listener(&SellerData::onShowTime));
}

void SellerData::sellerGetData() {
    SellerPack::sellerGetData();
}

void SellerData::sellerBuy(int type, int id, int num) {
    SellerPack::sellerBuy(type, id, num);
}

// A window that is not two times is dropped and the next one waited for, so
// the clock never schedules from a half-read window.
void SellerData::onShowTime(const rt::Value& window) {
    if (!window.isArray() || window.size() < 2 || !window[0].isNumber() || !window[1].isNumber()) {
        rt::log("data", "SellerData dropped message 1043 type 6: not [start, end]");
        return;
    }
    EventManager::removeEventListener(SellerPack::eventOf(SellerPack::SELLER_SHOW_TIME),
                                      rt::listener(&SellerData::onShowTime));
    // Stored before SHOW_BUSINESS goes out, so a listener that reads sellerTime finds the new
    // window.
    sellerTime = {window[0].toNumber(), window[1].toNumber()};
    // Only init clears this flag, so one init gives at most one report to the barrier.
    if (!reported_) {
        reported_ = true;
        DataManager::receiveInitData("SellerData");
    }
    EventManager::dispatchEvent(SHOW_BUSINESS, true);
}

void SellerData::initData(const rt::Value& arr) {
    sellerVoByIdKey.clear();
    // A reply of exactly [0] carries no goods: the map stays empty and OPEN_BUSINESS goes out with
    // false.
    if (arr.isArray() && arr.size() == 1 && arr[0].isNumber() && arr[0].toNumber() == 0) {
        EventManager::dispatchEvent(OPEN_BUSINESS, false);
        return;
    }
    // The goods come in groups and are flattened into one map, so groups of 2 and 3 records with
    // different ids give 5 entries. A repeated id replaces the earlier record.
    for (size_t g = 0; g < arr.size(); ++g) {
        const rt::Value& group = arr[g];
        for (size_t i = 0; i < group.size(); ++i) {
            auto vo = SellerVO::serverDataToVO(group[i]);
            if (!vo) {
                rt::log("data", "SellerData dropped a goods record of message 1043 type 1: not six ints");
                continue;
            }
            const int id = vo->id;
            sellerVoByIdKey[id] = std::move(vo);
        }
    }
    EventManager::dispatchEvent(OPEN_BUSINESS, true);
}

void SellerData::updataSellerInfo(const rt::Value& arr) {
    EventManager::dispatchEvent(UPDATA_BUSINESS, arr);
}
