#include "game/data/reward/RechargePrizeData.h"

#include "engine/event/EventManager.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/VipPack.h"
#include "runtime/io/Log.h"

namespace {

// "100,500": the amounts; an empty text is the one amount 0, which no tier
// has.
std::map<int, std::shared_ptr<RechargePrizeVO>> amountsOf(const rt::Value& text) {
    std::map<int, std::shared_ptr<RechargePrizeVO>> out;
    std::vector<int> amounts = TableRows::intList(text);
    if (amounts.empty()) amounts.push_back(0);
    for (int num : amounts) {
        auto vo = std::make_shared<RechargePrizeVO>();
        vo->num = num;
        out[num] = std::move(vo);
    }
    return out;
}

}  // namespace

void RechargePrizeData::init() {
    // The tiers are the role's: a new login waits for its own.
    isInit_ = false;
    data.clear();
    receiveData.clear();
    DataManager::addReceiveInitData();
    EventManager::addEventListener(VipPack::eventOf(VipPack::RECHARGE_PRIZE),
                                   rt::listener(&RechargePrizeData::onState));
}

void RechargePrizeData::onState(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 2) {
        rt::log("data", "RechargePrizeData dropped a tier state of another form");
    } else {
        data = amountsOf(arr[0]);
        receiveData = amountsOf(arr[1]);
    }
    // Counted even when dropped, so the login goes on.
    if (!isInit_) {
        isInit_ = true;
        DataManager::receiveInitData("RechargePrizeData");
    }
    EventManager::dispatchEvent(RIGHT_UPDATE, checkGetPayBack());
}

bool RechargePrizeData::checkGetPayBack() {
    for (const auto& [num, vo] : data)
        if (!receiveData.count(num)) return true;
    return false;
}
