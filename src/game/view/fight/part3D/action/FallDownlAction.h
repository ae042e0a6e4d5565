#pragma once

#include <memory>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// The fall of a killed role, sliding dieMoveX as it goes.
class FallDownlAction : public BaseAction {
public:
    int dieMoveX = 0;
    std::shared_ptr<SuffererReportVO> suffererVo;
};
