#pragma once

#include <memory>

#include "game/data/vo/fightReport/StyleReportVO.h"
#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// One style of a skill attack, numbered from 1. Until the animated move
// comes, every sufferer takes its whole hit at once.
class SkillAtkAction : public BaseAction {
public:
    int styleIndex = 0;
    std::shared_ptr<StyleReportVO> styleReportVo;
    bool isLastStyle = false;

    void play() override;

protected:
    void nextAction() override;
};
