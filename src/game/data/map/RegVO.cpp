/*
 * Reads region records from the wire and keeps them current from the server's pushes.
 * serverDataToVO runs check, then fills the record in one of three ways: the home region, an
 * ownerless region or, through readOwned, an owned one. A push takes the same path by way of
 * onUpdate, which writes into the existing record so that its holders see the change. Each of the
 * three ways sets baseRoleVO, whose gangId then selects the layout.
 */
#include "game/data/map/RegVO.h"

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/system/System.h"
#include "game/data/table/MapTable.h"
#include "game/data/task/TaskData.h"
#include "game/server/pack/RegPack.h"
#include "runtime/io/Log.h"

namespace {

// Stands in for an owner's summary where a region has no player to show, so that the name and
// layout can be read the same way for every region.
std::shared_ptr<BaseRoleVO> namedSummary(std::string name, int sect) {
    auto role = std::make_shared<BaseRoleVO>();
    role->name = std::move(name);
    role->gangId = sect;
    role->lv = 0;
    return role;
}

}  // namespace

std::string RegVO::NAME0() {
    return LanguageConfig::getMsg(271);
}

std::string RegVO::check(const rt::Value& arr) {
    if (!arr.isArray()) return "record is not an array";
    for (int i = 0; i < 3; ++i)
        if (!arr[i].isInt()) return "element " + std::to_string(i) + " is not a whole number";
    const bool home = arr[1].toInt() == 0 && arr[2].toInt() == 0;
    if (home || arr[0].toInt() == 0) return {};
    const rt::Value& buildings = arr[3];
    if (!buildings.isArray()) return "buildings are not an array";
    for (size_t i = 0; i < buildings.size(); ++i) {
        const rt::Value& pair = buildings[i];
        if (!pair.isArray() || !pair[0].isInt() || !pair[1].isInt())
            return "building " + std::to_string(i) + " is not [type, level]";
    }
    const rt::Value& mine = arr[4];
    // mine[2] is not tested here; readOwned takes it with toBool.
    if (!mine.isArray() || !mine[0].isNumber() || !mine[1].isNumber() || !mine[3].isNumber())
        return "mine is not [host, guard, first, time]";
    if (!BaseRoleVO::isServerForm(arr[5])) return "owner summary is not a summary";
    return {};
}

std::shared_ptr<RegVO> RegVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<RegVO> vo) {
    if (std::string why = check(arr); !why.empty()) {
        rt::log("data", "region record dropped: " + why);
        return nullptr;
    }
    if (!vo) vo = std::make_shared<RegVO>();
    vo->uid = arr[0].toInt();
    vo->regX = arr[1].toInt();
    vo->regY = arr[2].toInt();
    // Home is tested before uid, because it may arrive with uid 0 and must still get sect 0, not
    // NO_ROLE_SECT.
    if (vo->regX == 0 && vo->regY == 0) {
        vo->baseRoleVO = namedSummary(NAME0(), 0);
        vo->buildingLvList[MASTER] = TaskData::completeTableIdKey.contains(TaskData::TASkID) ? 0 : 1;
        vo->buildingLvList[MERCHANT] = System::isShowBussinessMan ? 1 : 0;
    } else if (vo->uid == 0) {
        vo->baseRoleVO = namedSummary(LanguageConfig::getMsg(1217), NO_ROLE_SECT);
    } else {
        vo->readOwned(arr);
    }
    // Has to follow the branches above, which set the gangId it looks up; a push that changes the
    // owner's sect thus changes the layout too.
    vo->map = MapTable::getEntry(vo->baseRoleVO->gangId);
    return vo;
}

void RegVO::readOwned(const rt::Value& arr) {
    // Levels are rebuilt from nothing, so a building absent from the new list reads as 0 in
    // getBuildingLv. The merchant is put back before the list is read, so a pair such as [14, 3]
    // overrides it, and of two pairs with one type the later wins.
    buildingLvList.clear();
    buildingLvList[MERCHANT] = System::isShowBussinessMan ? 1 : 0;
    const rt::Value& buildings = arr[3];
    for (size_t i = 0; i < buildings.size(); ++i)
        buildingLvList[buildings[i][0].toInt()] = buildings[i][1].toInt();
    const rt::Value& mine = arr[4];
    mineHostUid = mine[0].toInt();
    mineGuardUid = mine[1].toInt();
    mineFirst = mine[2].toBool();
    lastAttTime = mine[3].toInt();
    baseRoleVO = BaseRoleVO::serverDataToVO(arr[5], baseRoleVO);
}

// The sect test keeps home out: with uid 0 and gangId 0 it gives false, while an ownerless region
// with uid 0 and gangId 5 gives true. A null record also gives false.
bool RegVO::chechNoRole(const std::shared_ptr<RegVO>& vo) {
    return vo && vo->baseRoleVO && vo->baseRoleVO->gangId != 0 && vo->uid == 0;
}

std::string RegVO::updateEventName() const {
    return RegPack::regFromXyEvent(regX, regY);
}

// The event name comes from regX and regY, so call this only after they have been filled.
void RegVO::addUpdateEvent() {
    EventManager::addEventListener(updateEventName(), rt::listener(this, &RegVO::onUpdate));
}

void RegVO::removeUpdateEvent() {
    EventManager::removeEventListener(updateEventName(), rt::listener(this, &RegVO::onUpdate));
}

int RegVO::getBuildingLv(int type) const {
    auto found = buildingLvList.find(type);
    return found == buildingLvList.end() ? 0 : found->second;
}

void RegVO::onUpdate(const rt::Value& arr) {
    // Read before the parse overwrites uid: when a region with uid 0 is pushed with uid 77,
    // isNoRole becomes true, and the next push makes it false. A rejected push leaves the flag
    // alone and announces nothing.
    const bool wasNoRole = uid == 0;
    auto self = std::static_pointer_cast<RegVO>(shared_from_this());
    if (!serverDataToVO(arr, self)) return;
    isNoRole = wasNoRole;
    dispatchEvent(UPDATE, rt::Value(std::static_pointer_cast<rt::Object>(self)));
}
