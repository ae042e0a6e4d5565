#pragma once

#include <memory>
#include <string>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/part3D/action/BaseAction.h"

// stand-in: subsystem 8 (fight playback actions)
// A run to a seat's position plus offsetX (mirrored for team b), with the
// turns of the runner and of its target at the start and at the end. Until
// the animated run comes the role arrives on the next frame.
class RunAction : public BaseAction {
public:
    std::string targetTeam;
    int targetSeat = 0;
    int offsetX = 0;
    int speed = 0;
    // The role whose turns isTargetTurn and isTargetEndTurn give; null: the
    // role of the target seat.
    std::shared_ptr<SuffererReportVO> suffererVo;
    bool isTurn = false;
    bool isEndTurn = false;
    bool isTargetTurn = false;
    bool isTargetEndTurn = false;

    void play() override;

protected:
    void onOver() override;

private:
    FightRole* targetRole() const;
    void turnTarget() const;
};
