#pragma once

#include <memory>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// The hit animation of a target; ends when it has played once.
class SufHitAction : public BaseAction {
public:
    std::shared_ptr<SuffererReportVO> suffererVo;
};
