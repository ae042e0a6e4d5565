#include "game/data/map/RegVO.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/system/System.h"
#include "runtime/io/Log.h"

int RegVO::getBuildingLv(int type) const {
    auto it = buildingLvList.find(type);
    return it == buildingLvList.end() ? 0 : it->second;
}

bool RegVO::isServerForm(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 5 || !arr[0].isInt() || !arr[1].isInt() || !arr[2].isInt() ||
        !arr[3].isArray()) {
        return false;
    }
    for (size_t i = 0; i < arr[3].size(); ++i) {
        const rt::Value& pair = arr[3][i];
        // Levels are never negative; a type indexes art and tables.
        if (!pair.isArray() || !pair[0].isInt() || !pair[1].isInt() || pair[1].toInt() < 0) return false;
    }
    return true;
}

std::shared_ptr<RegVO> RegVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<RegVO> vo) {
    if (!isServerForm(arr)) return nullptr;
    if (!vo) vo = std::make_shared<RegVO>();
    vo->uid = arr[0].toInt();
    vo->regX = arr[1].toInt();
    vo->regY = arr[2].toInt();
    if (vo->uid != 0) {
        vo->buildingLvList.clear();
        vo->buildingLvList[BUSINESS_MAN] = System::isShowBussinessMan ? 1 : 0;
    }
    for (size_t i = 0; i < arr[3].size(); ++i)
        vo->buildingLvList[arr[3][i][0].toInt()] = arr[3][i][1].toInt();
    const rt::Value& mine = arr[4];
    vo->mineHostUid = mine[0].toInt();
    vo->mineGuardUid = mine[1].toInt();
    vo->mineFirst = mine[2].toBool();
    vo->lastAttTime = mine[3].toInt();
    if (auto owner = BaseRoleVO::serverDataToVO(arr[5], vo->baseRoleVO)) vo->baseRoleVO = std::move(owner);
    return vo;
}

void RegVO::addUpdateEvent() {
    const std::string event = "pack_reg_recv_reg_from_xy" + std::to_string(regX) + "," + std::to_string(regY);
    EventManager::addEventListener(event, rt::listener(this, &RegVO::onRegionPush));
}

void RegVO::onRegionPush(const rt::Value& arr) {
    auto self = std::static_pointer_cast<RegVO>(shared_from_this());
    if (!serverDataToVO(arr, self)) {
        rt::log("data", "RegVO dropped a region push: not the region form");
        return;
    }
    dispatchEvent(UPDATE, rt::Value(std::static_pointer_cast<rt::Object>(self)));
}
