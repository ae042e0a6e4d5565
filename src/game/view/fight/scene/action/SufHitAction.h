#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/scene/action/BaseAction.h"

// A hit taken on the ground: the hit animation from its first frame, held
// by the hit pause, then played to its end.
class SufHitAction : public BaseAction {
public:
    static constexpr std::string_view URL = "sufferAtk_6.xml";

    std::shared_ptr<SuffererReportVO> suffererVo;

    void play() override;

protected:
    void startAction() override;
};
