#pragma once

#include <memory>

#include "engine/gpu/Sprite3D.h"
#include "game/data/vo/FightRoleBaseVO.h"

// stand-in: subsystem 8 (fight playback actions)
// The name, HP and MP bars over a fight role. So far the bars keep the
// record's hp and mp within 0 and the maximum; the drawn bars come with the
// playback.
class RoleHp : public Sprite3D {
public:
    std::shared_ptr<FightRoleBaseVO> data;
    // True while mirrored with the role (its bars still read left to right).
    bool turned = false;

    void setData(std::shared_ptr<FightRoleBaseVO> record) { data = std::move(record); }
    // isDel: value is taken off; otherwise added.
    void updateHpBar(int value, bool isDel);
    void updateMpBar(int value, bool isDel);
    void turnRound(bool b) { turned = b; }
    void clear() {
        data = nullptr;
        turned = false;
    }
};
