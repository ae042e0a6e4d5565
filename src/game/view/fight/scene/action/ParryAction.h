#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/scene/action/BaseAction.h"

// A parry: the block pose (frame 2 of the block set) held through the hit
// pause and after it, until the attack's timeline ends and releases it
// (shakeEnd); the block animation then plays to its end.
class ParryAction : public BaseAction {
public:
    static constexpr std::string_view URL = "block_6.xml";
    static constexpr int PARRY_FRAME = 2;

    std::shared_ptr<SuffererReportVO> suffererVo;

    void play() override;
    void shakeEnd(bool b = false) override;

protected:
    void startAction() override;
};
