#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/event/QvEventDispatcher.h"
#include "game/LanguageConfig.h"
#include "game/data/vo/BaseRoleVO.h"
#include "runtime/value/Value.h"

// stand-in: subsystem 6 (world scene)
// A home region: its owner, coordinates, building levels by type and its
// mine. So far the fields and the reading the player's own region needs; the
// region's world buildings (buildingVOList) and the region cache come with the
// world scene.
//
// Region form: [uid, regX, regY, [[type, level], ...], [mineHostUid,
// mineGuardUid, mineFirst, lastAttTime], owner summary].
class RegVO : public QvEventDispatcher {
public:
    static constexpr std::string_view UPDATE = "update";
    // The travelling businessman's stall: 1 while he is shown.
    static constexpr int BUSINESS_MAN = 14;

    static std::string NAME0() { return LanguageConfig::getMsg(271); }

    int uid = 0;
    int regX = 0;
    int regY = 0;
    std::shared_ptr<BaseRoleVO> baseRoleVO;
    std::map<int, int> buildingLvList;
    int mineHostUid = 0;
    int mineGuardUid = 0;
    bool mineFirst = false;
    int lastAttTime = 0;

    // 0 for a type the region does not list.
    int getBuildingLv(int type) const;

    static bool isServerForm(const rt::Value& arr);
    // Reads the region form into vo and returns it; an owned region's levels
    // are rebuilt with the stall first set from the businessman's open state.
    // Null, and vo untouched, when arr is not of the form.
    static std::shared_ptr<RegVO> serverDataToVO(const rt::Value& arr, std::shared_ptr<RegVO> vo);

    // Re-reads itself from each push of its region and then dispatches
    // "update" on itself. Subscribing twice changes nothing.
    void addUpdateEvent();

private:
    void onRegionPush(const rt::Value& arr);
};
