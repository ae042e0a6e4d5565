#pragma once

#include <memory>

#include "game/data/vo/BaseRoleVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A mine the player holds: who holds and guards it, its last levy, when the
// hold began (server seconds), its level and the summary of the owner of the
// region it stands in, whose uid is the mine's key in every request. Wire
// form [not read, hostUid, guardUid, levyTime, attTime, lv, owner summary].
class MineVO : public rt::Object {
public:
    int hostUid = 0;
    int guardUid = 0;
    int levyTime = 0;
    int attTime = 0;
    int lv = 0;
    std::shared_ptr<BaseRoleVO> baseRole;

    // Null when the array is not of the wire form.
    static std::shared_ptr<MineVO> serverDataToVO(const rt::Value& arr, std::shared_ptr<MineVO> vo = nullptr);
};
