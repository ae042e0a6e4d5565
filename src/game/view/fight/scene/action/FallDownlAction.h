#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/scene/action/BaseAction.h"

// A fall to the ground, sliding dieMoveX px (backwards for a negative value)
// in equal whole-pixel steps over the fall-down set, which ends it at its
// last frame. With a sufferer record the hit pause comes first.
class FallDownlAction : public BaseAction {
public:
    static constexpr std::string_view URL = "fallDown_6.xml";

    int dieMoveX = 0;
    std::shared_ptr<SuffererReportVO> suffererVo;

    void setupInfo() override;
    void play() override;
    void clear() override;

protected:
    void pauseAction(const std::shared_ptr<SuffererReportVO>& sufferer) override;
    void startAction() override;

private:
    void step(const rt::Value& = {});
    void listen();
    void unlisten();

    double moveX_ = 0;
    double stepX_ = 0;
    bool listening_ = false;
    bool falling_ = false;
};
