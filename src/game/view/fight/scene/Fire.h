#pragma once

#include <memory>

#include "engine/gpu/Sprite3D.h"
#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/fightViewData/AtkPointXml.h"

class FightRole;

// The hit spark of one fight role, reused for every hit that lands: the
// attack point's fire at the role (offset by fireX, fireY, mirrored for
// team b), the parry spark for a parried hit, the block spark right on the
// role for a blocked one. It sits on the spark layer, the top of the scene,
// draws additively and takes itself off when its animation wraps.
//
// Made and owned by its role; the spark sets are the fight's preload.
class Fire : public Sprite3D {
public:
    static constexpr int PARRY_FIRE = 5;
    static constexpr int BLOCK_FIRE = 7;

    explicit Fire(FightRole& role);

    void play(const SuffererReportVO& suffererVo, const AtkPointXml* atkPointXml, bool isDie);
    void clear();
    void present() override;

private:
    void onPlayEnd(const rt::Value&);

    FightRole* role_;
};
