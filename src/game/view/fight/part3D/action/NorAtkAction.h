#pragma once

#include <memory>

#include "game/data/vo/fightReport/StyleReportVO.h"
#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// A normal attack's move on its first sufferer. Until the animated move
// comes, the sufferer takes the whole hit at once.
class NorAtkAction : public BaseAction {
public:
    std::shared_ptr<StyleReportVO> styleReportVo;

    void play() override;
};
