#pragma once

#include <memory>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/fightViewData/AtkPointXml.h"
#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// A hit on a role already in the air, and its landing.
class FlySufHitAction : public BaseAction {
public:
    std::shared_ptr<AtkPointXml> atkPointXml;
    std::shared_ptr<SuffererReportVO> suffererVo;
};
