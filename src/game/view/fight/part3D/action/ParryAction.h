#pragma once

#include <memory>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// A target's parry; ends when the attacking move has released it.
class ParryAction : public BaseAction {
public:
    std::shared_ptr<SuffererReportVO> suffererVo;
};
