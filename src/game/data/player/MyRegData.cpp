/*
 * Brings the home region up in two steps that may come in either order: the region push sets
 * received_, the businessman's hours set sellerKnown_, and whichever comes second runs
 * applySeller. From then on regVO's own update event is passed on as UPDATE. The level-up half
 * reads current levels from regVO and the next level's price from BuildingAttrTable. Call upLv
 * only after testUpLv or testUpLvMsg has let the type through, because upLv tests nothing itself.
 */
#include "game/data/player/MyRegData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingData.h"
#include "game/data/map/RegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/SellerData.h"
#include "game/data/system/System.h"
#include "game/data/table/BuildingAttrTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/RecvEvent.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/BuildingPack.h"
#include "game/server/pack/RegPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr EventName MY_REGION_EVENT = RecvEvent<RegPack::RECV_EVENT, RegPack::GET_MY_REG>::name;

}  // namespace

void MyRegData::init() {
    DataManager::addReceiveInitData();
    isInit = false;
    received_ = false;
    sellerKnown_ = false;
    EventManager::addEventListener(MY_REGION_EVENT, rt::listener(&MyRegData::onRecvMyBuilding));
    EventManager::addEventListener(System::GET_SELLER_TIME, rt::listener(&MyRegData::getSellerTime));
}

int MyRegData::getBuildingLv(int buildingType) {
    return regVO->getBuildingLv(buildingType);
}

void MyRegData::onRecvMyBuilding(const rt::Value& arr) {
    if (!RegVO::serverDataToVO(arr, regVO)) {
        rt::log("data", "MyRegData dropped message 1020 type 3: not the region form");
        return;
    }
    // The first well-formed push ends this listener; a dropped one leaves it in place for the next
    // push.
    EventManager::removeEventListener(MY_REGION_EVENT, rt::listener(&MyRegData::onRecvMyBuilding));
    received_ = true;
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("MyRegData");
    }
    // The flag covers hours announced since init(), the list covers hours that were already stored
    // by then.
    if (sellerKnown_ || !SellerData::sellerTime.empty()) applySeller();
}

// The businessman's hours are known; the step waits for the own region when
// they come first.
void MyRegData::getSellerTime(const rt::Value&) {
    sellerKnown_ = true;
    if (received_) applySeller();
}

void MyRegData::applySeller() {
    // Taken off first, so a later announcement of the hours cannot run this step again and add a
    // second update listener.
    EventManager::removeEventListener(System::GET_SELLER_TIME, rt::listener(&MyRegData::getSellerTime));
    regVO->buildingLvList[RegVO::MERCHANT] = System::isShowBussinessMan ? 1 : 0;
    regVO->addUpdateEvent();
    regVO->addEventListener(RegVO::UPDATE, rt::listener(&MyRegData::update));
    BuildingData::writeBuildingVoObj(regVO);
    EventManager::dispatchEvent(UPDATE, true);
}

void MyRegData::update(const rt::Value&) {
    EventManager::dispatchEvent(UPDATE, true);
}

void MyRegData::showOrHideBusinessMan(bool b) {
    regVO->buildingLvList[RegVO::MERCHANT] = b ? 1 : 0;
    // Before the businessman step the world has not drawn the own region;
    // that step writes it with the flag as it then stands.
    if (!regVO->buildingVOList.empty()) BuildingData::writeBuildingVoObj(regVO);
    RegData::showOrHideBusinessMan(b);
}

std::shared_ptr<BuildingVO> MyRegData::getBuildingVO(int type) {
    const auto found = regVO->buildingVOList.find(type);
    // The map holds weak references, so a record that has since been released also gives null.
    return found == regVO->buildingVOList.end() ? nullptr : found->second.lock();
}

std::optional<std::string> MyRegData::testUpLv(int type) {
    const int msg = testUpLvMsg(type);
    if (msg == 0) return std::nullopt;
    return LanguageConfig::getMsg(msg);
}

// A building at its top has no next step: it refuses with "level full", and
// nothing is sent.
int MyRegData::testUpLvMsg(int type) {
    // The order decides which refusal is told when several apply. The main hall is capped by the
    // player's level, the other types by the main hall: with the hall at 5, an inn at 5 gives 199,
    // while one at 4 goes on to the price of level 5.
    if (!QueueData::isCanBulding()) return NO_QUEUE_MSG;
    const int lv = getBuildingLv(type);
    if (type == MAIN_HALL) {
        if (lv >= PlayerData::lv()) return ROLE_LV_MSG;
    } else if (lv >= getBuildingLv(MAIN_HALL)) {
        return MAIN_HALL_LV_MSG;
    }
    auto row = BuildingAttrTable::getVO(type, lv + 1);
    if (!row) return LV_FULL_MSG;
    if (row->prize > PlayerData::gold()) return NO_SILVER_MSG;
    return 0;
}

void MyRegData::upLv(int type) {
    // The wait is set up before the request goes out, so the reply cannot arrive unheard.
    ReplyWait::once(BuildingPack::eventOf(BuildingPack::LV_UP),
                    [type](const rt::Value&) { EventManager::dispatchEvent(BUILDING_LV_UP, type); });
    if (auto row = BuildingAttrTable::getVO(type, getBuildingLv(type) + 1)) {
        PlayerData::setGold(PlayerData::gold() - row->prize);
    }
    BuildingPack::upLv(type);
}
