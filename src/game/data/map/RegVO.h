#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/event/QvEventDispatcher.h"
#include "game/data/table/tableVO/MapTableVO.h"
#include "game/data/vo/BaseRoleVO.h"
#include "runtime/value/Value.h"

class BuildingVO;

// One world region of 3072 x 2048 pixels: its owner, whose sect chooses the
// region's layout, its building levels and its mine. The region cache owns
// the records; a record announces "update" with itself after the server
// pushed a change of it, once it listens (addUpdateEvent).
//
// The record on the wire is [uid, regX, regY, [[type, level], ...],
// [mineHostUid, mineGuardUid, mineFirst, lastAttTime], owner summary]. The
// shared home region (0, 0) and ownerless regions read only the first three.
// A record is checked whole before any field changes; one that is not of
// this form changes nothing and is logged.
class RegVO : public QvEventDispatcher {
public:
    static constexpr std::string_view UPDATE = "update";
    // The sect of an ownerless region, and the map key of its layout.
    static constexpr int NO_ROLE_SECT = 5;
    static constexpr int MERCHANT = 14;
    static constexpr int MASTER = 15;

    static std::string NAME0();

    int32_t regX = 0;
    int32_t regY = 0;
    // 0: nobody owns the region.
    int32_t uid = 0;
    // Its gangId is the region's owner sect, its name the region's shown name.
    std::shared_ptr<BaseRoleVO> baseRoleVO;
    int32_t mineHostUid = 0;
    int32_t mineGuardUid = 0;
    bool mineFirst = false;
    int32_t lastAttTime = 0;
    // The layout of the owner's sect; null when the map table has none.
    std::shared_ptr<MapTableVO> map;
    // The region had no owner before its latest push.
    bool isNoRole = false;
    std::unordered_map<int, int> buildingLvList;
    // Filled by the building grid; the grid owns the records.
    std::unordered_map<int, std::weak_ptr<BuildingVO>> buildingVOList;

    // Fills vo, or a new record, from the wire form; null when arr is not a
    // region record (vo is then unchanged).
    static std::shared_ptr<RegVO> serverDataToVO(const rt::Value& arr, std::shared_ptr<RegVO> vo = nullptr);
    // What is wrong with arr as a region record; empty when nothing is.
    static std::string check(const rt::Value& arr);
    // An ownerless region: never walkable.
    static bool chechNoRole(const std::shared_ptr<RegVO>& vo);

    void addUpdateEvent();
    // A record replaced in the cache stops hearing its region's pushes.
    void removeUpdateEvent();
    int getBuildingLv(int type) const;

private:
    std::string updateEventName() const;
    void onUpdate(const rt::Value& arr);
    void readOwned(const rt::Value& arr);
};
