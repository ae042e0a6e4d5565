#pragma once

#include <memory>
#include <string_view>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/fightViewData/AtkPointXml.h"
#include "game/view/fight/scene/action/BaseAction.h"

// A knock-up: the role flies up about |byMoveY| px under a gravity of
// 1.5 px per frame per frame while sliding byMoveX over the fall-down set,
// holds the rising pose at frame 9, the falling pose at frame 10, and on
// touching its seat's line plays on from frame 12 while still sliding;
// the set's last frame ends it. isFly is set while the role is in the air.
// The hit pause holds the flight where it is.
class FlyAction : public BaseAction {
public:
    static constexpr std::string_view URL = "fallDown_6.xml";
    static constexpr int UP_FRAME = 9;
    static constexpr int DOWN_FRAME = 10;
    static constexpr int THUNDER_CLAP = 12;
    static constexpr double ADD_SPEED = 1.5;

    std::shared_ptr<SuffererReportVO> suffererVo;
    std::shared_ptr<AtkPointXml> atkPointXml;

    void setupInfo() override;
    void play() override;
    void clear() override;

protected:
    enum class Phase { None, Flight, Landing };

    // Takes off from the role's present height with the figure's set.
    void takeOff();
    void pauseAction(const std::shared_ptr<SuffererReportVO>& sufferer) override;
    void startAction() override;

private:
    void flightStep(const rt::Value& = {});
    void landingStep(const rt::Value& = {});
    void listen(Phase phase);
    void unlisten();

    double byMoveX_ = 0;
    double xSpeed_ = 0;
    double ySpeed_ = 0;
    bool isUp_ = true;
    Phase phase_ = Phase::None;
    bool listening_ = false;
};
