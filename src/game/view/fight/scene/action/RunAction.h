#pragma once

#include <memory>
#include <string>

#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/scene/action/BaseAction.h"

// A run in a straight line to a seat's position plus offsetX (mirrored for
// a runner of team b), in steps of about 30 px, one at once and one per
// display frame, ending exactly on the point. The runner and its target may
// turn at the start and at the end; a target with no HP left never turns.
// A runner is put on the role layer of its new y at every step, so it is
// drawn over the roles it passes in front of.
class RunAction : public BaseAction {
public:
    static constexpr std::string_view URL = "fightRun_6.xml";
    static constexpr double STEP_LENGTH = 30;

    std::string targetTeam;
    int targetSeat = 0;
    int offsetX = 0;
    // The role whose turns isTargetTurn and isTargetEndTurn give; null: the
    // role of the target seat.
    std::shared_ptr<SuffererReportVO> suffererVo;
    bool isTurn = false;
    bool isEndTurn = false;
    bool isTargetTurn = false;
    bool isTargetEndTurn = false;

    void setupInfo() override;
    void play() override;
    void clear() override;

protected:
    void nextAction() override;

private:
    void step(const rt::Value& = {});
    void stopStep();
    void turnTarget() const;
    void placeOnLayer();

    double targetX_ = 0;
    double targetY_ = 0;
    double moveX_ = 0;
    double moveY_ = 0;
    int steps_ = 1;
    int count_ = 0;
    bool stepping_ = false;
};
